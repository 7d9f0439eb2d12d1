#!/usr/bin/python3
"""How long the page's "Rete di adattamento" box holds the page's thread: on the longest real file's
point (an HFSS export of 101 points) and on typed z-parameters (held across f/2 to 3f/2 in 2001
points, the longest band the box computes), the time of its opening, of a change of each side's
design, of a change of the series, of "Aggiorna" with a Q and of the two copies, each from the
event until its handler returns (the module's view, its JSON, the plot's SVG put in the page),
with the longest of them and the long tasks (Long Tasks API: every task over 50 ms) seen
meanwhile.

Usage: matching-page.py <page folder> [runs, default 20]
"""

import http.server
import os
import shutil
import sys
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


HERE = os.path.dirname(os.path.abspath(__file__))

# Each action timed from its event to its handler's return, over runs; the long tasks meanwhile.
TIMES = """const [runs, frequency] = [arguments[0], arguments[1]];
    const tasks = [];
    const observer = new PerformanceObserver(list => list.getEntries().forEach(e =>
        tasks.push(e.duration)));
    observer.observe({type: 'longtask'});
    const byId = id => document.getElementById(id);
    const times = {open: [], frequency: [], input: [], output: [], series: [], update: [],
                   copies: []};
    const apart = () => new Promise(next => setTimeout(next, 0)); // each action a task of its own
    const timed = async action => {
        await apart();
        const t = performance.now();
        action();
        return performance.now() - t;
    };
    const designs = i => [...byId('MatchingDesigns' + i).children].filter(
        o => o.getAttribute('aria-disabled') !== 'true');
    const key = (code, alt) => new KeyboardEvent('keydown', {code, key: code.slice(-1).toLowerCase(),
        altKey: alt, shiftKey: alt, bubbles: true});
    navigator.clipboard.writeText = () => Promise.resolve();
    return (async () => { for (let i = 0; i < runs; ++i) {
        times.open.push(await timed(() => byId('Text1').dispatchEvent(key('KeyR', true))));
        if (frequency) { // typed z-parameters: the box opens asking for it
            byId('MatchingFrequency').value = frequency;
            times.frequency.push(await timed(() => byId('MatchingFields').requestSubmit()));
        }
        for (const [side, name] of [[0, 'input'], [1, 'output']]) {
            const lines = designs(side);
            times[name].push(await timed(() => lines[(i + 1) % lines.length].click()));
        }
        byId('MatchingSeries').value = String(1 + i % 3);
        times.series.push(await timed(() => byId('MatchingSeries').dispatchEvent(new Event('change'))));
        byId('MatchingInductorQ').value = String(20 + i);
        times.update.push(await timed(() => byId('MatchingFields').requestSubmit()));
        times.copies.push(await timed(() => byId('MatchingCopyTouchstone').click()));
        times.copies.push(await timed(() => byId('MatchingCopyNetlist').click()));
        await apart();
        byId('MatchingClose').click();
    }
    await new Promise(next => setTimeout(next, 300));
    observer.disconnect();
    return [times, tasks]; })();
"""

FILL = """const dt = new DataTransfer(); dt.setData('text/plain', arguments[0]);
    const field = document.getElementById('Text1'); field.focus();
    field.dispatchEvent(new ClipboardEvent('paste', {clipboardData: dt, bubbles: true,
                                                     cancelable: true}));
    const list = document.getElementById('ChooserList');
    if (document.getElementById('Chooser').open) {
        list.dispatchEvent(new KeyboardEvent('keydown', {key: '9', bubbles: true}));
        document.getElementById('ChooserAccept').click();
    }
    document.getElementById('Command1').click();
    document.getElementById('MessageBox').close();"""


def main():
    folder = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), lambda *a, **k: Quiet(*a, directory=folder, **k))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    profile = tempfile.mkdtemp(prefix="moltrena-bench-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless=new", "--disable-gpu", "--user-data-dir=" + profile,
                     "--window-size=1280,900"] + (["--no-sandbox"] if os.geteuid() == 0 else []):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.get("http://127.0.0.1:%d/index.html" % server.server_address[1])
        driver.execute_script("""return new Promise(done => { const look = () =>
            'ready' in document.documentElement.dataset ? done() : setTimeout(look, 10); look(); })""")
        with open(os.path.join(HERE, "..", "..", "tests", "data", "touchstone", "hfss_twoport.s2p"),
                  encoding="latin-1") as file:
            hfss = file.read()
        typed = "15 2 3 5 450 660 115 -80"
        for name, text, frequency in (("HFSS export, 101 points", hfss, None),
                                      ("typed, held in 2001 points", typed, "2")):
            driver.execute_script(FILL, text)
            times, tasks = driver.execute_script(TIMES, runs, frequency)
            line = ", ".join("%s %.1f ms (longest %.1f)" % (k, sorted(v)[len(v) // 2], max(v))
                             for k, v in times.items() if v)
            print("%s: median %s; %d long tasks, the longest %.0f ms"
                  % (name, line, len(tasks), max([0] + tasks)))
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
        server.shutdown()


if __name__ == "__main__":
    main()
