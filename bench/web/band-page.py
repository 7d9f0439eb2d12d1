#!/usr/bin/python3
"""How the page answers while "Tutta la banda" computes 2000 frequencies without a conjugate
match (every point runs the solver's every step): the longest task on the page's thread (Long
Tasks API: every task over 50 ms) and the time from the click until the band's box is open, with
the band in the page's Web Workers (served from a local web server; as many as the browser says
it has cores, clicked 300 ms after the paste and at once, and then one) and in slices on the page's thread (from file://, where Chromium
starts no worker). Given the reference cases program, also the native band on as many threads
(Band::computeAll, the desktop's), each the best of three.

Usage: band-page.py <page folder> [points, default 2000] [reference cases program]
"""

import os
import subprocess
import sys

import page_bench


def slow_band(points):
    """The same two-port as band-time.js, each part a little different at each frequency."""
    base = [15, 2, 300, 500, 450, 660, 115, -80]
    lines = ["# MHz Z RI R 1"]
    for p in range(points):
        step = 1 + 1e-4 * p
        lines.append(" ".join([str(1000 + p)] + [repr(x * step) for x in base]))
    return "\n".join(lines) + "\n"


MEASURE = """const [text, done] = [arguments[0], arguments[arguments.length - 1]];
    const longest = {task: 0, count: 0, at: []};
    let start = Infinity;
    new PerformanceObserver(list => list.getEntries().forEach(e => {
        if (e.startTime < start) return;
        longest.at.push([Math.round(e.startTime - start), Math.round(e.duration)]);
        longest.task = Math.max(longest.task, e.duration); ++longest.count; }))
        .observe({type: 'longtask'});
    if (arguments[1] > 0)
        Object.defineProperty(navigator, 'hardwareConcurrency',
                              {get: () => arguments[1], configurable: true});
    const dt = new DataTransfer(); dt.setData('text/plain', text);
    const field = document.getElementById('Text1'); field.focus();
    field.dispatchEvent(new ClipboardEvent('paste', {clipboardData: dt, bubbles: true,
                                                     cancelable: true}));
    setTimeout(() => {
        start = performance.now();
        document.getElementById('ChooserBand').click();
        const look = () => {
            const box = document.getElementById('BandBox');
            if (!box.open)
                return setTimeout(look, 20);
            const opened = performance.now() - start;
            setTimeout(() => done([opened, longest.task, longest.count, box.dataset.computedIn,
                                   longest.at, Number(box.dataset.workers)]), 200);
        };
        look();
    }, arguments[2]);"""


def main():
    folder = sys.argv[1]
    points = int(sys.argv[2]) if len(sys.argv) > 2 else 2000
    server = page_bench.serve(folder)
    origins = {"served": page_bench.page_url(server),
               "file://": "file://" + os.path.abspath(folder) + "/index.html"}
    driver, profile = page_bench.browser("1000,700")
    driver.set_script_timeout(600)
    text = slow_band(points)
    try:
        print("band of %d frequencies without a match, on the page" % points)
        cores = 0
        # Served, the band is started 300 ms after the paste (the chooser's workers have loaded
        # the module by then), at once (they have not), and on one worker.
        for name, url, workers, wait in [(n, u, w, t) for n, u in origins.items()
                                         for w, t in ([(0, 300), (0, 0), (1, 300)]
                                                      if n == "served" else [(0, 300)])]:
            times = []
            for _ in range(3):
                driver.get(url)
                page_bench.wait_ready(driver)
                times.append(driver.execute_async_script(MEASURE, text, workers, wait))
            cores = cores or driver.execute_script("return navigator.hardwareConcurrency")
            opened, longest, count, where, at, used = min(times)
            print("%-8s computed in %-6s (%2d workers, clicked %3d ms after the paste) box open "
                  "after %7.0f ms; longest task %5.0f ms (%d over 50 ms%s)"
                  % (name, where, used, wait, opened, longest, count,
                     ": at, for (ms) %s" % at if at else ""))
        if len(sys.argv) > 3:
            line = "bandtime %s" % text.encode("utf-16-be").hex()
            for threads in sorted({cores, 1}):
                native = min(int(subprocess.run([sys.argv[3]], input="%s %d\n" % (line, threads),
                                                check=True, capture_output=True, text=True).stdout)
                             for _ in range(3))
                print("native   Band::computeAll on %2d threads          %7.0f ms"
                      % (threads, native / 1e6))
    finally:
        page_bench.close(driver, [server], profile)


if __name__ == "__main__":
    main()
