#!/usr/bin/python3
"""The page's band and chooser in headless Chromium, with page_browser.py's browser and helpers:
the band on several Web Workers against one and the native build, to the byte of the copied
table; a worker that fails at its start, after its module is ready or in the middle of the band,
and the band computed on the page instead, its progress showing the band's size from the start;
the chart copied as an opaque PNG; the band's table as a grid whose every cell takes the focus
with the arrows, Home, End, the page keys and Ctrl+Home/End, named by its full value; the box's
status line and its table's last column whole at 375 and 1280 pixels; the networks' box on
Alt+Maiusc+R, the browser's Ctrl+R left alone; a chooser of 48 000 frequencies with only the
rows near its view in the page, and still a listbox of every one; the noise columns of the chooser
and the band where the data have noise data, as the native build writes them.

Usage: check-band-page.py <page folder> <layout rects program> <chromedriver> <screenshot folder>
                          server|file <reference cases program> <group>
(the arguments of every check script, page_browser.py's run)
"""

import os
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_browser import (active_id, check, check_quiet, chord, click_again_if_redrawn, description,
                          is_open, js, message, paste, press, run, values, wait_for)
from page_cases import INPUTS, native_band, slow_band, START_TEXTS, TOUCHSTONE

HFSS = os.path.join(TOUCHSTONE, "hfss_twoport.s2p")


def hfss_text():
    with open(HFSS, encoding="latin-1") as file:
        return file.read()


# --- The band on workers -----------------------------------------------------------------------

# The page's Worker replaced by one that counts the workers made and, for the first of them,
# hands over a spoiled message (null) in place of its message number spoil: the worker's module is
# ready and its handler throws, as a fault of the worker after its start would.
SPOIL_WORKERS = """window.RealWorker = window.RealWorker || window.Worker;
    const spoil = arguments[0];
    window.workersMade = 0;
    window.Worker = class extends window.RealWorker {
        constructor(url) { super(url); this.index = window.workersMade++; this.sent = 0; }
        postMessage(data) {
            super.postMessage(this.index === 0 && this.sent++ === spoil ? null : data);
        }
    };
    Object.defineProperty(navigator, 'hardwareConcurrency',
                          {get: () => arguments[1], configurable: true});
    window.progressTexts = [];
    const text = document.getElementById('BandProgressText');
    new MutationObserver(() => window.progressTexts.push(text.textContent))
        .observe(text, {childList: true, characterData: true, subtree: true});"""


def copied_table(driver):
    """The text "Copia tabella" hands the clipboard (beside its HTML), from the open band's box."""
    js(driver, """window.copiedText = null;
        navigator.clipboard.writeText = text => { window.copiedText = text;
                                                  return Promise.resolve(); };
        navigator.clipboard.write = items => {
            items[0].getType('text/plain').then(blob => blob.text())
                .then(text => { window.copiedText = text; });
            return Promise.resolve(); };""")
    driver.find_element(By.ID, "BandCopyTable").click()
    wait_for(driver, lambda: js(driver, "return window.copiedText") is not None, 5)
    return js(driver, "return window.copiedText")


def run_band(driver, text, cores, spoil=-1):
    """The band of text with cores the browser's count of cores, the first worker's message
    spoil spoiled (-1: none): where it was computed, on how many workers, the copied table, the
    progress texts shown, and the chooser's count of rows."""
    js(driver, SPOIL_WORKERS, spoil, cores)  # before the chooser, which may start workers
    paste(driver, "Text1", text)
    driver.find_element(By.ID, "ChooserBand").click()
    # Shorter than the page's wait for silent workers: a failure must be heard, not waited out.
    opened = wait_for(driver, lambda: is_open(driver, "BandBox"), 8)
    where = js(driver, """const box = document.getElementById('BandBox');
        return [box.dataset.computedIn, Number(box.dataset.workers), window.workersMade,
                window.progressTexts]""")
    table = copied_table(driver) if opened else None
    press(driver, Keys.ESCAPE)
    press(driver, Keys.ESCAPE)
    return opened, where, table


def check_progress_texts(where, texts, total, shown):
    """The progress's every text, which must be there where shown."""
    wrong = [t for t in texts if not t.endswith(" di %d frequenze\u2026" % total)]
    check((texts or not shown) and not wrong, "%s: the progress shows the band's size from the start: %s"
          % (where, wrong[:3] or texts[:1]))


def check_workers(driver, where, failing):
    """The band on workers against the native band, those that work or (failing) those that
    fail."""
    points = 400 if failing else 640  # the page computes the failing ones alone
    text = slow_band(points)
    native = native_band(text)
    for cores, spoil, expected, why in [case for case in [
            (1, -1, ("worker", 1), "one worker"),
            (6, -1, ("worker", 6), "six workers, each block of rows in its place"),
            (64, -1, ("worker", points // 32), "no more workers than the band has rows for"),
            (4, 0, ("page", 0), "a worker that throws once its module is ready"),
            (4, 2, ("page", 0), "a worker that throws in the middle of the band"),
    ] if (case[1] >= 0) == failing]:
        opened, shown, table = run_band(driver, text, cores, spoil)
        label = "%s: %s" % (where, why)
        check(opened, "%s: the band's box opens" % label)
        if not opened:
            continue
        computed_in, workers, made, texts = shown
        check((computed_in, workers) == expected and made == min(cores, points // 32),
              "%s: computed in the %s on %d workers of %d made, expected %s"
              % (label, computed_in, workers, made, expected))
        check(table == native["table"], "%s: the copied table is the native one (%d and %d "
              "characters)" % (label, len(table or ""), len(native["table"])))
        check_progress_texts(label, texts, points, cores == 1 or spoil >= 0)


def check_most_workers(driver, where):
    """A thousand cores: no more than 32 workers, each holding the module and all the points."""
    text = "\n".join(large_lines(0, 1100)) + "\n"
    native = native_band(text)
    opened, shown, table = run_band(driver, text, 1000)
    check(opened and shown[:3] == ["worker", 32, 32] and table == native["table"],
          "%s: a thousand cores, 32 workers: %s" % (where, shown[:3]))


def check_page_failing_too(driver, where):
    """No worker starts and the page's own slices fail (its clock throws): the message box says
    why, in Italian, and nothing changes."""
    js(driver, """window.RealWorker = window.RealWorker || window.Worker;
        window.Worker = class { constructor() { throw new Error('no worker'); } };""")
    paste(driver, "Text1", slow_band(300))
    before = values(driver, INPUTS)
    js(driver, """window.realNow = performance.now.bind(performance);
        performance.now = () => { throw new Error('orologio guasto'); };""")
    driver.find_element(By.ID, "ChooserBand").click()
    said = message(driver)
    js(driver, "performance.now = window.realNow; window.Worker = window.RealWorker")
    check(said is not None and said.startswith("Il calcolo della banda si è interrotto per un "
                                               "errore (orologio guasto)") and
          values(driver, INPUTS) == before and not is_open(driver, "BandBox"),
          "%s: the page's own band failing too: the message %r" % (where, said))
    press(driver, Keys.ENTER)
    check(is_open(driver, "Chooser") and not js(
        driver, "return document.getElementById('ChooserBand').disabled"),
        "%s: after its message the chooser is there, its Tutta la banda ready" % where)
    press(driver, Keys.ESCAPE)


def check_silent_workers(driver, where):
    """Workers that never answer: the progress names the band's size before any row is in, and
    Annulla stops the band with nothing changed."""
    js(driver, """window.RealWorker = window.RealWorker || window.Worker;
        window.Worker = class extends window.RealWorker { postMessage() {} };""")
    paste(driver, "Text1", slow_band(640))
    before = values(driver, INPUTS)
    driver.find_element(By.ID, "ChooserBand").click()
    check(wait_for(driver, lambda: is_open(driver, "BandProgress"), 5),
          "%s: silent workers: the progress shows" % where)
    shown = js(driver, "return document.getElementById('BandProgressText').textContent")
    check(shown == "Calcolo a 0 di 640 frequenze\u2026",
          "%s: silent workers: the progress names the band's size: %r" % (where, shown))
    driver.find_element(By.ID, "BandCancel").click()
    check(not is_open(driver, "BandProgress") and is_open(driver, "Chooser") and
          values(driver, INPUTS) == before and active_id(driver) == "ChooserBand",
          "%s: silent workers: Annulla stops the band, nothing changed" % where)
    press(driver, Keys.ESCAPE)
    js(driver, "window.Worker = window.RealWorker")


def check_worker_failing_at_once(driver, where):
    """A worker whose module is not there: the page computes the band itself."""
    text = slow_band(300)
    native = native_band(text)
    js(driver, """window.RealWorker = window.RealWorker || window.Worker;
        window.Worker = class extends window.RealWorker {
            constructor(url) { super('no-such-file.js'); } };""")
    paste(driver, "Text1", text)
    driver.find_element(By.ID, "ChooserBand").click()
    opened = wait_for(driver, lambda: is_open(driver, "BandBox"), 12)
    check(opened and js(driver, "return document.getElementById('BandBox').dataset.computedIn")
          == "page" and copied_table(driver) == native["table"],
          "%s: a worker that cannot start: the band computed on the page" % where)
    press(driver, Keys.ESCAPE)
    press(driver, Keys.ESCAPE)
    js(driver, "window.Worker = window.RealWorker")


# --- The band's table as a grid ----------------------------------------------------------------

def open_band(driver, text, current):
    paste(driver, "Text3", text)
    press(driver, *([Keys.ARROW_DOWN] * current))
    chord(driver, Keys.ALT, "t")
    return wait_for(driver, lambda: is_open(driver, "BandBox"))


def focused_cell(driver):
    """The focused cell as a screen reader is told of it: its id, role, column and row places,
    whether its row is the current one, and how many cells of the table take Tab."""
    return js(driver, """const cell = document.activeElement, row = cell.closest('tr');
        return [cell.id, cell.getAttribute('role') || cell.localName,
                cell.getAttribute('aria-colindex'), row && row.getAttribute('aria-rowindex'),
                row && row.getAttribute('aria-selected'),
                document.querySelectorAll('#BandTable [tabindex="0"]').length]""")


def check_grid(driver, where):
    text = hfss_text()
    native = native_band(text)
    rows = native["rows"]
    last = len(rows) - 1
    current = 3
    check(open_band(driver, text, current), "%s: the band's box opens" % where)
    grid = js(driver, """const t = document.getElementById('BandTable');
        return [t.getAttribute('role'), t.getAttribute('aria-rowcount'),
                t.getAttribute('aria-colcount'), t.hasAttribute('tabindex')]""")
    check(grid == ["grid", str(len(rows) + 1), "8", False],
          "%s: the table is a grid of every row and column: %s" % (where, grid))
    check(focused_cell(driver) == ["BandCell3-0", "th", "1", "5", "true", 1],
          "%s: the chosen row's frequency has the focus: %s" % (where, focused_cell(driver)))
    # Each key from where the one before left the focus, the cell it reaches.
    page_rows = js(driver, "return Math.max(1, Math.floor(document.getElementById("
                           "'BandTableBox').clientHeight / 20) - 1)")
    for keys, row, column, why in [
            ([Keys.ARROW_RIGHT], current, 1, "Right goes to K"),
            ([Keys.ARROW_RIGHT] * 2, current, 3, "on to the gain"),
            ([Keys.END], current, 7, "End to the row's last cell"),
            ([Keys.ARROW_RIGHT], current, 7, "and no further"),
            ([Keys.ARROW_LEFT], current, 6, "Left back"),
            ([Keys.HOME], current, 0, "Home to the frequency"),
            ([Keys.ARROW_LEFT], current, 0, "and no further"),
            ([Keys.ARROW_RIGHT] * 4 + [Keys.ARROW_DOWN] * 2, current + 2, 4,
             "Down keeps the column"),
            ([Keys.PAGE_DOWN], current + 2 + page_rows, 4, "PageDown a view down"),
            ([Keys.PAGE_UP, Keys.ARROW_UP], current + 1, 4, "PageUp and Up"),
            ([(Keys.CONTROL, Keys.END)], last, 4, "Ctrl+End to the last row"),
            ([Keys.ARROW_DOWN], last, 4, "and no further"),
            ([(Keys.CONTROL, Keys.HOME)], 0, 4, "Ctrl+Home to the first row"),
    ]:
        for key in keys:
            if isinstance(key, tuple):
                chord(driver, *key)
            else:
                press(driver, key)
        cell = focused_cell(driver)
        check(cell == ["BandCell%d-%d" % (row, column), "th" if column == 0 else "td",
                       str(column + 1), str(row + 2), "true", 1],
              "%s: %s: %s" % (where, why, cell))
    # The cells as a screen reader names and describes them: the text shown, and its full value.
    press(driver, Keys.HOME)
    full = rows[0]["tip"].split("\n")
    for column in range(8):
        element = driver.find_element(By.ID, "BandCell0-%d" % column)
        name, described = element.accessible_name, description(driver, "BandCell0-%d" % column)
        check(name == rows[0]["cells"][column].strip() and described == full[column],
              "%s: cell %d named %r and described %r, natively %r and %r"
              % (where, column, name, described, rows[0]["cells"][column], full[column]))
        press(driver, Keys.ARROW_RIGHT)
    check(full[1].startswith("K = ") and len(full) == 8,
          "%s: a description per column, K's the second: %s" % (where, full))
    # Scrolled far from it with the wheel, the current cell keeps the focus and its row is there.
    js(driver, "const v = document.getElementById('BandTableBox'); v.scrollTop = v.scrollHeight;"
               "v.dispatchEvent(new Event('scroll'))")
    time.sleep(0.1)
    check(focused_cell(driver)[0] == "BandCell0-7" and
          js(driver, "return document.querySelectorAll('#BandRows tr[id]').length") < 80,
          "%s: scrolled away, the current cell keeps the focus: %s" % (where, focused_cell(driver)))
    # A click takes its cell; Enter inserts its row as the chooser's pick does.
    click_again_if_redrawn(driver, "BandCell%d-2" % last)
    check(focused_cell(driver)[:2] == ["BandCell%d-2" % last, "td"],
          "%s: a click takes its cell: %s" % (where, focused_cell(driver)))
    press(driver, Keys.ENTER)
    check(not is_open(driver, "BandBox") and not is_open(driver, "Chooser") and
          active_id(driver) == "Text3", "%s: Enter inserts the row" % where)


# --- "Copia immagine" -------------------------------------------------------------------------

def check_opaque_image(driver, where):
    """The copied PNG, decoded by the browser: every pixel opaque, the chart's navy there."""
    check(open_band(driver, hfss_text(), 0), "%s: the band's box opens" % where)
    js(driver, """window.clipboardItems = null;
        navigator.clipboard.write = items => { window.clipboardItems = items;
                                               return Promise.resolve(); };""")
    driver.find_element(By.ID, "BandCopyImage").click()
    wait_for(driver, lambda: js(driver, "return window.clipboardItems !== null"), 5)
    pixels = driver.execute_async_script("""const done = arguments[0];
        window.clipboardItems[0].getType('image/png').then(blob => createImageBitmap(blob))
            .then(bitmap => {
                const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
                const context = canvas.getContext('2d');
                context.drawImage(bitmap, 0, 0);
                const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
                let clear = 0, navy = 0;
                for (let i = 0; i < data.length; i += 4) {
                    clear += data[i + 3] !== 255;
                    navy += data[i] < 40 && data[i + 1] < 40 && data[i + 2] > 100;
                }
                done([bitmap.width, bitmap.height, clear, navy]);
            }, e => done(String(e)));""")
    check(isinstance(pixels, list) and pixels[:3] == [720, 720, 0] and pixels[3] > 100,
          "%s: Copia immagine copies an opaque PNG (side, side, pixels not opaque, navy "
          "pixels): %s" % (where, pixels))
    press(driver, Keys.ESCAPE)
    press(driver, Keys.ESCAPE)


# --- The box's layout ------------------------------------------------------------------------

# Each number column's cell of the first shown row, with the widest text of the results' pattern
# in it, against its room: [column, the text's width, the room inside its padding]; and the same
# of the columns' headers as they are.
CELL_ROOM = """const widest = '-88.88E+100';
    const width = cell => { const r = document.createRange(); r.selectNodeContents(cell);
                            return r.getBoundingClientRect().width; };
    const room = cell => { const s = getComputedStyle(cell);
                           return cell.clientWidth - parseFloat(s.paddingLeft) -
                                  parseFloat(s.paddingRight); };
    const row = document.querySelector('#BandRows tr[id]');
    const cells = [...row.cells].slice(1).map((cell, c) => {
        const text = cell.textContent; cell.textContent = widest;
        const out = [c + 1, width(cell), room(cell)]; cell.textContent = text; return out; });
    const headers = [...document.querySelectorAll('#BandHeaders th')]
        .map((cell, c) => [c, width(cell), room(cell)]);
    return [cells, headers];"""

# The status line and the buttons: the line's text against its height, its bottom and the top of
# the buttons below it.
STATUS = """const status = document.getElementById('BandStatus');
    const buttons = document.querySelector('#BandBox .buttons');
    return [status.scrollHeight, status.clientHeight, status.getBoundingClientRect().bottom,
            buttons.getBoundingClientRect().top]"""


def check_fit(driver, where, shots):
    """At 375 and 1280 pixels wide, with the page's font and with DejaVu Sans (wider): every
    number column holds "-88.88E+100" and every header whole, the chart beside the table from
    1280; the status line's two lines above the buttons."""
    text = hfss_text()
    size = driver.get_window_size()
    for width, height in [(375, 700), (1280, 720)]:
        driver.set_window_size(width, height)
        check(open_band(driver, text, 0), "%s: the band's box opens at %d" % (where, width))
        js(driver, "document.getElementById('BandStatus').textContent = arguments[0]",
           "Immagine della carta copiata negli appunti.")
        for font in [None, "DejaVu Sans"]:
            js(driver, "document.getElementById('BandTable').style.fontFamily = arguments[0]",
               font or "")
            cells, headers = js(driver, CELL_ROOM)
            label = "%s: at %d pixels%s" % (where, width, " in " + font if font else "")
            check(all(w <= r for _, w, r in cells),
                  "%s: a number column too narrow: %s" % (label, [c for c in cells if c[1] > c[2]]))
            if not font:
                check(all(w <= r for _, w, r in headers), "%s: a header cut: %s"
                      % (label, [c for c in headers if c[1] > c[2]]))
        js(driver, "document.getElementById('BandTable').style.fontFamily = ''")
        status = js(driver, STATUS)
        check(status[0] <= status[1] and status[2] <= status[3],
              "%s: at %d the status line whole, above the buttons (its text's height, its "
              "height, its bottom, the buttons' top): %s" % (where, width, status))
        if width == 1280:
            beside = js(driver, """const t = document.getElementById('BandTableBox')
                .getBoundingClientRect(), c = document.getElementById('BandChart')
                .getBoundingClientRect(); return c.left >= t.right && c.top < t.bottom""")
            check(beside, "%s: at 1280 the chart beside the table" % where)
        if shots:
            js(driver, "const b = document.getElementById('BandBox'); b.scrollTop = b.scrollHeight")
            driver.save_screenshot(os.path.join(shots, "page-band-status-%d.png" % width))
        press(driver, Keys.ESCAPE)
        press(driver, Keys.ESCAPE)
    driver.set_window_size(size["width"], size["height"])


# --- The noise columns ----------------------------------------------------------------------------

# ex_18's points with noise lines at the first and last of them (a match there) and one between.
NOISE_AT_POINTS = ("# GHz S MA R 50\n2 .95 -26 3.57 157 .04 76 .66 -14\n"
                   "22 .60 -144 1.30 40 .14 40 .56 -85\n"
                   "2 .5 .7 40 .3\n4 .7 .64 69 .38\n22 2.9 .46 -33 .40\n")

CHOOSER_ROWS = """return [...document.querySelectorAll('#ChooserList li[role=option]')].map(
    o => [[...o.children].map(c => c.textContent), o.getAttribute('aria-label')])"""

BAND_SHOWN = """return [[...document.querySelectorAll('#BandHeaders th')].map(c => c.textContent),
    [...document.querySelectorAll('#BandRows tr[id]')].map(r => [...r.cells].map(
        c => c.textContent))]"""


def check_noise_columns(driver, where, shots):
    """Data with noise data show Fmin and F a MAG in the chooser, before the verdict, and in the
    band's table, its copied table too, as the native build writes them, every header whole;
    ex_13's, without, show what they always did."""
    with open(os.path.join(TOUCHSTONE, "ex_18.s2p"), encoding="latin-1") as file:
        ex_18 = file.read()
    with open(os.path.join(TOUCHSTONE, "ex_13.s2p"), encoding="latin-1") as file:
        ex_13 = file.read()
    for name, text, noise in [("ex_13", ex_13, False), ("ex_18", ex_18, True),
                              ("noise lines at its points", NOISE_AT_POINTS, True)]:
        native = native_band(text)
        paste(driver, "Text3", text)
        check(wait_for(driver, lambda: is_open(driver, "Chooser")), "%s: %s: the chooser opens"
              % (where, name))
        options = js(driver, CHOOSER_ROWS)
        for r, (spans, label) in enumerate(options):
            full = native["rows"][r]["tip"]
            expected = 6 if noise else 4
            check(len(spans) == expected and ("Fmin = " in label) == noise and
                  spans[-1] in label and label.endswith(spans[-1]),
                  "%s: %s: row %d shows %d columns, the verdict last: %s, %r"
                  % (where, name, r, expected, spans, label))
            if noise:
                fmin, f = native["rows"][r]["cells"][8:10]
                check(spans[3] == ("Fmin = %s dB" % fmin if fmin else "Fmin = \u2014") and
                      spans[4] == ("F a MAG = %s dB" % f if f else "F a MAG = \u2014") and
                      "\nFmin = " in full,
                      "%s: %s: row %d's noise columns %s, natively %r and %r"
                      % (where, name, r, spans[3:5], fmin, f))
        if name == "noise lines at its points" and shots:
            driver.save_screenshot(os.path.join(shots, "page-chooser-noise.png"))
        chord(driver, Keys.ALT, "t")
        check(wait_for(driver, lambda: is_open(driver, "BandBox")), "%s: %s: the band opens"
              % (where, name))
        headers, cells = js(driver, BAND_SHOWN)
        if name == "noise lines at its points" and shots:
            js(driver, "document.getElementById('BandBox').scrollTop = 0")
            driver.save_screenshot(os.path.join(shots, "page-band-noise.png"))
        check(len(headers) == (10 if noise else 8) and
              (headers[8:] == ["Fmin (dB)", "F a MAG (dB)"]) == noise,
              "%s: %s: the band's headers %s" % (where, name, headers))
        check(cells == [row["cells"] for row in native["rows"]],
              "%s: %s: the band's cells %s, natively %s"
              % (where, name, cells, [row["cells"] for row in native["rows"]]))
        _, room = js(driver, CELL_ROOM)
        check(all(w <= r for _, w, r in room), "%s: %s: a header cut: %s"
              % (where, name, [c for c in room if c[1] > c[2]]))
        table = copied_table(driver)
        check(table == native["table"] and
              table.split("\n")[0].endswith("\tFmin (dB)\tF a MAG (dB)") == noise,
              "%s: %s: the copied table %r, natively %r" % (where, name, table, native["table"]))
        press(driver, Keys.ESCAPE)
        press(driver, Keys.ESCAPE)
    check(any(row["cells"][9] for row in native_band(NOISE_AT_POINTS)["rows"]),
          "%s: some F a MAG compared" % where)


# --- The networks' box's key --------------------------------------------------------------------

def check_keys(driver, where):
    """Alt+Maiusc+R opens "Rete di adattamento", and its menu entry says so; Ctrl+R is left to
    the browser (whose reload headless Chromium does not run on a key it is sent)."""
    driver.find_element(By.ID, "Command1").click()
    press(driver, Keys.ENTER)
    chord(driver, Keys.ALT, Keys.SHIFT, "r")
    check(is_open(driver, "MatchingBox"), "%s: Alt+Maiusc+R opens the networks' box" % where)
    press(driver, Keys.ESCAPE)
    entry = js(driver, """const e = document.getElementById('MatchingOpen');
        return [e.textContent, e.getAttribute('aria-keyshortcuts')]""")
    check(entry == ["Rete di adattamento…Alt+Maiusc+R", "Alt+Shift+R"],
          "%s: the results' menu names the key: %s" % (where, entry))
    # The page's own handlers see Ctrl+R and leave it alone.
    left = js(driver, """const key = new KeyboardEvent('keydown', {key: 'r', code: 'KeyR',
            ctrlKey: true, bubbles: true, cancelable: true});
        document.getElementById('Label13').dispatchEvent(key);
        return [key.defaultPrevented, document.getElementById('MatchingBox').open]""")
    check(left == [False, False], "%s: Ctrl+R is not taken by the page: %s" % (where, left))


# --- A chooser of 48 000 frequencies ------------------------------------------------------------

LARGE = 48000


def large_lines(first, last):
    """Points first..last - 1 of the large paste, one short line each (bench/web/chooser-page.py
    pastes the same), under its option line."""
    return ["# Hz S MA R 50"] + ["%d 0 0 2 %d 1 0 0 0" % (1 + p, p % 10) for p in range(first, last)]


def chooser_state(driver):
    """The listbox as a screen reader is told of it: its active option's id, name, place, count
    and selection, and how many options are in the page."""
    return js(driver, """const list = document.getElementById('ChooserList');
        const option = document.getElementById(list.getAttribute('aria-activedescendant'));
        return [option && option.id, option && option.getAttribute('aria-label'),
                option && option.getAttribute('aria-posinset'),
                option && option.getAttribute('aria-setsize'),
                option && option.getAttribute('aria-selected'),
                list.querySelectorAll('[role=option]').length,
                list.querySelectorAll('[aria-selected=true]').length,
                document.activeElement === list]""")


def small_chooser_line(driver, p):
    """The chooser's line for point p, from a paste of that point and the next alone."""
    paste(driver, "Text1", "\n".join(large_lines(p, p + 2)) + "\n")
    line = js(driver, "return document.getElementById('ChooserOption0').getAttribute('aria-label')")
    press(driver, Keys.ESCAPE)
    return line


def check_large_chooser(driver, where):
    text = "\n".join(large_lines(0, LARGE)) + "\n"
    check(len(text) <= 1048576, "%s: the paste is within its limit: %d" % (where, len(text)))
    lines = {p: small_chooser_line(driver, p) for p in (0, 2499, 30000, LARGE - 2)}
    # The last point is the second of its small paste.
    paste(driver, "Text1", "\n".join(large_lines(LARGE - 2, LARGE)) + "\n")
    press(driver, Keys.ARROW_DOWN)
    lines[LARGE - 1] = js(driver, "return document.getElementById('ChooserOption1')"
                                  ".getAttribute('aria-label')")
    press(driver, Keys.ESCAPE)

    paste(driver, "Text1", text)
    check(wait_for(driver, lambda: is_open(driver, "Chooser"), 10), "%s: the chooser opens" % where)

    def expect(p, why):
        state = chooser_state(driver)
        check(state[:5] == ["ChooserOption%d" % p, lines.get(p, state[1]), str(p + 1), str(LARGE),
                            "true"] and state[5] < 100 and state[6] == 1 and state[7],
              "%s: %s: %s" % (where, why, state))

    expect(0, "the first option active, few options in the page")
    press(driver, Keys.END)
    expect(LARGE - 1, "End goes to the last of all")
    press(driver, Keys.HOME, Keys.ARROW_DOWN, Keys.ARROW_UP)
    expect(0, "Home, Down and Up")
    press(driver, *"2500")
    expect(2499, "typing a frequency's first digits goes to it")
    press(driver, Keys.PAGE_DOWN, Keys.PAGE_UP)
    expect(2499, "PageDown and PageUp")
    # Scrolled far away with the wheel, the active option stays in the page.
    js(driver, """const l = document.getElementById('ChooserList');
        l.scrollTop = 30000 * l.querySelector('[role=option]').getBoundingClientRect().height;
        l.dispatchEvent(new Event('scroll'))""")
    time.sleep(0.1)
    expect(2499, "scrolled away, the active option is still there")
    shown = js(driver, """return [...document.querySelectorAll('#ChooserList [role=option]')]
        .map(o => Number(o.getAttribute('aria-posinset')) - 1).filter(p => p > 20000)""")
    check(shown and 30000 in shown and js(
        driver, "return document.getElementById('ChooserOption30000').getAttribute('aria-label')")
        == lines[30000], "%s: the options in the scrolled view, each its own line" % where)
    # A click and a double-click on an option shown take it, as the small paste's pick does.
    option = driver.find_element(By.ID, "ChooserOption30000")
    option.click()
    expect(30000, "a click takes an option")
    ActionChains(driver).double_click(driver.find_element(By.ID, "ChooserOption30000")).perform()
    picked = values(driver, INPUTS)
    check(not is_open(driver, "Chooser") and active_id(driver) == "Text1",
          "%s: a double-click picks the option" % where)
    paste(driver, "Text1", "\n".join(large_lines(30000, 30002)) + "\n")
    press(driver, Keys.ENTER)
    check(values(driver, INPUTS) == picked,
          "%s: the pick fills the fields as the small paste's: %s, %s"
          % (where, picked, values(driver, INPUTS)))
    # Enter picks too; the page's fields back at the start.
    paste(driver, "Text1", text)
    press(driver, Keys.END, Keys.ENTER)
    check(not is_open(driver, "Chooser") and values(driver, INPUTS)[0] != picked[0],
          "%s: Enter picks the last option" % where)
    paste(driver, "Text1", " ".join(START_TEXTS))


# --- The page's checks in groups ---------------------------------------------------------------

GROUPS = ("workers", "most", "failures", "fallbacks", "grid", "fit", "chooser")
# The groups whose workers fail on purpose: the console holds the failures' errors.
FAILING = ("failures", "fallbacks")


def check_group(driver, where, page_origin, shots, group):
    """One group on the page just opened."""
    if group == "workers":
        check_workers(driver, where, False)
    elif group == "most":
        check_most_workers(driver, where)
    elif group == "failures":
        check_workers(driver, where, True)
    elif group == "fallbacks":
        check_worker_failing_at_once(driver, where)
        check_silent_workers(driver, where)
        check_page_failing_too(driver, where)
    elif group == "chooser":
        check_large_chooser(driver, where)
    elif group == "fit":
        check_fit(driver, where, shots)
    elif group == "grid":
        check_grid(driver, where)
        check_noise_columns(driver, where, shots)
        check_opaque_image(driver, where)
        check_keys(driver, where)
    if group in FAILING:
        # A missing worker file is a request the server answers 404 to, and the console says so.
        errors = [e for e in driver.get_log("browser") if e["level"] == "SEVERE" and
                  "no-such-file.js" not in e["message"]]
        check(not errors, "%s: errors in the console: %s" % (where, errors))
    else:
        check_quiet(driver, where, page_origin)


def main():
    return run(lambda visit: check_group(visit.driver, visit.where, visit.origin, visit.shots,
                                         visit.group),
               groups=GROUPS, prefix="moltrena-web-band-")


if __name__ == "__main__":
    sys.exit(main())
