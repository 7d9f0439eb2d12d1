"""The checks of "Stabilizza" that check-page.py's group matching makes (the chooser's and the
band's are check-stabilise-page.py's): the box of Pozar's FET against the native build's, its
margin, its choice, Inserisci and its copy; and the native build's box (native_stabilise_box) and
what the page shows of it (shown_stabilise) for other scripts' checks."""

import subprocess
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_browser import (check, chord, is_open, js, message, open_page, paste, press, screenshot,
                          values, wait_for)
from page_cases import INPUTS, POZAR, VERDICT, hex_text, text_of_hex

MARGIN_NOT_ABOVE_ONE = ("Il margine di stabilità deve essere un numero maggiore di 1 (μ = 1 è il "
                        "limite della stabilità incondizionata).")


def native_stabilise_box(data):
    """The native "Stabilizza" box of the first point of Touchstone data (StabiliseBoxCases.h):
    its device line, rows (cells, whether it stabilises), failure, chosen row, fields and origins,
    copied text and chart SVG."""
    answer = subprocess.run([sys.argv[6]], input="stabilisefile %s\n" % hex_text(data),
                            check=True, capture_output=True, text=True).stdout.split("\n")[0]
    part = [p for p in answer.split(" || ")[1].split(" | ") if p.startswith("box ")][0]
    words = part.split()
    box = {"message": text_of_hex(words[1]), "device": text_of_hex(words[2]), "rows": []}
    at = 3
    for _ in range(4):
        box["rows"].append({"cells": [text_of_hex(w) for w in words[at:at + 7]],
                            "stabilises": words[at + 7] == "1"})
        at += 8
    box["failure"] = text_of_hex(words[at])
    box["chosen"] = -1 if words[at + 1] == "-" else int(words[at + 1])
    at += 2
    box["fields"] = [text_of_hex(words[at + 2 * i]) for i in range(8)]
    box["origins"] = [text_of_hex(words[at + 2 * i + 1]) for i in range(8)]
    at += 16
    box["resistor"], box["networkLine"], box["text"] = (text_of_hex(w) for w in words[at:at + 3])
    box["svg"] = bytes.fromhex(words[at + 4]).decode("utf-8")
    return box


def shown_stabilise(driver):
    return js(driver, """const t = id => document.getElementById(id);
        return {device: t('StabiliseDevice').textContent, failure: t('StabiliseFailure').textContent,
            rows: [...t('StabiliseRows').children].map(r => ({cells: [...r.children].map(c =>
                c.textContent), stabilises: r.getAttribute('aria-disabled') !== 'true',
                chosen: r.getAttribute('aria-selected') === 'true'})),
            chart: new XMLSerializer().serializeToString(t('StabiliseChart').firstElementChild),
            label: t('StabiliseChart').firstElementChild.getAttribute('aria-label')}""")


def check_stabilise(driver, where, shots):
    """"Stabilizza": the same box as the window's (its device line, rows, chart SVG and copied
    text the native build's), opened with its key for a Touchstone point; a faulty margin changes
    nothing; Escape changes nothing; "Inserisci" fills the fields and origins the native box
    gives."""
    open_page(driver, driver.current_url)
    paste(driver, "Text1", POZAR)
    before = values(driver, INPUTS)
    chord(driver, Keys.ALT, Keys.SHIFT, "s")
    check(is_open(driver, "StabiliseBox"), "%s: Alt+Maiusc+S opens Stabilizza" % where)
    native = native_stabilise_box(POZAR)
    shown = shown_stabilise(driver)
    check(shown["device"] == native["device"], "%s: the device's line: %s" % (where, shown))
    for r, row in enumerate(native["rows"]):
        got = shown["rows"][r]
        cells = row["cells"] if row["stabilises"] else row["cells"][:2]
        check(got["cells"] == cells and got["stabilises"] == row["stabilises"] and
              got["chosen"] == (r == native["chosen"]), "%s: row %d: %s" % (where, r, got))
    page = js(driver, """const svg = new DOMParser().parseFromString(arguments[0], 'image/svg+xml')
        .documentElement; svg.setAttribute('aria-label', arguments[1]);
        return new XMLSerializer().serializeToString(document.importNode(svg, true))""",
              native["svg"], shown["label"])
    check(shown["chart"] == page and "fill-opacity" in native["svg"],
          "%s: the chart is the native SVG, shaded" % where)
    js(driver, """window.written = null;
        navigator.clipboard.writeText = text => { window.written = text; return Promise.resolve(); };""")
    driver.find_element(By.ID, "StabiliseCopy").click()
    wait_for(driver, lambda: js(driver, "return window.written !== null"), 2)
    check(js(driver, "return window.written") == native["text"], "%s: Copia copies the native "
          "box's text" % where)
    js(driver, "delete navigator.clipboard.writeText")
    screenshot(driver, shots, "page-stabilise.png")
    margin = driver.find_element(By.ID, "StabiliseMargin")
    margin.clear()
    margin.send_keys("1", Keys.ENTER)
    check(message(driver) == MARGIN_NOT_ABOVE_ONE, "%s: a margin of 1: %s" % (where, message(driver)))
    press(driver, Keys.ENTER)
    check(is_open(driver, "StabiliseBox") and shown_stabilise(driver)["device"] == native["device"],
          "%s: the box is unchanged after a faulty margin" % where)
    press(driver, Keys.ESCAPE)
    check(not is_open(driver, "StabiliseBox") and values(driver, INPUTS) == before,
          "%s: Escape changes nothing" % where)
    # The results' context menu opens it too, its entry named with its key.
    ActionChains(driver).context_click(driver.find_element(By.ID, "Label39")).perform()
    entry = js(driver, "return document.getElementById('StabiliseOpen').textContent")
    check(entry == "Stabilizza…Alt+Maiusc+S", "%s: the menu's entry: %r" % (where, entry))
    check(js(driver, "return document.getElementById('ResultMenu').getBoundingClientRect().bottom "
                     "<= innerHeight"), "%s: the menu inside the view" % where)
    driver.find_element(By.ID, "StabiliseOpen").click()
    check(is_open(driver, "StabiliseBox"), "%s: the menu's entry opens Stabilizza" % where)
    driver.find_element(By.ID, "StabiliseInsert").click()
    tips = js(driver, "return arguments[0].map(id => document.getElementById(id).title)", INPUTS)
    check(values(driver, INPUTS) == native["fields"] and tips == native["origins"],
          "%s: Inserisci fills the native box's fields and origins: %s %s"
          % (where, values(driver, INPUTS), tips))
    driver.find_element(By.ID, "Command1").click()
    check(message(driver) == VERDICT, "%s: Calcola after Inserisci verifies the stabilised pair: %s"
          % (where, message(driver)))
    press(driver, Keys.ENTER)

