#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
"""The browser edition's documentation screenshots, taken by headless
chromium on the day 4/24/97, as the desktop's are: a trader solution and a
treasurer solution on show, the menu bar and the client area in the picture.

Usage: screenshots.py SITE_FOLDER OUTPUT_FOLDER
Writes screenshot-web-traders.png and screenshot-web-treasurers.png, and
screenshot-web-practice.png: practice beside the window, with the verdict
of an answer that leaves out the importer's lost interest; and
screenshot-web-chart.png: the sensitivity chart beside the window, trader
mode, along the spot rate.
"""

import os
import sys

import cdp


def practice(browser, site, path):
    browser.set_viewport(1200, 540)
    browser.navigate(site.url)
    browser.wait_for("window.cambrel && window.cambrel.shownAt > 0")
    for name in ["mnuStudy", "mnuPractice", "cmdProblem", "txtAnswer_0"]:
        browser.click(name)
    browser.type("250,000")
    browser.key("Enter")
    browser.evaluate("document.activeElement.blur()")
    box = browser.evaluate("(a => (b => ({x: a.left, y: a.top, width: b.right + 1 - a.left,"
                           " height: a.bottom - a.top}))(frmPractice.getBoundingClientRect()))"
                           "(Form1.getBoundingClientRect())")
    browser.screenshot(path, clip=box)
    print("wrote " + path)


def chart(browser, site, path):
    browser.set_viewport(1440, 640)
    browser.navigate(site.url)
    browser.wait_for("window.cambrel && window.cambrel.shownAt > 0")
    for name in ["cmdProblem", "cmdSolution", "mnuStudy", "mnuChart"]:
        browser.click(name)
    browser.evaluate("document.activeElement.blur()")
    box = browser.evaluate("(a => (b => ({x: a.left, y: a.top, width: b.right + 1 - a.left,"
                           " height: Math.max(a.bottom, b.bottom + 1) - a.top}))(frmChart.getBoundingClientRect()))"
                           "(Form1.getBoundingClientRect())")
    browser.screenshot(path, clip=box)
    print("wrote " + path)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site = cdp.Site(sys.argv[1])
    browser = cdp.Chromium(width=800, height=600)
    try:
        browser.fix_clock(1997, 4, 24)
        browser.navigate(site.url)
        browser.wait_for("window.cambrel && window.cambrel.shownAt > 0")
        box = browser.evaluate("(r => ({x: r.left, y: r.top, width: r.width, height: r.height}))"
                               "(Form1.getBoundingClientRect())")
        tours = {"traders": ["cmdProblem", "cmdSolution"],
                 "treasurers": ["optTreasurers", "cmdProblem2", "cmdSolution"]}
        for mode, clicks in tours.items():
            for name in clicks:
                browser.click(name)
            # No focus ring in the picture, as in the desktop's.
            browser.evaluate("document.activeElement.blur()")
            path = os.path.join(sys.argv[2], "screenshot-web-%s.png" % mode)
            browser.screenshot(path, clip=box)
            print("wrote " + path)
        practice(browser, site, os.path.join(sys.argv[2], "screenshot-web-practice.png"))
        chart(browser, site, os.path.join(sys.argv[2], "screenshot-web-chart.png"))
    finally:
        browser.close()
        site.close()


if __name__ == "__main__":
    main()
