#!/usr/bin/python3
"""How long the web page takes, from the start of its navigation, until it can be used: its fields
shown and "Calcola" backed by the WebAssembly module (the page's "moltrena-ready" mark). The page
is served from a local web server on this machine and opened in headless Chromium, each time in a
new tab with the browser's cache off (and without its service worker). Given folders of hello
pages too (hello.html with the module of a main that writes one line, which sets the same mark
when its module is ready), all are loaded in turn and the page's median is given as a multiple
of each hello page's (the goal: at most 2).

With MOLTRENA_SLOW=1 in the environment, the browser emulates a slow link and machine: 10 Mbit/s
each way, 40 ms of latency, a processor four times slower.

Usage: time-to-interactive.py <page folder> [loads, default 20] [hello page folder...]
"""

import os
import statistics
import sys

import page_bench


def load(driver, url):
    """The page's times, from the start of its navigation: [module ready, DOMContentLoaded]."""
    driver.get("about:blank")
    driver.get(url)
    return driver.execute_async_script("""const done = arguments[0];
        const look = () => {
            const mark = performance.getEntriesByName('moltrena-ready')[0];
            if (!mark)
                return setTimeout(look, 5);
            const nav = performance.getEntriesByType('navigation')[0];
            done([mark.startTime, nav.domContentLoadedEventEnd]);
        };
        look();""")


def main():
    folder = sys.argv[1]
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    hellos = sys.argv[3:]
    servers = [page_bench.serve(f) for f in [folder] + hellos]
    urls = [page_bench.page_url(server, "hello.html" if n else "index.html")
            for n, server in enumerate(servers)]
    driver, profile = page_bench.browser()
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    if os.environ.get("MOLTRENA_SLOW") == "1":
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 40, "downloadThroughput": 1250000,
            "uploadThroughput": 1250000})
    times = [[] for _ in urls]
    try:
        for n in range(loads + 1):
            for url, kept in zip(urls, times):
                t = load(driver, url)
                if n > 0:  # the first load warms the browser up
                    kept.append(t)
    finally:
        page_bench.close(driver, servers, profile)
    ready = [[t[0] for t in kept] for kept in times]
    content = [t[1] for t in times[0]]
    print("%d loads from %s%s" % (loads, urls[0], ", slow link and machine"
                                  if os.environ.get("MOLTRENA_SLOW") == "1" else ""))
    print("fields shown (DOMContentLoaded): median %.1f ms, worst %.1f ms" %
          (statistics.median(content), max(content)))
    print("interactive (module ready):      median %.1f ms, worst %.1f ms" %
          (statistics.median(ready[0]), max(ready[0])))
    for hello, times in zip(hellos, ready[1:]):
        print("%s: hello page ready: median %.1f ms, worst %.1f ms; the page's time to "
              "interactive %.2fx its (goal: at most 2x)" %
              (os.path.basename(hello), statistics.median(times), max(times),
               statistics.median(ready[0]) / statistics.median(times)))


if __name__ == "__main__":
    main()
