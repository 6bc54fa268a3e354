# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
"""A small driver of Debian's firefox-esr over WebDriver BiDi.

Firefox speaks BiDi itself on its remote-debugging port: no geckodriver,
nothing downloaded. The driver offers what the page's tests use of the
chromium driver (cdp.py) under the same names: real keys and pointer clicks
(input.performActions), evaluation, a fixed clock, the viewport, the
requests and complaints of the page, screenshots.
"""

import base64
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

import websocket  # Debian's python3-websocket

from cdp import CTRL, SHIFT, PageDriver, fixed_clock_function

# Key names of the tests -> WebDriver's key values.
_KEYS = {
    "Enter": "\ue007", "Tab": "\ue004", "Backspace": "\ue003", "Delete": "\ue017", "Escape": "\ue00c",
    "Home": "\ue011", "End": "\ue010", "ArrowDown": "\ue015", "ArrowUp": "\ue013", "ArrowLeft": "\ue012",
    "ArrowRight": "\ue014", "Insert": "\ue016", "F10": "\ue03a",
}
_SHIFT_KEY, _CTRL_KEY = "\ue008", "\ue009"

# A fresh profile that asks the network for nothing: no first run, no
# updates, no telemetry, no safe-browsing lists, no experiments.
_PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.enabled": False,
    "app.update.enabled": False,
    "app.update.auto": False,
    "app.normandy.enabled": False,
    "app.shield.optoutstudies.enabled": False,
    "messaging-system.rsexperimentloader.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "extensions.update.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.newtabpage.enabled": False,
    "media.autoplay.default": 0,
    # Print Screen prints at once, to a file in the profile, with no dialog
    # that a headless browser could not close.
    "print.always_print_silent": True,
    "print.show_print_progress": False,
    "print_printer": "Mozilla Save to PDF",
    "print.printer_Mozilla_Save_to_PDF.print_to_file": True,
}


class Firefox(PageDriver):
    """One headless firefox-esr with one tab, driven over its BiDi socket."""

    name = "firefox"

    def __init__(self, width=1024, height=768):
        binary = shutil.which("firefox-esr") or shutil.which("firefox")
        if not binary:
            raise RuntimeError("firefox-esr is not installed (scripts/setup installs it)")
        self.profile = tempfile.mkdtemp(prefix="cambrel-firefox-")
        preferences = dict(_PREFERENCES)
        preferences["print.printer_Mozilla_Save_to_PDF.print_to_filename"] = os.path.join(self.profile, "print.pdf")
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as f:
            for key, value in preferences.items():
                f.write("user_pref(%s, %s);\n" % (json.dumps(key), json.dumps(value)))
        args = [binary, "--headless", "--no-remote", "--profile", self.profile, "--remote-debugging-port=0",
                "--width=%d" % width, "--height=%d" % height, "about:blank"]
        env = dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1")
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                        env=env)
        address = self._bidi_address()
        threading.Thread(target=self._drain, daemon=True).start()
        self.socket = websocket.create_connection(address + "/session", timeout=30, suppress_origin=True)
        self._next_id = 0
        self.events = []
        self._send("session.new", {"capabilities": {}})
        self._send("session.subscribe", {"events": ["log.entryAdded", "network.beforeRequestSent"]})
        # The first window of a headless firefox never has the focus; a tab
        # opened in the foreground has it.
        self.context = self._send("browsingContext.create", {"type": "tab", "background": False})["context"]
        self.set_viewport(width, height)

    def _bidi_address(self):
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            line = self.process.stderr.readline()
            if not line:
                break
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
            if found:
                return found.group(1)
        raise RuntimeError("firefox did not start its WebDriver BiDi server")

    def _drain(self):
        for _ in self.process.stderr:
            pass

    def _send(self, method, params=None):
        self._next_id += 1
        self.socket.send(json.dumps({"id": self._next_id, "method": method, "params": params or {}}))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get("id") == self._next_id:
                if reply.get("type") == "error" or "error" in reply:
                    raise RuntimeError("%s: %s %s" % (method, reply.get("error"), reply.get("message", "")))
                return reply.get("result", {})
            if reply.get("type") == "event":
                self.events.append(reply)

    def close(self):
        try:
            self._send("browser.close")
        except Exception:  # already gone
            pass
        try:
            self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    # --- The page ---------------------------------------------------------

    def evaluate(self, expression):
        # The value crosses as JSON: plain values, arrays and objects alike.
        wrapped = "Promise.resolve((%s)).then(v => v === undefined ? 'null' : JSON.stringify(v))" % expression
        result = self._send("script.evaluate", {"expression": wrapped, "target": {"context": self.context},
                                                "awaitPromise": True, "resultOwnership": "none"})
        if result.get("type") == "exception":
            details = result.get("exceptionDetails", {})
            raise RuntimeError("%s: %s" % (expression, details.get("text", details)))
        return json.loads(result["result"]["value"])

    def set_viewport(self, width, height, scale=1):
        """The page's viewport in CSS pixels, drawn at `scale` device pixels
        each: 2 is what a browser zoom of 200 % does."""
        self._send("browsingContext.setViewport", {"context": self.context,
                                                   "viewport": {"width": width, "height": height},
                                                   "devicePixelRatio": scale})

    def fix_clock(self, year, month, day):
        """Pages loaded from now on see this date as today (at 10:00 local
        time); returns what unfix_clock needs."""
        script = fixed_clock_function(year, month, day)
        return self._send("script.addPreloadScript", {"functionDeclaration": script})["script"]

    def unfix_clock(self, identifier):
        self._send("script.removePreloadScript", {"script": identifier})

    def navigate(self, url):
        self.events.clear()
        self._send("browsingContext.activate", {"context": self.context})
        self._send("browsingContext.navigate", {"context": self.context, "url": url, "wait": "none"})

    def requested_urls(self):
        return [e["params"]["request"]["url"] for e in self.events if e.get("method") == "network.beforeRequestSent"]

    def complaints(self):
        """Errors and warnings the page has caused since it was loaded:
        exceptions and console errors and warnings."""
        return [e["params"].get("text", "") for e in self.events
                if e.get("method") == "log.entryAdded" and e["params"].get("level") in ("error", "warn")]

    def _keys(self, actions):
        self._send("input.performActions", {"context": self.context,
                                            "actions": [{"type": "key", "id": "keyboard", "actions": actions}]})

    def key(self, key, modifiers=0):
        value = _KEYS.get(key, key)
        held = ([_SHIFT_KEY] if modifiers & SHIFT else []) + ([_CTRL_KEY] if modifiers & CTRL else [])
        actions = [{"type": "keyDown", "value": k} for k in held]
        actions += [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
        actions += [{"type": "keyUp", "value": k} for k in reversed(held)]
        self._keys(actions)

    def click_at(self, x, y):
        pointer = {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                   "actions": [{"type": "pointerMove", "x": int(round(x)), "y": int(round(y))},
                               {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}
        self._send("input.performActions", {"context": self.context, "actions": [pointer]})

    def move_to(self, x, y):
        pointer = {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                   "actions": [{"type": "pointerMove", "x": int(round(x)), "y": int(round(y))}]}
        self._send("input.performActions", {"context": self.context, "actions": [pointer]})

    def accessible_named(self, role, name):
        """The ids of the elements the accessibility tree gives this role
        and name."""
        found = self._send("browsingContext.locateNodes", {
            "context": self.context, "locator": {"type": "accessibility", "value": {"role": role, "name": name}}})
        ids = []
        for node in found.get("nodes", []):
            attributes = node.get("value", {}).get("attributes", {})
            ids.append(attributes.get("id"))
        return ids

    def screenshot(self, path, clip=None):
        params = {"context": self.context}
        if clip:
            params["clip"] = {"type": "box", "x": clip["x"], "y": clip["y"], "width": clip["width"],
                              "height": clip["height"]}
            params["origin"] = "document"
        data = self._send("browsingContext.captureScreenshot", params)["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
