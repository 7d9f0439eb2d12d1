"""What the page's benchmarks share: a folder served on a free port of this machine without a
line per request, headless Debian Chromium on a profile of its own, and the wait until the page's
module is ready. Imported by the benchmarks beside it (band-page.py, chooser-page.py,
gain-noise-page.py, matching-page.py, time-to-interactive.py)."""

import http.server
import os
import shutil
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


def close(driver, servers, profile):
    driver.quit()
    for server in servers:
        server.shutdown()
    shutil.rmtree(profile, ignore_errors=True)
