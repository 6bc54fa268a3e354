#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
"""The real program under a real window manager, driven with real X input.

Starts its own Xvfb (on a free display, -displayfd) and openbox, then runs
each scenario against a freshly started program: xdotool moves the mouse,
clicks, turns the wheel and presses keys; the program's state comes from the
program itself (CAMBREL_STATE_FILE, written as JSON on SIGUSR1), never from
pixels. Every wait is bounded; the X server and the window manager are
stopped however the run ends.

    wm_suite.py PROGRAM [SCENARIO...]
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

WAIT = 10.0  # seconds for anything the program or the X server must do
QUIET = 0.4  # seconds in which no further message box may appear

MUST_ENTER_DATE = "You must enter a date!"
INVALID_DATE = "Your entry is Invalid!\nPlease Observe Proper Formatting:"
CANNOT_BE_ZERO = "Cannot Be Zero!"

# The Motif window-manager hints (_MOTIF_WM_HINTS: flags, functions,
# decorations, ...).
FUNC_MINIMIZE, FUNC_MAXIMIZE, FUNC_CLOSE = 0x08, 0x10, 0x20
DECOR_TITLE, DECOR_MINIMIZE, DECOR_MAXIMIZE = 0x08, 0x20, 0x40


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def equal(actual, expected, what):
    if actual != expected:
        raise Failure(f"{what}: {actual!r}, expected {expected!r}")


def until(probe, what, timeout=WAIT):
    """Polls probe() until it returns something true; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.02)


class Desktop:
    """Xvfb and openbox, started on a free display and stopped together."""

    def __init__(self, scratch):
        self.scratch = scratch
        self.processes = []
        self.env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DISPLAY", "XAUTHORITY"):
            self.env.pop(name, None)
        home = os.path.join(scratch, "home")
        os.makedirs(home)
        runtime = os.path.join(scratch, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=runtime,
                        QT_QPA_PLATFORM="xcb")

    def start(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=self.env)
        self.processes.append(xvfb)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + WAIT
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or xvfb.poll() is not None:
                raise Failure("Xvfb did not report its display")
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        self.env["DISPLAY"] = ":" + number.decode().strip()
        wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, env=self.env)
        self.processes.append(wm)
        # openbox announces itself on the root window once it manages it.
        until(lambda: b"window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                check=False).stdout, "openbox")

    def run(self, argv, check=True):
        return subprocess.run(argv, env=self.env, capture_output=True, timeout=WAIT, check=check)

    def xdotool(self, *args):
        self.run(["xdotool", *[str(a) for a in args]])

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=WAIT)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


class Program:
    """One run of Cambrel on the desktop, read through its state report."""

    def __init__(self, desktop, binary, scratch):
        self.desktop = desktop
        self.state_file = os.path.join(scratch, "state.json")
        self.log = open(os.path.join(scratch, "program.log"), "w+")
        env = dict(desktop.env, CAMBREL_STATE_FILE=self.state_file)
        self.process = subprocess.Popen([binary], env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.sequence = 0
        self.messages_seen = 0
        # The window is up once it is active with the focus on optTraders.
        until(lambda: self.is_ready(), "the window to open and take the focus")

    def is_ready(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended with {self.process.returncode}: {self.output()}")
        if not os.path.exists(self.state_file):
            # The program writes its first report once it answers requests.
            return False
        state = self.state()
        return state["windowActive"] and state["focus"] == "optTraders"

    def output(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def state(self):
        """A fresh report, written after this request."""
        wanted = self.sequence + 1

        def fresh():
            if self.process.poll() is not None:
                raise Failure(f"the program ended with {self.process.returncode}: {self.output()}")
            try:
                with open(self.state_file) as f:
                    report = json.load(f)
            except (OSError, ValueError):
                return None
            return report if report["sequence"] >= wanted else None

        self.process.send_signal(signal.SIGUSR1)
        report = until(fresh, "a state report")
        self.sequence = report["sequence"]
        return report

    def control(self, name, state=None):
        return (state or self.state())["controls"][name]

    def centre(self, name, state=None):
        rect = self.control(name, state)["rect"]
        return rect["x"] + rect["width"] // 2, rect["y"] + rect["height"] // 2

    # --- input --------------------------------------------------------------

    def click(self, name):
        x, y = self.centre(name)
        self.desktop.xdotool("mousemove", x, y, "click", 1)

    def wheel(self, name, down=True):
        x, y = self.centre(name)
        self.desktop.xdotool("mousemove", x, y, "click", 5 if down else 4)

    def keys(self, *keys):
        self.desktop.xdotool("key", "--delay", 30, *keys)

    def type(self, text):
        self.desktop.xdotool("type", "--delay", 30, text)

    def empty_box(self, name):
        """Clicks into a box and deletes its text with the keyboard."""
        self.click(name)
        until(lambda: self.state()["focus"] == name, f"the focus in {name}")
        self.keys("End", "shift+Home", "BackSpace")
        until(lambda: self.control(name)["text"] == "", f"{name} to be empty")

    def type_into(self, name, text):
        self.empty_box(name)
        self.type(text)
        until(lambda: self.control(name)["text"] == text, f"{name} to read {text}")

    # --- message boxes -------------------------------------------------------

    def click_ok(self, box):
        """Clicks the box's OK button until the box has closed. On a loaded
        machine a click that reaches a box before it takes input is lost, so
        the click is repeated while that same box is still open."""
        ok = box["ok"]
        still_open = lambda: self.state().get("messageBox", {}).get("winId") == box["winId"]
        for _ in range(3):
            self.desktop.xdotool("mousemove", ok["x"] + ok["width"] // 2, ok["y"] + ok["height"] // 2,
                                 "click", 1)
            try:
                until(lambda: not still_open(), "the message box to close", timeout=WAIT / 3)
                return
            except Failure:
                if not still_open():
                    return
        until(lambda: not still_open(), "the message box to close")

    def answer_messages(self, expected):
        """Closes the message boxes that come, with a mouse click on OK, and
        checks that exactly the expected texts came, in order."""
        seen = []
        for text in expected:
            box = until(lambda: self.state().get("messageBox"), f"the message {text!r}")
            equal(box["text"], text, "message")
            equal(box["title"], "Cambrel", "message title")
            self.check_dialog_frame(box)
            self.click_ok(box)
            seen.append(text)
        self.expect_quiet()
        shown = self.state()["messagesShown"]
        equal(shown[self.messages_seen:], seen, "messages shown")
        self.messages_seen = len(shown)
        # With a window manager the window is active again by itself.
        until(lambda: self.state()["windowActive"], "the window to be active again")

    def expect_quiet(self):
        """No message box appears for a while."""
        deadline = time.monotonic() + QUIET
        while time.monotonic() < deadline:
            box = self.state().get("messageBox")
            check(box is None, f"unexpected message {box and box['text']!r}")
            time.sleep(0.05)

    def check_dialog_frame(self, box):
        """The box asks for a dialog's frame: a title and a close button, no
        minimise or maximise button (the Motif hints every window manager
        reads), and the window manager offers no maximising."""
        hints = self.desktop.run(["xprop", "-id", box["winId"], "_MOTIF_WM_HINTS"]).stdout.decode()
        check("=" in hints, f"the message box sets no Motif hints: {hints}")
        flags, functions, decorations = (int(v, 16) for v in hints.split("=")[1].split(",")[:3])
        check(flags & 1 and flags & 2, f"the hints say nothing of functions and decorations: {hints}")
        check(functions & FUNC_CLOSE and not functions & (FUNC_MINIMIZE | FUNC_MAXIMIZE),
              f"the box's functions: {hints}")
        check(decorations & DECOR_TITLE and not decorations & (DECOR_MINIMIZE | DECOR_MAXIMIZE),
              f"the box's decorations: {hints}")
        actions = self.desktop.run(["xprop", "-id", box["winId"], "_NET_WM_ALLOWED_ACTIONS"]).stdout.decode()
        check("_NET_WM_ACTION_CLOSE" in actions, f"the message box cannot be closed: {actions}")
        check("_NET_WM_ACTION_MAXIMIZE" not in actions, f"the message box can be maximised: {actions}")

    def finish(self):
        """Closes the window through the window manager; the program must
        end cleanly."""
        if self.process.poll() is None:
            self.desktop.xdotool("windowactivate", "--sync", self.state()["window"]["winId"])
            self.keys("alt+F4")
            try:
                self.process.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                raise Failure("the program did not end when its window was closed")
        if self.process.returncode != 0:
            raise Failure(f"the program ended with {self.process.returncode}: {self.output()}")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


# --- scenarios -----------------------------------------------------------------
#
# The date box is left with an empty or an unreadable date in four ways; the
# rule answers each real focus move once, and a wheel over a list that does
# not have the focus is no focus move at all.

def leave_date(p, date, how):
    if date:
        p.type_into("txtTodaysDate", date)
    else:
        p.empty_box("txtTodaysDate")
    before = p.state()
    message = INVALID_DATE if date else MUST_ENTER_DATE
    if how == "Tab":
        p.keys("Tab")
    elif how == "wheel":
        p.wheel("cboPaymentDays")
    else:
        p.click(how)
    p.answer_messages([] if how == "wheel" else [message])
    after = p.state()
    equal(after["focus"], "txtTodaysDate", "focus after the date rule")
    equal(p.control("txtDueDate", after)["text"], p.control("txtDueDate", before)["text"], "due date")
    days = p.control("cboPaymentDays", after)
    equal(days["index"], p.control("cboPaymentDays", before)["index"], "payment days")
    check(not days["open"], "the payment-day list opened")
    problem = p.control("cmdProblem", after)
    check(problem["enabled"] and not p.control("fraProblem", after)["onView"], "Problem was pressed")
    expected_date = date if how == "wheel" or not date else p.control("txtTodaysDate", after)["text"]
    if date and how != "wheel":
        check(p.control("txtTodaysDate", after)["text"] != date, "the unreadable date was not reset")
    equal(p.control("txtTodaysDate", after)["text"], expected_date, "date box")


def date_scenario(date, how):
    return lambda p: leave_date(p, date, how)


def zero_spot_then_button(p):
    p.empty_box("txtSpot")
    p.click("cmdProblem")
    p.answer_messages([CANNOT_BE_ZERO])
    state = p.state()
    equal(p.control("txtSpot", state)["text"], "0.5", "spot after its rule")
    equal(state["focus"], "cmdProblem", "focus after the rule")
    check(p.control("cmdProblem", state)["enabled"], "Problem was pressed behind the message")
    check(not p.control("fraProblem", state)["onView"], "the problem is on view behind the message")
    # The student clicks again: now the button is pressed.
    p.click("cmdProblem")
    until(lambda: p.control("lblQuestion_0")["onView"], "question a) after the second click")
    p.expect_quiet()


def tab_until(p, name, limit=30):
    for _ in range(limit):
        if p.state()["focus"] == name:
            return
        p.keys("Tab")
    raise Failure(f"Tab never reached {name}")


def enter_on_buttons(p):
    p.click("txtDepositRate1")
    tab_until(p, "cmdProblem")
    p.keys("Return")
    until(lambda: p.control("lblQuestion_0")["onView"], "question a) after Enter")
    state = p.state()
    check(not p.control("cmdProblem", state)["enabled"], "Problem still enabled")
    tab_until(p, "cmdQuestion1")
    p.keys("KP_Enter")
    until(lambda: p.control("lblQuestion_1")["onView"], "question b) after keypad Enter")
    check(not p.control("lblQuestion_2")["onView"], "keypad Enter pressed New Question twice")
    tab_until(p, "cmdSolution")
    p.keys("Return")
    until(lambda: p.control("fraSolution")["onView"], "the solution after Enter")
    p.expect_quiet()


def alt_tab_while_editing(p):
    other = subprocess.Popen(["xmessage", "-geometry", "+600+500", "another window"], env=p.desktop.env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # Once the other window is up, the program's window is brought back.
        until(lambda: not p.state()["windowActive"], "the other window to take the front")
        p.desktop.xdotool("windowactivate", "--sync", p.state()["window"]["winId"])
        until(lambda: p.state()["windowActive"], "the window back in front")
        # A zero in the spot box: a false focus loss would replace it.
        p.type_into("txtSpot", "0")
        p.keys("alt+Tab")
        until(lambda: not p.state()["windowActive"], "Alt+Tab to the other window")
        p.keys("alt+Tab")
        until(lambda: p.state()["windowActive"], "Alt+Tab back")
        p.expect_quiet()
        state = p.state()
        equal(state["focus"], "txtSpot", "focus after Alt+Tab and back")
        equal(p.control("txtSpot", state)["text"], "0", "spot after Alt+Tab and back")
        # Typing goes on in the box, and leaving it for real runs its rule.
        p.type("1")
        until(lambda: p.control("txtSpot")["text"] == "01", "typing after Alt+Tab")
        p.keys("BackSpace", "BackSpace")
        p.keys("Tab")
        p.answer_messages([CANNOT_BE_ZERO])
        equal(p.control("txtSpot")["text"], "0.5", "spot after leaving it")
    finally:
        other.terminate()
        other.wait(timeout=WAIT)


SCENARIOS = {}
for date, label in (("", "empty date"), ("13/45/97", "unreadable date")):
    for how, way in (("Tab", "Tab"), ("cboPaymentDays", "a click on the payment-day list"),
                     ("cmdProblem", "a click on Problem"), ("wheel", "a wheel notch over the payment days")):
        SCENARIOS[f"{label} left by {way}"] = date_scenario(date, how)
SCENARIOS["empty spot left by a click on Problem"] = zero_spot_then_button
SCENARIOS["Enter and keypad Enter on focused buttons"] = enter_on_buttons
SCENARIOS["Alt+Tab away and back while editing"] = alt_tab_while_editing


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    binary = os.path.abspath(argv[1])
    chosen = argv[2:] or list(SCENARIOS)
    for tool in ("Xvfb", "openbox", "xdotool", "xprop", "xmessage"):
        if shutil.which(tool) is None:
            print(f"missing {tool}: run scripts/setup", file=sys.stderr)
            return 1
    scratch = tempfile.mkdtemp(prefix="cambrel-wm-")
    desktop = Desktop(scratch)
    failures = 0
    try:
        desktop.start()
        for number, name in enumerate(chosen):
            run_dir = os.path.join(scratch, f"run{number}")
            os.makedirs(run_dir)
            program = None
            started = time.monotonic()
            try:
                program = Program(desktop, binary, run_dir)
                SCENARIOS[name](program)
                program.finish()
                print(f"PASS   {name} ({time.monotonic() - started:.1f} s)", flush=True)
            except Exception as e:  # a failed scenario must not stop the others
                failures += 1
                print(f"FAIL!  {name}: {e}", flush=True)
                if not isinstance(e, Failure):
                    traceback.print_exc()
                if program:
                    print(program.output(), flush=True)
            finally:
                if program:
                    program.kill()
    except Failure as e:
        print(f"FAIL!  desktop: {e}", flush=True)
        failures += 1
    finally:
        desktop.stop()
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"{len(chosen) - failures} passed, {failures} failed", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
