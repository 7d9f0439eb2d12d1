"""What the page's benchmarks share: a folder served on a free port of this machine without a
line per request, headless Debian Chromium on a profile of its own, and the wait until the page's
module is ready. Imported by the benchmarks beside it (band-page.py, chooser-page.py,
gain-noise-page.py, matching-page.py, time-to-interactive.py)."""

import contextlib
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


def serve(folder):
    """The folder on a free port of 127.0.0.1, answered on threads of its own."""
    handler = lambda *a, **k: Quiet(*a, directory=folder, **k)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def page_url(server, page="index.html"):
    return "http://127.0.0.1:%d/%s" % (server.server_address[1], page)


def browser(window_size=None, quiet_start=True, prefix="moltrena-web-bench-"):
    """Chromium with a new profile, which close() removes: (driver, profile). quiet_start leaves
    out the first-run page and the browser's own background traffic."""
    profile = tempfile.mkdtemp(prefix=prefix)
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    arguments = ["--headless=new", "--disable-gpu"]
    if quiet_start:
        arguments += ["--no-first-run", "--disable-background-networking",
                      "--disable-component-update", "--disable-sync"]
    arguments.append("--user-data-dir=" + profile)
    if window_size:
        arguments.append("--window-size=" + window_size)
    if os.geteuid() == 0:
        arguments.append("--no-sandbox")  # Chromium's sandbox refuses to start as root
    for argument in arguments:
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options), profile


def wait_ready(driver):
    """Until the page says its module is ready."""
    driver.execute_async_script("""const done = arguments[0]; const look = () =>
        'ready' in document.documentElement.dataset ? done() : setTimeout(look, 10);
        look();""")


# The start of a script that times actions on the page: the long tasks (Long Tasks API: every
# task over 50 ms) gathered in tasks, byId, and timed(action), which runs action in a task of its
# own and gives the milliseconds from its start until it returns. A script ends its loop of
# actions with TIMED_ACTIONS_END, which gives [times, tasks] once the last tasks are seen.
TIMED_ACTIONS = """const tasks = [];
    const observer = new PerformanceObserver(list => list.getEntries().forEach(e =>
        tasks.push(e.duration)));
    observer.observe({type: 'longtask'});
    const byId = id => document.getElementById(id);
    const apart = () => new Promise(next => setTimeout(next, 0)); // each action a task of its own
    const timed = async action => {
        await apart();
        const t = performance.now();
        action();
        return performance.now() - t;
    };
"""
TIMED_ACTIONS_END = """
    await new Promise(next => setTimeout(next, 300));
    observer.disconnect();
    return [times, tasks]; })();
"""


def print_times(name, times, tasks):
    """Each action's median and longest time, and the long tasks, on one line."""
    line = ", ".join("%s %.1f ms (longest %.1f)" % (k, sorted(v)[len(v) // 2], max(v))
                     for k, v in times.items() if v)
    print("%s: median %s; %d long tasks, the longest %.0f ms"
          % (name, line, len(tasks), max([0] + tasks)))


def touchstone_file(name):
    """A file of the tests' Touchstone data, as a paste of it."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "data",
                        "touchstone", name)
    with open(path, encoding="latin-1") as file:
        return file.read()


def close(driver, servers, profile):
    driver.quit()
    for server in servers:
        server.shutdown()
    shutil.rmtree(profile, ignore_errors=True)


@contextlib.contextmanager
def served_page(folder, window_size=None, quiet_start=True, prefix="moltrena-web-bench-"):
    """The folder's index.html served and open in a browser of its own, its module ready: the
    driver, and everything closed afterwards."""
    server = serve(folder)
    driver, profile = browser(window_size, quiet_start, prefix)
    try:
        driver.get(page_url(server))
        wait_ready(driver)
        yield driver
    finally:
        close(driver, [server], profile)


@contextlib.contextmanager
def box_bench(runs=20):
    """A box's timing program's page: the page folder sys.argv[1] served at 1280 x 900 and open,
    the runs sys.argv[2] asks for (runs unless given): the driver and the runs."""
    folder = sys.argv[1]
    asked = int(sys.argv[2]) if len(sys.argv) > 2 else runs
    with served_page(folder, "1280,900", quiet_start=False, prefix="moltrena-bench-") as driver:
        yield driver, asked
