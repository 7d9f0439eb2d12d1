"""The checks of "Tutta la banda" that check-page.py's groups band and cancel make (the band's and
the chooser's own are check-band-page.py's): its box against the native build's texts, its chart,
its copies, Inserisci, Escape, a near-lossless line's band, and Annulla on a slow band."""

import math
import os
import re
import time
import xml.etree.ElementTree as ElementTree

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_browser import (active_id, check, chord, click_again_if_redrawn, copied, is_open, js,
                          paste, press, screenshot, values, wait_for)
from page_cases import INPUTS, TOUCHSTONE, native_band, slow_band

def shown_row(driver, r):
    """Row r of the box's table as shown: its eight cells and its tooltip, or None."""
    return js(driver, """const row = document.getElementById('BandRow' + arguments[0]);
        return row && [[...row.cells].map(c => c.textContent), row.title]""", r)


def chart_elements(driver):
    """The box's chart as it is in the page: each element's name and attributes, in order."""
    return js(driver, """const svg = document.querySelector('#BandChart svg');
        return svg ? [svg, ...svg.querySelectorAll('*')].map(e => [e.localName,
            Object.fromEntries([...e.attributes].map(a => [a.name, a.value]))]) : []""")


def svg_elements(svg_text):
    """The same, of an SVG text."""
    root = ElementTree.fromstring(svg_text)
    return [[e.tag.split("}")[-1], dict(e.attrib)] for e in root.iter()]


def reflection(z, r):
    """(z - r) / (z + r) as SmithChart.cpp computes it."""
    nr, ni, dr, di = z.real - r, z.imag, z.real + r, z.imag
    d = dr * dr + di * di
    return complex((nr * dr + ni * di) / d, (ni * dr - nr * di) / d)


def check_band_box(driver, where, native, current):
    """The open box against the native band, with row current the chosen one."""
    box = js(driver, """const box = document.getElementById('BandBox');
        return [box.dataset.computedIn, document.getElementById('BandSummary').textContent,
                document.activeElement.id, document.getElementById('BandTable')
                .getAttribute('aria-rowcount')]""")
    check(box[1] == native["summary"], "%s: the band's summary %r, natively %r"
          % (where, box[1], native["summary"]))
    check(box[2:] == ["BandCell%d-0" % current, str(len(native["rows"]) + 1)],
          "%s: the chosen row's frequency has the focus: %s" % (where, box[2:]))
    expected = native["rows"][current]
    check(shown_row(driver, current) == [expected["cells"], expected["tip"]],
          "%s: row %d %s, natively %s" % (where, current, shown_row(driver, current),
                                          [expected["cells"], expected["tip"]]))
    check(driver.find_element(By.ID, "BandBox").accessible_name == "Tutta la banda" and
          driver.find_element(By.ID, "BandTable").accessible_name == "Tabella della banda",
          "%s: the box and its table are named" % where)
    headers = [h.text for h in driver.find_elements(By.CSS_SELECTOR, "#BandHeaders th")]
    check(headers == ["frequenza", "K", "|\u0394|", "MAG/MSG (dB)", "Re ZI1 (\u03a9)",
                      "Im ZI1 (\u03a9)", "Re ZI2 (\u03a9)", "Im ZI2 (\u03a9)"] and all(h.aria_role == "columnheader" for h in
                                        driver.find_elements(By.CSS_SELECTOR, "#BandHeaders th")),
          "%s: the table's column headers %s" % (where, headers))
    return box[0]


def check_band_chart(driver, where, native):
    """The chart: the native SVG's elements and attributes, one locus point per verified row on
    each locus, and Ze = ZI1* (not ZI1) where the first locus begins."""
    elements = chart_elements(driver)
    expected = svg_elements(native["svgmid"])
    if elements:
        # The page names the chart as the window does; the namespace is no attribute to ElementTree.
        elements[0][1]["aria-label"] = expected[0][1].get("aria-label")
        elements[0][1].pop("xmlns", None)
    different = [(a, b) for a, b in zip(elements, expected) if a != b]
    check(len(elements) == len(expected) and not different,
          "%s: the chart is the native SVG (%d elements, natively %d; first difference %s)"
          % (where, len(elements), len(expected), different[:1]))
    loci = js(driver, """return [...document.querySelectorAll('#BandChart polyline')]
        .filter(p => p.getAttribute('stroke-width') === '0.012')
        .map(p => [p.getAttribute('stroke'), p.getAttribute('points')])""")
    verified = [row for row in native["rows"] if row["verified"]]
    check(sum(len(points.split()) for _, points in loci) == 2 * len(verified),
          "%s: %d locus points for %d verified rows" % (where, sum(len(p.split()) for _, p in loci),
                                                       len(verified)))
    if loci and verified:
        zi1 = complex(float(verified[0]["full"][0]), float(verified[0]["full"][1]))
        gamma = reflection(zi1.conjugate(), 50.0)
        x, y = (float(v) for v in loci[0][1].split()[0].split(","))
        check(abs(x - gamma.real) < 1e-12 and abs(y + gamma.imag) < 1e-12,
              "%s: the source locus begins at Ze = ZI1* (%r, %r), not at %r" % (where, x, y, gamma))


def check_band_copies(driver, where, native):
    js(driver, """window.copiedText = null; window.clipboardItems = null;
        navigator.clipboard.writeText = text => { window.copiedText = text;
                                                  return Promise.resolve(); };
        navigator.clipboard.write = items => { window.clipboardItems = items;
                                               return Promise.resolve(); };""")
    chord(driver, Keys.ALT, "t")
    table = None
    if wait_for(driver, lambda: js(driver, "return window.clipboardItems !== null"), 5):
        table = driver.execute_async_script("""const done = arguments[0];
            const item = window.clipboardItems[0];
            item.getType('text/plain').then(blob => blob.text()).then(
                text => done([item.types, text]), e => done(String(e)));""")
    check(table == [["text/plain", "text/html"], native["table"]],
          "%s: Copia tabella (Alt+T) writes the native table to the clipboard, its HTML beside it"
          % where)
    js(driver, "navigator.clipboard.write = () => Promise.reject(new Error('denied'))")
    text = copied(driver, lambda: driver.find_element(By.ID, "BandCopyTable").click())
    check(text == native["table"], "%s: Copia tabella falls back to the page's copy" % where)
    js(driver, """window.clipboardItems = null;
        navigator.clipboard.write = items => { window.clipboardItems = items;
                                               return Promise.resolve(); };""")
    driver.find_element(By.ID, "BandCopyImage").click()
    image = None
    if wait_for(driver, lambda: js(driver, "return window.clipboardItems !== null"), 5):
        image = driver.execute_async_script("""const done = arguments[0];
            const item = window.clipboardItems[0];
            item.getType('image/png').then(blob => createImageBitmap(blob)).then(
                bitmap => done([item.types, bitmap.width, bitmap.height]), e => done(String(e)));""")
    check(image == [["image/png"], 720, 720],
          "%s: Copia immagine puts the chart on the clipboard as a PNG: %s" % (where, image))
    js(driver, "navigator.clipboard.write = () => Promise.reject(new Error('denied'))")
    js(driver, """window.copiedText = null; window.addEventListener('copy', e => {
        window.copiedText = e.clipboardData.getData('text/plain'); }, {once: true});""")
    driver.find_element(By.ID, "BandCopyImage").click()
    check(wait_for(driver, lambda: js(driver, "return window.copiedText") is not None, 5) and
          js(driver, "return window.copiedText").startswith("<svg ") and
          "SVG" in js(driver, "return document.getElementById('BandStatus').textContent"),
          "%s: where the browser refuses an image, the chart goes as SVG text, and the box says so"
          % where)


def check_band(driver, where, shots):
    with open(os.path.join(TOUCHSTONE, "hfss_twoport.s2p"), encoding="latin-1") as file:
        text = file.read()
    native = native_band(text)
    current = 3
    # What the chooser's pick of that row fills.
    paste(driver, "Text3", text)
    press(driver, *([Keys.ARROW_DOWN] * current), Keys.ENTER)
    picked = values(driver, INPUTS)
    paste(driver, "Text1", "15 2 3 5 450 660 115 -80")

    paste(driver, "Text3", text)
    press(driver, *([Keys.ARROW_DOWN] * current))
    check(driver.find_element(By.ID, "ChooserBand").accessible_name == "Tutta la banda" and
          js(driver, "return document.getElementById('ChooserBand').getAttribute("
                     "'aria-keyshortcuts')") == "Alt+T", "%s: the chooser's Tutta la banda" % where)
    chord(driver, Keys.ALT, "t")
    check(wait_for(driver, lambda: is_open(driver, "BandBox")), "%s: Alt+T opens the band" % where)
    computed_in = check_band_box(driver, where, native, current)
    if where == "server":
        check(computed_in == "worker", "%s: the band computed in a worker" % where)
    print("%s: the band computed in the %s" % (where, computed_in))
    screenshot(driver, shots, "page-band.png")
    middle = len(native["rows"]) // 2
    # The keys move the current row; a click on a row takes it too.
    chord(driver, Keys.CONTROL, Keys.END)
    check(shown_row(driver, len(native["rows"]) - 1) is not None and active_id(driver)
          == "BandCell%d-0" % (len(native["rows"]) - 1), "%s: Ctrl+End goes to the last row" % where)
    chord(driver, Keys.CONTROL, Keys.HOME)
    press(driver, *([Keys.ARROW_DOWN] * middle))
    check(shown_row(driver, middle) == [native["rows"][middle]["cells"],
                                        native["rows"][middle]["tip"]],
          "%s: the middle row as natively" % where)
    check_band_chart(driver, where, native)
    check_band_copies(driver, where, native)

    # Escape closes the box and changes nothing; the chooser is still there.
    before = values(driver, INPUTS)
    press(driver, Keys.ESCAPE)
    check(not is_open(driver, "BandBox") and is_open(driver, "Chooser") and
          values(driver, INPUTS) == before and active_id(driver) == "ChooserList",
          "%s: Escape closes the box, changes nothing, the focus back in the chooser: %s"
          % (where, active_id(driver)))

    # Inserisci fills the fields as the chooser's pick of the same row does.
    driver.find_element(By.ID, "ChooserBand").click()
    check(wait_for(driver, lambda: is_open(driver, "BandBox")), "%s: the button opens it" % where)
    click_again_if_redrawn(driver, "BandRow%d" % (current + 1))
    press(driver, Keys.ARROW_UP)
    driver.find_element(By.ID, "BandInsert").click()
    check(not is_open(driver, "BandBox") and not is_open(driver, "Chooser") and
          values(driver, INPUTS) == picked and active_id(driver) == "Text3",
          "%s: Inserisci fills the fields as the chooser's pick %s: %s"
          % (where, picked, values(driver, INPUTS)))
    paste(driver, "Text1", "15 2 3 5 450 660 115 -80")

    if shots:
        check_band_looks(driver, text, shots)


def near_lossless_text():
    """A line section of 75 ohms, 0.2371 wavelengths at 1 GHz, with a loss of 1e-5 nepers, as Z
    RI data at 91 frequencies (tests/support/NearLosslessLine.h): K - 1 near 2e-10."""
    lines = ["! a line section, nearly lossless", "# GHz Z RI R 50"]
    for i in range(91):
        f = (10 + i) / 10.0
        a, b, z0 = 1e-5, 2 * math.pi * 0.2371 * f, 75.0
        coth_den = math.cosh(2 * a) - math.cos(2 * b)
        z11 = [z0 * math.sinh(2 * a) / coth_den, z0 * -math.sin(2 * b) / coth_den]
        csch_den = math.sinh(a) ** 2 + math.sin(b) ** 2
        z12 = [z0 * math.sinh(a) * math.cos(b) / csch_den, z0 * -math.cosh(a) * math.sin(b) / csch_den]
        lines.append(" ".join(repr(x) for x in [f] + z11 + z12 + z12 + z11))
    return "\n".join(lines) + "\n"


def check_near_lossless(driver, where):
    """A near-lossless line: the chooser tells K from 1 and, once the WebAssembly has run each
    row, says that a match exists in theory and the calculation does not reach it; the band's
    summary and rows are the native build's."""
    text = near_lossless_text()
    native = native_band(text)
    note = "adattabile in teoria, ma il calcolo non converge"
    paste(driver, "Text1", text)
    # The options in the page (those near the view), each of the 91.
    labels = lambda: js(driver, """return [...document.querySelectorAll('#ChooserList li[role=option]')]
        .filter(o => o.getAttribute('aria-setsize') === '91')
        .map(o => o.getAttribute('aria-label'))""")
    check(wait_for(driver, lambda: len(labels()) >= 10 and all(l.endswith(note) for l in labels())),
          "%s: a near-lossless line's rows say the calculation does not converge: %r"
          % (where, labels()[:3]))
    check(all(re.search(r"K = 1\.000000000[1-3] ", label) for label in labels()),
          "%s: a near-lossless line's K told from 1: %r" % (where, labels()[:3]))
    chord(driver, Keys.ALT, "t")
    check(wait_for(driver, lambda: is_open(driver, "BandBox")), "%s: its band opens" % where)
    summary = js(driver, "return document.getElementById('BandSummary').textContent")
    check(summary == native["summary"] and note in summary,
          "%s: its band's summary %r, natively %r" % (where, summary, native["summary"]))
    check(wait_for(driver, lambda: shown_row(driver, 0) is not None) and
          shown_row(driver, 0) == [native["rows"][0]["cells"], native["rows"][0]["tip"]] and
          native["rows"][0]["cells"][4] == note,
          "%s: its first row %r, natively %r" % (where, shown_row(driver, 0), native["rows"][0]))
    press(driver, Keys.ESCAPE)
    press(driver, Keys.ESCAPE)
    check(wait_for(driver, lambda: not is_open(driver, "Chooser")), "%s: closed again" % where)


def check_band_cancel(driver, where):
    """Annulla on the progress of a slow band: it stops, and nothing changes."""
    # Two workers, whatever the machine's cores, so that the band lasts long enough to be stopped.
    js(driver, "Object.defineProperty(navigator, 'hardwareConcurrency', {get: () => 2})")
    paste(driver, "Text5", slow_band(1500))
    before = values(driver, INPUTS)
    driver.find_element(By.ID, "ChooserBand").click()
    check(wait_for(driver, lambda: is_open(driver, "BandProgress"), 10),
          "%s: a slow band shows its progress" % where)
    progress = js(driver, """return [document.getElementById('BandProgressText').textContent,
        document.activeElement.id]""")
    check(progress[0].startswith("Calcolo a ") and progress[0].endswith(" di 1500 frequenze\u2026")
          and progress[1] == "BandCancel", "%s: the progress and its Annulla %s" % (where, progress))
    driver.find_element(By.ID, "BandCancel").click()
    time.sleep(3)  # longer than the rest of the band would take
    check(not is_open(driver, "BandProgress") and not is_open(driver, "BandBox") and
          is_open(driver, "Chooser") and values(driver, INPUTS) == before and
          active_id(driver) == "ChooserBand",
          "%s: Annulla stops the band and changes nothing: %s" % (where, values(driver, INPUTS)))
    press(driver, Keys.ESCAPE)
    check(not is_open(driver, "Chooser") and values(driver, INPUTS) == before,
          "%s: the chooser closed after Annulla" % where)


def check_band_looks(driver, text, shots):
    """The box drawn at 375 pixels wide and under a dark theme."""
    size = driver.get_window_size()
    for name, width, scheme in [("page-band-375.png", 375, "light"),
                                ("page-band-dark.png", size["width"], "dark")]:
        driver.set_window_size(width, 700)
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": scheme}]})
        paste(driver, "Text1", text)
        chord(driver, Keys.ALT, "t")
        wait_for(driver, lambda: is_open(driver, "BandBox"))
        time.sleep(0.2)
        driver.save_screenshot(os.path.join(shots, name))
        press(driver, Keys.ESCAPE)
        press(driver, Keys.ESCAPE)
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
    driver.set_window_size(size["width"], size["height"])

