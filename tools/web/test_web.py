#!/usr/bin/env python3
"""Plays the browser build in headless Chromium through the DevTools protocol: the first frame comes,
a touch on the menu's first level button opens level 1, every shipped level is won by its autoplay in
the page, the language chosen survives a reload, and the console shows no error.

usage: test_web.py [--build build-web] [--levels 1,2,...] [--speed N]
Screenshots of the menu, of level 1 and of level 1 upright are left in BUILD/test/."""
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

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "../.."))
WIDTH, HEIGHT = 1280, 720
PREFS = "/home/web_user/.config/first-numbers/prefs.json"


def screen_centre(scene_file, path):
    """Where an object of a scene's UI canvas shows in a window of the canvas's reference size, from
    its rect: anchor, pivot, size and position, up the path (y up, as the scene files have it)."""
    with open(scene_file) as f:
        objects = json.load(f)["objects"]
    left, bottom, w, h = 0.0, 0.0, float(WIDTH), float(HEIGHT)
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
    return left + w / 2, HEIGHT - (bottom + h / 2)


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

    def tap(self, x, y):
        point = [{"x": x, "y": y, "id": 1}]
        self.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        time.sleep(0.1)
        self.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def evaluate(self, expression):
        r = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        return r.get("result", {}).get("value")

    def stored_prefs(self):
        """The preferences file as the game's file system holds it."""
        return (self.evaluate(f"new TextDecoder().decode(FS.readFile('{PREFS}'))") or "").replace(" ", "")

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))


def open_page(dt):
    # A window each: a page in a background tab gets no repaints.
    target = dt.call("Target.createTarget", {"url": "about:blank", "newWindow": True})["targetId"]
    page = Page(dt, dt.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"])
    for domain in ["Runtime.enable", "Log.enable", "Page.enable"]:
        page.call(domain)
    page.call("Emulation.setDeviceMetricsOverride",
              {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False})
    page.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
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


def start_server(build):
    server = subprocess.Popen([sys.executable, os.path.join(ROOT, "tools/web/serve.py"), build, "--port", "0"],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    m = re.search(r"http://127\.0\.0\.1:\d+/", line)
    if not m:
        server.kill()
        sys.exit("test-web: the server did not start: " + line)
    return server, m.group(0)


def gzipped_sizes(build):
    import gzip
    sizes = {}
    for name in ["index.html", "page.js", "page.css", "first-numbers.js", "first-numbers.wasm", "first-numbers.data"]:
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
    menu = os.path.join(ROOT, "assets/scenes/menu.json")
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
    print("download, gzipped: " + ", ".join(f"{k} {v / 1e6:.2f} MB" for k, v in sizes.items()) +
          f"; total {total / 1e6:.2f} MB")
    check(total <= 2.5e6, f"the download is at most 2.5 MB gzipped ({total / 1e6:.2f} MB)")

    profile = tempfile.mkdtemp(prefix="fn-web-")
    server, address = start_server(build)
    browser, ws = start_browser(profile)
    try:
        dt = DevTools(ws)
        page = open_page(dt)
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

        # A first visit: the menu, its language panel, a touch that picks English, one on level 1.
        page.open(address)
        m = page.wait_line(r"web: first frame (\d+) ms", 60)
        inside = page.wait_line(r"window: first frame after (\d+) ms", 1)
        if check(m is not None, "the first frame comes" + (f" ({m.group(1)} ms after the page opened, "
                 f"{inside.group(1) if inside else '?'} ms of them in the game's start)" if m else "")):
            check(page.wait_line(r"^web: scene menu$", 10) is not None, "the menu is the first scene")
            time.sleep(1)
            page.screenshot(os.path.join(shots, "menu.png"))
            sound_before = page.evaluate("Module.SDL2.audioContext.state")
            page.click(*screen_centre(menu, "Canvas/Panel/English"))
            time.sleep(0.5)
            check('"dil":"en"' in page.stored_prefs(), "a mouse click on English stores the language")
            sound_after = page.evaluate("Module.SDL2.audioContext.state")
            check(sound_before == "suspended" and sound_after == "running",
                  f"the sound waits for the first click, then starts ({sound_before}, then {sound_after})")
            page.tap(*screen_centre(menu, "Canvas/1"))
            check(page.wait_line(r"^web: scene 1$", 10) is not None, "a touch on the first level button opens level 1")
            time.sleep(2)
            page.screenshot(os.path.join(shots, "level1.png"))
            # A tablet turned upright: the canvas takes the page's width, and 4:3 of it in height.
            page.call("Emulation.setDeviceMetricsOverride",
                      {"width": HEIGHT, "height": WIDTH, "deviceScaleFactor": 1, "mobile": False})
            time.sleep(1)
            size = page.evaluate("canvas.width + 'x' + canvas.height")
            page.screenshot(os.path.join(shots, "level1-upright.png"))
            check(size == f"{HEIGHT}x{HEIGHT * 3 // 4}", f"the game follows the page to {HEIGHT}x{WIDTH} (canvas {size})")
            page.call("Emulation.setDeviceMetricsOverride",
                      {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False})
            collect_errors()

        # A reload starts from the browser's storage: English is still chosen, no panel asks again.
        page.open(address)
        m = page.wait_line(r"web: first frame (\d+) ms", 60)
        if check(m is not None, "the page starts again after a reload" + (f" (first frame after {m.group(1)} ms)" if m else "")):
            check('"dil":"en"' in page.stored_prefs(), "the language chosen survives a reload")
            time.sleep(1)
            page.screenshot(os.path.join(shots, "menu-again.png"))
            # A page cannot close itself: where the menu's quit button would be, a touch does nothing.
            page.tap(*screen_centre(menu, "Canvas/Cikis"))
            time.sleep(1)
            check(page.evaluate("window.fnExitCode === undefined"), "the menu offers no quitting in the page")
        collect_errors()

        # A browser without WebAssembly, or without WebGL, is told so in words.
        for missing, script in [("WebAssembly", "delete window.WebAssembly;"),
                                ("WebGL", "HTMLCanvasElement.prototype.getContext = () => null;")]:
            added = page.call("Page.addScriptToEvaluateOnNewDocument", {"source": script})["identifier"]
            page.open(address)
            time.sleep(1)
            said = page.evaluate("document.getElementById('problem').hidden ? '' : "
                                 "document.getElementById('problem').textContent") or ""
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

        check(not errors, "the console shows no error" + "".join("\n      " + str(e) for e in errors[:20]))
    finally:
        browser.kill()
        server.kill()
        browser.wait()
        shutil.rmtree(profile, ignore_errors=True)
    print(f"screenshots in {shots}: menu.png, level1.png, level1-upright.png, menu-again.png")
    if failures:
        print(f"test-web: {len(failures)} check(s) failed")
        sys.exit(1)
    print("test-web: every check passed")


if __name__ == "__main__":
    main()
