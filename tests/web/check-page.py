#!/usr/bin/python3
"""The web page in a real browser, headless Debian Chromium driven through chromedriver, served
from a local web server or opened from file://: the controls where the layout table puts them, the start values, "Calcola" with its verdict, an empty and a foreign field with their
messages and the focus back on the field, pastes of eight numbers and of Touchstone data, copying
the results, the keyboard alone, "Esci", the names screen readers get, no error in the console,
no request beyond the page's own files, nothing stored; "Tutta la banda" from the chooser, its
box against the native build's texts (the reference cases program), its copies, Inserisci,
Escape, and Annulla on a slow band; undo and redo of a fill and of "Azzera", Ctrl+Q, a paste too
long for its field; the window's layout at 880 and 1920 pixels, one column at 375 and 768 (order,
sizes, fonts, no sideways scrolling, the boxes within the page, the same keys); the print style;
the page without its WebAssembly. Served, it also checks what installing needs (the manifest, its
icons decoded, the service worker controlling, every file kept) and the page offline, writes
screenshots to the screenshot folder and checks that the server was asked only for the page's
files.

The window's checks, its widths and its ends are here; the boxes' checks that its groups make are
page_band.py's, page_matching.py's and page_stabilise.py's, and the browser and the runner
page_browser.py's.

Usage: check-page.py <page folder> <layout rects program> <chromedriver> <screenshot folder>
                     server|file <reference cases program> window|band|cancel|matching|widths|ends
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_band import check_band, check_band_cancel, check_near_lossless
from page_browser import (SMALL_TARGETS, SMALLEST_TEXT, Server, active_id, check,
                          check_dialog_fits, check_quiet, chord, copied, description, is_open, js,
                          message, open_page, paste, press, run, save_whole_page, screenshot,
                          scrolls_sideways, values, viewport, wait_for)
from page_cases import (BUTTONS, INPUTS, RESULTS, START_RESULTS, START_TEXTS, TAIL, TWO_POINTS,
                        VERDICT)
from page_matching import check_matching
from page_stabilise import check_stabilise


def check_layout(driver, rects, where):
    boxes = js(driver, """const form = document.getElementById('Form1').getBoundingClientRect();
        return arguments[0].map(id => { const r = document.getElementById(id)
            .getBoundingClientRect(); return [r.left - form.left, r.top - form.top, r.width,
            r.height]; });""", [name for name, _ in rects])
    for (name, expected), box in zip(rects, boxes):
        check([round(v, 2) for v in box] == [float(v) for v in expected],
              "%s: %s at %s, the layout table says %s" % (where, name, box, expected))


def check_look(driver, where):
    """The window's colours and font sizes, under a dark theme as well."""
    for scheme in ["light", "dark"]:
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": scheme}]})
        look = js(driver, """const style = id => getComputedStyle(document.getElementById(id));
            return [style('Form1').backgroundColor, style('Text1').backgroundColor,
                    style('Text1').color, style('Label13').backgroundColor,
                    style('Text1Caption').fontSize, style('Text1').fontSize,
                    style('Command1').fontSize, style('Label45').fontSize,
                    style('Text1').fontWeight, style('Label45').fontWeight]""")
        check(look == ["rgb(224, 224, 224)", "rgb(255, 255, 255)", "rgb(0, 0, 0)",
                       "rgb(255, 255, 255)", "18px", "11px", "16px", "11px", "700", "700"],
              "%s: colours and fonts under a %s theme: %s" % (where, scheme, look))
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})


def check_start_and_calcola(driver, where):
    check(values(driver, INPUTS) == START_TEXTS, "%s: start texts" % where)
    check(values(driver, RESULTS) == [""] * 4, "%s: results empty at start" % where)
    check(active_id(driver) == "Text1", "%s: Text1 has the focus at start" % where)
    caret = js(driver,
               "const f = document.activeElement; return [f.selectionStart, f.selectionEnd]")
    check(caret == [2, 2], "%s: the caret after Text1's start value, as in the window: %s"
          % (where, caret))
    driver.find_element(By.ID, "Command1").click()
    check(message(driver) == VERDICT, "%s: the verdict after Calcola" % where)
    check(js(driver, "return document.getElementById('MessageBox').getAttribute('role')") ==
          "alertdialog", "%s: the message box is an alertdialog" % where)
    check(active_id(driver) == "MessageOk", "%s: OK has the focus" % where)
    check(values(driver, RESULTS) == START_RESULTS, "%s: the start values' results" % where)
    press(driver, Keys.ENTER)
    check(message(driver) is None, "%s: Enter on OK closes the box" % where)
    check(active_id(driver) == "Command1", "%s: the focus back on Calcola" % where)
    tips = js(driver, "return arguments[0].map(id => document.getElementById(id).title)", RESULTS)
    check(tips[0] == "11.878878333941712" and tips[3] == "-220.99999999999997",
          "%s: the full values in the results' tooltips: %s" % (where, tips))


def check_faulty_fields(driver, where):
    field = driver.find_element(By.ID, "Text3")
    field.click()
    chord(driver, Keys.CONTROL, "a")
    press(driver, Keys.DELETE)
    press(driver, Keys.ENTER)
    check(message(driver) == "Hai dimenticato di scrivere la parte reale del parametro z12",
          "%s: the empty field's message: %s" % (where, message(driver)))
    press(driver, Keys.ENTER)
    check(active_id(driver) == "Text3", "%s: the focus back on the empty field" % where)
    press(driver, "3")
    field = driver.find_element(By.ID, "Text5")
    field.click()
    press(driver, Keys.END, "x")
    driver.find_element(By.ID, "Command1").click()
    check(message(driver) == "Errore di inserimento dati per la parte reale del parametro z21. " +
          TAIL, "%s: the foreign character's message: %s" % (where, message(driver)))
    driver.find_element(By.ID, "MessageOk").click()
    check(active_id(driver) == "Text5", "%s: the focus back on the faulty field" % where)
    check(js(driver, "const f = document.activeElement; return [f.selectionStart, f.selectionEnd]")
          == [0, 4], "%s: the faulty field's text selected whole" % where)
    press(driver, "450")
    check(values(driver, INPUTS) == START_TEXTS, "%s: the texts typed back" % where)


# Their rows' columns and whole lines: neither transmits anything, so K is infinite and the gain
# none.
ROW_1000 = ["1000 MHz", "K = infinito", "MAG = -infinito", "adattabile",
            "1000 MHz   K = infinito   MAG = -infinito   adattabile"]
ROW_2000 = ["2000 MHz", "K = infinito", "MAG = -infinito", "adattabile",
            "2000 MHz   K = infinito   MAG = -infinito   adattabile"]


# One number, a row of eight and one Touchstone point, as the paste rules place them.
def check_pastes(driver, where):
    js(driver, "document.getElementById('Text2').select()")
    paste(driver, "Text2", " 7\n")
    check(values(driver, INPUTS)[1] == "7", "%s: one number goes in trimmed, over the selection"
          % where)
    paste(driver, "Text4", "50\t10\t0\t0\t0\t0\t50\t-20\n")
    check(values(driver, INPUTS) == ["50", "10", "0", "0", "0", "0", "50", "-20"],
          "%s: eight pasted numbers fill the eight fields" % where)
    paste(driver, "Text1", "# GHz S RI R 50\n1 0 0 0 0 0 0 0 0\n")
    check(values(driver, INPUTS) == ["50", "0", "0", "0", "0", "0", "50", "0"],
          "%s: one Touchstone point fills the eight fields" % where)
    check(js(driver, "return document.getElementById('Text1').title") ==
          "parte reale di z11, da S a 1 GHz, R = 50 \u03a9", "%s: the origin tooltip" % where)
    check(description(driver, "Text1") == "parte reale di z11, da S a 1 GHz, R = 50 \u03a9",
          "%s: a screen reader hears the origin too: %r" % (where, description(driver, "Text1")))


# The frequency chooser: opened on its listbox, typed into, left with Escape, picked from with
# the arrows and Enter or a double-click. The fields hold the last Touchstone point's.
def check_chooser(driver, where):
    paste(driver, "Text2", TWO_POINTS)
    chooser = js(driver, """const d = document.getElementById('Chooser'); return [d.open,
        document.activeElement.getAttribute('role'), [...document.querySelectorAll(
        '#ChooserList [role=option]')].map(o => [...o.children].map(c => c.textContent))]""")
    check(chooser == [True, "listbox", [ROW_1000[:4], ROW_2000[:4]]],
          "%s: two frequencies open the chooser on its listbox: %s" % (where, chooser))
    # The browser's accessible name collapses the line's runs of spaces, as names always are.
    names = [o.accessible_name for o in driver.find_elements(By.CSS_SELECTOR, "#ChooserList li")]
    check(names == [" ".join(ROW_1000[4].split()), " ".join(ROW_2000[4].split())] and js(
        driver, """return [...document.querySelectorAll('#ChooserList li')].map(
            o => o.getAttribute('aria-label'))""") == [ROW_1000[4], ROW_2000[4]],
          "%s: each option named by its whole line: %s" % (where, names))
    # Each option's full values are its tooltip, and so its description for a screen reader.
    tips = js(driver, "return [...document.querySelectorAll('#ChooserList li')].map(o => o.title)")
    check([t.split("\n")[:2] + t.split("\n")[-1:] for t in tips] ==
          [["1000 MHz", "K = \u2014", "adattabile"], ["2000 MHz", "K = \u2014", "adattabile"]],
          "%s: each option's full values in its tooltip: %r" % (where, tips))
    press(driver, "2")
    check(js(driver, "return document.getElementById('ChooserList')"
                     ".getAttribute('aria-activedescendant')") == "ChooserOption1",
          "%s: typing the start of a frequency picks it" % where)
    press(driver, Keys.ESCAPE)
    check(values(driver, INPUTS)[0] == "50" and not js(
        driver, "return document.getElementById('Chooser').open"),
        "%s: Escape closes the chooser and changes nothing" % where)
    paste(driver, "Text2", TWO_POINTS)
    press(driver, Keys.ARROW_DOWN, Keys.ENTER)
    check(values(driver, INPUTS) == ["150", "0", "0", "0", "0", "0", "150", "0"],
          "%s: the chosen frequency fills the fields" % where)
    check(active_id(driver) == "Text2", "%s: the focus back where the paste went" % where)
    paste(driver, "Text2", TWO_POINTS)
    press(driver, "1")
    driver.find_element(By.CSS_SELECTOR, "#ChooserOption0").click()
    ActionChains(driver).double_click(
        driver.find_element(By.CSS_SELECTOR, "#ChooserOption0")).perform()
    check(values(driver, INPUTS)[0] == "50", "%s: a double-click picks a frequency" % where)


# A drop, a refused paste and an edit after a paste; the start values pasted back at the end.
def check_drop_refusal_and_edit(driver, where):
    js(driver, """const dt = new DataTransfer(); dt.setData('text/plain', '7 8');
        document.getElementById('Text5').dispatchEvent(new DragEvent('drop', {dataTransfer: dt,
            bubbles: true, cancelable: true}));""")
    check(values(driver, INPUTS)[4:6] == ["7", "8"] and active_id(driver) == "Text5",
          "%s: a dropped row is a paste" % where)
    paste(driver, "Text7", "1 2 3")
    check(message(driver) is not None and message(driver).startswith(
        "Sono stati incollati 3 numeri"), "%s: too many numbers refused" % where)
    press(driver, Keys.ENTER)
    check(active_id(driver) == "Text7", "%s: the focus back after a refused paste" % where)
    origin = js(driver, "return document.getElementById('Text1').title")
    check(origin.startswith("parte reale di z11, da S a ") and description(driver, "Text1") ==
          origin, "%s: the chosen point's origin, told to a screen reader too" % where)
    driver.find_element(By.ID, "Text1").click()
    press(driver, "9")
    check(js(driver, "return document.getElementById('Text1').title") == "",
          "%s: an edited field loses its origin" % where)
    check(description(driver, "Text1") == "parte reale del parametro z11",
          "%s: and a screen reader hears the plain description: %r"
          % (where, description(driver, "Text1")))
    chord(driver, Keys.CONTROL, "z")
    check([js(driver, "return document.getElementById('Text1').title"),
           description(driver, "Text1")] == [origin, origin],
          "%s: Ctrl+Z that brings the value back brings its origin back, told too" % where)
    paste(driver, "Text1", "15 2 3 5 450 660 115 -80")


def check_copy(driver, where):
    driver.find_element(By.ID, "Command1").click()
    press(driver, Keys.ENTER)
    line = "\t".join(START_RESULTS)
    check(copied(driver, lambda: chord(driver, Keys.CONTROL, Keys.SHIFT, "c")) == line,
        "%s: Ctrl+Shift+C copies the four results" % where)
    ActionChains(driver).context_click(driver.find_element(By.ID, "Label39")).perform()
    check(js(driver, "return !document.getElementById('ResultMenu').hidden"),
          "%s: a result's context menu" % where)
    check(copied(driver, lambda: driver.find_element(By.ID, "CopyAll").click()) == line,
          "%s: the menu's Copia tutti i risultati" % where)
    ActionChains(driver).double_click(driver.find_element(By.ID, "Label14")).perform()
    check(js(driver, "const f = document.activeElement; return [f.id, f.selectionStart, "
                     "f.selectionEnd]") == ["Label14", 0, 10],
          "%s: a double-click selects a result whole" % where)


def check_keyboard(driver, where):
    """Tab order, and a whole use with keys alone."""
    open_page(driver, driver.current_url)
    order = []
    for _ in range(len(INPUTS) + len(BUTTONS) + len(RESULTS) - 1):
        press(driver, Keys.TAB)
        order.append(active_id(driver))
    check(order == INPUTS[1:] + BUTTONS + RESULTS, "%s: Tab order %s" % (where, order))
    press(driver, Keys.TAB)
    check(js(driver, "const f = document.activeElement; return [f.selectionStart, f.selectionEnd]")
          is not None, "%s: Tab leaves the last result" % where)
    driver.find_element(By.ID, "Text8").click()
    chord(driver, Keys.SHIFT, Keys.TAB)
    check(active_id(driver) == "Text7", "%s: Shift+Tab goes back" % where)
    press(driver, Keys.ENTER)
    check(message(driver) == VERDICT, "%s: Enter in a field runs Calcola" % where)
    press(driver, Keys.SPACE)
    check(message(driver) is None and active_id(driver) == "Text7",
          "%s: Space on OK closes the box, the focus back on the field" % where)
    for _ in range(1 + len(BUTTONS) + len(RESULTS) - 2):
        press(driver, Keys.TAB)
    check(active_id(driver) == "Label14", "%s: Tab reaches the second result" % where)
    check(js(driver, "const f = document.activeElement; return [f.selectionStart, f.selectionEnd]")
          == [0, 10], "%s: a result selected whole on focus" % where)
    chord(driver, Keys.SHIFT, Keys.TAB)
    chord(driver, Keys.SHIFT, Keys.TAB)
    chord(driver, Keys.SHIFT, Keys.TAB)
    check(active_id(driver) == "Command2", "%s: Shift+Tab to Azzera" % where)
    press(driver, Keys.ENTER)
    check(values(driver, INPUTS + RESULTS) == [""] * 12, "%s: Azzera from the keys" % where)
    chord(driver, Keys.SHIFT, Keys.TAB)
    press(driver, Keys.ENTER)
    check(message(driver) == "Hai dimenticato di scrivere la parte reale del parametro z11",
          "%s: Calcola after Azzera" % where)
    press(driver, Keys.ESCAPE)
    check(message(driver) is None and active_id(driver) == "Text1",
          "%s: Escape closes the box, the focus on Text1" % where)


def check_accessibility(driver, where):
    names = {"Text1": "Re(z11)", "Text8": "Im(z22)", "Label13": "Re(ZI1)", "Label42": "Im(ZI2)",
             "Command1": "Calcola", "Image1": "Schema del circuito"}
    for element_id, name in names.items():
        element = driver.find_element(By.ID, element_id)
        check(element.accessible_name == name,
              "%s: %s is named %r, not %r" % (where, element_id, element.accessible_name, name))
    role = driver.find_element(By.ID, "Image1").aria_role
    check(role in ("img", "image"), "%s: the diagram's role %r" % (where, role))
    descriptions = js(driver, """return ['Text1', 'Label13', 'Image1'].map(id => document
        .getElementById(document.getElementById(id).getAttribute('aria-describedby'))
        .textContent)""")
    check(descriptions[0] == "parte reale del parametro z11" and
          descriptions[1] == "parte reale dell'impedenza immagine ZI1" and
          descriptions[2].startswith("Un generatore di tensione E"),
          "%s: descriptions %s" % (where, descriptions))
    check(js(driver, "return document.documentElement.lang") == "it", "%s: lang" % where)


def check_esci(driver, url, where):
    # A tab that a script opened may be closed by the page.
    js(driver, "window.open(arguments[0], 'second')", url)
    first = driver.current_window_handle
    second = [h for h in driver.window_handles if h != first][0]
    driver.switch_to.window(second)
    open_page(driver, url)
    driver.find_element(By.ID, "Command3").click()
    for _ in range(250):
        if second not in driver.window_handles:
            break
        time.sleep(0.02)
    check(second not in driver.window_handles, "%s: Esci closes a tab a script opened" % where)
    driver.switch_to.window(first)
    # One the user opened stays, and says that Moltrena has ended.
    open_page(driver, url)
    driver.find_element(By.ID, "Command3").click()
    for _ in range(250):
        if js(driver, "return !document.getElementById('Closed').hidden"):
            break
        time.sleep(0.02)
    closed = js(driver, """return [document.getElementById('Form1').hidden,
        document.getElementById('Closed').hidden, document.activeElement.id,
        document.getElementById('Closed').textContent]""")
    check(closed[0] and not closed[1] and closed[2] == "Closed" and
          "Moltrena è stata chiusa" in closed[3], "%s: the closed state %s" % (where, closed))


# --- Undo, Ctrl+Q, a paste too long for its field --------------------------------------------

def check_undo(driver, where):
    """Ctrl+Z and Ctrl+Shift+Z or Ctrl+Y on a fill and on "Azzera", by the window's rule."""
    paste(driver, "Text1", "1 2 3 4 5 6 7 8")
    filled = ["1", "2", "3", "4", "5", "6", "7", "8"]
    driver.find_element(By.ID, "Text2").click()
    press(driver, Keys.END, "9")
    driver.find_element(By.ID, "Text1").click()
    chord(driver, Keys.CONTROL, "z")
    check(values(driver, INPUTS) == filled[:1] + ["29"] + filled[2:],
          "%s: the fill is not undone while Text2 holds an edit made since: %s"
          % (where, values(driver, INPUTS)))
    driver.find_element(By.ID, "Text2").click()
    chord(driver, Keys.CONTROL, "z")
    check(values(driver, INPUTS) == filled, "%s: Ctrl+Z undoes Text2's own typing first: %s"
          % (where, values(driver, INPUTS)))
    chord(driver, Keys.CONTROL, "z")
    check(values(driver, INPUTS) == START_TEXTS, "%s: then the fill, in all fields at once: %s"
          % (where, values(driver, INPUTS)))
    driver.find_element(By.ID, "Text5").click()
    chord(driver, Keys.CONTROL, Keys.SHIFT, "z")
    check(values(driver, INPUTS) == filled, "%s: Ctrl+Shift+Z redoes the fill: %s"
          % (where, values(driver, INPUTS)))
    chord(driver, Keys.CONTROL, "z")
    chord(driver, Keys.CONTROL, "y")
    check(values(driver, INPUTS) == filled, "%s: Ctrl+Y redoes it too: %s"
          % (where, values(driver, INPUTS)))
    chord(driver, Keys.CONTROL, "z")
    check(values(driver, INPUTS) == START_TEXTS, "%s: the fill undone again" % where)

    driver.find_element(By.ID, "Command1").click()
    press(driver, Keys.ENTER)
    driver.find_element(By.ID, "Command2").click()
    check(values(driver, INPUTS + RESULTS) == [""] * 12, "%s: Azzera empties all" % where)
    driver.find_element(By.ID, "Label39").click()
    chord(driver, Keys.CONTROL, "z")
    tips = js(driver, "return document.getElementById('Label13').title")
    check(values(driver, INPUTS + RESULTS) == START_TEXTS + START_RESULTS and
          tips == "11.878878333941712",
          "%s: Ctrl+Z in a result undoes Azzera, results and tooltips too: %s %r"
          % (where, values(driver, INPUTS + RESULTS), tips))
    driver.find_element(By.ID, "Text8").click()
    chord(driver, Keys.CONTROL, "y")
    check(values(driver, INPUTS + RESULTS) == [""] * 12, "%s: Ctrl+Y redoes Azzera" % where)
    press(driver, "4")
    chord(driver, Keys.CONTROL, "z")
    chord(driver, Keys.CONTROL, "z")
    check(values(driver, INPUTS + RESULTS) == START_TEXTS + START_RESULTS,
          "%s: the typing in the emptied field, then Azzera, undone: %s"
          % (where, values(driver, INPUTS + RESULTS)))


def check_ctrl_q(driver, url, where):
    """Ctrl+Q is "Esci", but not while a box is open."""
    open_page(driver, url)
    driver.find_element(By.ID, "Command1").click()
    chord(driver, Keys.CONTROL, "q")
    check(message(driver) == VERDICT and
          js(driver, "return document.getElementById('Closed').hidden"),
          "%s: Ctrl+Q does nothing while the message box is open" % where)
    press(driver, Keys.ENTER)
    chord(driver, Keys.CONTROL, "q")
    check(wait_for(driver, lambda: js(driver, "return !document.getElementById('Closed').hidden"),
                   5) and active_id(driver) == "Closed", "%s: Ctrl+Q ends the page" % where)


FIELD_TOO_LONG = ("Con il testo incollato il campo supererebbe i 4096 caratteri. Non \u00e8 stato "
                  "cambiato nulla.")


def check_field_length(driver, where):
    """A paste that would make a field longer than it holds is refused, as in the window."""
    js(driver, "const f = document.getElementById('Text6'); f.value = '6'.repeat(4090);"
               "f.setSelectionRange(4090, 4090)")
    paste(driver, "Text6", "1234567")
    check(message(driver) == FIELD_TOO_LONG and values(driver, ["Text6"])[0] == "6" * 4090,
          "%s: seven more characters in a field of 4090 refused: %r" % (where, message(driver)))
    press(driver, Keys.ENTER)
    check(active_id(driver) == "Text6", "%s: the focus back after the refusal" % where)
    js(driver, "document.getElementById('Text6').setSelectionRange(0, 7)")
    paste(driver, "Text6", "1234567")
    check(message(driver) is None and values(driver, ["Text6"])[0] == "1234567" + "6" * 4083,
          "%s: as many replacing a selection go in" % where)
    check(js(driver, "return [...document.querySelectorAll('#Form1 input.input')].every("
                     "f => f.maxLength === 4096)"), "%s: every input holds at most 4096" % where)
    paste(driver, "Text1", "15 2 3 5 450 660 115 -80")


# --- Widths: the window from 880 pixels on, one column below ------------------------------------

# The controls of the one column, in the window's order: each field after its caption.
COLUMN = (["Image1", "Label45", "Label46"] +
          [name for field in INPUTS for name in (field + "Caption", field)] + BUTTONS +
          [name for field in RESULTS for name in (field + "Caption", field)])


def check_column(driver, where, width):
    """The one column: the window's order, sizes and fonts, the diagram as wide as the column,
    nothing wider than the page; the boxes too; the same keys and focus."""
    boxes = js(driver, """return arguments[0].map(id => { const r = document.getElementById(id)
        .getBoundingClientRect(); return [id, r.left, r.top, r.right, r.bottom]; })""", COLUMN)
    rows = []  # [top, bottom, ids] of each line of the column
    for name, left, top, right, bottom in boxes:
        if rows and top < rows[-1][1] and bottom > rows[-1][0]:
            rows[-1][1] = max(rows[-1][1], bottom)
            rows[-1][2].append(name)
            rows[-1][3].append(left)
        else:
            rows.append([top, bottom, [name], [left]])
    lines = [r[2] for r in rows]
    expected = ([["Image1"], ["Label45"], ["Label46"]] +
                [[field + "Caption", field] for field in INPUTS] + [BUTTONS] +
                [[field + "Caption", field] for field in RESULTS])
    check(lines == expected and all(r[3] == sorted(r[3]) for r in rows),
          "%s at %d px: the column's lines, top to bottom and left to right: %s"
          % (where, width, lines))
    check(all(b[1] >= 0 and b[3] <= width for b in boxes),
          "%s at %d px: a control beyond the page: %s"
          % (where, width, [b for b in boxes if b[1] < 0 or b[3] > width]))
    check(not scrolls_sideways(driver), "%s at %d px: the page scrolls sideways" % (where, width))
    small = js(driver, SMALLEST_TEXT, "#Form1 *")
    check(not small, "%s at %d px: text under 14 px: %s" % (where, width, small))
    targets = js(driver, SMALL_TARGETS, "#Form1 input, #Form1 button")
    check(not targets, "%s at %d px: touch targets under 44 px: %s" % (where, width, targets))
    diagram = js(driver, """const img = document.querySelector('#Image1 img')
        .getBoundingClientRect(); const box = document.getElementById('Image1');
        return [img.width, img.height, box.clientWidth]""")
    check(abs(diagram[0] - diagram[2]) <= 1 and abs(diagram[1] / diagram[0] - 130 / 473) < 0.01,
          "%s at %d px: the diagram scaled to the column: %s" % (where, width, diagram))

    # The same keys, focus and messages as the window.
    driver.find_element(By.ID, "Text1").click()
    order = []
    for _ in range(len(INPUTS) + len(BUTTONS) + len(RESULTS) - 1):
        press(driver, Keys.TAB)
        order.append(active_id(driver))
    check(order == INPUTS[1:] + BUTTONS + RESULTS, "%s at %d px: Tab order %s"
          % (where, width, order))
    driver.find_element(By.ID, "Text7").click()
    press(driver, Keys.ENTER)
    check(message(driver) == VERDICT, "%s at %d px: Enter runs Calcola" % (where, width))
    check_dialog_fits(driver, "%s at %d px" % (where, width), "MessageBox")
    press(driver, Keys.ENTER)
    check(active_id(driver) == "Text7" and values(driver, RESULTS) == START_RESULTS,
          "%s at %d px: the results, the focus back on the field" % (where, width))
    paste(driver, "Text2", TWO_POINTS)
    check_dialog_fits(driver, "%s at %d px" % (where, width), "Chooser")
    press(driver, Keys.ESCAPE)
    check(active_id(driver) == "Text2" and not is_open(driver, "Chooser"),
          "%s at %d px: Escape closes the chooser" % (where, width))


def check_widths(driver, where, rects, shots):
    """The window as the layout table has it from 880 pixels on; one column below; screenshots
    of a phone, a tablet held upright and a large screen."""
    for width, height, mobile, shot in [(375, 740, True, "page-375.png"),
                                        (768, 1024, True, "page-768.png"),
                                        (880, 740, False, None),
                                        (1920, 1080, False, "page-1920.png")]:
        viewport(driver, width, height, mobile)
        open_page(driver, driver.current_url)
        size = js(driver, "return [innerWidth, visualViewport.scale]")
        check(size == [width, 1], "%s: the page at %d px is shown at its own scale: %s"
              % (where, width, size))
        if width >= 880:
            check_layout(driver, rects, "%s at %d px" % (where, width))
            check(not scrolls_sideways(driver), "%s at %d px: sideways" % (where, width))
        else:
            check_column(driver, where, width)
        if shots and shot:
            driver.find_element(By.ID, "Command1").click()
            press(driver, Keys.ENTER)
            save_whole_page(driver, os.path.join(shots, shot))
    viewport(driver, 375, 740, True)
    open_page(driver, driver.current_url)
    paste(driver, "Text1", TWO_POINTS)
    screenshot(driver, shots, "page-chooser-375.png")
    chord(driver, Keys.ALT, "t")
    check(wait_for(driver, lambda: is_open(driver, "BandBox")), "%s: the band at 375 px" % where)
    check_dialog_fits(driver, "%s at 375 px" % where, "BandBox")
    screenshot(driver, shots, "page-band-box-375.png")
    press(driver, Keys.ESCAPE)
    press(driver, Keys.ESCAPE)
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def check_print(driver, where):
    """On paper the fields and results, not the buttons."""
    open_page(driver, driver.current_url)
    driver.find_element(By.ID, "Command1").click()
    press(driver, Keys.ENTER)
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    shown = js(driver, """return arguments[0].map(id => {
        const e = document.getElementById(id);
        return [id, getComputedStyle(e).display !== 'none' && e.getBoundingClientRect().width > 0];
    })""", INPUTS + RESULTS + BUTTONS)
    check(all(on for name, on in shown if name not in BUTTONS) and
          not any(on for name, on in shown if name in BUTTONS),
          "%s: printed, the fields and results without the buttons: %s" % (where, shown))
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})


# --- Installed and offline, and without its WebAssembly ------------------------------------------

def check_installable(driver, where, folder):
    """The manifest's fields and icons, the service worker controlling the page, every file of
    the page's folder kept."""
    open_page(driver, driver.current_url)
    controlled = driver.execute_async_script("""const done = arguments[0];
        navigator.serviceWorker.ready.then(() => {
            if (navigator.serviceWorker.controller) return done(true);
            navigator.serviceWorker.addEventListener('controllerchange', () => done(true));
        }, () => done(false));""")
    check(controlled, "%s: the service worker controls the page" % where)
    manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
    data = json.loads(manifest.get("data") or "{}")
    check(manifest.get("url", "").split("?")[0].endswith("/manifest.webmanifest") and not manifest.get("errors")
          and data.get("name") == "Moltrena" and data.get("short_name") == "Moltrena" and
          data.get("start_url") == "./index.html" and data.get("display") == "standalone" and
          data.get("lang") == "it",
          "%s: the manifest %s, errors %s" % (where, data, manifest.get("errors")))
    icons = sorted((icon["sizes"], icon["type"], icon["src"]) for icon in data.get("icons", []))
    check([i[:2] for i in icons] == [("192x192", "image/png"), ("512x512", "image/png")],
          "%s: the manifest's icons %s" % (where, icons))
    decoded = driver.execute_async_script("""const done = arguments[1];
        Promise.all(arguments[0].map(src => new Promise(resolve => {
            const image = new Image();
            image.onload = () => resolve([image.naturalWidth, image.naturalHeight]);
            image.onerror = () => resolve(null);
            image.src = src;
        }))).then(done);""", [i[2] for i in icons])
    check(decoded == [[192, 192], [512, 512]], "%s: the icons decoded: %s" % (where, decoded))
    try:
        errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        check(errors.get("installabilityErrors") == [],
              "%s: the browser's installability errors %s" % (where, errors))
    except Exception as error:  # a browser without the command: the checks above stand
        print("%s: no installability errors to ask for (%s)" % (where, str(error).split("\n")[0]))
    kept = driver.execute_async_script("""const done = arguments[0];
        caches.keys().then(names => Promise.all(names.map(name => caches.open(name).then(
            cache => cache.keys()).then(requests => [name, requests.map(
            r => new URL(r.url).pathname.slice(1))])))).then(done);""")
    # Every file a served page loads, kept under the build's name; not the worker itself, which the
    # browser keeps, nor the module's embedded form, which only file:// loads.
    page_files = sorted(set(os.listdir(folder)) - {"service-worker.js", "moltrena-wasm-embedded.js"})
    build = js(driver, "return document.querySelector('meta[name=moltrena-build]').content")
    check(len(kept) == 1 and kept[0][0] == "moltrena-" + build and
          page_files == sorted(set(kept[0][1])),
          "%s: the kept files %s, the page's %s" % (where, kept, page_files))


def check_offline(driver, where, folder):
    """After one visit to the page, from an origin it was never at, the page opens again without
    a network, computes, and runs the band in its worker: all from what the service worker kept
    at that visit. The browser's network is emulated offline for the page; the emulation does not
    reach the service worker's own requests (on connections the browser holds open already),
    which the browser's HTTP cache could answer too, so the page's server stops answering as
    well."""
    server = Server(folder)
    try:
        open_page(driver, "http://127.0.0.1:%d/index.html" % server.server_address[1])
        controlled = driver.execute_async_script("""const done = arguments[0];
            navigator.serviceWorker.ready.then(() => {
                if (navigator.serviceWorker.controller) return done(true);
                navigator.serviceWorker.addEventListener('controllerchange', () => done(true));
            }, () => done(false));""")
        check(controlled, "%s: the first visit's service worker controls the page" % where)
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        server.offline = True
        driver.refresh()
        check(wait_for(driver, lambda: js(driver, "return document.documentElement.dataset.ready")
                       == "", 10), "%s: offline, the page opens again with its WebAssembly" % where)
        driver.find_element(By.ID, "Command1").click()
        check(message(driver) == VERDICT and values(driver, RESULTS) == START_RESULTS,
              "%s: offline, Calcola" % where)
        press(driver, Keys.ENTER)
        paste(driver, "Text1", TWO_POINTS)
        chord(driver, Keys.ALT, "t")
        check(wait_for(driver, lambda: is_open(driver, "BandBox"), 10) and js(
            driver, "return document.getElementById('BandBox').dataset.computedIn") == "worker",
            "%s: offline, the band in its worker" % where)
        press(driver, Keys.ESCAPE)
        press(driver, Keys.ESCAPE)
        print("%s: offline, requests that found no network: %s" % (where, server.refused))
    finally:
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})
        server.shutdown()


WASM_MISSING = ("Il calcolo non \u00e8 disponibile: il browser non ha potuto caricare "
                "il modulo WebAssembly della pagina, o non esegue WebAssembly. "
                "Ricarica la pagina; se il problema resta, aprila con un browser che esegue "
                "WebAssembly.")


def check_without_wasm(driver, where, folder):
    """The page's folder without its WebAssembly: the page says so, and so does "Calcola". Without
    the module's loader, and without the module itself: moltrena.wasm served, its embedded form
    from file://."""
    for missing in ["moltrena-wasm.js",
                    "moltrena.wasm" if where == "server" else "moltrena-wasm-embedded.js"]:
        check_without(driver, "%s without %s" % (where, missing), folder, missing, where)


def check_without(driver, where, folder, missing, origin):
    copy = tempfile.mkdtemp(prefix="moltrena-no-wasm-")
    server = None
    try:
        for name in os.listdir(folder):
            if name != missing:
                shutil.copy(os.path.join(folder, name), copy)
        if origin == "server":
            server = Server(copy)
            url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
        else:
            url = "file://" + copy + "/index.html"
        driver.get_log("browser")
        driver.get(url)
        check(wait_for(driver, lambda: js(driver, "return document.documentElement.dataset.ready")
                       == "no-wasm", 5), "%s: the page says so" % where)
        shown = js(driver, """const p = document.getElementById('WasmMissing');
            return [p.hidden, p.textContent, p.getBoundingClientRect().height > 0]""")
        check(shown == [False, WASM_MISSING, True], "%s: the message in the page %s"
              % (where, shown))
        driver.find_element(By.ID, "Command1").click()
        check(message(driver) == WASM_MISSING, "%s: Calcola says it: %r" % (where, message(driver)))
        press(driver, Keys.ENTER)
        check(active_id(driver) == "Command1", "%s: the focus back on Calcola" % where)
        errors = [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]
        check(all(missing in e for e in errors),
              "%s: no error but the missing file's: %s" % (where, errors))
    finally:
        if server:
            server.shutdown()
        shutil.rmtree(copy, ignore_errors=True)


def check_window(driver, where, url, rects, shots):
    """The window's own behaviour: layout, names, looks, Calcola, fields, pastes, the chooser,
    copies, undo and keys."""
    check_layout(driver, rects, where)
    check_accessibility(driver, where)
    check_look(driver, where)
    screenshot(driver, shots, "page.png")
    check_start_and_calcola(driver, where)
    screenshot(driver, shots, "page-results.png")
    check_faulty_fields(driver, where)
    check_pastes(driver, where)
    check_chooser(driver, where)
    check_drop_refusal_and_edit(driver, where)
    check_copy(driver, where)
    check_undo(driver, where)
    check_field_length(driver, where)
    check_keyboard(driver, where)


def check_widths_and_print(driver, where, url, rects, shots):
    check_widths(driver, where, rects, shots)
    check_print(driver, where)


def check_ends(driver, where, url, folder, server):
    """Installing and offline from a server, and the page without its WebAssembly."""
    if server:
        check_installable(driver, where, folder)
        check_offline(driver, where, folder)
    check_without_wasm(driver, where, folder)


# The page's checks in groups, each a test of its own from a page just opened, so that each stays
# short; every group holds the console and the network quiet.
GROUPS = ("window", "band", "cancel", "matching", "widths", "ends")


def check_page(driver, where, page_origin, rects, shots, folder, server, group):
    """One origin's run of one group on the page just opened; shots is the screenshot folder, or
    None for no screenshots; server the page's server, or None for file://."""
    url = page_origin + "index.html"
    if group == "window":
        check_window(driver, where, url, rects, shots)
    elif group == "band":
        check_band(driver, where, shots)
        check_near_lossless(driver, where)
    elif group == "cancel":
        check_band_cancel(driver, where)
    elif group == "matching":
        check_stabilise(driver, where, shots)
        check_matching(driver, url, where, shots)
    elif group == "widths":
        check_widths_and_print(driver, where, url, rects, shots)
    else:
        check_esci(driver, url, where)
        check_ctrl_q(driver, url, where)
    # Before the last group leaves the page for its copies elsewhere.
    check_quiet(driver, where, page_origin)
    if group == "ends":
        check_ends(driver, where, url, folder, server)

def check_visit(visit):
    """The group asked for on the page just opened."""
    # The program says on stderr which rectangle is not where the hand-worked pixels have it.
    rects = [(line.split()[0], line.split()[1:]) for line in
             subprocess.run([sys.argv[2]], check=True, stdout=subprocess.PIPE,
                            text=True).stdout.splitlines()]
    check_page(visit.driver, visit.where, visit.origin, rects, visit.shots, visit.folder,
               visit.server, visit.group)


if __name__ == "__main__":
    sys.exit(run(check_visit, groups=GROUPS, only_page_files=True))
