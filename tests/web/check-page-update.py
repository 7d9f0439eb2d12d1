#!/usr/bin/python3
"""A new build of the web page reaches its visitors whole, in headless Chromium, from a plain local
web server that sends no cache headers (Python's, as `python3 -m http.server` serves it).

Build A is the page's folder as the build writes it; build B is written by the build's own stamp
(web/StampPage.cmake) from a copy of the build's templates with every text file and the
WebAssembly changed (a comment, a custom section), so that each of B's files differs from A's and
B has an identity of its own. A is served with files a month old (so that the browser's HTTP cache
holds them as fresh), visited twice, then replaced by B:
- the next visit, with no band, shows B, every file from B: the page's, its scripts' and the
  module loader's build, and every file it loaded of B's size; the service worker then keeps B
  alone, byte for byte;
- offline after that visit, the page is B's again, its band worker and its band's worker too;
- so are a reload, a reload past the cache and the service worker, and the next visit after it;
- while B is served without its service worker, or with a file of A (a copy half done), A's worker
  stays: it gives B's page B's files online and none of A's offline, and keeps no mixed copy;
- with no service worker at all, only the HTTP cache, a reload once B is served shows B whole;
- a page of A left open says that a new version is ready once the browser has B, computes a band
  itself rather than in B's worker, and its button reloads it into B.
The served page loads moltrena.wasm itself, and never the module's embedded form; from file://
it loads that embedded form and needs no service worker.

Each group of checks is a test of its own, so that none takes long: visit (file:// too), half,
plain, note.

Usage: check-page-update.py <page folder> <templates folder> <chromedriver> <stamp script>
                            <cmake> visit|half|plain|note [screenshot folder]
"""

import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_browser import (browser, check, chord, failures, is_open, js, open_page, paste, press,
                          screenshot, Server, wait_for)
from page_cases import TWO_POINTS

MONTH = 30 * 24 * 3600
NOTE = "\u00c8 pronta una nuova versione di Moltrena: ricarica la pagina per usarla."
# Not loaded by a served page, not kept by its service worker.
NOT_KEPT = {"service-worker.js", "moltrena-wasm-embedded.js"}


def build_of(folder):
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
        return re.search(r'<meta name="moltrena-build" content="([0-9a-f]+)">', f.read()).group(1)


def wasm_section(name, payload):
    """A WebAssembly custom section: id 0, its size, its name's size and name, its bytes."""
    def leb(n):
        out = bytearray()
        while True:
            byte, n = n & 0x7F, n >> 7
            out.append(byte | (0x80 if n else 0))
            if not n:
                return bytes(out)
    body = leb(len(name)) + name + payload
    return b"\x00" + leb(len(body)) + body


def make_build_b(a, templates, stamp, cmake, work):
    """Build B: the templates with every text file and the module changed, written by the stamp."""
    changed = os.path.join(work, "templates-b")
    os.mkdir(changed)
    for name in os.listdir(a):  # the templates of the build's files
        shutil.copy(os.path.join(templates, name), changed)
    endings = {".js": b"\n// build B\n", ".css": b"\n/* build B */\n",
               ".html": b"\n<!-- build B -->\n", ".svg": b"\n<!-- build B -->\n",
               ".webmanifest": b"\n\n", ".wasm": wasm_section(b"build-b", b"B" * 64)}
    for name in os.listdir(changed):
        ending = endings.get(os.path.splitext(name)[1])
        if ending:
            with open(os.path.join(changed, name), "ab") as f:
                f.write(ending)
    folder = os.path.join(work, "b")
    subprocess.run([cmake, "-DTEMPLATES=" + changed, "-DPAGE=" + folder, "-P", stamp], check=True)
    return folder


def serve_files(source, site, age):
    """The site's folder made to hold exactly the source's files, modified age seconds ago."""
    for name in os.listdir(site):
        os.remove(os.path.join(site, name))
    when = time.time() - age
    for name in os.listdir(source):
        shutil.copy(os.path.join(source, name), site)
        os.utime(os.path.join(site, name), (when, when))


def served_site(a, work, name, without_worker=False):
    """A's files, a month old, in a new folder of work named name, on a server of its own (without
    the service worker's file when asked): the server and the page's address."""
    site = os.path.join(work, name)
    os.mkdir(site)
    serve_files(a, site, MONTH)
    if without_worker:
        os.remove(os.path.join(site, "service-worker.js"))
    server = Server(site)
    return site, server, "http://127.0.0.1:%d/index.html" % server.server_address[1]


def digests(folder, names):
    result = {}
    for name in names:
        with open(os.path.join(folder, name), "rb") as f:
            result[name] = hashlib.sha256(f.read()).hexdigest()
    return result


def worker_build(driver):
    """The build the band's worker says it is, started as the page starts it and handed the
    band's first row, or its failure."""
    return driver.execute_async_script("""const done = arguments[1];
        const worker = new Worker('band-worker.js?v=' + document.documentElement.dataset.build);
        worker.onmessage = ({data}) => { worker.terminate(); done(data.build); };
        worker.onerror = event => { event.preventDefault(); done('no worker'); };
        worker.postMessage({pasted: arguments[0], focused: 0});
        worker.postMessage({first: 0, last: 1});""", TWO_POINTS)


def controller_build(driver):
    """The build of the service worker controlling the page, or None. The question is an event
    for that worker: see wait_for_controller before asking it again and again."""
    return driver.execute_async_script("""const done = arguments[0];
        const worker = navigator.serviceWorker.controller;
        if (!worker) return done(null);
        const channel = new MessageChannel();
        channel.port1.onmessage = ({data}) => done(data);
        worker.postMessage('build', [channel.port2]);
        setTimeout(() => done(null), 2000);""")


def installed(driver):
    """What becomes of the service worker that the page's own look for a new build finds:
    "activated", or "redundant" when it could not be installed, or why there is none."""
    return driver.execute_async_script("""const done = arguments[0];
        navigator.serviceWorker.getRegistration().then(registration => {
            registration.addEventListener('updatefound', () => {
                const worker = registration.installing;
                worker.addEventListener('statechange', () => {
                    if (worker.state === 'redundant' || worker.state === 'activated')
                        done(worker.state);
                });
            });
            registration.update().then(() => {
                if (!registration.installing) done('no new worker');
            }, error => done(String(error)));
        });""")


def wait_ready(driver):
    """Until the page just (re)loaded is ready, or says its WebAssembly is missing."""
    wait_for(driver, lambda: js(driver, "return 'ready' in document.documentElement.dataset"), 10)


# The registration's workers as the page sees them, [installing, waiting, active] (each its state,
# or null) and whether one controls the page: the browser's own record, no event for any worker.
WORKERS = """const done = arguments[0];
    navigator.serviceWorker.getRegistration().then(r => done(r ? [
        r.installing && r.installing.state, r.waiting && r.waiting.state,
        r.active && r.active.state, !!navigator.serviceWorker.controller] : null),
        () => done(null));"""


def wait_for_controller(driver, build, seconds=30):
    """Whether the service worker of build controls the page within seconds.
    A newer worker that has called skipWaiting() takes over only once the active one is idle
    (Chromium gives up waiting after five minutes), and every question of controller_build is an
    event for the active worker: asked every few milliseconds, an old worker may stay busy for
    good, the new one waiting, and a visit made then hangs in Chromium until its five minutes are
    up. So the worker is asked only while none is installing or waiting, at most twice a second;
    in between, only the browser's record of the registration is read."""
    end = time.time() + seconds
    asked = 0
    while time.time() < end:
        workers = driver.execute_async_script(WORKERS)
        if workers and workers[:3] == [None, None, "activated"] and workers[3] and \
                time.time() - asked >= 0.5:
            if controller_build(driver) == build:
                return True
            asked = time.time()
        time.sleep(0.02)
    return False


def check_one_build(driver, where, build, folder, worker=True, band=False):
    """Every script of the page says build, and every file the page loaded is that build's, of
    its size in the folder: none of another build mixed in; with worker, the band's worker too,
    and with band, a band computed there."""
    shown = js(driver, """return [document.querySelector('meta[name=moltrena-build]').content,
        document.documentElement.dataset.build, self.MoltrenaHistory && MoltrenaHistory.build,
        typeof MoltrenaWasm === 'function' ? MoltrenaWasm.build : null,
        document.documentElement.dataset.ready, document.getElementById('UpdateReady').hidden,
        self.Moltrena ? [...new Set([Moltrena.build, ...Object.values(Moltrena)
            .filter(part => part && typeof part === 'object' && 'build' in part)
            .map(part => part.build)])] : null]""")
    check(shown == [build, build, build, build, "", True, [build]],
          "%s: index.html, the page's scripts, field-history.js, moltrena-wasm.js of build %s, "
          "ready, no note of a new version: %s" % (where, build, shown))
    loaded = js(driver, """return performance.getEntriesByType('resource')
        .filter(e => new URL(e.name).origin === location.origin)
        .map(e => [new URL(e.name).pathname.slice(1), new URL(e.name).searchParams.get('v'),
                   e.decodedBodySize])""")
    names = {name for name, _, _ in loaded}
    check("moltrena.wasm" in names and "moltrena-wasm-embedded.js" not in names,
          "%s: the served page loads moltrena.wasm, not its embedded form: %s" % (where, names))
    # A file from the browser's memory cache is told with no size (0): its build then shows in
    # its name alone (the scripts say theirs above).
    wrong = [(name, version, size) for name, version, size in loaded
             if version != build or not os.path.isfile(os.path.join(folder, name)) or
             size not in (0, os.path.getsize(os.path.join(folder, name)))]
    check(not wrong, "%s: files of another build: %s" % (where, wrong))
    if worker:
        check(worker_build(driver) == build, "%s: the band's worker of build %s" % (where, build))
    if band:
        check(computed_in(driver) == "worker", "%s: the band in its worker" % where)


def computed_in(driver):
    """Where the page computes the band of two points: "worker", "page", or None (no box)."""
    paste(driver, "Text1", TWO_POINTS)
    chord(driver, Keys.ALT, "t")
    where = None
    if wait_for(driver, lambda: is_open(driver, "BandBox"), 10) and js(
            driver, "return document.getElementById('BandRows').children.length") > 0:
        where = js(driver, "return document.getElementById('BandBox').dataset.computedIn")
    press(driver, Keys.ESCAPE)
    press(driver, Keys.ESCAPE)
    return where


def check_kept(driver, where, build, folder):
    """The service worker keeps one copy, the build's, every file byte for byte (the others'
    deletion may show a moment after the worker has taken over)."""
    wait_for(driver, lambda: driver.execute_async_script("caches.keys().then(arguments[0])")
             == ["moltrena-" + build], 5)
    kept = driver.execute_async_script("""const done = arguments[0];
        const hex = b => [...new Uint8Array(b)].map(x => x.toString(16).padStart(2, '0')).join('');
        caches.keys().then(names => Promise.all(names.map(async name => {
            const cache = await caches.open(name);
            const files = {};
            for (const request of await cache.keys()) {
                const bytes = await (await cache.match(request)).arrayBuffer();
                files[new URL(request.url).pathname.slice(1)] =
                    hex(await crypto.subtle.digest('SHA-256', bytes));
            }
            return [name, files];
        }))).then(done);""")
    expected = digests(folder, sorted(set(os.listdir(folder)) - NOT_KEPT))
    check(len(kept) == 1 and kept[0][0] == "moltrena-" + build and kept[0][1] == expected,
          "%s: kept %s, build %s's files are %s" % (where, kept, build, sorted(expected)))


def offline(driver, server, on):
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": on, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    server.offline = on


def check_new_visit(driver, a, b, work):
    """A visited twice, B served: the next visits show B alone, online and offline."""
    site, server, url = served_site(a, work, "site-visit")
    build_a, build_b = build_of(a), build_of(b)
    try:
        open_page(driver, url)
        check(wait_for_controller(driver, build_a), "first visit: A's service worker controls")
        check_one_build(driver, "first visit", build_a, a)
        open_page(driver, url)
        check_one_build(driver, "second visit", build_a, a, band=True)
        check(("/moltrena.wasm?v=" + build_a) in server.requests and
              not any("embedded" in r for r in server.requests),
              "the server was asked for moltrena.wasm, never the embedded form: %s"
              % server.requests)

        # The next visit, with no band: B whole; then offline, B's band worker.
        serve_files(b, site, 0)
        open_page(driver, url)
        check_one_build(driver, "the visit after B is served", build_b, b, worker=False)
        check(wait_for_controller(driver, build_b), "B's service worker takes over this visit")
        check_kept(driver, "B installed", build_b, b)
        offline(driver, server, True)
        driver.refresh()
        wait_ready(driver)
        check_one_build(driver, "offline", build_b, b, band=True)
        offline(driver, server, False)

        driver.refresh()
        wait_ready(driver)
        check_one_build(driver, "a reload", build_b, b)
        # As Shift+reload: past the HTTP cache and the service worker, the page uncontrolled.
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        driver.execute_cdp_cmd("Page.reload", {"ignoreCache": True})
        wait_ready(driver)
        check_one_build(driver, "a reload past the cache", build_b, b, band=True)
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": False})
        open_page(driver, url)
        check_one_build(driver, "the visit after that", build_b, b, band=True)
    finally:
        offline(driver, server, False)
        server.shutdown()


def check_half_served(driver, a, b, work):
    """B served without its service worker, then with a file of A (a copy half done): A's worker
    stays, gives the page of B its files from the network online and none of A's offline, and B's
    worker takes over only once B is served whole."""
    site, server, url = served_site(a, work, "site-half")
    build_a, build_b = build_of(a), build_of(b)
    try:
        open_page(driver, url)
        check(wait_for_controller(driver, build_a), "half: A's service worker controls")
        open_page(driver, url)
        serve_files(b, site, 0)
        os.remove(os.path.join(site, "service-worker.js"))
        open_page(driver, url)
        check_one_build(driver, "half: B without its service worker", build_b, b)
        check(controller_build(driver) == build_a, "half: A's service worker stays")
        offline(driver, server, True)
        shown = worker_build(driver)
        check(shown != build_a, "half: offline, no band worker of A for B's page: %s" % shown)
        offline(driver, server, False)

        shutil.copy(os.path.join(a, "band-worker.js"), site)
        shutil.copy(os.path.join(b, "service-worker.js"), site)
        state = installed(driver)
        check(state == "redundant" and controller_build(driver) == build_a and
              driver.execute_async_script("caches.keys().then(arguments[0])")
              == ["moltrena-" + build_a],
              "half: B's service worker, given a file of A, is not installed (%s)" % state)
        shutil.copy(os.path.join(b, "band-worker.js"), site)
        state = installed(driver)
        check(state == "activated" and wait_for_controller(driver, build_b, 20),
              "half: B served whole, B's worker takes over (%s)" % state)
        check_kept(driver, "half: B installed", build_b, b)
    finally:
        offline(driver, server, False)
        server.shutdown()


def check_plain_server(driver, a, b, work):
    """Without a service worker (its file not served), only the browser's HTTP cache: after two
    visits of A with files a month old, a reload once B is served shows B whole, its band worker
    too, and so does the next visit."""
    site, server, url = served_site(a, work, "site-plain", without_worker=True)
    try:
        open_page(driver, url)
        open_page(driver, url)
        check_one_build(driver, "plain: A", build_of(a), a, band=True)
        serve_files(b, site, 0)
        os.remove(os.path.join(site, "service-worker.js"))
        driver.refresh()
        wait_ready(driver)
        check_one_build(driver, "plain: a reload once B is served", build_of(b), b, band=True)
        open_page(driver, url)
        check_one_build(driver, "plain: the visit after it", build_of(b), b, band=True)
        check(controller_build(driver) is None, "plain: no service worker")
    finally:
        server.shutdown()


def check_note(driver, a, b, work, shots):
    """A page of A left open says when B is ready, and its button reloads it into B."""
    site, server, url = served_site(a, work, "site-note")
    try:
        open_page(driver, url)
        check(wait_for_controller(driver, build_of(a)), "note: A's service worker controls")
        open_page(driver, url)
        hidden = "return document.getElementById('UpdateReady').hidden"
        time.sleep(0.5)
        check(js(driver, hidden), "note: no note while A is served")
        serve_files(b, site, 0)
        js(driver, "window.dispatchEvent(new Event('online'))")  # the page looks for a new build
        check(wait_for(driver, lambda: not js(driver, hidden), 10), "note: shown once B is ready")
        shown = js(driver, """const note = document.getElementById('UpdateReady');
            const r = note.getBoundingClientRect();
            return [note.querySelector('span').textContent,
                    document.getElementById('UpdateReload').textContent, r.height > 0]""")
        check(shown == [NOTE, "Ricarica", True], "note: %s" % shown)
        screenshot(driver, shots, "page-update.png")
        # A's page never runs B's band worker: it computes the band itself.
        check(computed_in(driver) == "page", "note: A's band on its own thread")
        driver.find_element(By.ID, "UpdateReload").click()
        check(wait_for(driver, lambda: js(driver, "return document.documentElement.dataset.build")
                       == build_of(b) and js(driver, "return 'ready' in "
                                                     "document.documentElement.dataset"), 10),
              "note: Ricarica opens B")
        check_one_build(driver, "note: after Ricarica", build_of(b), b)
        check(js(driver, hidden), "note: B's page shows no note")
    finally:
        server.shutdown()


def check_file_page(driver, a):
    """From file://: the module's embedded form, and no service worker."""
    open_page(driver, "file://" + os.path.abspath(a) + "/index.html")
    shown = js(driver, """return [document.documentElement.dataset.ready,
        document.documentElement.dataset.build, self.moltrenaWasmEmbedded &&
        moltrenaWasmEmbedded.build, 'serviceWorker' in navigator &&
        !!navigator.serviceWorker.controller]""")
    check(shown == ["", build_of(a), build_of(a), False],
          "file://: ready, its build, the embedded module's build, controlled: %s" % shown)


def main():
    a, templates, _, stamp, cmake, group = sys.argv[1:7]
    shots = sys.argv[7] if len(sys.argv) > 7 else None
    if group not in ("visit", "half", "plain", "note"):
        print("the group %r is none of visit, half, plain, note" % group)
        return 2
    work = tempfile.mkdtemp(prefix="moltrena-update-")
    profile = tempfile.mkdtemp(prefix="moltrena-web-")
    driver = None
    try:
        b = make_build_b(a, templates, stamp, cmake, work)
        check(build_of(a) != build_of(b), "B's identity differs from A's")
        driver = browser(profile)
        if group == "visit":
            check_file_page(driver, a)
            check_new_visit(driver, a, b, work)
        elif group == "half":
            check_half_served(driver, a, b, work)
        elif group == "plain":
            check_plain_server(driver, a, b, work)
        else:
            check_note(driver, a, b, work, shots)
    except Exception:
        traceback.print_exc()
        failures.append("exception")
    finally:
        if driver:
            driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
        shutil.rmtree(work, ignore_errors=True)
    print("%d failures" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
