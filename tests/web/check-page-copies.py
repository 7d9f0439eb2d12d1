#!/usr/bin/python3
"""The page's copies for a spreadsheet, in headless Chromium: "Copia tutti i risultati" (Ctrl+Shift+C
and the results' menu) and "Copia tabella" of the band hand the clipboard their text unchanged
and, beside it, the same table as HTML whose every number cell holds its number (sdval): the
results' full values, as their tooltips give them, and the band table's own cells. Both through
the page's copy event and through the clipboard's own call. The harness (browser, page, keys)
is page_browser.py's.

Usage: check-page-copies.py <page folder> <layout rects program> <chromedriver>
                            <screenshot folder> server|file <reference cases program>
"""

import html.parser
import os
import sys
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_browser import check, check_quiet, chord, is_open, js, paste, press, run, wait_for
from page_cases import RESULTS, START_RESULTS, TOUCHSTONE

# The start values' results to full precision, worked out apart from the program (as the
# window's test of the tooltips has them).
START_FULL = ["11.878878333941712", "-16.391304347826086", "91.07140056021979",
              "-220.99999999999997"]


class Cells(html.parser.HTMLParser):
    """The rows of an HTML table, each cell as [its text, its sdval or None]."""

    def __init__(self, text):
        super().__init__(convert_charrefs=True)
        self.rows, self.cell = [], None
        self.feed(text)

    def handle_starttag(self, tag, attributes):
        if tag == "tr":
            self.rows.append([])
        elif tag == "td":
            self.cell = ["", dict(attributes).get("sdval")]
            self.rows[-1].append(self.cell)

    def handle_endtag(self, tag):
        if tag == "td":
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell[0] += data


def copied_both(driver, action):
    """The text and the HTML that action hands the page's copy event."""
    js(driver, """window.copiedBoth = null;
        window.addEventListener('copy', e => { window.copiedBoth = [
            e.clipboardData.getData('text/plain'), e.clipboardData.getData('text/html')]; },
            {once: true});""")
    action()
    return js(driver, "return window.copiedBoth") or [None, None]


def written_both(driver, action):
    """The text and the HTML that action writes with the clipboard's own call."""
    js(driver, """window.clipboardItems = null;
        navigator.clipboard.write = items => { window.clipboardItems = items;
                                               return Promise.resolve(); };""")
    action()
    if not wait_for(driver, lambda: js(driver, "return window.clipboardItems !== null"), 5):
        return [None, None]
    return driver.execute_async_script("""const done = arguments[0];
        const item = window.clipboardItems[0];
        Promise.all(['text/plain', 'text/html'].map(type => item.getType(type).then(b => b.text())))
            .then(done, e => done([String(e), null]));""")


def check_results(driver, where):
    driver.find_element(By.ID, "Command1").click()
    press(driver, Keys.ENTER)
    line = "\t".join(START_RESULTS)
    tips = js(driver, "return arguments[0].map(id => document.getElementById(id).title)",
              RESULTS)
    check(tips == START_FULL, "%s: the results' tooltips %s" % (where, tips))
    for how, action in (
            ("Ctrl+Shift+C", lambda: chord(driver, Keys.CONTROL, Keys.SHIFT, "c")),
            ("the menu's Copia tutti i risultati", lambda: (
                ActionChains(driver).context_click(
                    driver.find_element(By.ID, "Label39")).perform(),
                driver.find_element(By.ID, "CopyAll").click()))):
        text, markup = copied_both(driver, action)
        check(text == line, "%s: %s copies the line %r" % (where, how, text))
        rows = Cells(markup or "").rows
        check(rows == [[[shown, full] for shown, full in zip(START_RESULTS, START_FULL)]],
              "%s: %s copies the HTML row of the captions and their full values: %s"
              % (where, how, rows))


def check_band_table(driver, where):
    with open(os.path.join(TOUCHSTONE, "hfss_twoport.s2p"), encoding="latin-1") as file:
        text = file.read()
    paste(driver, "Text3", text)
    chord(driver, Keys.ALT, "t")
    check(wait_for(driver, lambda: is_open(driver, "BandBox")),
          "%s: Alt+T opens the band" % where)
    js(driver, "navigator.clipboard.writeText = () => Promise.reject(new Error('not this'))")
    written = written_both(driver, lambda: chord(driver, Keys.ALT, "t"))
    js(driver, "navigator.clipboard.write = () => Promise.reject(new Error('denied'))")
    fallback = copied_both(driver, lambda: driver.find_element(By.ID, "BandCopyTable").click())
    for how, (plain, markup) in (("the clipboard's call", written), ("the page's copy", fallback)):
        lines = (plain or "").split("\n")[:-1]
        rows = Cells(markup or "").rows
        texts = [[cell[0] for cell in row] for row in rows]
        check(len(lines) > 1 and texts == [line.split("\t") for line in lines],
              "%s: Copia tabella through %s: the HTML holds the text's cells (%d rows, %d lines)"
              % (where, how, len(rows), len(lines)))
        numbers = [cell for row in rows[1:] for cell in row if cell[0]]
        check(numbers and all(cell[1] == cell[0] for cell in numbers) and
              all(cell[1] is None for cell in rows[0]),
              "%s: Copia tabella through %s: each of its %d number cells holds its number, the "
              "header none" % (where, how, len(numbers)))


def check_visit(visit):
    check_results(visit.driver, visit.where)
    check_band_table(visit.driver, visit.where)
    check_quiet(visit.driver, visit.where, visit.origin)


def main():
    return run(check_visit)


if __name__ == "__main__":
    sys.exit(main())
