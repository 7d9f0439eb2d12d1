"""The browser helpers that the page's check scripts share (check-*.py in this folder): headless
Debian Chromium through chromedriver, the page served from a local web server or opened from
file://, waiting, keys and pastes, screenshots, the console and the network held quiet, and the
runner every check script's main is.

A check script imports what it needs (this folder is on the path of a script run from it):

    from page_browser import check, js, press, run

    def check_box(visit):            # visit: the page just opened, see Visit
        check(js(visit.driver, "return 1") == 1, "%s: one" % visit.where)

    if __name__ == "__main__":
        sys.exit(run(check_box, groups=("box",)))   # groups: the script's groups, or none

- run(check_visit, groups=(), prefix=..., only_page_files=False) reads the arguments every check
  script takes, <page folder> <layout rects program> <chromedriver> <screenshot folder>
  server|file <reference cases program> [group], serves the folder (server) or opens it from
  file://, starts the browser, opens index.html, calls check_visit(visit) and gives the exit
  status: 0 when no check failed, 1 otherwise, 2 for arguments it cannot take. An exception in
  check_visit is a failure. With only_page_files, the server must have been asked for the
  folder's files alone.
- check(condition, what) notes a failure (failures holds them) and goes on.
- js, open_page, wait_for, is_open, active_id, values, message, description: what the page holds;
  press, chord, paste, copied: the keys, a paste, a copy; viewport, screenshot, save_whole_page:
  the view and its pictures; check_quiet, check_dialog_fits: the checks every script makes.
- The reference cases program is sys.argv[6], for the native answers (page_cases.py).
"""

import base64
import collections
import http.server
import json
import os
import shutil
import sys
import tempfile
import threading
import time
import traceback

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.common.exceptions import StaleElementReferenceException, TimeoutException
from selenium.webdriver.common.by import By

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


class Server(http.server.ThreadingHTTPServer):
    """The page's folder on a free port of this machine, every request it gets written down.
    Once offline is set, it answers no request: it closes the connection, as a network that is
    not there, and writes the request down among the refused."""

    def __init__(self, folder):
        self.requests = []
        self.refused = []
        self.offline = False
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=folder, **kwargs)

            def do_GET(self):
                if server.offline:
                    server.refused.append(self.path)
                    self.close_connection = True
                    return
                super().do_GET()

            def log_message(self, *args):
                server.requests.append(self.path)

        super().__init__(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.serve_forever, daemon=True).start()


# How long a visit or a reload may take, the page loaded whole: a second or two on a busy machine.
PAGE_LOAD_SECONDS = 20


def browser(profile):
    """Headless Chromium with its own profile folder, through the chromedriver of sys.argv[3].
    With MOLTRENA_WEB_LOG=<folder>, chromedriver's verbose log, Chromium's own in it, goes there."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    arguments = ["--headless=new", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + profile, "--window-size=1000,520",
                 "--lang=it"]
    if os.geteuid() == 0:
        arguments.append("--no-sandbox")  # Chromium's sandbox refuses to start as root
    for argument in arguments:
        options.add_argument(argument)
    # The first tab blank (4: open the startup URLs). Otherwise, given a profile folder, Chromium
    # starts on its own New Tab page, which can take longer to load on a busy machine than a page
    # load may, and chromedriver waits for it before the first visit.
    options.add_experimental_option("prefs", {"session.restore_on_startup": 4,
                                              "session.startup_urls": ["about:blank"]})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    service = Service(sys.argv[3])
    logs = os.environ.get("MOLTRENA_WEB_LOG")
    if logs:  # chromedriver's every command and Chromium's own log, to see where a visit waits
        options.add_argument("--enable-logging=stderr")
        options.add_argument("--v=1")
        service = Service(sys.argv[3], service_args=["--verbose"],
                          log_path=os.path.join(logs, "chromedriver-%d.log" % os.getpid()))
    driver = webdriver.Chrome(service=service, options=options)
    # A visit or a reload that does not end within PAGE_LOAD_SECONDS fails with its own message
    # (open_page) well within CTest's timeout, rather than in selenium's five minutes.
    driver.set_page_load_timeout(PAGE_LOAD_SECONDS)
    return driver


def js(driver, script, *args):
    return driver.execute_script(script, *args)


def open_page(driver, url):
    try:
        driver.get(url)
    except TimeoutException:
        raise AssertionError("%s did not load within %d s" % (url, PAGE_LOAD_SECONDS)) from None
    for _ in range(1000):
        if js(driver, "return 'ready' in document.documentElement.dataset"):
            return
        time.sleep(0.01)
    check(False, "%s: the page never became ready" % url)


def wait_for(driver, condition, seconds=20):
    """Whether condition() holds within seconds, asked every 20 ms."""
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.02)
    return False


def is_open(driver, dialog):
    return js(driver, "return document.getElementById(arguments[0]).open", dialog)


def active_id(driver):
    return js(driver, "return document.activeElement && document.activeElement.id")


def values(driver, ids):
    return js(driver, "return arguments[0].map(id => document.getElementById(id).value)", ids)


def message(driver):
    """The message box's text, or None when it is not open."""
    return js(driver, "const d = document.getElementById('MessageBox');"
                      "return d.open ? document.getElementById('MessageText').textContent : null")


def press(driver, *keys):
    ActionChains(driver).send_keys(*keys).perform()


def chord(driver, *modifiers_and_key):
    """The last key pressed with the modifiers before it held down."""
    *modifiers, key = modifiers_and_key
    actions = ActionChains(driver)
    for modifier in modifiers:
        actions.key_down(modifier)
    actions.send_keys(key)
    for modifier in reversed(modifiers):
        actions.key_up(modifier)
    actions.perform()


def paste(driver, field, text):
    js(driver, """const dt = new DataTransfer(); dt.setData('text/plain', arguments[1]);
        const field = document.getElementById(arguments[0]); field.focus();
        field.dispatchEvent(new ClipboardEvent('paste', {clipboardData: dt, bubbles: true,
                                                         cancelable: true}));""", field, text)


def copied(driver, action):
    """What action puts on the clipboard, as the page's copy event hands it over."""
    js(driver, """window.copiedText = null;
        window.addEventListener('copy', e => { window.copiedText = e.clipboardData.getData(
            'text/plain'); }, {once: true});""")
    action()
    return js(driver, "return window.copiedText")


def description(driver, element_id):
    """The element's description as Chromium's accessibility tree gives it to a screen reader."""
    root = driver.execute_cdp_cmd("DOM.getDocument", {})["root"]["nodeId"]
    node = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": root,
                                                        "selector": "#" + element_id})["nodeId"]
    tree = driver.execute_cdp_cmd("Accessibility.getPartialAXTree",
                                  {"nodeId": node, "fetchRelatives": False})
    return tree["nodes"][0].get("description", {}).get("value", "")


def click_again_if_redrawn(driver, element_id):
    """Clicks the element of that id; the band's table draws only the rows near its view, so a row
    found may be drawn anew before the click lands: it is found again."""
    for attempt in range(3):
        try:
            driver.find_element(By.ID, element_id).click()
            return
        except StaleElementReferenceException:
            if attempt == 2:
                raise


def viewport(driver, width, height, mobile):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})


def screenshot(driver, shots, name):
    """The view as shots/name, a PNG; nothing without a screenshot folder (shots None)."""
    if shots:
        driver.save_screenshot(os.path.join(shots, name))


def save_whole_page(driver, path):
    """The whole page, below the fold too, as a PNG."""
    size = js(driver, "const e = document.scrollingElement; return [e.scrollWidth, e.scrollHeight]")
    shot = driver.execute_cdp_cmd("Page.captureScreenshot", {
        "format": "png", "captureBeyondViewport": True,
        "clip": {"x": 0, "y": 0, "width": size[0], "height": size[1], "scale": 1}})
    with open(path, "wb") as file:
        file.write(base64.b64decode(shot["data"]))


def scrolls_sideways(driver):
    return js(driver, "return document.scrollingElement.scrollWidth > innerWidth")


# The texts under 14 px among those that arguments[0] selects, and the targets under 44 px.
SMALLEST_TEXT = """const tooSmall = [];
    for (const e of arguments[0] ? document.querySelectorAll(arguments[0]) : []) {
        if (e.closest('svg'))
            continue; // the band's chart, a drawing scaled to its box
        const style = getComputedStyle(e);
        const box = e.getBoundingClientRect();
        const text = e.localName === 'input' || [...e.childNodes].some(
            n => n.nodeType === 3 && n.textContent.trim() !== '');
        if (text && box.width > 1 && box.height > 1 && style.visibility !== 'hidden' &&
            parseFloat(style.fontSize) < 14)
            tooSmall.push([e.id || e.localName, style.fontSize]);
    }
    return tooSmall;"""

SMALL_TARGETS = """return [...document.querySelectorAll(arguments[0])].filter(e => {
        const box = e.getBoundingClientRect();
        return box.width > 0 && (box.width < 44 || box.height < 44);
    }).map(e => [e.id || e.textContent, e.getBoundingClientRect().width,
                 e.getBoundingClientRect().height]);"""


def check_dialog_fits(driver, where, dialog):
    """An open box inside the page's width, its text and its buttons as large as the page's."""
    box = js(driver, """const d = document.getElementById(arguments[0]).getBoundingClientRect();
        return [d.left, d.right, innerWidth]""", dialog)
    check(box[0] >= 0 and box[1] <= box[2] and not scrolls_sideways(driver),
          "%s: %s within the page's width: %s" % (where, dialog, box))
    small = js(driver, SMALLEST_TEXT, "#%s *" % dialog)
    check(not small, "%s: text under 14 px in %s: %s" % (where, dialog, small))
    targets = js(driver, SMALL_TARGETS, "#%s button, #%s [role=option]" % (dialog, dialog))
    check(not targets, "%s: touch targets under 44 px in %s: %s" % (where, dialog, targets))


def check_quiet(driver, where, origin):
    """No error in the console, no request beyond the page's origin, nothing stored."""
    errors = [e for e in driver.get_log("browser") if e["level"] == "SEVERE"]
    check(not errors, "%s: errors in the console: %s" % (where, errors))
    urls = set()
    for entry in driver.get_log("performance"):
        event = json.loads(entry["message"])["message"]
        if event["method"] == "Network.requestWillBeSent":
            urls.add(event["params"]["request"]["url"])
    # The browser's own pages (chrome:, devtools:) and the module's data: URL are no requests to
    # the network.
    own = ("chrome:", "chrome-extension:", "chrome-untrusted:", "devtools:", "data:", "about:")
    foreign = [u for u in urls if not u.startswith(origin) and not u.startswith(own)]
    check(not foreign, "%s: requests beyond the page: %s" % (where, foreign))
    stored = js(driver, """let n = document.cookie.length;
        try { n += localStorage.length + sessionStorage.length; } catch (e) {}
        return n""")
    check(stored == 0, "%s: something stored" % where)


# What a check script's check_visit is handed: the browser (driver) with index.html just opened;
# where, "server" or "file"; origin, the URL of the page's folder ("http://127.0.0.1:<port>/" or
# "file:///…/"); shots, the screenshot folder, or None from file://, which takes none; folder, the
# page's folder; server, the Server, or None from file://; group, the group asked for, or None.
Visit = collections.namedtuple("Visit", "driver where origin shots folder server group")


def run(check_visit, groups=(), prefix="moltrena-web-", only_page_files=False):
    """A check script's main: see the top of this file. Gives the exit status."""
    folder, _, _, shots_folder, where = sys.argv[1:6]
    group = sys.argv[7] if groups and len(sys.argv) > 7 else None
    if where not in ("server", "file") or (groups and group not in groups):
        print("the origin %r is neither server nor file, or the group %r none of %s"
              % (where, group, ", ".join(groups)))
        return 2
    server = Server(folder) if where == "server" else None
    if server:
        origin = "http://127.0.0.1:%d/" % server.server_address[1]
    else:
        origin = "file://" + os.path.abspath(folder) + "/"
    profile = tempfile.mkdtemp(prefix=prefix)
    driver = browser(profile)
    try:
        open_page(driver, origin + "index.html")
        check_visit(Visit(driver, where, origin, shots_folder if server else None, folder, server,
                          group))
    except Exception:
        traceback.print_exc()
        failures.append("exception")
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
        if server:
            server.shutdown()
    if server and only_page_files:
        files = set(os.listdir(folder))
        asked = {path.split("?")[0].lstrip("/") for path in server.requests}
        check(asked and asked <= files, "the server was asked for %s" % sorted(asked - files))
        print("asked of the server:", " ".join(sorted(asked)))
    print("%d failures" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0
