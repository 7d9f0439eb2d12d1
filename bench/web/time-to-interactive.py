#!/usr/bin/python3
"""How long the web page takes, from the start of its navigation, until it can be used: its fields
shown and "Calcola" backed by the WebAssembly module (the page's "moltrena-ready" mark). The page
is served from a local web server on this machine and opened in headless Chromium, each time in a
new tab with the browser's cache off.

Usage: time-to-interactive.py <page folder> [loads, default 20]
"""

import http.server
import os
import shutil
import statistics
import sys
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    folder = sys.argv[1]
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    handler = lambda *a, **k: Quiet(*a, directory=folder, **k)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]

    profile = tempfile.mkdtemp(prefix="moltrena-web-bench-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless=new", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--user-data-dir=" + profile]:
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    ready, content = [], []
    try:
        for _ in range(loads + 1):
            driver.get("about:blank")
            driver.get(url)
            times = driver.execute_async_script("""const done = arguments[0];
                const look = () => {
                    const mark = performance.getEntriesByName('moltrena-ready')[0];
                    if (!mark)
                        return setTimeout(look, 5);
                    const nav = performance.getEntriesByType('navigation')[0];
                    done([mark.startTime, nav.domContentLoadedEventEnd]);
                };
                look();""")
            ready.append(times[0])
            content.append(times[1])
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    ready, content = ready[1:], content[1:]  # the first load warms the browser up
    print("%d loads from %s" % (loads, url))
    print("fields shown (DOMContentLoaded): median %.1f ms, worst %.1f ms" %
          (statistics.median(content), max(content)))
    print("interactive (module ready):      median %.1f ms, worst %.1f ms" %
          (statistics.median(ready), max(ready)))


if __name__ == "__main__":
    main()
