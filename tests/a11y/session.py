# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
"""A private desktop for accessibility tests: an X server on a free display,
a session bus, the AT-SPI bus launcher and registry, all started here and
stopped again, plus the program under test and keys typed into it.

Nothing outside is used or touched: the runtime directory, the display and
both buses belong to the session alone.
"""

import ctypes
import glob
import os
import shutil
import signal
import subprocess
import tempfile
import time


def _libfaketime():
    """The path of Debian's libfaketime, whatever the architecture."""
    found = sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))
    if not found:
        raise RuntimeError("libfaketime is not installed (Debian package faketime)")
    return found[0]


def _die_with_parent():
    """In a child before exec: ends it when the test process dies, even by
    SIGKILL (a test's time limit), so no server outlives the test."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def _children_of(pid):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            found.append(int(entry))
    return found


def _wait_until(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if predicate():
            return
        time.sleep(0.05)
    raise RuntimeError(f"timed out waiting for {what}")


class Session:
    def __init__(self, window_manager=False):
        """window_manager: run openbox, as a student's desktop would; without
        it the window gets the keyboard focus from xdotool alone."""
        self.window_manager = window_manager
        self.runtime = None
        self.env = dict(os.environ)
        self._processes = []  # Popen objects, stopped last first
        self.app = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    def _spawn(self, args, **kwargs):
        process = subprocess.Popen(args, env=self.env, stdin=subprocess.DEVNULL, preexec_fn=_die_with_parent,
                                   **kwargs)
        self._processes.append(process)
        return process

    def _start(self):
        self.runtime = tempfile.mkdtemp(prefix="cambrel-a11y-")
        os.chmod(self.runtime, 0o700)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            self.env.pop(name, None)
        self.env["XDG_RUNTIME_DIR"] = self.runtime
        self.env["HOME"] = self.runtime
        self.env["XDG_CONFIG_HOME"] = os.path.join(self.runtime, "config")
        self.env["XDG_DATA_HOME"] = os.path.join(self.runtime, "data")
        self.env["XDG_CACHE_HOME"] = os.path.join(self.runtime, "cache")
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            os.makedirs(self.env[name])
        self.env.pop("QT_QPA_PLATFORM", None)

        # The X server picks a free display and writes its number to us.
        read_end, write_end = os.pipe()
        log = open(os.path.join(self.runtime, "xvfb.log"), "w")
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                    pass_fds=(write_end,), stdout=log, stderr=log)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise RuntimeError("the X server did not start")
        self.env["DISPLAY"] = ":" + display
        if self.window_manager:
            self._spawn(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

            def managed():
                return b"window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                      env=self.env, capture_output=True).stdout

            _wait_until(managed, 20, "the window manager")

        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

        self.launcher = self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def bus_ready():
            return subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply",
                                   "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=self.env,
                                  capture_output=True).returncode == 0

        _wait_until(bus_ready, 20, "the accessibility bus")
        self._spawn(["/usr/libexec/at-spi2-registryd"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.3)
        # Clients in this process (pyatspi) use the private buses.
        os.environ.update(self.env)

    def start_program(self, binary, today="1997-04-24 10:00:00"):
        """Starts Cambrel with accessibility on and a fixed today; returns once
        its window is mapped and has the keyboard focus."""
        env = dict(self.env)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_ACCESSIBILITY"] = "1"
        env["QT_QPA_PLATFORM"] = "xcb"
        env["NO_FAKE_STAT"] = "1"
        # libfaketime comes first in the sanitizer build too.
        env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0").lstrip(":")
        self.app_log = os.path.join(self.runtime, "cambrel.log")
        log = open(self.app_log, "w")
        # libfaketime preloaded by hand, not through the faketime wrapper: the
        # wrapper names a shared semaphore after its process id and fails
        # ("sem_open: File exists") where a killed run left one behind.
        env["LD_PRELOAD"] = _libfaketime()
        env["FAKETIME"] = "@" + today
        self.app = subprocess.Popen([binary], env=env, stdin=subprocess.DEVNULL,
                                    stdout=log, stderr=log, preexec_fn=_die_with_parent)
        self._processes.append(self.app)
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class", "cambrel"],
                                env=self.env, capture_output=True, text=True, timeout=60).stdout.split()
        if not window:
            raise RuntimeError("the window did not show")
        if self.window_manager:
            subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], env=self.env, check=True,
                           timeout=30)
        else:
            # No window manager: give the window the keyboard focus.
            subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=self.env, check=True,
                           timeout=30)
        self.window = window[0]

    def focus_window(self, title):
        """Brings the program's window of this title to the front with the
        keyboard focus, as a click on it would."""
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"],
                               env=self.env, capture_output=True, text=True, timeout=30).stdout.split()
        if not found:
            raise RuntimeError(f"no window {title!r}")
        how = "windowactivate" if self.window_manager else "windowfocus"
        subprocess.run(["xdotool", how, "--sync", found[0]], env=self.env, check=True, timeout=30)

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], env=self.env, check=True,
                       timeout=30)

    def hold(self, key, seconds=0.3):
        """A key pressed and held a moment, as a hand does: a tap of Alt
        that Orca takes its time over does not open the menu bar."""
        subprocess.run(["xdotool", "keydown", key], env=self.env, check=True, timeout=30)
        time.sleep(seconds)
        subprocess.run(["xdotool", "keyup", key], env=self.env, check=True, timeout=30)

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], env=self.env, check=True, timeout=30)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "40", text], env=self.env, check=True, timeout=30)

    def program_log(self):
        try:
            with open(self.app_log) as log:
                return log.read()
        except (AttributeError, OSError):
            return ""

    def stop(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                for child in _children_of(process.pid):
                    try:
                        os.kill(child, signal.SIGTERM)
                    except ProcessLookupError:
                        pass
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self._processes.clear()
        if self.runtime:
            shutil.rmtree(self.runtime, ignore_errors=True)
            self.runtime = None
