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

Usage: check-page.py <page folder> <layout rects program> <chromedriver> <screenshot folder>
                     server|file <reference cases program>
"""

import base64
import http.server
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import traceback
import xml.etree.ElementTree as ElementTree

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.common.exceptions import StaleElementReferenceException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

START_TEXTS = ["15", "2", "3", "5", "450", "660", "115", "-80"]
START_RESULTS = ["11.88E+00", "-16.39E+00", "91.07E+00", "-22.10E+01"]
INPUTS = ["Text%d" % i for i in range(1, 9)]
RESULTS = ["Label13", "Label14", "Label39", "Label42"]
BUTTONS = ["Command1", "Command2", "Command3"]
VERDICT = "La verifica ha dato esito positivo, i risultati visualizzati sono affidabili"
TAIL = ("Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
        "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3")

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


class Server(http.server.ThreadingHTTPServer):
    """The page's folder on a free port of this machine, every request it gets written down.
    Once offline is set, it answers no request: it closes the connection, as a network that is
    not there, and writes the request down among the refused."""

    def __init__(self, folder):
        self.requests = []
        self.refused = []
        self.offline = False
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=folder, **kwargs)

            def do_GET(self):
                if server.offline:
                    server.refused.append(self.path)
                    self.close_connection = True
                    return
                super().do_GET()

            def log_message(self, *args):
                server.requests.append(self.path)

        super().__init__(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.serve_forever, daemon=True).start()


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    arguments = ["--headless=new", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + profile, "--window-size=1000,520",
                 "--lang=it"]
    if os.geteuid() == 0:
        arguments.append("--no-sandbox")  # Chromium's sandbox refuses to start as root
    for argument in arguments:
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    return webdriver.Chrome(service=Service(sys.argv[3]), options=options)


def js(driver, script, *args):
    return driver.execute_script(script, *args)


def open_page(driver, url):
    driver.get(url)
    for _ in range(1000):
        if js(driver, "return 'ready' in document.documentElement.dataset"):
            return
        time.sleep(0.01)
    check(False, "%s: the page never became ready" % url)


def active_id(driver):
    return js(driver, "return document.activeElement && document.activeElement.id")


def values(driver, ids):
    return js(driver, "return arguments[0].map(id => document.getElementById(id).value)", ids)


def message(driver):
    """The message box's text, or None when it is not open."""
    return js(driver, "const d = document.getElementById('MessageBox');"
                      "return d.open ? document.getElementById('MessageText').textContent : null")


def press(driver, *keys):
    ActionChains(driver).send_keys(*keys).perform()


def chord(driver, *modifiers_and_key):
    """The last key pressed with the modifiers before it held down."""
    *modifiers, key = modifiers_and_key
    actions = ActionChains(driver)
    for modifier in modifiers:
        actions.key_down(modifier)
    actions.send_keys(key)
    for modifier in reversed(modifiers):
        actions.key_up(modifier)
    actions.perform()


def paste(driver, field, text):
    js(driver, """const dt = new DataTransfer(); dt.setData('text/plain', arguments[1]);
        const field = document.getElementById(arguments[0]); field.focus();
        field.dispatchEvent(new ClipboardEvent('paste', {clipboardData: dt, bubbles: true,
                                                         cancelable: true}));""", field, text)


def copied(driver, action):
    """What action puts on the clipboard, as the page's copy event hands it over."""
    js(driver, """window.copiedText = null;
        window.addEventListener('copy', e => { window.copiedText = e.clipboardData.getData(
            'text/plain'); }, {once: true});""")
    action()
    return js(driver, "return window.copiedText")


def description(driver, element_id):
    """The element's description as Chromium's accessibility tree gives it to a screen reader."""
    root = driver.execute_cdp_cmd("DOM.getDocument", {})["root"]["nodeId"]
    node = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": root,
                                                        "selector": "#" + element_id})["nodeId"]
    tree = driver.execute_cdp_cmd("Accessibility.getPartialAXTree",
                                  {"nodeId": node, "fetchRelatives": False})
    return tree["nodes"][0].get("description", {}).get("value", "")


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


# Touchstone data of two frequencies, for the chooser.
TWO_POINTS = "# MHz S RI R 50\n1000 0 0 0 0 0 0 0 0\n2000 0.5 0 0 0 0 0 0.5 0\n"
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


def check_quiet(driver, where, origin):
    errors = [e for e in driver.get_log("browser") if e["level"] == "SEVERE"]
    check(not errors, "%s: errors in the console: %s" % (where, errors))
    urls = set()
    for entry in driver.get_log("performance"):
        event = json.loads(entry["message"])["message"]
        if event["method"] == "Network.requestWillBeSent":
            urls.add(event["params"]["request"]["url"])
    # The browser's own pages (chrome:, devtools:) and the module's data: URL are no requests to
    # the network.
    own = ("chrome:", "chrome-extension:", "chrome-untrusted:", "devtools:", "data:", "about:")
    foreign = [u for u in urls if not u.startswith(origin) and not u.startswith(own)]
    check(not foreign, "%s: requests beyond the page: %s" % (where, foreign))
    stored = js(driver, """let n = document.cookie.length;
        try { n += localStorage.length + sessionStorage.length; } catch (e) {}
        return n""")
    check(stored == 0, "%s: something stored" % where)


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

SMALLEST_TEXT = """const tooSmall = [];
    for (const e of arguments[0] ? document.querySelectorAll(arguments[0]) : []) {
        if (e.closest('svg'))
            continue; // the band's chart, a drawing scaled to its box
        const style = getComputedStyle(e);
        const box = e.getBoundingClientRect();
        const text = e.localName === 'input' || [...e.childNodes].some(
            n => n.nodeType === 3 && n.textContent.trim() !== '');
        if (text && box.width > 1 && box.height > 1 && style.visibility !== 'hidden' &&
            parseFloat(style.fontSize) < 14)
            tooSmall.push([e.id || e.localName, style.fontSize]);
    }
    return tooSmall;"""

SMALL_TARGETS = """return [...document.querySelectorAll(arguments[0])].filter(e => {
        const box = e.getBoundingClientRect();
        return box.width > 0 && (box.width < 44 || box.height < 44);
    }).map(e => [e.id || e.textContent, e.getBoundingClientRect().width,
                 e.getBoundingClientRect().height]);"""


def viewport(driver, width, height, mobile):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})


def save_whole_page(driver, path):
    """The whole page, below the fold too, as a PNG."""
    size = js(driver, "const e = document.scrollingElement; return [e.scrollWidth, e.scrollHeight]")
    shot = driver.execute_cdp_cmd("Page.captureScreenshot", {
        "format": "png", "captureBeyondViewport": True,
        "clip": {"x": 0, "y": 0, "width": size[0], "height": size[1], "scale": 1}})
    with open(path, "wb") as file:
        file.write(base64.b64decode(shot["data"]))


def scrolls_sideways(driver):
    return js(driver, "return document.scrollingElement.scrollWidth > innerWidth")


def check_dialog_fits(driver, where, dialog):
    """An open box inside the page's width, its text and its buttons as large as the page's."""
    box = js(driver, """const d = document.getElementById(arguments[0]).getBoundingClientRect();
        return [d.left, d.right, innerWidth]""", dialog)
    check(box[0] >= 0 and box[1] <= box[2] and not scrolls_sideways(driver),
          "%s: %s within the page's width: %s" % (where, dialog, box))
    small = js(driver, SMALLEST_TEXT, "#%s *" % dialog)
    check(not small, "%s: text under 14 px in %s: %s" % (where, dialog, small))
    targets = js(driver, SMALL_TARGETS, "#%s button, #%s [role=option]" % (dialog, dialog))
    check(not targets, "%s: touch targets under 44 px in %s: %s" % (where, dialog, targets))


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
    if shots:
        driver.save_screenshot(os.path.join(shots, "page-chooser-375.png"))
    chord(driver, Keys.ALT, "t")
    check(wait_for(driver, lambda: is_open(driver, "BandBox")), "%s: the band at 375 px" % where)
    check_dialog_fits(driver, "%s at 375 px" % where, "BandBox")
    if shots:
        driver.save_screenshot(os.path.join(shots, "page-band-box-375.png"))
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


# --- "Tutta la banda" ----------------------------------------------------------------------------

TOUCHSTONE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "touchstone")
ROW_WORDS = 33  # the words of a row in the reference's "band" answer (tests/web/CaseRunner.h)


def hex_text(text):
    units = text.encode("utf-16-be")
    return "-" if not text else units.hex()


def text_of_hex(words):
    return "" if words == "-" else bytes.fromhex(words).decode("utf-16-be", "surrogatepass")


def native_band(text):
    """The native build's band of text: its rows (cells, tooltip, full values, flag), summary,
    copied table and chart SVG without and with the middle row marked."""
    answer = subprocess.run([sys.argv[6]], input="band %s\n" % hex_text(text), check=True,
                            capture_output=True, text=True).stdout.split("\n")[0]
    parts = answer.split(" | ")
    count = int(parts[0].split()[1])
    rows = []
    for part in parts[1:1 + count]:
        # Nine texts, the verified flag, the fourteen doubles, the matchable flag, the cells.
        words = part.split()[1:]
        rows.append({"full": [text_of_hex(w) for w in words[4:8]], "verified": words[9] == "1",
                     "cells": [text_of_hex(w) for w in words[25:-1]],
                     "tip": text_of_hex(words[-1])})
    named = dict(part.split(" ", 1) for part in parts[1 + count:])
    return {"rows": rows, "summary": text_of_hex(named["summary"]),
            "table": text_of_hex(named["table"]),
            "svg": bytes.fromhex(named["svg"]).decode("utf-8"),
            "svgmid": bytes.fromhex(named["svgmid"]).decode("utf-8")}


def slow_band(points):
    """A two-port without a conjugate match at every frequency: each row runs the solver's every
    step, so that the band takes long enough to be stopped."""
    base = [15, 2, 300, 500, 450, 660, 115, -80]
    lines = ["# MHz Z RI R 1"]
    for p in range(points):
        lines.append(" ".join([str(1000 + p)] + [repr(x * (1 + 1e-4 * p)) for x in base]))
    return "\n".join(lines) + "\n"


def is_open(driver, dialog):
    return js(driver, "return document.getElementById(arguments[0]).open", dialog)


def wait_for(driver, condition, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.02)
    return False


def click_again_if_redrawn(driver, element_id):
    """Clicks the element of that id; the band's table draws only the rows near its view, so a row
    found may be drawn anew before the click lands: it is found again."""
    for attempt in range(3):
        try:
            driver.find_element(By.ID, element_id).click()
            return
        except StaleElementReferenceException:
            if attempt == 2:
                raise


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
    if shots:
        driver.save_screenshot(os.path.join(shots, "page-band.png"))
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
        if key in ("error", "conditions", "stability", "note", "text"):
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
    check(written == opening["text"] and fallback == opening["text"],
          "%s: Copia before a frequency: %r %r" % (where, written, fallback))

    driver.find_element(By.ID, "MatchingFrequency").send_keys("2", Keys.ENTER)
    native = native_matching("2", 3, "50")[1]
    check_matching_shows(driver, where + " at 2 GHz", native)
    written, fallback = matching_copied(driver)
    check(written == native["text"] and fallback == native["text"],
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
        if shots:
            driver.save_screenshot(os.path.join(shots, name))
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
    check(written == point["text"], "%s: the point's box copied: %r" % (where, written))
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


POZAR = "# GHz S MA R 50\n1.9 0.894 -60.6 3.122 123.6 0.020 62.4 0.781 -27.6\n"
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
    if shots:
        driver.save_screenshot(os.path.join(shots, "page-stabilise.png"))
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


def check_window(driver, where, url, rects, shots):
    """The window's own behaviour: layout, names, looks, Calcola, fields, pastes, the chooser,
    copies, undo and keys."""
    check_layout(driver, rects, where)
    check_accessibility(driver, where)
    check_look(driver, where)
    if shots:
        driver.save_screenshot(os.path.join(shots, "page.png"))
    check_start_and_calcola(driver, where)
    if shots:
        driver.save_screenshot(os.path.join(shots, "page-results.png"))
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
    """One origin's run of one group; shots is the screenshot folder, or None for no screenshots;
    server the page's server, or None for file://."""
    url = page_origin + "index.html"
    open_page(driver, url)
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


def main():
    folder, rects_program, _, shots_folder, where, _, group = sys.argv[1:8]
    if where not in ("server", "file") or group not in GROUPS:
        print("the origin %r is neither server nor file, or the group %r none of %s"
              % (where, group, ", ".join(GROUPS)))
        return 2
    # The program says on stderr which rectangle is not where the hand-worked pixels have it.
    rects = [(line.split()[0], line.split()[1:]) for line in
             subprocess.run([rects_program], check=True, stdout=subprocess.PIPE,
                            text=True).stdout.splitlines()]
    server = Server(folder) if where == "server" else None
    if server:
        page_origin = "http://127.0.0.1:%d/" % server.server_address[1]
    else:
        page_origin = "file://" + os.path.abspath(folder) + "/"
    profile = tempfile.mkdtemp(prefix="moltrena-web-")
    driver = browser(profile)
    try:
        check_page(driver, where, page_origin, rects, shots_folder if server else None, folder,
                   server, group)
    except Exception:
        traceback.print_exc()
        failures.append("exception")
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    if server:
        server.shutdown()
        files = set(os.listdir(folder))
        asked = {path.split("?")[0].lstrip("/") for path in server.requests}
        check(asked and asked <= files, "the server was asked for %s" % sorted(asked - files))
        print("asked of the server:", " ".join(sorted(asked)))
    print("%d failures" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
