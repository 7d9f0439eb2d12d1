#!/usr/bin/env python3
"""The page's "Rete di adattamento" box as a whole, in headless Chromium, against the native
build's view of the same point (the reference program's "matchingresponsepoint" case,
tests/web/CaseRunner.h): on a point picked from a real file of a hundred points (an HFSS export),
the box opens at the point with the native plot, figures, side lines and copied text; a change of
a side's design redraws the plot at once, the native one for the new lines; E24 and a Q show the
native standard values and mismatch; a Q that is not a positive number gets the native message
and changes nothing; "Copia come Touchstone" and "Copia come netlist" copy the native texts; a
file whose ports have two references fills R2. Screenshots at 1280 and 375 pixels wide, light and
dark.

Usage: check-matching-page.py FOLDER RECTS CHROMEDRIVER SHOTS server|file REFERENCE
(the arguments every check script takes, page_browser.run)."""
import os
import subprocess
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import page_browser as page
from page_browser import check, chord, is_open, js, message, paste, press, run
from page_cases import hex_text, text_of_hex

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "touchstone")
HFSS = os.path.join(DATA, "hfss_twoport.s2p")
TWO_REFERENCES = os.path.join(DATA, "ex_17.ts")
SECOND_ROW = ["MatchingReference2", "MatchingInductorQ", "MatchingCapacitorQ",
              "MatchingPermittivity", "MatchingHeight", "MatchingThickness"]


def native(data, point, row, series, lines, size):
    """The native box at point (index) of data with the second row's texts row, the series (0..3),
    each side's line and the plot's size: its verdict, figures, side lines, plot SVG, copied text
    and both copies."""
    line = " ".join(["matchingresponsepoint", hex_text(data), str(point)] +
                    [hex_text(t) for t in row] + [str(series), str(lines[0]), str(lines[1]),
                                                  str(size[0]), str(size[1])])
    words = subprocess.run([sys.argv[6]], input=line + "\n", check=True, capture_output=True,
                           text=True).stdout.split("\n")[0].split(" ")
    if len(words) < 2:
        return {"refused": words[0], "message": ""}
    if words[1] == "refused":
        return {"refused": words[2], "message": text_of_hex(words[3])}
    got = {"sides": []}
    for at, word in enumerate(words):
        if word in ("figures", "text"):
            got[word] = text_of_hex(words[at + 1])
        elif word == "side":
            got["sides"].append(text_of_hex(words[at + 1]))
        elif word in ("plot", "touchstone", "netlist"):
            got[word] = "" if words[at + 1] == "-" else bytes.fromhex(words[at + 1]).decode()
    return got


def shown(driver):
    """What the box shows of the response, the plot as the page holds it, and its fields."""
    return js(driver, """const t = id => document.getElementById(id);
        const svg = t('MatchingPlot').firstElementChild;
        return {figures: t('MatchingFigures').textContent,
                sides: [0, 1].map(i => t('MatchingSideLines' + i).textContent),
                plot: svg ? new XMLSerializer().serializeToString(svg) : '',
                size: svg ? [Number(svg.getAttribute('width')), Number(svg.getAttribute('height'))]
                          : [0, 0],
                lines: [0, 1].map(i => [...t('MatchingDesigns' + i).children].findIndex(
                    o => o.getAttribute('aria-selected') === 'true')),
                row: arguments[0].map(id => t(id).value),
                series: Number(t('MatchingSeries').value),
                copies: [t('MatchingCopyTouchstone').disabled, t('MatchingCopyNetlist').disabled]}""",
              SECOND_ROW)


def as_page_holds(driver, svg_text):
    """The native plot's SVG as the page holds it: parsed, named as the box names it."""
    return js(driver, """const svg = new DOMParser().parseFromString(arguments[0], 'image/svg+xml')
        .documentElement;
        svg.setAttribute('aria-label', document.getElementById('MatchingPlot')
            .firstElementChild.getAttribute('aria-label'));
        return new XMLSerializer().serializeToString(document.importNode(svg, true))""", svg_text)


def copied_text(driver, button):
    """What button copies, the clipboard's call caught."""
    js(driver, """window.written = null;
        navigator.clipboard.writeText = text => { window.written = text; return Promise.resolve(); };""")
    driver.find_element(By.ID, button).click()
    page.wait_for(driver, lambda: js(driver, "return window.written !== null"), 2)
    text = js(driver, "return window.written") or ""
    js(driver, "delete navigator.clipboard.writeText")
    return text


def check_against_native(driver, where, data, point):
    """The box shows the native response for its own fields, series, lines and plot size."""
    got = shown(driver)
    want = native(data, point, got["row"], got["series"], got["lines"], got["size"])
    check("refused" not in want, "%s: the native box refuses %s (point %d, page %s)"
          % (where, want, point, got))
    if "refused" in want:
        return got, want
    check(got["figures"] == want["figures"] and got["sides"] == want["sides"],
          "%s: the figures and side lines %r, native %r" % (where, [got["figures"], got["sides"]],
                                                            [want["figures"], want["sides"]]))
    check(want["plot"] != "" and got["plot"] == as_page_holds(driver, want["plot"]),
          "%s: the plot is the native one at %s" % (where, got["size"]))
    copy = copied_text(driver, "MatchingCopy")
    check(copy == want["text"], "%s: Copia copies the native text: %r" % (where, copy[-300:]))
    return got, want


def pick_point(driver, data, key):
    """data pasted into the fields, its chooser's first frequency beginning with key picked, and
    "Calcola": the index of the point."""
    paste(driver, "Text1", data)
    press(driver, key)
    point = int(js(driver, "return document.getElementById('ChooserList')"
                           ".getAttribute('aria-activedescendant')").replace("ChooserOption", ""))
    press(driver, Keys.ENTER)
    driver.find_element(By.ID, "Command1").click()
    press(driver, Keys.ENTER)
    return point


def check_box(driver, where, shots):
    with open(HFSS, encoding="utf-8") as file:
        data = file.read()
    point = pick_point(driver, data, "9")
    chord(driver, Keys.ALT, Keys.SHIFT, "r")
    check(is_open(driver, "MatchingBox"), "%s: the box opens on the file's point" % where)
    got, _ = check_against_native(driver, where + " as it opens", data, point)
    check(got["copies"] == [False, False] and got["series"] == 0 and got["row"][1:3] == ["", ""],
          "%s: ideal parts, both copies offered: %s" % (where, got))

    # Another design on the output side: the plot changes at once, to the native one.
    designs = js(driver, """return [...document.getElementById('MatchingDesigns1').children]
        .map((o, i) => o.getAttribute('aria-disabled') === 'true' ? -1 : i).filter(i => i >= 0)""")
    check(len(designs) > 1, "%s: the output side has two designs: %s" % (where, designs))
    before = got
    driver.find_element(By.ID, "MatchingLine1-%d" % designs[-1]).click()
    got, _ = check_against_native(driver, where + " with the output's last design", data, point)
    check(got["lines"][1] == designs[-1] and got["plot"] != before["plot"] and
          got["figures"] != before["figures"], "%s: the plot changed with the design" % where)

    # E24 at once, then a Q with Aggiorna: the standard values and the mismatch move.
    series = driver.find_element(By.ID, "MatchingSeries")
    series.send_keys("E24")
    js(driver, "document.getElementById('MatchingSeries').dispatchEvent(new Event('change'))")
    designs0 = js(driver, """return [...document.getElementById('MatchingDesigns0').children]
        .map((o, i) => o.getAttribute('aria-disabled') === 'true' ? -1 : i).filter(i => i >= 0)""")
    driver.find_element(By.ID, "MatchingLine0-%d" % designs0[0]).click()
    got, _ = check_against_native(driver, where + " with E24", data, point)
    check(got["series"] == 2 and got["sides"][0].startswith("E24: "),
          "%s: E24 shows the standard values: %r" % (where, got["sides"]))
    field = driver.find_element(By.ID, "MatchingInductorQ")
    field.send_keys("50", Keys.ENTER)
    lossy, want = check_against_native(driver, where + " with E24 and Q 50", data, point)
    check(lossy["sides"][0] != got["sides"][0], "%s: the Q moves the mismatch: %r"
          % (where, lossy["sides"]))

    # A Q of zero: the native message, the field selected again, nothing changed.
    field = driver.find_element(By.ID, "MatchingCapacitorQ")
    field.send_keys("0", Keys.ENTER)
    refused = native(data, point, shown(driver)["row"], 2, lossy["lines"], lossy["size"])
    check(refused.get("refused") == "1" and message(driver) == refused["message"],
          "%s: a Q of zero gets the native message: %r" % (where, message(driver)))
    press(driver, Keys.ENTER)
    check(page.active_id(driver) == "MatchingCapacitorQ", "%s: the faulty Q has the focus" % where)
    after = shown(driver)
    after["row"][2] = ""
    check(after == lossy, "%s: a refused Q changes nothing" % where)
    field.clear()

    # The copies for a simulator: the native texts of the lines shown, their parts as chosen.
    for button, key in (("MatchingCopyTouchstone", "touchstone"), ("MatchingCopyNetlist", "netlist")):
        text = copied_text(driver, button)
        check(text != "" and text == want[key], "%s: %s copies the native text: %r"
              % (where, button, text[:200]))
    # Their keys, as the buttons show them: Alt+T and Alt+N.
    for key, copy in (("t", "touchstone"), ("n", "netlist")):
        js(driver, """window.written = null; navigator.clipboard.writeText = text => {
            window.written = text; return Promise.resolve(); };""")
        chord(driver, Keys.ALT, key)
        page.wait_for(driver, lambda: js(driver, "return window.written !== null"), 2)
        check(js(driver, "return window.written") == want[copy], "%s: Alt+%s copies the %s"
              % (where, key.upper(), copy))
        js(driver, "delete navigator.clipboard.writeText")
    netlist = want["netlist"]
    check("\nR" in netlist and "E24" in netlist, "%s: the netlist has the parts' losses" % where)

    if shots:
        for width, height, scheme in ((1280, 900, "light"), (1280, 900, "dark"),
                                      (375, 800, "light"), (375, 800, "dark")):
            page.viewport(driver, width, height, width < 880)
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                "features": [{"name": "prefers-color-scheme", "value": scheme}]})
            if width < 880:
                page.check_dialog_fits(driver, "%s at %d px" % (where, width), "MatchingBox")
            js(driver, "document.getElementById('MatchingPlot').scrollIntoView({block: 'center'})")
            got, _ = check_against_native(driver, "%s at %d px" % (where, width), data, point)
            check(got["size"][0] <= width, "%s: the plot within %d px: %s"
                  % (where, width, got["size"]))
            driver.save_screenshot(os.path.join(shots, "page-matching-response-%d-%s.png"
                                                % (width, scheme)))
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
        page.viewport(driver, 1280, 800, False)
    press(driver, Keys.ESCAPE)

    # Two references: R2 filled from the file, the output designed on it.
    with open(TWO_REFERENCES, encoding="utf-8") as file:
        data = file.read()
    point = pick_point(driver, data, Keys.END)  # 22 GHz, where the pair is verified
    chord(driver, Keys.ALT, Keys.SHIFT, "r")
    got, _ = check_against_native(driver, where + " on ex_17", data, point)
    check(got["row"][0] == "25", "%s: R2 from the file: %s" % (where, got["row"]))
    press(driver, Keys.ESCAPE)


def check_visit(visit):
    page.viewport(visit.driver, 1280, 800, False)
    check_box(visit.driver, visit.where, visit.shots)
    page.check_quiet(visit.driver, visit.where, visit.origin)


def main():
    return run(check_visit, prefix="moltrena-web-matching-")


if __name__ == "__main__":
    sys.exit(main())
