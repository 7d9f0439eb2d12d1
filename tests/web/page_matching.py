"""The checks of "Rete di adattamento" that check-page.py's group matching makes: the box against
the native build's for the start values' pair and for a Touchstone point (its fields, texts,
each side's lines and charts, its copy), its messages without a pair or after a change, its keys,
and its looks; and the native build's box (native_matching) for other scripts' checks."""

import os
import subprocess
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_browser import (active_id, check, check_dialog_fits, chord, is_open, js, message,
                          open_page, paste, press, screenshot, viewport, wait_for)
from page_cases import START_TEXTS, TOUCHSTONE, hex_text, text_of_hex

NO_PAIR = ("Non c'è una coppia ZI1, ZI2 verificata da adattare: premi «Calcola» e apri la rete di "
           "adattamento quando la verifica dà esito positivo.")
FIELDS_CHANGED = ("I parametri sono cambiati dopo «Calcola»: premi di nuovo «Calcola» prima di "
                  "aprire la rete di adattamento.")
NEEDS_FREQUENCY = "Scrivi la frequenza e premi «Aggiorna»."
ONE_POINT = os.path.join(TOUCHSTONE, "ex_11.s2p")


def matching_part(part):
    """One part of the native "matching" answer (CaseRunner.h): the box as it opens or after
    "Aggiorna"."""
    words = part.split()
    if words[1] == "refused":
        return {"refused": words[2], "message": text_of_hex(words[3])}
    box = {"designs": words[1] == "designs", "sides": []}
    at = 4
    while at < len(words):
        key = words[at]
        if key in ("error", "conditions", "stability", "note", "text", "copied"):
            box[key] = text_of_hex(words[at + 1])
            at += 2
        elif key == "side":
            box["sides"].append({"heading": text_of_hex(words[at + 2]), "lines": [],
                                 "designs": [], "charts": []})
            at += 3
        elif key == "plain":
            box["sides"][-1]["plain"] = bytes.fromhex(words[at + 1]).decode("utf-8")
            at += 2
        elif key == "line":
            side = box["sides"][-1]
            side["lines"].append(text_of_hex(words[at + 1]))
            side["designs"].append(words[at + 2] == "d")
            at += 3
            if at < len(words) and words[at] == "chart":
                side["charts"].append("" if words[at + 1] == "-" else
                                      bytes.fromhex(words[at + 1]).decode("utf-8"))
                at += 2
        else:
            raise ValueError("unknown word %r in a matching answer" % key)
    return box


def native_matching(frequency, unit, reference, texts=None):
    """The native build's box for the start values' pair: [as it opens, after "Aggiorna"]."""
    line = " ".join(["matching"] + [hex_text(t) for t in (texts or START_TEXTS)] +
                    [hex_text(frequency), str(unit), hex_text(reference)])
    answer = subprocess.run([sys.argv[6]], input=line + "\n", check=True, capture_output=True,
                            text=True).stdout.split("\n")[0]
    return [matching_part(part) for part in answer.split(" | ")[1:]]


def shown_matching(driver):
    """What the box shows: its fields, texts, each list's lines (text, selectable, current) and
    each chart's SVG as the page holds it."""
    return js(driver, """const t = id => document.getElementById(id);
        const side = i => ({heading: t('MatchingHeading' + i).textContent,
            lines: [...t('MatchingDesigns' + i).children].map(o => [o.textContent,
                o.getAttribute('aria-disabled') !== 'true', o.getAttribute('aria-selected')]),
            chart: new XMLSerializer().serializeToString(t('MatchingChart' + i).firstElementChild)});
        return {frequency: t('MatchingFrequency').value, unit: t('MatchingUnit').value,
                reference: t('MatchingReference').value, title: t('MatchingTitle').textContent,
                stability: t('MatchingStability').textContent, note: t('MatchingNote').textContent,
                sides: [side(0), side(1)]}""")


def page_svg(driver, svg_text, side):
    """The native chart's SVG as the page would hold it (parsed, named as the box names it)."""
    return js(driver, """const svg = new DOMParser().parseFromString(arguments[0], 'image/svg+xml')
        .documentElement;
        svg.setAttribute('aria-label', document.getElementById('MatchingChart' + arguments[1])
            .firstElementChild.getAttribute('aria-label'));
        return new XMLSerializer().serializeToString(document.importNode(svg, true))""",
              svg_text, side)


def check_matching_shows(driver, where, native):
    """The box's texts, lines and charts are the native box's; the first design of each side is
    the current line and its chart is shown."""
    shown = shown_matching(driver)
    check(shown["stability"] == native["stability"] and shown["note"] == native["note"],
          "%s: the box's stability line and note: %s" % (where, shown["stability"]))
    for i, side in enumerate(native["sides"]):
        got = shown["sides"][i]
        check(got["heading"] == side["heading"], "%s: side %d's heading: %s"
              % (where, i, got["heading"]))
        if native["designs"]:
            lines = [[text, design] for text, design in zip(side["lines"], side["designs"])]
            first = side["designs"].index(True) if True in side["designs"] else -1
            check([line[:2] for line in got["lines"]] == lines,
                  "%s: side %d's lines: %s" % (where, i, got["lines"]))
            check([line[2] == "true" for line in got["lines"]] ==
                  [k == first for k in range(len(lines))], "%s: side %d's first design is current"
                  % (where, i))
            chart = side["charts"][first] if first >= 0 else side["plain"]
        else:
            check([line[0] for line in got["lines"]] == [NEEDS_FREQUENCY],
                  "%s: side %d asks for the frequency: %s" % (where, i, got["lines"]))
            chart = side["plain"]
        check(got["chart"] == page_svg(driver, chart, i), "%s: side %d's chart" % (where, i))


def matching_copied(driver):
    """What "Copia" writes with the browser's clipboard call, and what it copies through the
    page's own copy when that call fails."""
    js(driver, """window.written = null;
        navigator.clipboard.writeText = text => { window.written = text; return Promise.resolve(); };""")
    driver.find_element(By.ID, "MatchingCopy").click()
    wait_for(driver, lambda: js(driver, "return window.written !== null"), 2)
    written = js(driver, "return window.written")
    js(driver, """window.copiedText = null;
        window.addEventListener('copy', e => { window.copiedText = e.clipboardData.getData(
            'text/plain'); }, {once: true});
        navigator.clipboard.writeText = () => Promise.reject(new Error('refused'));""")
    driver.find_element(By.ID, "MatchingCopy").click()
    wait_for(driver, lambda: js(driver, "return window.copiedText !== null"), 2)
    fallback = js(driver, "return window.copiedText")
    js(driver, "delete navigator.clipboard.writeText")
    return written, fallback


def open_matching(driver):
    chord(driver, Keys.ALT, Keys.SHIFT, "r")
    return is_open(driver, "MatchingBox")


def check_matching(driver, url, where, shots):
    """"Rete di adattamento": the same box as the window's, its texts, lines, charts and copied
    text the native build's; the keys, the messages, the context menu, the fit on a phone."""
    open_page(driver, driver.current_url)
    check(open_matching(driver) is False and message(driver) == NO_PAIR,
          "%s: Alt+Maiusc+R before Calcola says there is no pair: %s" % (where, message(driver)))
    press(driver, Keys.ENTER)
    driver.find_element(By.ID, "Command1").click()
    press(driver, Keys.ENTER)
    check(open_matching(driver), "%s: Alt+Maiusc+R opens the box after Calcola" % where)
    shown = shown_matching(driver)
    check(js(driver, "const d = document.getElementById('MatchingBox'); return [d.getAttribute("
                     "'aria-labelledby'), d.getAttribute('aria-modal'), document.getElementById("
                     "d.getAttribute('aria-labelledby')).textContent]") ==
          ["MatchingTitle", "true", "Rete di adattamento"], "%s: the box is a labelled modal "
          "dialog" % where)
    check([shown["frequency"], shown["unit"]] == ["", "3"] and active_id(driver) ==
          "MatchingFrequency", "%s: the frequency empty, in GHz, with the focus: %s"
          % (where, shown))
    opening = native_matching("", 3, shown["reference"])[0]
    check(shown["reference"] == "50" and opening["designs"] is False,
          "%s: R is 50 ohm until a frequency is given: %s" % (where, shown["reference"]))
    check_matching_shows(driver, where + " as it opens", opening)
    written, fallback = matching_copied(driver)
    check(written == opening["copied"] and fallback == opening["copied"],
          "%s: Copia before a frequency: %r %r" % (where, written, fallback))

    driver.find_element(By.ID, "MatchingFrequency").send_keys("2", Keys.ENTER)
    native = native_matching("2", 3, "50")[1]
    check_matching_shows(driver, where + " at 2 GHz", native)
    written, fallback = matching_copied(driver)
    check(written == native["copied"] and fallback == native["copied"],
          "%s: Copia copies the whole box: %r" % (where, written))

    # A design picked with the mouse, then with the arrows, is drawn on its side's chart.
    for i in (0, 1):
        designs = [k for k, d in enumerate(native["sides"][i]["designs"]) if d]
        check(len(designs) >= 2, "%s: side %d has two designs to pick from" % (where, i))
        if len(designs) < 2:
            continue
        driver.find_element(By.ID, "MatchingLine%d-%d" % (i, designs[1])).click()
        got = shown_matching(driver)["sides"][i]
        check(got["lines"][designs[1]][2] == "true" and
              got["chart"] == page_svg(driver, native["sides"][i]["charts"][designs[1]], i),
              "%s: side %d's second design picked is drawn" % (where, i))
        check(got["chart"] != page_svg(driver, native["sides"][i]["charts"][designs[0]], i),
              "%s: side %d's charts differ from design to design" % (where, i))
        press(driver, Keys.HOME)
        check(shown_matching(driver)["sides"][i]["chart"] ==
              page_svg(driver, native["sides"][i]["charts"][designs[0]], i) and
              js(driver, "return document.activeElement.getAttribute('aria-activedescendant')") ==
              "MatchingLine%d-%d" % (i, designs[0]), "%s: Home goes back to side %d's first "
              "design" % (where, i))
        press(driver, Keys.ARROW_DOWN)
        check(shown_matching(driver)["sides"][i]["chart"] ==
              page_svg(driver, native["sides"][i]["charts"][designs[1]], i),
              "%s: ArrowDown goes to side %d's next design" % (where, i))
        press(driver, Keys.HOME)

    # The box at 2 GHz on a phone, fitting its width (both origins), and drawn there, on a large
    # screen and under a dark theme (served).
    for name, width, height, scheme in [("page-matching-375.png", 375, 740, "light"),
                                        ("page-matching.png", 1920, 1080, "light"),
                                        ("page-matching-dark.png", 1920, 1080, "dark")]:
        if not shots and width != 375:
            continue
        viewport(driver, width, height, width < 880)
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": scheme}]})
        if width < 880:
            check_dialog_fits(driver, "%s at %d px" % (where, width), "MatchingBox")
        screenshot(driver, shots, name)
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    # A faulty frequency: the native message, the field selected again, nothing changed.
    before = shown_matching(driver)
    field = driver.find_element(By.ID, "MatchingFrequency")
    field.clear()
    field.send_keys("1,5", Keys.ENTER)
    refused = native_matching("1,5", 3, "50")[1]
    check(refused.get("refused") == "f" and message(driver) == refused["message"],
          "%s: a faulty frequency's message: %s" % (where, message(driver)))
    press(driver, Keys.ENTER)
    check(active_id(driver) == "MatchingFrequency" and
          js(driver, "const f = document.activeElement; return [f.selectionStart, f.selectionEnd]")
          == [0, 3], "%s: the faulty frequency selected again" % where)
    after = shown_matching(driver)
    after["frequency"] = before["frequency"]
    check(after == before, "%s: a faulty frequency changes nothing" % where)
    field.clear()
    field.send_keys("2")
    reference = driver.find_element(By.ID, "MatchingReference")
    reference.clear()
    reference.send_keys("0", Keys.ENTER)
    refused = native_matching("2", 3, "0")[1]
    check(refused.get("refused") == "r" and message(driver) == refused["message"],
          "%s: a faulty R's message: %s" % (where, message(driver)))
    press(driver, Keys.ENTER)
    check(active_id(driver) == "MatchingReference", "%s: the faulty R has the focus" % where)

    press(driver, Keys.ESCAPE)
    check(not is_open(driver, "MatchingBox") and active_id(driver) == "Command1",
          "%s: Escape closes the box, the focus back on Calcola: %s" % (where, active_id(driver)))

    # The results' context menu opens it too; a field changed since Calcola keeps it closed.
    ActionChains(driver).context_click(driver.find_element(By.ID, "Label39")).perform()
    entry = driver.find_element(By.ID, "MatchingOpen")
    check(entry.text.startswith("Rete di adattamento…") and "Alt+Maiusc+R" in entry.text,
          "%s: the menu's entry: %r" % (where, entry.text))
    entry.click()
    check(is_open(driver, "MatchingBox"), "%s: the menu's entry opens the box" % where)
    press(driver, Keys.ESCAPE)
    check(active_id(driver) == "Label39", "%s: the focus back on the result" % where)
    driver.find_element(By.ID, "Text8").send_keys("1")
    check(open_matching(driver) is False and message(driver) == FIELDS_CHANGED,
          "%s: a field changed after Calcola: %s" % (where, message(driver)))
    press(driver, Keys.ENTER)

    # The z of a Touchstone point: its frequency and R in the fields, the native box shown.
    with open(ONE_POINT, encoding="utf-8") as file:
        data = file.read()
    paste(driver, "Text1", data)
    driver.find_element(By.ID, "Command1").click()
    press(driver, Keys.ENTER)
    check(open_matching(driver), "%s: the box of a Touchstone point" % where)
    answer = subprocess.run([sys.argv[6]], input="matchingfile %s\n" % hex_text(data),
                            check=True, capture_output=True, text=True).stdout.split("\n")[0]
    point = matching_part(answer.split(" || ")[1].split(" | ")[1])
    shown = shown_matching(driver)
    check(shown["frequency"] != "" and point["designs"], "%s: the point's frequency filled: %s"
          % (where, shown))
    check_matching_shows(driver, where + " at the point", point)
    written, _ = matching_copied(driver)
    check(written == point["copied"], "%s: the point's box copied: %r" % (where, written))
    press(driver, Keys.ESCAPE)

    # Nine fills from nine points and eight undos show the first fill again: the box opens at its
    # frequency and R, as the window's does.
    for n in range(1, 10):
        paste(driver, "Text1", "# MHz S MA R 75\n%d 0.5 %d 3.1 100 0.05 70 0.45 -40\n"
              % (900 + n, -60 + n))
    for _ in range(8):
        chord(driver, Keys.CONTROL, "z")
    driver.find_element(By.ID, "Command1").click()
    press(driver, Keys.ENTER)
    check(open_matching(driver), "%s: the box after nine fills and eight undos" % where)
    shown = shown_matching(driver)
    check([shown["frequency"], shown["unit"], shown["reference"]] == ["901", "2", "75"],
          "%s: nine fills and eight undos keep the first point's frequency and R: %s"
          % (where, shown))
    press(driver, Keys.ESCAPE)


