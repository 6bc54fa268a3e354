# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
"""A small driver of Debian's chromium over the DevTools protocol.

Starts a headless chromium with a private profile, opens one page and
drives it as a student would: real key events (Input.dispatchKeyEvent) and
real mouse clicks (Input.dispatchMouseEvent), both trusted by the page.
Also serves a folder on 127.0.0.1 and records every request the browser
makes, so tests can see that the page asks for nothing else.
"""

import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

import websocket  # Debian's python3-websocket

# key name -> (code, Windows virtual key code, text typed)
_NAMED_KEYS = {
    "Enter": ("Enter", 13, "\r"),
    "Tab": ("Tab", 9, ""),
    "Backspace": ("Backspace", 8, ""),
    "Delete": ("Delete", 46, ""),
    "Escape": ("Escape", 27, ""),
    "Home": ("Home", 36, ""),
    "End": ("End", 35, ""),
    "ArrowDown": ("ArrowDown", 40, ""),
    "ArrowUp": ("ArrowUp", 38, ""),
    "ArrowLeft": ("ArrowLeft", 37, ""),
    "ArrowRight": ("ArrowRight", 39, ""),
    "Insert": ("Insert", 45, ""),
    "F10": ("F10", 121, ""),
    " ": ("Space", 32, " "),
}
_PUNCTUATION = {".": ("Period", 190), "/": ("Slash", 191), ",": ("Comma", 188), "-": ("Minus", 189),
                "+": ("Equal", 187), "$": ("Digit4", 52), "%": ("Digit5", 53)}
SHIFT, CTRL = 8, 2


def _key_fields(key):
    if key in _NAMED_KEYS:
        code, vk, text = _NAMED_KEYS[key]
        return code, vk, text
    if len(key) == 1 and key.isalpha():
        return "Key" + key.upper(), ord(key.upper()), key
    if len(key) == 1 and key.isdigit():
        return "Digit" + key, ord(key), key
    if key in _PUNCTUATION:
        code, vk = _PUNCTUATION[key]
        return code, vk, key
    raise ValueError("no key for %r" % key)


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        self.server.requests.append(self.path)
        path = self.path.split("?")[0]
        time.sleep(self.server.delays.get(path, 0))
        if path in self.server.missing:
            self.send_error(404)
            return
        super().do_GET()


class Site:
    """A folder served on 127.0.0.1 at a free port; `delays` holds files
    (by path) that it sends only after so many seconds, `missing` files it
    answers with 404."""

    def __init__(self, folder, delays=None, missing=()):
        handler = functools.partial(_QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.server.requests = []
        self.server.delays = dict(delays or {})
        self.server.missing = set(missing)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        self._thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self._thread.start()

    @property
    def requests(self):
        return list(self.server.requests)

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def fixed_clock_function(year, month, day):
    """A function that makes the page's Date see this day as today, at 10:00
    local time, the clock running on from there."""
    return ("() => { const Real = Date; const fixed = new Real(%d, %d, %d, 10, 0, 0).getTime();"
            " const start = Real.now();"
            " const now = () => fixed + (Real.now() - start);"
            " function Fixed(...a) { if (!new.target) return new Real(now()).toString();"
            " return a.length ? new Real(...a) : new Real(now()); }"
            " Fixed.prototype = Real.prototype; Fixed.now = now; Fixed.UTC = Real.UTC;"
            " Fixed.parse = Real.parse; globalThis.Date = Fixed; }" % (year, month - 1, day))


class PageDriver:
    """What both browsers' drivers do alike, on their own evaluate, key and
    click_at."""

    def wait_for(self, expression, timeout=10):
        """Polls until the expression is true. Just after a navigation the
        old or a blank document may still answer, where the page's names
        are not defined yet: an error counts as not yet."""
        deadline = time.monotonic() + timeout
        last_error = None
        while time.monotonic() < deadline:
            try:
                if self.evaluate(expression):
                    return
            except RuntimeError as error:
                last_error = error
            time.sleep(0.02)
        raise AssertionError("timed out waiting for %s%s" % (expression, f" ({last_error})" if last_error else ""))

    def type(self, text):
        for ch in text:
            self.key(ch)

    def center_of(self, element_id):
        box = self.evaluate(
            "(() => { const e = document.getElementById(%s);"
            " e.scrollIntoView({block: 'nearest', inline: 'nearest'});"
            " const r = e.getBoundingClientRect();"
            " return [r.left + r.width / 2, r.top + r.height / 2, r.width, r.height]; })()"
            % json.dumps(element_id))
        if box[2] <= 0 or box[3] <= 0:
            raise AssertionError(element_id + " is not on screen")
        return box[0], box[1]

    def click(self, element_id):
        self.click_at(*self.center_of(element_id))


class Chromium(PageDriver):
    """One headless chromium with one page, driven over its DevTools socket."""

    name = "chromium"

    def __init__(self, width=1024, height=768):
        binary = shutil.which("chromium") or shutil.which("chromium-browser")
        if not binary:
            raise RuntimeError("chromium is not installed (scripts/setup installs it)")
        self.profile = tempfile.mkdtemp(prefix="cambrel-chromium-")
        args = [binary, "--headless=new", "--disable-gpu", "--remote-debugging-port=0",
                "--user-data-dir=" + self.profile, "--no-first-run", "--no-default-browser-check",
                "--disable-extensions", "--disable-background-networking", "--disable-sync",
                "--disable-component-update", "--disable-default-apps", "--mute-audio",
                "--disable-dev-shm-usage",
                "--window-size=%d,%d" % (width, height), "about:blank"]
        # Chromium's sandbox refuses to run as root; only then is it turned off.
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        address = self._devtools_address()
        threading.Thread(target=self._drain, daemon=True).start()
        self.socket = websocket.create_connection(address, timeout=30, suppress_origin=True)
        self._next_id = 0
        self.events = []
        target = self._send("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self._send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        for domain in ("Page", "Runtime", "Network", "Log"):
            self.call(domain + ".enable")
        self.set_viewport(width, height)

    def _devtools_address(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            line = self.process.stderr.readline()
            if not line:
                break
            found = re.search(r"DevTools listening on (ws://\S+)", line)
            if found:
                return found.group(1)
        raise RuntimeError("chromium did not start its DevTools server")

    def _drain(self):
        for _ in self.process.stderr:
            pass

    def _send(self, method, params=None, session=None):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get("id") == self._next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            if "method" in reply:
                self.events.append(reply)

    def call(self, method, params=None):
        return self._send(method, params, self.session)

    def close(self):
        try:
            self._send("Browser.close")
        except Exception:  # already gone
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    # --- The page ---------------------------------------------------------

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate",
                           {"expression": expression, "returnByValue": True, "awaitPromise": True})
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def set_viewport(self, width, height, scale=1):
        """The page's viewport in CSS pixels, drawn at `scale` device pixels
        each: 2 is what a browser zoom of 200 % does."""
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": False})

    def requested_urls(self):
        return [e["params"]["request"]["url"] for e in self.events if e.get("method") == "Network.requestWillBeSent"]

    def fix_clock(self, year, month, day):
        """Pages loaded from now on see this date as today (at 10:00 local
        time); returns what unfix_clock needs."""
        script = "(%s)()" % fixed_clock_function(year, month, day)
        return self.call("Page.addScriptToEvaluateOnNewDocument", {"source": script})["identifier"]

    def unfix_clock(self, identifier):
        self.call("Page.removeScriptToEvaluateOnNewDocument", {"identifier": identifier})

    def navigate(self, url):
        self.events.clear()
        self.call("Page.navigate", {"url": url})

    def complaints(self):
        """Errors and warnings the page has caused since it was loaded:
        exceptions, console errors, and the browser's own log entries
        (a Content-Security-Policy violation among them)."""
        found = []
        for e in self.events:
            method, params = e.get("method"), e.get("params", {})
            if method == "Runtime.exceptionThrown":
                found.append(params["exceptionDetails"].get("text", "exception"))
            elif method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "warning", "assert"):
                found.append(" ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", [])))
            elif method == "Log.entryAdded" and params["entry"]["level"] in ("error", "warning"):
                found.append(params["entry"].get("text", ""))
        return found

    def key(self, key, modifiers=0):
        code, vk, text = _key_fields(key)
        if modifiers & CTRL:
            text = ""
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk, "modifiers": modifiers}
        if text:
            down["text"] = text
            down["unmodifiedText"] = text
        self.call("Input.dispatchKeyEvent", down)
        self.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code,
                                             "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk,
                                             "modifiers": modifiers})

    def click_at(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent",
                      {"type": kind, "x": x, "y": y, "button": "left", "buttons": 1, "clickCount": 1})

    def move_to(self, x, y):
        self.call("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y, "button": "none"})

    def accessible(self, element_id):
        """What a screen reader is told of the element: role, name, description."""
        root = self.call("DOM.getDocument", {})["root"]["nodeId"]
        node = self.call("DOM.querySelector", {"nodeId": root, "selector": "#" + element_id})["nodeId"]
        ax = self.call("Accessibility.getPartialAXTree", {"nodeId": node, "fetchRelatives": False})["nodes"][0]
        return tuple(ax.get(key, {}).get("value") for key in ("role", "name", "description"))

    def accessible_named(self, role, name):
        """The ids of the elements the accessibility tree gives this role
        and name."""
        root = self.call("DOM.getDocument", {})["root"]["nodeId"]
        nodes = self.call("Accessibility.queryAXTree", {"nodeId": root, "accessibleName": name, "role": role})["nodes"]
        ids = []
        for node in nodes:
            if "backendDOMNodeId" not in node:
                continue
            described = self.call("DOM.describeNode", {"backendNodeId": node["backendDOMNodeId"]})["node"]
            attributes = described.get("attributes", [])
            ids.append(dict(zip(attributes[::2], attributes[1::2])).get("id"))
        return ids

    def drop(self, element_id, text):
        """Drags a text from outside the page onto the element and drops it."""
        x, y = self.center_of(element_id)
        data = {"items": [{"mimeType": "text/plain", "data": text}], "dragOperationsMask": 1}
        for kind in ("dragEnter", "dragOver", "drop"):
            self.call("Input.dispatchDragEvent", {"type": kind, "x": x, "y": y, "data": data})

    def set_clipboard(self, origin, text):
        self._send("Browser.grantPermissions",
                   {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"], "origin": origin})
        outcome = self.evaluate("navigator.clipboard.writeText(%s).then(() => 'ok', e => String(e))"
                                % json.dumps(text))
        if outcome != "ok":
            raise RuntimeError("cannot set the clipboard: %s" % outcome)

    def screenshot(self, path, clip=None):
        import base64
        params = {"format": "png"}
        if clip:
            params["clip"] = dict(clip, scale=clip.get("scale", 1))
        data = self.call("Page.captureScreenshot", params)["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
