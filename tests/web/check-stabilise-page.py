#!/usr/bin/python3
"""The page's "Stabilizza" from the chooser and the band's box, in headless Chromium with
page_browser.py's browser and helpers: the chooser's "Stabilizza…" (Alt+S) opens the box for the
current option's point, its texts and chart the native build's; the band's box's "Stabilizza…"
(Alt+S) for its current row, offered only where the point is not unconditionally stable, and its
"Inserisci" fills the native fields; "Stabilizza la banda…" (Alt+B) copies the native view's text,
and its "Applica alla banda" (Alt+P) shows the band of the stabilised points, its copied table
the native band's of the same points, its "Inserisci" the stabilised row; Escape changes nothing
at every step; the boxes within 375 pixels with 44-pixel targets, and screenshots at 375 and 1280.

Usage: check-stabilise-page.py <page folder> <layout rects program> <chromedriver>
                               <screenshot folder> server|file <reference cases program> <group>
(the arguments of every check script, page_browser.py's run); groups: chooser,
band, layout.
"""

import subprocess
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_browser import (active_id, check, check_dialog_fits, check_quiet, chord, is_open, js,
                          paste, press, run, screenshot, values, viewport, wait_for)
from page_cases import hex_text, INPUTS, native_band, RESULTS, text_of_hex
from page_stabilise import native_stabilise_box, shown_stabilise

# Four points: the first unconditionally stable (no "Stabilizza…" for it), the others not, each
# with a box of its own.
OPTION = "# GHz S MA R 50\n"
LINES = ["1.0 0.30 -60 2.0 100 0.01 60 0.30 -30",
         "1.9 0.894 -60.6 3.122 123.6 0.020 62.4 0.781 -27.6",
         "2.0 0.88 -65 3.0 120 0.03 60 0.77 -30",
         "2.1 0.86 -70 2.9 117 0.035 58 0.75 -33"]
DATA = OPTION + "\n".join(LINES) + "\n"


def native_point_box(n):
    """The native box of point n: that of a text holding its line alone, whose point is the same
    (its z, references, frequency as written and origin)."""
    return native_stabilise_box(OPTION + LINES[n] + "\n")


def native_band_view():
    """The native "Stabilizza la banda" of all the points as it opens: its copied text."""
    answer = subprocess.run([sys.argv[6]], input="stabilisefile %s\n" % hex_text(DATA),
                            check=True, capture_output=True, text=True).stdout.split("\n")[0]
    part = [p for p in answer.split(" | ") if p.startswith("bandbox ")][0]
    return text_of_hex(part.split()[2])


def native_stabilised_band(first=0, last=len(LINES) - 1, kind=0):
    """The native band of the points with the resistor of "Stabilizza la banda" for the rows
    first..last (the kind asked for kind, margin 1.05, its E24 value): as native_band, and its
    resistor."""
    answer = subprocess.run([sys.argv[6]], input="bandstabilised %d %d %d %s\n"
                            % (first, last, kind, hex_text(DATA)),
                            check=True, capture_output=True, text=True).stdout.split("\n")[0]
    parts = answer.split(" | ")
    resistor = text_of_hex(parts[-1].split()[1])
    count = int(parts[0].split()[1])
    rows = []
    for part in parts[1:1 + count]:
        words = part.split()[1:]
        rows.append({"full": [text_of_hex(w) for w in words[4:8]], "verified": words[9] == "1"})
    named = dict(p.split(" ", 1) for p in parts[1 + count:])
    return {"rows": rows, "table": text_of_hex(named["table"]), "resistor": resistor}


def check_box_is(driver, where, native):
    """The open "Stabilizza" box shows native's device line, rows and chart."""
    check(is_open(driver, "StabiliseBox"), "%s: the box is open" % where)
    if not is_open(driver, "StabiliseBox"):
        return
    shown = shown_stabilise(driver)
    check(shown["device"] == native["device"], "%s: the device's line %r, natively %r"
          % (where, shown["device"], native["device"]))
    for r, row in enumerate(native["rows"]):
        cells = row["cells"] if row["stabilises"] else row["cells"][:2]
        got = shown["rows"][r]
        check(got["cells"] == cells and got["chosen"] == (r == native["chosen"]),
              "%s: row %d: %s" % (where, r, got))
    svg = js(driver, """const svg = new DOMParser().parseFromString(arguments[0], 'image/svg+xml')
        .documentElement; svg.setAttribute('aria-label', arguments[1]);
        return new XMLSerializer().serializeToString(document.importNode(svg, true))""",
             native["svg"], shown["label"])
    check(shown["chart"] == svg, "%s: the chart is the native SVG" % where)


def copied_text(driver, button):
    js(driver, """window.written = null;
        navigator.clipboard.writeText = text => { window.written = text; return Promise.resolve(); };
        navigator.clipboard.write = items => {
            items[0].getType('text/plain').then(b => b.text()).then(t => { window.written = t; });
            return Promise.resolve(); };""")
    driver.find_element(By.ID, button).click()
    wait_for(driver, lambda: js(driver, "return window.written !== null"), 5)
    return js(driver, "return window.written")


def tips(driver):
    return js(driver, "return arguments[0].map(id => document.getElementById(id).title)", INPUTS)


def open_chooser(driver, row):
    paste(driver, "Text1", DATA)
    press(driver, *([Keys.ARROW_DOWN] * row))


def check_chooser(driver, where):
    """The chooser's "Stabilizza…": not offered on the stable point; Alt+S on the third opens the
    third's box; Escape leaves the chooser as it was; its "Inserisci" fills the native fields and
    closes the chooser."""
    before = values(driver, INPUTS)
    open_chooser(driver, 0)
    button = driver.find_element(By.ID, "ChooserStabilise")
    check(button.text == "Stabilizza…" and
          js(driver, "return document.querySelector('#ChooserStabilise u').textContent") == "S",
          "%s: the chooser's button %r, S underlined" % (where, button.text))
    check(not button.is_enabled(), "%s: no Stabilizza for a stable point" % where)
    press(driver, Keys.ARROW_DOWN, Keys.ARROW_DOWN)
    check(button.is_enabled(), "%s: Stabilizza for an unstable point" % where)
    chord(driver, Keys.ALT, "s")
    native = native_point_box(2)
    check_box_is(driver, where + ", the chooser's Alt+S on its third point", native)
    press(driver, Keys.ESCAPE)
    check(not is_open(driver, "StabiliseBox") and is_open(driver, "Chooser") and
          active_id(driver) == "ChooserList" and values(driver, INPUTS) == before,
          "%s: Escape closes the box alone, the focus back in the list, nothing changed: %s"
          % (where, active_id(driver)))
    driver.find_element(By.ID, "ChooserList").click()
    press(driver, Keys.END)
    button.click()
    check_box_is(driver, where + ", the chooser's button on its last point", native_point_box(3))
    driver.find_element(By.ID, "StabiliseInsert").click()
    native = native_point_box(3)
    check(not is_open(driver, "Chooser") and values(driver, INPUTS) == native["fields"] and
          tips(driver) == native["origins"],
          "%s: Inserisci fills the native fields and closes the chooser: %s %s"
          % (where, values(driver, INPUTS), tips(driver)))


def open_band(driver, row):
    open_chooser(driver, row)
    chord(driver, Keys.ALT, "t")
    return wait_for(driver, lambda: is_open(driver, "BandBox"))


def band_title(driver):
    return js(driver, "return document.getElementById('BandTitle').textContent")


def check_band(driver, where):
    """The band's box: "Stabilizza…" for its current row; "Stabilizza la banda…", its view the
    native one; "Applica alla banda", the stabilised band the native one, Escape back to the
    band as it was, and its "Inserisci" the stabilised row."""
    before = values(driver, INPUTS)
    check(open_band(driver, 0), "%s: the band's box opens" % where)
    original = native_band(DATA)
    row = driver.find_element(By.ID, "BandStabiliseRow")
    check(not row.is_enabled(), "%s: no Stabilizza for the band's stable row" % where)
    press(driver, Keys.ARROW_DOWN)
    check(row.is_enabled(), "%s: Stabilizza for the band's unstable row" % where)
    chord(driver, Keys.ALT, "s")
    check_box_is(driver, where + ", the band's Alt+S on its second row", native_point_box(1))
    press(driver, Keys.ESCAPE)
    check(not is_open(driver, "StabiliseBox") and is_open(driver, "BandBox") and
          values(driver, INPUTS) == before, "%s: Escape goes back to the band" % where)

    chord(driver, Keys.ALT, "b")
    check(is_open(driver, "BandStabiliseBox"), "%s: Alt+B opens Stabilizza la banda" % where)
    check(copied_text(driver, "BandStabiliseCopy") == native_band_view(),
          "%s: Stabilizza la banda copies the native view's text" % where)
    press(driver, Keys.ESCAPE)
    check(not is_open(driver, "BandStabiliseBox") and is_open(driver, "BandBox") and
          active_id(driver) == "BandStabiliseBand" and values(driver, INPUTS) == before,
          "%s: Escape goes back to the band, nothing changed" % where)

    stabilised = native_stabilised_band()
    driver.find_element(By.ID, "BandStabiliseBand").click()
    chord(driver, Keys.ALT, "p")
    wait_for(driver, lambda: is_open(driver, "BandBox") and band_title(driver) != "Tutta la banda", 8)
    check(band_title(driver) == "Tutta la banda con " + stabilised["resistor"],
          "%s: the stabilised band's title %r" % (where, band_title(driver)))
    table = js(driver, "return document.getElementById('BandBox').dataset.computedIn")
    copied = copied_text(driver, "BandCopyTable")
    check(copied == stabilised["table"] and copied != original["table"],
          "%s: the stabilised band's table (computed in %s) is the native band of the stabilised "
          "points" % (where, table))
    press(driver, Keys.ESCAPE)
    check(is_open(driver, "BandBox") and band_title(driver) == "Tutta la banda" and
          copied_text(driver, "BandCopyTable") == original["table"] and
          values(driver, INPUTS) == before,
          "%s: Escape goes back to the band as it was" % where)

    # The rows selected with Shift: their own value, applied to the whole band.
    driver.find_element(By.ID, "BandCell2-0").click()
    chord(driver, Keys.SHIFT, Keys.ARROW_DOWN)
    chord(driver, Keys.ALT, "b")
    shown = js(driver, "return document.getElementById('BandStabiliseRange').textContent")
    check(shown == "Da 2.0 GHz a 2.1 GHz, 2 frequenze, margine μ = 1.050",
          "%s: Stabilizza la banda of the rows selected: %r" % (where, shown))
    part = native_stabilised_band(2, 3)
    chord(driver, Keys.ALT, "p")
    wait_for(driver, lambda: is_open(driver, "BandBox") and band_title(driver) != "Tutta la banda", 8)
    check(band_title(driver) == "Tutta la banda con " + part["resistor"] and
          copied_text(driver, "BandCopyTable") == part["table"],
          "%s: the band with the value of the rows selected is the native one (%s)"
          % (where, band_title(driver)))
    press(driver, Keys.ESCAPE)
    driver.find_element(By.ID, "BandCell1-0").click()

    driver.find_element(By.ID, "BandStabiliseBand").click()
    driver.find_element(By.ID, "BandStabiliseApply").click()
    wait_for(driver, lambda: is_open(driver, "BandBox") and band_title(driver) != "Tutta la banda", 8)
    current = js(driver, "return document.querySelector('#BandRows tr[aria-selected=true]').id")
    check(current == "BandRow1", "%s: the stabilised band opens on the band's row: %s"
          % (where, current))
    chord(driver, Keys.ALT, "n")
    check(not is_open(driver, "BandBox") and not is_open(driver, "Chooser"),
          "%s: Inserisci of the stabilised band closes its boxes" % where)
    origins = tips(driver)
    check(all(("con " + stabilised["resistor"] + ", da S a 1.9 GHz") in t for t in origins),
          "%s: each origin names the resistor: %s" % (where, origins))
    driver.find_element(By.ID, "Command1").click()
    press(driver, Keys.ENTER)
    full = js(driver, "return arguments[0].map(id => document.getElementById(id).title)",
              RESULTS)
    check(full == stabilised["rows"][1]["full"], "%s: Calcola on the stabilised row gives the "
          "native stabilised band's row: %s, natively %s" % (where, full, stabilised["rows"][1]))


def check_layout(driver, where, shots):
    """At 375 pixels the chooser, the band's box (of the stabilised band too) and both
    stabilisation boxes within the page, their targets 44 pixels; screenshots at 375 and 1280."""
    for width, height, mobile in [(375, 740, True), (1280, 800, False)]:
        viewport(driver, width, height, mobile)
        open_chooser(driver, 1)
        if mobile:
            check_dialog_fits(driver, "%s at %d" % (where, width), "Chooser")
        screenshot(driver, shots, "page-stabilise-chooser-%d.png" % width)
        chord(driver, Keys.ALT, "t")
        wait_for(driver, lambda: is_open(driver, "BandBox"))
        if mobile:
            check_dialog_fits(driver, "%s at %d" % (where, width), "BandBox")
        chord(driver, Keys.ALT, "b")
        if mobile:
            check_dialog_fits(driver, "%s at %d" % (where, width), "BandStabiliseBox")
            rows = js(driver, """return [...document.querySelectorAll('#BandStabiliseRows tr')]
                .map(r => r.getBoundingClientRect().height)""")
            check(rows and min(rows) >= 44, "%s: the kinds' rows 44 pixels tall: %s" % (where, rows))
        screenshot(driver, shots, "page-stabilise-band-%d.png" % width)
        chord(driver, Keys.ALT, "p")
        wait_for(driver, lambda: is_open(driver, "BandBox") and band_title(driver) != "Tutta la banda", 8)
        if mobile:
            check_dialog_fits(driver, "%s at %d, the stabilised band" % (where, width), "BandBox")
        screenshot(driver, shots, "page-stabilise-applied-%d.png" % width)
        press(driver, Keys.ESCAPE)
        wait_for(driver, lambda: is_open(driver, "BandBox") and band_title(driver) == "Tutta la banda", 8)
        chord(driver, Keys.ALT, "s")
        if mobile:
            check_dialog_fits(driver, "%s at %d" % (where, width), "StabiliseBox")
            inside = js(driver, """const k = document.querySelector('#StabiliseBox .kinds')
                .getBoundingClientRect(), b = document.getElementById('StabiliseBox')
                .getBoundingClientRect(); return k.right <= b.right""")
            check(inside, "%s: the kinds' table scrolls inside the box at %d" % (where, width))
        screenshot(driver, shots, "page-stabilise-row-%d.png" % width)
        press(driver, Keys.ESCAPE, Keys.ESCAPE, Keys.ESCAPE)
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


GROUPS = ("chooser", "band", "layout")


def check_visit(visit):
    """One group on the page just opened."""
    if visit.group == "chooser":
        check_chooser(visit.driver, visit.where)
    elif visit.group == "band":
        check_band(visit.driver, visit.where)
    else:
        check_layout(visit.driver, visit.where, visit.shots)
    check_quiet(visit.driver, visit.where, visit.origin)


def main():
    return run(check_visit, groups=GROUPS, prefix="moltrena-web-stabilise-")


if __name__ == "__main__":
    sys.exit(main())
