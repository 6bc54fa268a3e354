#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
"""The browser edition's figures, from a local server in headless chromium
or headless firefox-esr:

  start-up   performance.now() (counted from the navigation) when the first
             exercise's start-up state has been drawn: the first animation
             frame after the program's start-up update went into the page.
             Cold: each load from a server of its own (a new origin: nothing
             cached, no service worker); kept: loads again from the files
             the service worker kept;
  keystroke  the page's own time for one typed digit in the price box with
             a trader solution on show: the key rules, the rebuild of the
             exercise and the page drawn again (all events of that key);
             with the chart open too: the chart's 201 points along the spot
             rate worked again and its picture drawn;
  size       the .wasm, the whole page as a browser loads it from a server
             (every file it asked for), and the folder, uncompressed.

Usage: web_page.py SITE_FOLDER [LOADS] [KEYSTROKES] [chromium|firefox]
Prints medians; asserts nothing.
"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import bidi  # noqa: E402
import cdp  # noqa: E402


def start_up(browser, url):
    browser.navigate(url)
    browser.wait_for("window.cambrel && window.cambrel.shownAt > 0")
    return browser.evaluate("[window.cambrel.shownAt, window.cambrel.readyAt]")


def keystroke_times(browser, keystrokes):
    browser.click("txtPrice")
    times = []
    for i in range(keystrokes):
        before = browser.evaluate("window.cambrel.eventTimes.length")
        # Alternately add and take away a digit: the price stays valid.
        browser.key("7" if i % 2 == 0 else "Backspace")
        times.append(browser.evaluate(
            "window.cambrel.eventTimes.slice(%d).reduce((a, b) => a + b, 0)" % before))
    return times


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    keystrokes = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    browser = bidi.Firefox() if len(sys.argv) > 4 and sys.argv[4] == "firefox" else cdp.Chromium()
    site = cdp.Site(folder)
    try:
        shown, ready = [], []
        for _ in range(loads):
            fresh = cdp.Site(folder)
            try:
                at = start_up(browser, fresh.url)
            finally:
                fresh.close()
            shown.append(at[0])
            ready.append(at[1])
        kept = []
        start_up(browser, site.url)
        browser.wait_for("navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)", 20)
        for _ in range(loads):
            kept.append(start_up(browser, site.url)[0])

        browser.click("cmdProblem")
        browser.click("cmdSolution")
        times = keystroke_times(browser, keystrokes)
        browser.click("mnuStudy")
        browser.click("mnuChart")
        with_chart = keystroke_times(browser, keystrokes)

        sizes = {name: os.path.getsize(os.path.join(folder, name)) for name in sorted(os.listdir(folder))}
        # What a first visit loads: everything but the folder's own copy.
        loaded = sorted(name for name in sizes if name != "cambrel.wasm.js")
        print("%s" % browser.name)
        print("start-up, first exercise on screen, cold: median %.1f ms (program ready %.1f ms), %d loads"
              % (statistics.median(shown), statistics.median(ready), loads))
        print("start-up from the kept files: median %.1f ms, %d loads" % (statistics.median(kept), loads))
        print("one keystroke in txtPrice, solution on show: median %.3f ms, %d keys"
              % (statistics.median(times), keystrokes))
        print("the same with the chart open (201 points along the spot rate): median %.3f ms, %d keys"
              % (statistics.median(with_chart), keystrokes))
        print(".wasm: %d bytes; the page as loaded: %d bytes (%s); the folder: %d bytes"
              % (sizes.get("cambrel.wasm", 0), sum(sizes[name] for name in loaded),
                 ", ".join("%s %d" % (name, sizes[name]) for name in loaded), sum(sizes.values())))
    finally:
        browser.close()
        site.close()


if __name__ == "__main__":
    main()
