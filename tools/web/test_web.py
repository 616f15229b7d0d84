#!/usr/bin/env python3
"""Plays the browser build in headless Chromium through the DevTools protocol, as a phone would be
used (390x844 upright and 844x390 on its side, touch, mobile): the page installs as an app and plays
offline, held upright it waits under its turn picture, a second finger or a resting palm takes
nothing, touches never scroll or zoom it, the sound comes back after it was hidden, every shipped
level is won by its autoplay, the language chosen survives a reload, and the console shows no error.

usage: test_web.py [--build build-web] [--levels 1,2,...] [--speed N] [--pages N]
Screenshots are left in BUILD/test/ (see the end of the run)."""
import argparse
import base64
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import DevTools  # noqa: E402
from serve import shipped  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "../.."))
WIDTH, HEIGHT = 1280, 720
# A phone, in CSS pixels, on its side and upright.
FLAT = {"width": 844, "height": 390, "deviceScaleFactor": 2, "mobile": True,
        "screenOrientation": {"type": "landscapePrimary", "angle": 90}}
UPRIGHT = {"width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True,
           "screenOrientation": {"type": "portraitPrimary", "angle": 0}}
PREFS = "/home/web_user/.config/first-numbers/prefs.json"


def scene_path(name):
    return os.path.join(ROOT, "assets/scenes", name + ".json")


def screen_centre(scene_file, path, width=WIDTH, height=HEIGHT):
    """Where an object of a scene's UI canvas shows in a window, from its rect: anchor, pivot, size
    and position, up the path (y up, as the scene files have it), scaled as the canvas scales."""
    with open(scene_file) as f:
        objects = json.load(f)["objects"]
    canvas = next(c for c in objects[[o["name"] for o in objects].index(path.split("/")[0])]["components"]
                  if c["type"] == "Canvas")
    rw, rh = canvas["referenceResolution"]
    if canvas.get("fitReference"):
        scale = min(width / rw, height / rh)
    else:
        m = canvas.get("match", 0.5)
        scale = (width / rw) ** (1 - m) * (height / rh) ** m
    left, bottom, w, h = 0.0, 0.0, width / scale, height / scale
    for name in path.split("/"):
        o = next(o for o in objects if o["name"] == name)
        r = o.get("rect")
        if r is not None and "anchorMin" not in r:
            ax, ay = r.get("anchor", [0.5, 0.5])
            px, py = r.get("pivot", [0.5, 0.5])
            sw, sh = r.get("size", [0, 0])
            x, y = o.get("position", [0, 0])[:2]
            left, bottom = left + ax * w + x - px * sw, bottom + ay * h + y - py * sh
            w, h = sw, sh
        objects = o.get("children", [])
    return (left + w / 2) * scale, height - (bottom + h / 2) * scale


def console_text(event):
    """The text of a console message event; None for any other event."""
    if event.get("method") != "Runtime.consoleAPICalled":
        return None
    return " ".join(str(a.get("value", a.get("description", ""))) for a in event["params"]["args"])


class Page:
    def __init__(self, devtools, session):
        self.dt, self.session = devtools, session

    def call(self, method, params=None, timeout=60):
        return self.dt.call(method, params, self.session, timeout)

    def open(self, url):
        """Navigates; what this page said before is forgotten (the other pages' events stay)."""
        self.dt.events[:] = [e for e in self.dt.events if e.get("sessionId") != self.session]
        self.call("Page.navigate", {"url": url})

    def wait_line(self, pattern, timeout):
        rx = re.compile(pattern)

        def found(e):
            return e.get("sessionId") == self.session and rx.search(console_text(e) or "")
        e = self.dt.wait(found, timeout)
        return rx.search(console_text(e)) if e else None

    def click(self, x, y):
        for kind in ["mousePressed", "mouseReleased"]:
            self.call("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
            time.sleep(0.05)

    def tap(self, x, y, hold=0.1):
        self.touch("touchStart", (x, y))
        time.sleep(hold)
        self.touch("touchEnd")

    def touch(self, kind, *points, ids=None):
        """One touch event with the fingers that touch after it (ids 1, 2, ... unless given); a finger
        missing from a move lifts."""
        ids = ids or range(1, len(points) + 1)
        self.call("Input.dispatchTouchEvent", {"type": kind, "touchPoints": [
            {"x": x, "y": y, "id": i, "radiusX": 4, "radiusY": 4} for i, (x, y) in zip(ids, points)]})

    def target(self):
        return self.dt.call("Target.getTargetInfo", {}, self.session)["targetInfo"]["targetId"]

    def close(self):
        self.dt.call("Target.closeTarget", {"targetId": self.target()})

    def metrics(self, m):
        self.call("Emulation.setDeviceMetricsOverride", m)

    def window(self, state):
        """Minimises the page's window, or shows it again: the page is hidden, as behind another app."""
        target = self.target()
        window = self.dt.call("Browser.getWindowForTarget", {"targetId": target})["windowId"]
        self.dt.call("Browser.setWindowBounds", {"windowId": window, "bounds": {"windowState": state}})

    def wait_for(self, expression, timeout=10):
        """Waits until the page's expression is true; its last value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value or time.monotonic() > deadline:
                return value
            time.sleep(0.1)

    def state(self):
        """The game's state, as --dump writes it."""
        return json.loads(self.evaluate("Module.ccall('fn_state', 'string')") or "{}")

    def object_at(self, path):
        """Where a scene object shows in the page, CSS pixels."""
        o = next(o for o in self.state()["objects"] if o["path"] == path)
        x, y = self.evaluate(f"Module.ccall('fn_page_point', 'string', ['number', 'number'], "
                             f"[{o['position'][0]}, {o['position'][1]}])").split()
        return float(x), float(y)

    def evaluate(self, expression):
        r = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True, "awaitPromise": True})
        return r.get("result", {}).get("value")

    def stored_prefs(self):
        """The preferences file as the game's file system holds it."""
        return (self.evaluate(f"new TextDecoder().decode(FS.readFile('{PREFS}'))") or "").replace(" ", "")

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))


def open_page(dt, metrics=None, touch_points=1):
    """A page in a window of its own (a page in a background tab gets no repaints): a desktop one,
    or a phone's with its metrics. No touch points: a desktop with a mouse only."""
    target = dt.call("Target.createTarget", {"url": "about:blank", "newWindow": True})["targetId"]
    page = Page(dt, dt.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"])
    for domain in ["Runtime.enable", "Log.enable", "Page.enable"]:
        page.call(domain)
    page.metrics(metrics or {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False})
    page.call("Emulation.setTouchEmulationEnabled", {"enabled": touch_points > 0, "maxTouchPoints": max(1, touch_points)})
    return page


def start_browser(profile):
    chromium = os.environ.get("CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        sys.exit("test-web: no chromium on PATH (or in $CHROMIUM); tools/web/setup.sh installs it")
    flags = [chromium, "--headless=new", "--remote-debugging-port=0", f"--user-data-dir={profile}",
             f"--window-size={WIDTH},{HEIGHT}", "--no-first-run", "--no-default-browser-check",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--disable-quic", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             "--disable-background-timer-throttling", "--disable-renderer-backgrounding", "--mute-audio"]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags.append("--no-sandbox")  # Chromium will not start as root without it
    browser = subprocess.Popen(flags + ["about:blank"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    port_file = os.path.join(profile, "DevToolsActivePort")
    for _ in range(300):
        if os.path.exists(port_file):
            lines = open(port_file).read().split()
            if len(lines) >= 2:
                return browser, f"ws://127.0.0.1:{lines[0]}{lines[1]}"
        if browser.poll() is not None:
            sys.exit("test-web: chromium stopped at start")
        time.sleep(0.1)
    browser.kill()
    sys.exit("test-web: chromium opened no DevTools port")


def start_server(build, port=0):
    server = subprocess.Popen([sys.executable, os.path.join(ROOT, "tools/web/serve.py"), build, "--port", str(port)],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    m = re.search(r"http://127\.0\.0\.1:\d+/", line)
    if not m:
        server.kill()
        sys.exit("test-web: the server did not start: " + line)
    return server, m.group(0)


def write_worker(folder, build):
    """Writes the service worker for the files in `folder`, as the build does for `build`'s."""
    subprocess.run(["cmake", f"-DFOLDER={folder}", f"-DTEMPLATE={ROOT}/app/web/sw.js.in",
                    "-DFILES=" + "|".join(shipped(build)[1:]), "-P", f"{ROOT}/app/web/OfflineFiles.cmake"],
                   check=True)


def gzipped_sizes(build):
    import gzip
    sizes = {}
    for name in shipped(build):
        with open(os.path.join(build, name), "rb") as f:
            sizes[name] = len(gzip.compress(f.read(), 9))
    return sizes


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default=os.path.join(ROOT, "build-web"))
    parser.add_argument("--levels", help="comma-separated scenes (default: every shipped level)")
    parser.add_argument("--speed", type=int, default=8, help="autoplay frames a repaint")
    parser.add_argument("--pages", type=int, default=4, help="levels played at once, each in a page")
    a = parser.parse_args()
    build = os.path.abspath(a.build)
    shots = os.path.join(build, "test")
    os.makedirs(shots, exist_ok=True)
    menu = scene_path("menu")
    # The shipped levels; the level test of `make test` checks that these are the games table's.
    levels = a.levels.split(",") if a.levels else sorted(
        (os.path.basename(p)[:-5] for p in glob.glob(os.path.join(ROOT, "assets/scenes/*.json"))
         if re.fullmatch(r"\d+", os.path.basename(p)[:-5])), key=int)

    failures = []

    def check(ok, what):
        print(("ok    " if ok else "FAIL  ") + what, flush=True)
        if not ok:
            failures.append(what)
        return ok

    sizes = gzipped_sizes(build)
    total = sum(sizes.values())
    print("download, gzipped: " + ", ".join(f"{k} {v / 1e3:.0f} kB" for k, v in sizes.items()) +
          f"; total {total / 1e6:.2f} MB")
    check(total <= 2.5e6, f"the download, service worker and icons included, is at most 2.5 MB gzipped "
          f"({total / 1e6:.2f} MB)")
    with open(os.path.join(build, "sw.js")) as f:
        build_name = re.search(r'^const BUILD = "(\w+)";', f.read(), re.M).group(1)

    profile = tempfile.mkdtemp(prefix="fn-web-")
    server, address = start_server(build)
    port = int(address.rstrip("/").rsplit(":", 1)[1])
    browser, ws = start_browser(profile)
    try:
        dt = DevTools(ws)
        errors = []

        def collect_errors():
            for e in dt.events:
                if e.get("counted"):
                    continue
                e["counted"] = True
                m, p = e.get("method"), e.get("params", {})
                if m == "Runtime.exceptionThrown":
                    errors.append(p["exceptionDetails"].get("exception", {}).get("description") or
                                  p["exceptionDetails"].get("text"))
                elif m == "Runtime.consoleAPICalled" and p.get("type") in ("error", "assert"):
                    errors.append(console_text(e))
                elif m == "Log.entryAdded" and p["entry"].get("level") == "error":
                    errors.append(p["entry"].get("text"))
                elif (console_text(e) or "").startswith("scene: "):
                    errors.append(console_text(e))

        game_time = "JSON.parse(Module.ccall('fn_state', 'string')).time"

        def scene(page, name, timeout=10):
            """Whether the game shows the scene within the time."""
            return bool(page.wait_for(f"typeof Module === 'object' && Module.calledRun && "
                                      f"JSON.parse(Module.ccall('fn_state', 'string')).scene === '{name}'", timeout))

        # A first visit on a phone on its side: the menu, its language panel, the app's manifest.
        phone = open_page(dt, FLAT, touch_points=5)
        phone.open(address)
        m = phone.wait_line(r"web: first frame (\d+) ms", 60)
        inside = phone.wait_line(r"window: first frame after (\d+) ms", 1)
        if not check(m is not None, "the first frame comes on a first visit" + (
                f" ({m.group(1)} ms after the page opened, {inside.group(1) if inside else '?'} ms of them "
                "in the game's start)" if m else "")):
            raise SystemExit(1)
        check(scene(phone, "menu"), "the menu is the first scene")
        manifest = phone.call("Page.getAppManifest")
        data = json.loads(manifest.get("data") or "{}")
        icons = {(i["sizes"], i.get("purpose", "any")) for i in data.get("icons", [])}
        check(not manifest.get("errors") and data.get("display") in ("fullscreen", "standalone") and
              data.get("orientation") == "landscape" and data.get("name") and data.get("short_name") and
              {("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")} <= icons and
              data.get("theme_color") and data.get("background_color"),
              f"the app manifest parses without error and has what an app needs ({manifest.get('errors')})")
        kept = phone.wait_line(r"web: kept for offline play: (.*)", 60)
        check(kept is not None and kept.group(1) == "first-numbers-" + build_name,
              f"the first visit keeps this build for offline play ({kept.group(1) if kept else 'nothing'})")
        installable = phone.call("Page.getInstallabilityErrors")["installabilityErrors"]
        check(not installable, f"the page can be installed as an app ({installable})")
        phone.wait_for("document.querySelector('canvas').width > 0")
        phone.screenshot(os.path.join(shots, "phone-menu.png"))

        # The sound waits for the first touch: English on the language panel.
        sound = "Module.SDL2.audioContext.state"
        before = phone.evaluate(sound)
        phone.tap(*screen_centre(menu, "Canvas/Panel/English", FLAT["width"], FLAT["height"]))
        check(phone.wait_for(f"{sound} === 'running'") and before == "suspended",
              f"the sound waits for the first touch, then starts ({before}, then {phone.evaluate(sound)})")
        check(phone.wait_for(f"new TextDecoder().decode(FS.readFile('{PREFS}')).includes('\"en\"')"),
              "a touch on English stores the language")

        # Touches never scroll, zoom, select or open a menu. A pinch, a double tap and a long press
        # land on the sky of the menu, where no button is.
        style = phone.evaluate("JSON.stringify([document.body, canvas].map((e) => { const s = getComputedStyle(e);"
                               " return [s.touchAction, s.userSelect]; }))")
        check(json.loads(style) == [["none", "none"]] * 2,
              f"the page and its canvas take no touch gestures and no selection ({style})")
        phone.evaluate("window.fnMenus = 0; document.addEventListener('contextmenu', "
                       "(e) => { if (!e.defaultPrevented) fnMenus++; })")
        sky = (FLAT["width"] / 2, 20)
        phone.call("Input.synthesizePinchGesture", {"x": sky[0], "y": 200, "scaleFactor": 2.5,
                                                    "gestureSourceType": "touch"})
        phone.call("Input.synthesizeTapGesture", {"x": sky[0], "y": sky[1], "tapCount": 2,
                                                  "gestureSourceType": "touch"})
        phone.tap(*sky, hold=1.2)
        phone.touch("touchStart", sky)
        phone.touch("touchMove", (sky[0], sky[1] + 150))
        phone.touch("touchEnd")
        after = phone.evaluate("JSON.stringify([visualViewport.scale, scrollX, scrollY, "
                               "getSelection().toString(), fnMenus])")
        check(json.loads(after) == [1, 0, 0, "", 0],
              f"a pinch, a double tap, a long press and a swipe neither zoom, scroll, select nor open a menu ({after})")

        # Another app in front, then the game again: silent while hidden, the sound runs again after.
        phone.window("minimized")
        hidden = phone.wait_for(f"document.hidden && {sound} === 'suspended'")
        phone.window("normal")
        check(hidden and phone.wait_for(f"!document.hidden && {sound} === 'running'"),
              f"hidden the page is silent, shown again its sound runs ({phone.evaluate(sound)})")

        # Level 1, taps: a second finger takes nothing while the first holds, a palm resting on the
        # edge does not press the back arrow, and a plain tap on it does.
        phone.tap(*screen_centre(menu, "Canvas/1", FLAT["width"], FLAT["height"]))
        if check(scene(phone, "1"), "a touch on the first level button opens level 1"):
            level1 = scene_path("1")
            back = screen_centre(level1, "Canvas/Geri", FLAT["width"], FLAT["height"])
            phone.wait_for(f"{game_time} > 1", 5)
            phone.screenshot(os.path.join(shots, "phone-level1.png"))
            middle = (FLAT["width"] / 2, FLAT["height"] / 2)
            phone.touch("touchStart", middle)
            time.sleep(0.2)
            phone.touch("touchStart", middle, back)
            time.sleep(0.2)
            phone.touch("touchMove", middle)  # the second finger lifts
            time.sleep(0.2)
            phone.touch("touchEnd")
            palm = (12, back[1])  # on the arrow, at the page's very edge
            phone.touch("touchStart", palm)
            time.sleep(1.3)
            phone.touch("touchEnd")
            phone.touch("touchStart", palm)
            time.sleep(0.2)
            phone.touch("touchStart", palm, middle)
            time.sleep(0.2)
            phone.touch("touchMove", middle, ids=[2])  # the palm lifts
            phone.touch("touchEnd")
            check(not scene(phone, "menu", 1),
                  "a second finger on the back arrow, or a palm resting on it at the edge, does not go back")
            phone.tap(*palm)
            check(scene(phone, "menu"), "a plain tap on the back arrow, at the same place, goes back")

        # Level 6, a drag: a second finger that touches and moves does not move the piece.
        drag = open_page(dt, FLAT, touch_points=5)
        drag.open(f"{address}?scene=6&seed=1")
        if check(scene(drag, "6", 60), "level 6 opens from the page's address"):
            drag.wait_for(f"{game_time} > 1", 10)  # the pieces lie still on the counter
            piece = "rakamlar/rakam1"
            start = drag.object_at(piece)
            held = (start[0], start[1] - 60)
            drag.touch("touchStart", start)
            for k in range(1, 7):
                time.sleep(0.05)
                drag.touch("touchMove", (start[0], start[1] - 10 * k))
            time.sleep(0.3)
            before = drag.object_at(piece)
            drag.touch("touchStart", held, (700, 100))
            for k in range(1, 6):
                time.sleep(0.05)
                drag.touch("touchMove", held, (700 - 60 * k, 100 + 30 * k))
            time.sleep(0.3)
            during = drag.object_at(piece)
            drag.screenshot(os.path.join(shots, "phone-level6-two-fingers.png"))
            drag.touch("touchMove", held)  # the second finger lifts
            for k in range(1, 6):
                time.sleep(0.05)
                drag.touch("touchMove", (held[0] + 12 * k, held[1]))
            time.sleep(0.3)
            after = drag.object_at(piece)
            drag.touch("touchEnd")
            near = lambda p, q: abs(p[0] - q[0]) < 3 and abs(p[1] - q[1]) < 3  # noqa: E731
            check(near(before, held) and near(during, before) and near(after, (held[0] + 60, held[1])),
                  "a dragged piece follows its finger, not a second one "
                  f"(at {before[0]:.0f},{before[1]:.0f}; with a second finger {during[0]:.0f},{during[1]:.0f}; "
                  f"after {after[0]:.0f},{after[1]:.0f})")
        collect_errors()
        drag.close()

        # Held upright the game waits, dimmed under the turn picture; turned, it goes on from there.
        phone.open(f"{address}?scene=1&seed=1")
        if check(scene(phone, "1", 60), "level 1 opens from the page's address"):
            phone.wait_for(f"{game_time} > 1", 10)
            phone.metrics(UPRIGHT)
            shown = phone.wait_line(r"^web: the game waits to be turned$", 5) and \
                phone.evaluate("!document.getElementById('turn').hidden")
            t0 = phone.evaluate(game_time)
            phone.tap(UPRIGHT["width"] / 2, UPRIGHT["height"] / 2)  # turning is what it waits for
            phone.wait_for("document.getAnimations().length > 0", 2)
            time.sleep(1)
            t1 = phone.evaluate(game_time)
            phone.screenshot(os.path.join(shots, "phone-upright.png"))
            check(shown and t0 == t1, f"a phone held upright shows the turn picture, and the game's clock waits "
                  f"({t0:.2f} s, then {t1:.2f} s)")
            phone.metrics(FLAT)
            check(phone.wait_for("document.getElementById('turn').hidden", 5) and
                  phone.wait_for(f"{game_time} > {t1 + 0.5}", 5) and
                  phone.evaluate(game_time) < t1 + 3 and scene(phone, "1", 0),
                  f"turned back, the level goes on where it was ({phone.evaluate(game_time):.2f} s)")
            phone.screenshot(os.path.join(shots, "phone-turned.png"))

        # A desktop window made tall cannot be turned: the picture goes at a click, and the game
        # plays in its band.
        desk = open_page(dt, {"width": HEIGHT, "height": WIDTH, "deviceScaleFactor": 1, "mobile": False,
                              "screenOrientation": {"type": "landscapePrimary", "angle": 0}}, touch_points=0)
        desk.open(f"{address}?scene=1&seed=1")
        if check(scene(desk, "1", 60), "level 1 opens in a tall desktop window"):
            check(desk.wait_for("!document.getElementById('turn').hidden", 5), "the turn picture shows there too")
            desk.click(HEIGHT / 2, WIDTH / 2)
            t0 = desk.evaluate(game_time)
            size = desk.evaluate("canvas.width + 'x' + canvas.height")
            check(desk.wait_for("document.getElementById('turn').hidden", 5) and
                  desk.wait_for(f"{game_time} > {t0 + 0.5}", 5) and size == f"{HEIGHT}x{HEIGHT * 3 // 4}",
                  f"a click puts it away and the game plays in its band (canvas {size})")
            desk.screenshot(os.path.join(shots, "desktop-tall.png"))
        collect_errors()
        desk.close()

        # A reload starts from the browser's storage: English is still chosen, no panel asks again.
        phone.open(address)
        m = phone.wait_line(r"web: first frame (\d+) ms", 60)
        if check(m is not None, "the page starts again after a reload" + (f" (first frame after {m.group(1)} ms)" if m else "")):
            check('"dil":"en"' in phone.stored_prefs(), "the language chosen survives a reload")
            phone.wait_for("document.querySelector('canvas').width > 0")
            # A page cannot close itself: where the menu's quit button would be, a touch does nothing.
            phone.tap(*screen_centre(menu, "Canvas/Cikis", FLAT["width"], FLAT["height"]))
            check(not phone.wait_for("window.fnExitCode !== undefined", 1), "the menu offers no quitting in the page")
        collect_errors()

        # Offline: the server stopped, the page starts from what the service worker keeps and plays
        # level 1 to its end, with the language still chosen.
        server.kill()
        server.wait()
        phone.open(f"{address}?scene=1&autoplay=win&seed=1&speed={a.speed}")
        m = phone.wait_line(r"web: first frame (\d+) ms", 60)
        if check(m is not None, "offline, the page starts" + (f" (first frame after {m.group(1)} ms)" if m else "")):
            check('"dil":"en"' in phone.stored_prefs(), "offline, the language chosen is still there")
            end = phone.wait_line(r"autoplay: level 1 (done in \d+ frames|failed: .*)", 300)
            if check(end is not None and end.group(1).startswith("done"),
                     f"offline, level 1 plays to its end ({end.group(1) if end else 'no end'})"):
                levels = [n for n in levels if n != "1"]  # won by its autoplay already
        collect_errors()

        # A newer build on the host: the next visit fetches it whole and it replaces the kept one.
        newer = os.path.join(profile, "newer")
        os.makedirs(newer)
        for name in shipped(build):
            shutil.copy(os.path.join(build, name), newer)
        with open(os.path.join(newer, "page.css"), "a") as f:
            f.write("/* a newer build */\n")
        write_worker(newer, build)
        with open(os.path.join(newer, "sw.js")) as f:
            newer_name = re.search(r'^const BUILD = "(\w+)";', f.read(), re.M).group(1)
        server, _ = start_server(newer, port)
        phone.open(address)
        kept = phone.wait_line(r"web: kept for offline play: first-numbers-" + newer_name + "$", 60)
        check(kept is not None, f"a newer build on the host replaces the kept one whole ({newer_name} for {build_name})")
        phone.open(address)
        check(phone.wait_line(r"web: first frame", 60) is not None and
              phone.wait_for("fetch('page.css').then((r) => r.text()).then((t) => t.includes('a newer build'))", 10),
              "the next start is the newer build's")
        collect_errors()

        # A host half-way through publishing: its worker names a build whose files have not all come.
        server.kill()
        server.wait()
        half = os.path.join(profile, "half")
        shutil.copytree(newer, half)
        with open(os.path.join(half, "page.css"), "a") as f:
            f.write("/* the next build */\n")
        write_worker(half, build)
        with open(os.path.join(half, "page.css"), "a") as f:
            f.write("/* not yet the next build */\n")
        server, _ = start_server(half, port)
        phone.open(address)
        refused = phone.wait_line(r"web: the host's build could not be kept whole; the kept one stays", 60)
        kept = phone.evaluate("caches.keys().then((k) => k.join(' '))")
        check(refused is not None and kept == "first-numbers-" + newer_name,
              f"a half-published build is not kept, and the whole one stays ({kept})")
        server.kill()
        server.wait()
        server, _ = start_server(newer, port)

        # A browser without WebAssembly, or without WebGL, is told so in words.
        page = open_page(dt)
        for missing, script in [("WebAssembly", "delete window.WebAssembly;"),
                                ("WebGL", "HTMLCanvasElement.prototype.getContext = () => null;")]:
            added = page.call("Page.addScriptToEvaluateOnNewDocument", {"source": script})["identifier"]
            page.open(address)
            said = page.wait_for("!document.getElementById('problem').hidden && "
                                 "document.getElementById('problem').textContent", 10) or ""
            check(missing in said, f"a browser without {missing} is told so: {said[:70]!r}")
            page.call("Page.removeScriptToEvaluateOnNewDocument", {"identifier": added})

        # The levels, a few pages at a time: each page plays one level to its end, then the next.
        pages = [page] + [open_page(dt) for _ in range(max(0, min(a.pages, len(levels)) - 1))]
        pending, playing = list(levels), {}
        rx = re.compile(r"autoplay: level (\S+) (done in \d+ frames|failed: .*)")

        def autoplay_end(e):
            return e.get("sessionId") in playing and rx.search(console_text(e) or "")
        while pending or playing:
            for p in pages:
                if p.session not in playing and pending:
                    level = pending.pop(0)
                    playing[p.session] = (p, level, time.monotonic())
                    p.open(f"{address}?scene={level}&autoplay=win&seed=1&speed={a.speed}")
            e = dt.wait(autoplay_end, 600)
            if not e:
                for p, level, started in playing.values():
                    check(False, f"level {level} is won by its autoplay in the page: no end within 600 s")
                break
            p, level, started = playing.pop(e["sessionId"])
            m = rx.search(console_text(e))
            check(m.group(1) == level and m.group(2).startswith("done"),
                  f"level {level} is won by its autoplay in the page: {m.group(2)} "
                  f"({time.monotonic() - started:.0f} s)")
            collect_errors()
            dt.events[:] = [x for x in dt.events if x.get("sessionId") != p.session]

        collect_errors()
        check(not errors, "the console shows no error" + "".join("\n      " + str(e) for e in errors[:20]))
    finally:
        browser.kill()
        server.kill()
        browser.wait()
        shutil.rmtree(profile, ignore_errors=True)
    print(f"screenshots in {shots}: phone-menu.png, phone-level1.png, phone-upright.png, phone-turned.png, "
          "phone-level6-two-fingers.png, desktop-tall.png")
    if failures:
        print(f"test-web: {len(failures)} check(s) failed")
        sys.exit(1)
    print("test-web: every check passed")


if __name__ == "__main__":
    main()
