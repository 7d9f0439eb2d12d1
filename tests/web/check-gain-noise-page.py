#!/usr/bin/env python3
"""The page's box "Guadagno e rumore" in headless Chromium, against the native build's view of the
same point (the reference program's "gainnoisepick" case, tests/web/CaseRunner.h): it opens with
the native figures, chart SVG and copied text; a tap picks the source under it, the chart's y
upwards; the arrows move it by 0.01; a refused source, tapped or typed, is said in the box and
keeps the point before it; "Rete di adattamento" opens the networks' box for the source shown
and its output match, with the native report for those targets (the "gainnoisematching" case);
Escape changes nothing. Screenshots at 1280 and 375 pixels wide.

Usage: check-gain-noise-page.py FOLDER RECTS CHROMEDRIVER SHOTS server|file REFERENCE
(the arguments of every check script, page_browser.py's run)."""
import os
import struct
import subprocess
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_browser import (check, check_dialog_fits, check_quiet, chord, is_open, js, message, paste,
                          press, run, values, viewport, wait_for)
from page_cases import hex_text, INPUTS, POZAR, text_of_hex

# Two points with a noise line at each of their frequencies: the chooser opens, and the box of the
# first point has its noise circles.
AMPLIFIER = ("# GHz S MA R 50\n2 0.60 -80 4.0 100 0.05 40 0.50 -30\n"
             "4 0.50 -140 3.0 60 0.07 30 0.45 -50\n2 0.50 0.62 100 0.35\n4 0.80 0.55 150 0.25\n")
KEPT = " Resta il punto di prima."
NO_TWO_PORT = ("Per «Guadagno e rumore» i campi devono contenere un punto di dati Touchstone, o i "
               "valori di un «Calcola» che ha trovato la coppia.")
EXTENT = 1.2  # SmithChart.h's chartStyle.extent: the chart shows Γ from -EXTENT to EXTENT


def bits(x):
    return struct.pack(">d", x).hex()


def native_pick(point, gamma):
    """The native box at point of AMPLIFIER with the source at gamma (re, im): its five lines, the
    refusal, the copied text and the chart's SVG."""
    line = "gainnoisepick %s %s %s %s\n" % (hex_text(AMPLIFIER), bits(float(point)),
                                            bits(gamma[0]), bits(gamma[1]))
    answer = subprocess.run([sys.argv[6]], input=line, check=True, capture_output=True,
                            text=True).stdout.split("\n")[0].split(" ")
    words = answer[answer.index("pick") + 1:]
    return {"lines": [text_of_hex(w) for w in words[2:7]], "error": text_of_hex(words[7]),
            "text": text_of_hex(words[8]), "svg": bytes.fromhex(words[10]).decode("utf-8")}


def native_matching(point, gamma):
    """The native networks' box for the targets of the box at point of AMPLIFIER with the source at
    gamma, its fields filled from the point: the title, the line naming the targets and the
    report's text after "Aggiorna"."""
    line = "gainnoisematching %s %s %s %s\n" % (hex_text(AMPLIFIER), bits(float(point)),
                                                bits(gamma[0]), bits(gamma[1]))
    answer = subprocess.run([sys.argv[6]], input=line, check=True, capture_output=True,
                            text=True).stdout.split("\n")[0].split(" ")
    update = answer[answer.index("update"):]
    return {"title": text_of_hex(answer[2]),
            "targets": text_of_hex(update[update.index("targets") + 1]),
            "text": text_of_hex(update[update.index("copied") + 1])}


def copied_text(driver, button):
    """What button's "Copia" copies, the clipboard's call caught."""
    js(driver, """window.written = null;
        navigator.clipboard.writeText = text => { window.written = text; return Promise.resolve(); };""")
    driver.find_element(By.ID, button).click()
    wait_for(driver, lambda: js(driver, "return window.written !== null"), 2)
    text = js(driver, "return window.written") or ""
    js(driver, "delete navigator.clipboard.writeText")
    return text


def check_matching(driver, where, shots):
    """ "Rete di adattamento" (its button, then Alt+R) opens the networks' box over the box for the
    source shown and its output match: the native title, targets line and report."""
    gamma = taken_gamma(driver)
    native = native_matching(0, gamma)
    check(native["targets"].startswith("Obiettivi"), "%s: the native targets %r" % (where, native))
    button = driver.find_element(By.ID, "GainNoiseMatching")
    check(button.text == "Rete di adattamento", "%s: the button %r" % (where, button.text))
    for how in ("button", "Alt+R"):
        if how == "button":
            button.click()
        else:
            chord(driver, Keys.ALT, "r")
        check(is_open(driver, "MatchingBox") and is_open(driver, "GainNoiseBox"),
              "%s: %s opens the networks' box over the box" % (where, how))
        got = js(driver, """const t = id => document.getElementById(id);
            return [t('MatchingTitle').textContent, t('MatchingTargets').textContent,
                    t('MatchingTargets').hidden]""")
        check(got == [native["title"], native["targets"], False],
              "%s: %s: the title and targets %r, native %r" % (where, how, got, native))
        if shots and how == "button":
            driver.save_screenshot(os.path.join(shots, "page-gain-noise-matching.png"))
        copied = copied_text(driver, "MatchingCopy")
        check(copied == native["text"],
              "%s: %s: the report is the native one for the targets: %r" % (where, how, copied[:300]))
        press(driver, Keys.ESCAPE)
        check(not is_open(driver, "MatchingBox") and is_open(driver, "GainNoiseBox") and
              js(driver, "return document.activeElement.id") == "GainNoiseMatching",
              "%s: %s: Escape goes back to the box" % (where, how))


def shown(driver):
    return js(driver, """const t = id => document.getElementById(id).textContent;
        const svg = document.querySelector('#GainNoiseChart svg');
        return {lines: [0, 1, 2, 3, 4].map(i => t('GainNoiseLine' + i)),
                message: t('GainNoiseMessage'), title: t('GainNoiseTitle'),
                chart: svg ? new XMLSerializer().serializeToString(svg) : '',
                label: svg ? svg.getAttribute('aria-label') : ''}""")


def as_page_shows(driver, svg_text, label):
    return js(driver, """const svg = new DOMParser().parseFromString(arguments[0], 'image/svg+xml')
        .documentElement; svg.setAttribute('aria-label', arguments[1]);
        return new XMLSerializer().serializeToString(document.importNode(svg, true))""",
              svg_text, label)


def check_shows(driver, where, native, what):
    got = shown(driver)
    check(got["lines"] == native["lines"] and got["message"] == "",
          "%s: %s: the native figures %s, shown %s %r" % (where, what, native["lines"],
                                                         got["lines"], got["message"]))
    check(got["chart"] == as_page_shows(driver, native["svg"], got["label"]),
          "%s: %s: the chart is the native SVG" % (where, what))


def tap(driver, dx, dy):
    """A tap dx, dy CSS pixels from the chart's centre (fractions of its half width where they are
    below 1): the source the page took, after a check that it lies within a pixel of the point
    under the tap, worked out here from the chart's box (x to the right, y upwards)."""
    left, top, width, height = js(driver, """const svg = document.querySelector('#GainNoiseChart svg');
        svg.scrollIntoView({block: 'center', inline: 'center'});
        const b = svg.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]""")
    if abs(dx) < 1:
        dx, dy = dx * width / 2, dy * height / 2
    js(driver, """window.lastTap = null; document.getElementById('GainNoiseChart')
        .addEventListener('pointerdown', e => { window.lastTap = [e.clientX, e.clientY]; },
                          {once: true, capture: true});""")
    svg = driver.find_element(By.CSS_SELECTOR, "#GainNoiseChart svg")
    ActionChains(driver).move_to_element_with_offset(svg, int(dx), int(dy)).click().perform()
    x, y = js(driver, "return window.lastTap")
    pixel = 2 * EXTENT / width
    expected = ((x - left - width / 2) * pixel, (top + height / 2 - y) * pixel)
    return expected, taken_gamma(driver), pixel


def taken_gamma(driver):
    """The source the page shows, as the chart's data-gamma writes it."""
    return tuple(float(t) for t in js(
        driver, "return document.getElementById('GainNoiseChart').dataset.gamma").split())


def near(a, b, pixel):
    return abs(a[0] - b[0]) <= pixel and abs(a[1] - b[1]) <= pixel


def check_box(driver, where, shots):
    # Typed fields without a verified "Calcola": the window's message.
    chord(driver, Keys.ALT, Keys.SHIFT, "g")
    check(message(driver) == NO_TWO_PORT and not is_open(driver, "GainNoiseBox"),
          "%s: no two-port: %r" % (where, message(driver)))
    press(driver, Keys.ENTER)
    paste(driver, "Text1", AMPLIFIER)
    check(is_open(driver, "Chooser"), "%s: the chooser opens" % where)
    # The chooser's button (Alt+G) opens the box of its current row over it, the native view's.
    fields = values(driver, INPUTS)
    press(driver, Keys.DOWN)
    chord(driver, Keys.ALT, "g")
    check(is_open(driver, "GainNoiseBox") and shown(driver)["title"] == "Guadagno e rumore a 4 GHz",
          "%s: the chooser's Alt+G opens the box of its row" % where)
    check_shows(driver, where, native_pick(1, taken_gamma(driver)), "the chooser's row")
    press(driver, Keys.ESCAPE)
    check(not is_open(driver, "GainNoiseBox") and is_open(driver, "Chooser") and
          values(driver, INPUTS) == fields, "%s: Escape goes back to the chooser" % where)
    press(driver, Keys.UP, Keys.ENTER)
    before = values(driver, INPUTS)
    chord(driver, Keys.ALT, Keys.SHIFT, "g")
    check(is_open(driver, "GainNoiseBox"), "%s: Alt+Maiusc+G opens the box" % where)
    first = native_pick(0, (0.62 * -0.17364817766693033, 0.62 * 0.984807753012208))
    start = shown(driver)
    check(start["title"] == "Guadagno e rumore a 2 GHz", "%s: the title %r" % (where, start["title"]))
    # The first source is Γopt, as the native view reads it from the data: compared as shown.
    check(start["lines"][1] == "F = 0.50 dB", "%s: the box opens at Γopt: %s" % (where, start))
    js(driver, """window.written = null;
        navigator.clipboard.writeText = text => { window.written = text; return Promise.resolve(); };""")
    driver.find_element(By.ID, "GainNoiseCopy").click()
    wait_for(driver, lambda: js(driver, "return window.written !== null"), 2)
    copied = js(driver, "return window.written") or ""
    check(copied.startswith("Guadagno e rumore a 2 GHz\n") and "Cerchi (centro" in copied and
          first["text"].split("Cerchi")[1] == copied.split("Cerchi")[1],
          "%s: Copia copies the box's text with every circle: %r" % (where, copied[:200]))
    js(driver, "delete navigator.clipboard.writeText")
    # A tap picks the source under it: the native figures and chart for that Γs.
    expected, gamma, pixel = tap(driver, 60, 40)
    check(near(expected, gamma, pixel), "%s: the tap at %s takes %s" % (where, expected, gamma))
    native = native_pick(0, gamma)
    check(native["error"] == "", "%s: the tapped source %s is one" % (where, gamma))
    check_shows(driver, where, native, "a tap at %s" % (gamma,))
    # The arrows move it by 0.01, from the point shown.
    driver.find_element(By.ID, "GainNoiseChart").send_keys(Keys.ARROW_RIGHT)
    gamma = (gamma[0] + 0.01, gamma[1])
    check_shows(driver, where, native_pick(0, gamma), "Right")
    driver.find_element(By.ID, "GainNoiseChart").send_keys(Keys.ARROW_UP)
    gamma = (gamma[0], gamma[1] + 0.01)
    kept = native_pick(0, gamma)
    check_shows(driver, where, kept, "Up")
    # A tap outside the unit circle is refused and the point before it stays.
    outside, _, _ = tap(driver, -0.97, -0.97)
    refused = native_pick(0, outside)
    got = shown(driver)
    check(refused["error"] != "" and got["message"] == refused["error"] + KEPT and
          got["lines"] == kept["lines"], "%s: a tap outside: %s %r" % (where, got["lines"],
                                                                       got["message"]))
    # A typed text that is no point, and a resistance that is not positive: the same.
    source = driver.find_element(By.ID, "GainNoiseSource")
    for text in ("0.5", "-5+j1"):
        source.clear()
        source.send_keys(text, Keys.ENTER)
        got = shown(driver)
        check(got["message"].endswith(KEPT) and got["lines"] == kept["lines"] and
              js(driver, "return document.activeElement.id") == "GainNoiseSource",
              "%s: typed %r is refused, the point kept: %s %r" % (where, text, got["lines"],
                                                                   got["message"]))
    source.clear()
    source.send_keys("25+j10", Keys.ENTER)
    got = shown(driver)
    check(got["message"] == "" and "Zs = 25.00 + j10.00 Ω" in got["lines"][0],
          "%s: a typed impedance: %s %r" % (where, got["lines"], got["message"]))
    check_matching(driver, where, shots)
    if shots:
        for width, height, name in ((1280, 800, "page-gain-noise.png"),
                                    (375, 800, "page-gain-noise-375.png")):
            viewport(driver, width, height, width < 800)
            if width < 800:
                check_dialog_fits(driver, "%s at %d px" % (where, width), "GainNoiseBox")
            driver.save_screenshot(os.path.join(shots, name))
        viewport(driver, 1280, 800, False)
    press(driver, Keys.ESCAPE)
    check(not is_open(driver, "GainNoiseBox") and values(driver, INPUTS) == before,
          "%s: Escape changes nothing" % where)
    # The results' menu names it with its key and opens it.
    ActionChains(driver).context_click(driver.find_element(By.ID, "Label39")).perform()
    entry = js(driver, "return document.getElementById('GainNoiseOpen').textContent")
    check(entry == "Guadagno e rumore…Alt+Maiusc+G", "%s: the menu's entry: %r" % (where, entry))
    driver.find_element(By.ID, "GainNoiseOpen").click()
    check(is_open(driver, "GainNoiseBox") and shown(driver)["lines"] == start["lines"],
          "%s: the menu's entry opens the box at its first source" % where)
    press(driver, Keys.ESCAPE)
    check_after_stabilise(driver, where)


# A device one resistor makes unconditionally stable (page_cases.py's), with a noise line.
UNSTABLE = POZAR + "1.9 0.80 0.50 120 0.30\n"
NO_NOISE = "Nessun dato di rumore a questa frequenza: nessun cerchio di rumore."


def check_after_stabilise(driver, where):
    """After "Stabilizza"'s "Inserisci" the fields hold the two-port with its resistor: the box
    opens at the point's frequency without the device's noise line, which is not that two-port's,
    as the window's does."""
    paste(driver, "Text1", UNSTABLE)
    chord(driver, Keys.ALT, Keys.SHIFT, "g")
    noise = js(driver, "return document.getElementById('GainNoiseNoise').textContent")
    check(noise.startswith("Fmin = 0.80 dB"), "%s: the device's noise line: %r" % (where, noise))
    press(driver, Keys.ESCAPE)
    chord(driver, Keys.ALT, Keys.SHIFT, "s")
    driver.find_element(By.ID, "StabiliseInsert").click()
    origin = js(driver, "return document.getElementById('Text1').title")
    check(" con " in origin and not is_open(driver, "StabiliseBox"),
          "%s: Inserisci fills the stabilised two-port: %r" % (where, origin))
    chord(driver, Keys.ALT, Keys.SHIFT, "g")
    got = js(driver, """return [document.getElementById('GainNoiseTitle').textContent,
        document.getElementById('GainNoiseNoise').textContent]""")
    check(got == ["Guadagno e rumore a 1.9 GHz", NO_NOISE],
          "%s: after Stabilizza's Inserisci: %s" % (where, got))
    press(driver, Keys.ESCAPE)


def check_visit(visit):
    viewport(visit.driver, 1280, 800, False)  # the chart whole in the view, for its taps
    check_box(visit.driver, visit.where, visit.shots)
    check_quiet(visit.driver, visit.where, visit.origin)


def main():
    return run(check_visit, prefix="moltrena-web-gain-")


if __name__ == "__main__":
    sys.exit(main())
