#!/usr/bin/python3
"""What a screen reader finds in the running window, through AT-SPI: the diagram as a named,
described picture, every field labelled by its caption, every result described. Run by
check-atspi.sh with the program already started; exits 1 with a message on the first fault."""
import sys
import time

import pyatspi


def fail(message):
    print("AT-SPI check: " + message, file=sys.stderr)
    sys.exit(1)


def find_application(name, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    fail("no application named %r on the accessibility bus" % name)


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def labelled_by(node):
    return [rel.getTarget(i).name
            for rel in node.getRelationSet()
            if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(rel.getNTargets())]


PARTS = {"Re": "parte reale", "Im": "parte immaginaria"}
INPUTS = ["%s(z%s)" % (part, port) for port in ("11", "12", "21", "22") for part in ("Re", "Im")]
RESULTS = ["%s(Z%s)" % (part, port) for port in ("I1", "I2") for part in ("Re", "Im")]

nodes = list(descendants(find_application(sys.argv[1] if len(sys.argv) > 1 else "moltrena")))

pictures = [n for n in nodes if n.getRole() == pyatspi.ROLE_IMAGE]
if len(pictures) != 1 or pictures[0].name != "Schema del circuito":
    fail("the diagram is not one picture named 'Schema del circuito': %r"
         % [p.name for p in pictures])
if "quadripolo" not in pictures[0].description:
    fail("the diagram's description says nothing of the two-port: %r" % pictures[0].description)

fields = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_TEXT}
for name in INPUTS + RESULTS:
    field = fields.get(name)
    if field is None:
        fail("no text field named %s; found %s" % (name, sorted(fields)))
    if labelled_by(field) != [name]:
        fail("%s is labelled by %r, not by its caption" % (name, labelled_by(field)))
    part = PARTS[name[:2]]
    wanted = ("%s dell'impedenza immagine Z%s" % (part, name[4:6]) if name in RESULTS
              else "%s del parametro z%s" % (part, name[4:6]))
    if field.description != wanted:
        fail("%s is described as %r, not %r" % (name, field.description, wanted))

buttons = sorted(n.name for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
if buttons != ["Azzera", "Calcola", "Esci"]:
    fail("the buttons are %r" % buttons)
print("AT-SPI: ok (%d fields labelled and described, the diagram named)" % len(INPUTS + RESULTS))
