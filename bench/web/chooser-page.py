#!/usr/bin/python3
"""How long the page takes to open the frequency chooser on a Touchstone paste of nearly 1 MiB
(48 000 points, up to the paste's limit of 1 048 576 characters), against the plan's own time in
the same browser: the module's planPaste with its JSON answer read back (a second instance of the
page's module, on the page's thread). Gives, over several runs, the time from the paste until the
chooser is open and drawn, the plan's time, their ratio, and the longest task on the page's thread
(Long Tasks API: every task over 50 ms) with how many there were.

Usage: chooser-page.py <page folder> [runs, default 5] [points, default 48000]
"""

import statistics
import sys

import page_bench


def large_paste(points):
    """Points of one line each, as short as Touchstone allows, so that 48 000 fit in 1 MiB."""
    lines = ["# Hz S MA R 50"]
    for p in range(points):
        lines.append("%d 0 0 2 %d 1 0 0 0" % (1 + p, p % 10))
    return "\n".join(lines) + "\n"


# The plan's own time: the page's module in a second instance, the same call and JSON.parse.
PLAN = """const [text, done] = [arguments[0], arguments[arguments.length - 1]];
    let answer = null;
    const form = {text: () => '', setCaption() {}, setFullValue() {}, focusField() {},
                  showMessage() {}, pasted: () => text, answer: json => { answer = json; },
                  records() {}};
    MoltrenaWasm({form}).then(module => {
        const times = [];
        for (let k = 0; k < 3; ++k) {
            const start = performance.now();
            module._moltrena_plan_paste(0, 0, 0);
            const plan = JSON.parse(answer);
            times.push(performance.now() - start);
            if (plan.kind !== 'choose')
                return done('no chooser: ' + plan.kind);
        }
        done(Math.min(...times));
    });"""

# From the paste until the chooser is open and a frame is drawn with it, and the long tasks.
OPEN = """const [text, done] = [arguments[0], arguments[arguments.length - 1]];
    const tasks = [];
    let start = Infinity;
    const observer = new PerformanceObserver(list => list.getEntries().forEach(e => {
        if (e.startTime >= start) tasks.push(e.duration); }));
    observer.observe({type: 'longtask'});
    const dt = new DataTransfer(); dt.setData('text/plain', text);
    const field = document.getElementById('Text1'); field.focus();
    setTimeout(() => {
        start = performance.now();
        field.dispatchEvent(new ClipboardEvent('paste', {clipboardData: dt, bubbles: true,
                                                         cancelable: true}));
        const look = () => {
            if (!document.getElementById('Chooser').open)
                return setTimeout(look, 1);
            requestAnimationFrame(() => setTimeout(() => {
                const opened = performance.now() - start;
                setTimeout(() => {
                    observer.disconnect();
                    const rows = document.querySelectorAll('#ChooserList li').length;
                    document.getElementById('ChooserCancel').click();
                    done([opened, Math.max(0, ...tasks), tasks.length, rows]);
                }, 300);
            }, 0));
        };
        look();
    }, 200);"""


def main():
    folder = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    points = int(sys.argv[3]) if len(sys.argv) > 3 else 48000
    server = page_bench.serve(folder)
    url = page_bench.page_url(server)
    driver, profile = page_bench.browser("1000,700")
    driver.set_script_timeout(120)
    text = large_paste(points)
    try:
        driver.get(url)
        page_bench.wait_ready(driver)
        plan = driver.execute_async_script(PLAN, text)
        if not isinstance(plan, float) and not isinstance(plan, int):
            print(plan)
            return 1
        opened = [driver.execute_async_script(OPEN, text) for _ in range(runs)]
        times = [o[0] for o in opened]
        print("chooser of %d frequencies (%d characters pasted), %d runs" % (points, len(text),
                                                                           runs))
        print("plan alone (planPaste and its JSON read) %7.0f ms" % plan)
        print("paste to chooser drawn: median %5.0f ms, %5.0f to %5.0f ms (%.2f times the plan)"
              % (statistics.median(times), min(times), max(times),
                 statistics.median(times) / plan))
        print("longest task %5.0f ms, at most %d over 50 ms in a run; %d rows in the page"
              % (max(o[1] for o in opened), max(o[2] for o in opened), opened[-1][3]))
    finally:
        page_bench.close(driver, [server], profile)
    return 0


if __name__ == "__main__":
    sys.exit(main())
