#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
"""The browser edition in a real browser: headless chromium over the
DevTools protocol (cdp.py) or headless firefox-esr over WebDriver BiDi
(bidi.py), real keys and clicks, the page served from a folder built by
scripts/web.

Usage: test_page.py SITE_FOLDER --cambrel PROGRAM [--browser chromium|firefox] [unittest arguments]
  PROGRAM: the command line, whose sweep and parity give the service's own
  answers for the chart's tests
"""

import datetime
import functools
import json
import os
import re
import subprocess
import sys
import unittest

import bidi
import cdp

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLES = os.path.join(HERE, "..", "data", "worked_examples.json")
SITE = None
SITE_FOLDER = None
BROWSER = None
BROWSER_NAME = "chromium"
CAMBREL = None  # the command line, for the service's own answers

ENTER_CHAIN = ["txtTodaysDate", "cboPaymentDays", "txtSpot", "txtForward", "txtExSpot", "txtPrice",
               "cboExporter", "cboImporter", "txtDepositRate2", "txtDepositRate1", "txtDepositRate2"]


def js(value):
    return json.dumps(value)


def chromium_only(why):
    """For what only the DevTools protocol can do; `why` says what. (The
    browser is known once the tests run, not when they are defined.)"""
    def only(test):
        @functools.wraps(test)
        def run(self, *args):
            if BROWSER_NAME != "chromium":
                self.skipTest("chromium only: " + why)
            return test(self, *args)
        return run
    return only


READY = "window.cambrel && window.cambrel.ready && document.readyState === 'complete'"


def today_text():
    d = datetime.date.today()
    return "%d/%d/%02d" % (d.month, d.day, d.year % 100)


class PageTest(unittest.TestCase):
    """Each test starts the program afresh: a new page load."""

    def setUp(self):
        self.b = BROWSER
        self.b.set_viewport(1024, 768)
        self.b.navigate(SITE.url)
        self.b.wait_for(READY)
        self.assertEqual(self.messages_open(), False)

    # --- Reading the page ------------------------------------------------

    def value(self, element_id, prop):
        return self.b.evaluate("document.getElementById(%s).%s" % (js(element_id), prop))

    def caption(self, element_id):
        return self.value(element_id, "textContent")

    def text(self, box):
        return self.value(box, "value")

    def on_screen(self, element_id):
        return self.value(element_id, "checkVisibility()")

    def focus(self):
        return self.b.evaluate("document.activeElement && document.activeElement.id")

    def beeps(self):
        return self.b.evaluate("window.cambrel.beeps")

    def messages_open(self):
        return self.b.evaluate("messageBox.open")

    def messages_during(self, action):
        """Runs the action, then reads and closes each message box with OK."""
        action()
        seen = []
        while self.messages_open():
            self.assertLess(len(seen), 5, "message boxes keep coming: %r" % seen)
            box = self.b.evaluate(
                "({title: messageTitle.textContent, text: messageText.textContent,"
                " stop: messageIcon.checkVisibility(), buttons: [...messageBox.querySelectorAll('button')]"
                ".map(b => b.textContent), modal: messageBox.matches(':modal')})")
            self.assertEqual(box["title"], "Cambrel")
            self.assertEqual(box["buttons"], ["OK"])
            self.assertTrue(box["modal"])
            seen.append((box["text"], box["stop"]))
            self.b.click("messageOk")
        return seen

    def no_messages(self, action):
        self.assertEqual(self.messages_during(action), [])

    # --- Acting as a student -----------------------------------------------

    def select_all(self):
        self.b.key("Home")
        self.b.key("End", cdp.SHIFT)

    def type_over(self, box, text):
        self.b.click(box)
        self.select_all()
        self.b.type(text)

    def set_parameter(self, entry):
        """One parameter as a student sets it (see worked_examples.json)."""
        name, _, value = entry.partition("=")
        if name == "days":
            self.b.click("txtTodaysDate")
            self.b.key("Tab")
            self.assertEqual(self.focus(), "cboPaymentDays")
            self.b.key("Home")
            for _ in range(20):
                if self.value("cboPaymentDays", "selectedOptions[0].text") == value:
                    break
                self.b.key("ArrowDown")
        elif name in ("exporter", "importer"):
            self.b.click("txtPrice")
            self.b.key("Enter")
            if name == "importer":
                self.b.key("Enter")
            self.b.key(value[0].lower())
        else:
            self.type_over(name, value)
            self.b.key("Tab")

    def show_solution(self, question):
        treasurers = question >= 4
        self.b.click("cmdProblem2" if treasurers else "cmdProblem")
        for _ in range(4 if treasurers else 0, question):
            self.b.click("cmdQuestion2" if treasurers else "cmdQuestion1")
        self.b.click("cmdSolution")

    def compare_captions(self, captions, on_screen=True):
        for entry in captions:
            at = min(i for i in (entry.find("="), entry.find("~")) if i >= 0)
            name, expected = entry[:at], entry[at + 1:]
            self.assertEqual(self.on_screen(name), on_screen,
                             name + (" is not on screen" if on_screen else " is on screen"))
            if entry[at] == "=":
                self.assertEqual(self.caption(name), expected, name)
            else:
                self.assertIn(expected, self.caption(name), name)


class WorkedExamples(PageTest):
    """The desktop window's table of worked examples, caption for caption."""

    @classmethod
    def setUpClass(cls):
        with open(EXAMPLES, encoding="utf-8") as f:
            cls.table = json.load(f)
        # The table's texts are written on the day 4/24/97.
        cls.clock = BROWSER.fix_clock(1997, 4, 24)

    @classmethod
    def tearDownClass(cls):
        BROWSER.unfix_clock(cls.clock)

    def test_solutions(self):
        for row in self.table["solutions"]:
            with self.subTest(row["name"]):
                self.setUp()
                question = row["question"]

                def reach():
                    if question >= 4:
                        self.b.click("optTreasurers")
                    for p in row["parameters"]:
                        self.set_parameter(p)
                    self.show_solution(question)

                self.no_messages(reach)
                for i in range(6):
                    self.assertEqual(self.on_screen("lblQuestion_%d" % i), i == question, i)
                self.assertTrue(self.on_screen("fraSolution"))
                if row["answer"]:
                    self.assertTrue(self.on_screen("lblAnswer"))
                    self.assertEqual(self.caption("lblAnswer"), row["answer"])
                else:
                    self.assertFalse(self.on_screen("lblAnswer"))
                self.compare_captions(row["captions"])
                self.compare_captions(row.get("offScreen", []), on_screen=False)

    def test_edits_while_a_solution_is_shown(self):
        watched = ["fraProblem", "fraQuestion", "fraSolution", "lblProblem_0", "lblProblem_1"] + \
            ["lblQuestion_%d" % i for i in range(6)] + \
            ["lblProduct4", "lblProduct5", "Line1", "Line2", "lblAnswer", "lblAnswerBox", "LineArrow_0",
             "cmdQuestion1", "cmdQuestion2"]
        for row in self.table["editsWhileASolutionIsShown"]:
            with self.subTest(row["name"]):
                self.setUp()
                if row["question"] >= 4:
                    self.b.click("optTreasurers")
                self.show_solution(row["question"])
                before = [self.on_screen(c) for c in watched]
                self.no_messages(lambda: self.set_parameter(row["parameter"]))
                self.assertEqual([self.on_screen(c) for c in watched], before)
                if row["answer"]:
                    self.assertEqual(self.caption("lblAnswer"), row["answer"])
                self.compare_captions(row["captions"])


class KeyRules(PageTest):
    def test_key_filters(self):
        # box, keys typed over its whole text, text left, beeps
        cases = [
            ("txtSpot", "1a2", "12", 1),
            ("txtSpot", "0.5.1", "0.51", 1),
            ("txtForward", "-0,4", "04", 2),
            ("txtPrice", "12 000", "12000", 1),
            ("txtDepositRate1", ".07", ".07", 0),
            ("txtTodaysDate", "4/2x4/97", "4/24/97", 1),
            ("txtTodaysDate", "4.24.97", "42497", 2),
            # The typing limit drops what does not fit, without a beep.
            ("txtSpot", "1234567890", "123456789", 0),
            ("txtDepositRate2", "1234567", "123456", 0),
        ]
        for box, keys, left, beeps in cases:
            with self.subTest(box=box, keys=keys):
                self.setUp()
                self.type_over(box, keys)
                self.assertEqual(self.text(box), left)
                self.assertEqual(self.beeps(), beeps)

    def test_control_keys_are_refused_with_a_beep(self):
        # Ctrl+V types a control character, which the rules refuse: no paste.
        self.type_over("txtSpot", "7")
        for letter in "vx":
            self.b.key(letter, cdp.CTRL)
        self.b.key("Escape")
        self.assertEqual(self.text("txtSpot"), "7")
        self.assertEqual(self.beeps(), 3)

    def test_the_due_date_box_takes_no_typing(self):
        self.b.click("txtDueDate")
        self.assertEqual(self.focus(), "txtDueDate")
        before = self.text("txtDueDate")
        self.b.type("12")
        self.assertEqual(self.text("txtDueDate"), before)

    def test_enter_chain(self):
        self.b.click("txtTodaysDate")
        seen = [self.focus()]
        for _ in ENTER_CHAIN[1:]:
            self.no_messages(lambda: self.b.key("Enter"))
            seen.append(self.focus())
        self.assertEqual(seen, ENTER_CHAIN)
        self.assertEqual(self.beeps(), 0)

    def test_enter_presses_a_focused_button_once(self):
        self.b.click("cmdProblem")
        self.b.click("cmdQuestion1")
        self.assertTrue(self.on_screen("lblQuestion_1"))
        self.b.key("Enter")
        self.assertTrue(self.on_screen("lblQuestion_2"))
        self.b.key("Tab")
        self.assertEqual(self.focus(), "cmdSolution")
        self.b.key("Enter")
        self.assertTrue(self.on_screen("fraSolution"))

    @chromium_only("a key held down (autoRepeat) is a DevTools input event")
    def test_a_held_enter_presses_once(self):
        self.b.click("cmdProblem")
        self.b.click("cmdQuestion1")
        self.assertTrue(self.on_screen("lblQuestion_1"))
        self.b.call("Input.dispatchKeyEvent", {"type": "keyDown", "key": "Enter", "code": "Enter",
                                               "windowsVirtualKeyCode": 13, "text": "\r", "autoRepeat": True})
        self.b.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": "Enter", "code": "Enter",
                                               "windowsVirtualKeyCode": 13})
        self.assertTrue(self.on_screen("lblQuestion_1"))

    def test_a_click_answered_with_a_message_is_not_carried_out(self):
        for target, done in (("cmdProblem", "fraProblem.checkVisibility()"),
                             ("optTreasurers", "optTreasurers.checked")):
            with self.subTest(target):
                self.setUp()
                self.type_over("txtSpot", "")
                self.b.key("Backspace")
                boxes = self.messages_during(lambda: self.b.click(target))
                self.assertEqual(boxes, [("Cannot Be Zero!", True)])
                self.assertEqual(self.focus(), target)
                self.assertFalse(self.b.evaluate(done))
                self.assertTrue(self.b.evaluate("optTraders.checked"))
                # Read, seen, clicked again.
                self.no_messages(lambda: self.b.click(target))
                self.assertTrue(self.b.evaluate(done))

    @chromium_only("text inserted as an input method commits it")
    def test_text_arriving_without_typing_meets_the_key_rules(self):
        # An input method's commit (or a paste) of several characters at once.
        self.type_over("txtSpot", "")
        self.b.key("Backspace")
        self.b.call("Input.insertText", {"text": "12a.3.4"})
        self.assertEqual(self.text("txtSpot"), "12.34")
        self.assertEqual(self.beeps(), 2)
        self.assertEqual(self.b.evaluate("[txtSpot.selectionStart, txtSpot.selectionEnd]"), [5, 5])

    @chromium_only("a clipboard set from outside the page")
    def test_paste_goes_through_the_key_rules_and_ctrl_v_is_refused(self):
        BROWSER.set_clipboard(SITE.url.rstrip("/"), "3a4.5")
        self.b.click("txtExSpot")
        self.b.key("End")
        self.b.key("Insert", cdp.SHIFT)
        # After "0.51": the letter and the second point are refused.
        self.assertEqual(self.text("txtExSpot"), "0.51345")
        self.assertEqual(self.beeps(), 2)
        self.b.key("v", cdp.CTRL)
        self.assertEqual(self.text("txtExSpot"), "0.51345")
        self.assertEqual(self.beeps(), 3)

    @chromium_only("an input method's composition")
    def test_an_input_methods_commit_meets_the_key_rules(self):
        self.b.click("txtSpot")
        self.b.key("End")
        self.b.call("Input.imeSetComposition", {"text": "1a", "selectionStart": 2, "selectionEnd": 2})
        self.b.call("Input.insertText", {"text": "1a2"})
        self.assertEqual(self.text("txtSpot"), "0.512")
        self.assertEqual(self.beeps(), 1)
        self.assertEqual(self.b.evaluate("[txtSpot.selectionStart, txtSpot.selectionEnd]"), [5, 5])

    @chromium_only("a text dragged in from outside the page")
    def test_only_the_box_being_edited_takes_a_drop(self):
        self.b.click("txtSpot")
        self.b.drop("txtForward", "12")
        self.assertEqual(self.text("txtForward"), "0.495")
        self.assertEqual(self.focus(), "txtSpot")
        # Dropped at the point under the pointer: before the right-aligned text.
        self.b.drop("txtSpot", "1x2")
        self.assertEqual(self.text("txtSpot"), "120.5")
        self.assertEqual(self.beeps(), 1)

    def test_tab_walk_wraps_to_the_selected_mode(self):
        walk = ["optTraders", "txtTodaysDate", "cboPaymentDays", "txtSpot", "txtForward", "txtExSpot", "txtPrice",
                "cboExporter", "cboImporter", "txtDepositRate2", "txtDepositRate1", "cmdProblem", "optTraders"]
        seen = [self.focus()]
        while len(seen) < len(walk):
            self.b.key("Tab")
            seen.append(self.focus())
        self.assertEqual(seen, walk)
        back = [self.focus()]
        while len(back) < len(walk):
            self.b.key("Tab", cdp.SHIFT)
            back.append(self.focus())
        self.assertEqual(back, walk[::-1])


class Fallbacks(PageTest):
    def test_price_and_rates(self):
        stop = True
        # box, text left in it, how it is left, message, text after
        cases = [
            ("txtSpot", "", "Tab", [("Cannot Be Zero!", stop)], "0.5"),
            ("txtForward", "0", "Tab", [("Cannot Be Zero!", stop)], "0.45"),
            ("txtExSpot", ".", "Enter", [("Cannot Be Zero!", stop)], "0.55"),
            ("txtDepositRate1", ".", "Tab", [], "0.0001"),
            ("txtDepositRate2", "0", "Tab", [], "0.0001"),
        ]
        for box, typed, leave, messages, after in cases:
            with self.subTest(box=box, typed=typed):
                self.setUp()
                self.b.click("cmdProblem")
                self.b.click("cmdSolution")
                self.type_over(box, typed)
                if not typed:
                    self.b.key("Backspace")
                self.assertEqual(self.text(box), typed)
                self.assertEqual(self.messages_during(lambda: self.b.key(leave)), messages)
                self.assertEqual(self.text(box), after)
                # The control reached keeps the focus; the solution shows the fallback.
                self.assertNotEqual(self.focus(), box)
                self.assertTrue(self.on_screen("fraSolution"))
        self.assertEqual(self.caption("lblDeposit"), "0.05")

    def test_price_gets_its_fallback_at_once(self):
        self.b.click("cmdProblem")
        self.b.click("cmdSolution")
        self.type_over("txtPrice", "")
        boxes = self.messages_during(lambda: self.b.key("Backspace"))
        self.assertEqual(boxes, [("Price must be at LEAST One Unit of Currency!", True)])
        self.assertEqual(self.text("txtPrice"), "1")
        self.assertEqual(self.focus(), "txtPrice")
        self.assertEqual(self.caption("lblPrice"), "1")

    def test_a_message_box_is_no_focus_loss(self):
        # Leaving the empty spot rate by a click: the rule runs once, and the
        # box clicked keeps the focus once the message is closed.
        self.type_over("txtSpot", "")
        self.b.key("Backspace")
        boxes = self.messages_during(lambda: self.b.click("txtForward"))
        self.assertEqual(boxes, [("Cannot Be Zero!", True)])
        self.assertEqual(self.focus(), "txtForward")
        self.assertEqual(self.text("txtSpot"), "0.5")

    def test_same_country_twice(self):
        self.b.click("txtPrice")
        self.b.key("Enter")
        self.assertEqual(self.focus(), "cboExporter")
        boxes = self.messages_during(lambda: self.b.key("b"))
        self.assertEqual(boxes, [("Importer & Exporter must be from different countries!", False)])
        self.assertNotEqual(self.value("cboExporter", "value"), self.value("cboImporter", "value"))


class DueDate(PageTest):
    def test_start_up_date_is_the_browsers_today(self):
        self.assertEqual(self.text("txtTodaysDate"), today_text())
        self.assertEqual(self.value("cboPaymentDays", "value"), "90")
        self.assertRegex(self.text("txtDueDate"), r"^[1-9]\d?/[1-9]\d?/\d\d$")
        self.assertNotEqual(self.text("txtDueDate"), today_text())

    def test_an_unreadable_date(self):
        due = self.text("txtDueDate")
        self.type_over("txtTodaysDate", "13/45/97")
        boxes = self.messages_during(lambda: self.b.key("Tab"))
        self.assertEqual(boxes, [("Your entry is Invalid!\nPlease Observe Proper Formatting:", True)])
        self.assertEqual(self.text("txtTodaysDate"), today_text())
        self.assertEqual(self.focus(), "txtTodaysDate")
        self.assertEqual(self.text("txtDueDate"), due)

    def test_a_new_date_moves_the_due_date(self):
        self.type_over("txtTodaysDate", "1/31/97")
        self.no_messages(lambda: self.b.key("Tab"))
        self.assertEqual(self.text("txtDueDate"), "4/30/97")
        self.assertEqual(self.focus(), "cboPaymentDays")

    def test_an_empty_date(self):
        self.type_over("txtTodaysDate", "")
        self.b.key("Backspace")
        boxes = self.messages_during(lambda: self.b.click("txtSpot"))
        self.assertEqual(boxes, [("You must enter a date!", False)])
        self.assertEqual(self.focus(), "txtTodaysDate")


class Modes(PageTest):
    def test_mode_switch(self):
        self.b.click("cmdProblem")
        self.b.click("cmdSolution")
        self.assertTrue(self.on_screen("fraSolution"))
        self.no_messages(lambda: self.b.click("optTreasurers"))
        self.assertTrue(self.value("optTreasurers", "checked"))
        self.assertFalse(self.value("optTraders", "checked"))
        for hidden in ("fraProblem", "fraQuestion", "fraSolution", "cmdProblem"):
            self.assertFalse(self.on_screen(hidden), hidden)
        self.assertTrue(self.on_screen("cmdProblem2"))
        self.assertEqual([self.caption(c) for c in ("lblSalePrice", "lblExporter", "lblImporter")],
                         ["Funds:", "Investor:", "In:"])
        self.b.click("cmdProblem2")
        self.assertIn("treasurer", self.caption("lblProblem_1"))
        self.assertTrue(self.on_screen("lblQuestion_4"))
        # Back with the arrow key: the option that takes the focus is selected.
        self.b.click("optTreasurers")
        self.b.key("ArrowUp")
        self.assertEqual(self.focus(), "optTraders")
        self.assertTrue(self.value("optTraders", "checked"))
        self.assertEqual(self.caption("lblSalePrice"), "Sale Price:")
        self.assertFalse(self.on_screen("fraProblem"))

    @chromium_only("descriptions are read from the DevTools accessibility tree")
    def test_what_a_screen_reader_is_told(self):
        self.b.call("Accessibility.enable")
        self.b.click("cmdProblem")
        self.b.click("cmdSolution")
        # element -> role, name, description
        expected = {
            "txtSpot": ("textbox", "Spot Rate:", "Pounds per US$"),
            "txtPrice": ("textbox", "Sale Price:", "US$s"),
            "cboPaymentDays": ("combobox", "Number of DAYS Before Payment is Due:",
                               "due " + self.text("txtDueDate")),
            "txtDepositRate1": ("textbox", "Britain:", "Annual Deposit Rates:"),
            "cboExporter": ("combobox", "Exporter:", None),
            "optTraders": ("radio", "for TRADERS", None),
            "fraSolution": ("group", "Solution", None),
            "lblProduct1": ("generic", "", "500,000 times 0.5 Pounds per US$ equals 250,000 Pounds"),
            "lblProduct3": ("generic", "", "250,000 times 0.05 divided by 360/ 90 equals 3,125 Pounds"),
            "lblAnswer": ("generic", "", "250,000 Pounds plus 3125 Pounds equals 253,125 Pounds"),
        }
        for element, heard in expected.items():
            self.assertEqual(self.b.accessible(element), heard, element)
        # The names follow the captions: the mode renames the price box.
        self.b.click("optTreasurers")
        self.assertEqual(self.b.accessible("txtPrice")[1], "Funds:")
        self.type_over("txtSpot", "")
        self.b.key("Backspace")
        self.b.key("Tab")
        self.assertEqual(self.b.accessible("messageBox"), ("alertdialog", "Cambrel", "Cannot Be Zero!"))
        self.messages_during(lambda: None)


class ScreenReaders(PageTest):
    """What a screen reader finds, in either browser's accessibility tree."""

    @classmethod
    def setUpClass(cls):
        cls.clock = BROWSER.fix_clock(1997, 4, 24)

    @classmethod
    def tearDownClass(cls):
        BROWSER.unfix_clock(cls.clock)

    def description(self, element_id):
        return self.b.evaluate("(e => e ? e.textContent : null)(document.getElementById("
                               "document.getElementById(%s).getAttribute('aria-describedby')))" % js(element_id))

    def announced(self):
        return self.b.evaluate("[...announcer.children].map(p => p.textContent)")

    def test_boxes_are_named_and_described_by_their_units(self):
        # element, role, name, description
        cases = [
            ("txtSpot", "textbox", "Spot Rate:", "Pounds per US$"),
            ("txtExSpot", "textbox", "Expected Spot:", "Pounds per US$"),
            ("txtPrice", "textbox", "Sale Price:", "US$s"),
            ("cboPaymentDays", "combobox", "Number of DAYS Before Payment is Due:", "due 7/24/97"),
            ("txtDepositRate2", "textbox", "US:", "Annual Deposit Rates:"),
        ]
        for element, role, name, description in cases:
            with self.subTest(element):
                self.assertIn(element, self.b.accessible_named(role, name))
                self.assertEqual(self.description(element), description)
        # A new date moves the description with the due date; a new country
        # the unit, and the mode the name.
        self.type_over("txtTodaysDate", "1/31/97")
        self.b.key("Tab")
        self.assertEqual(self.description("cboPaymentDays"), "due 4/30/97")
        self.b.click("optTreasurers")
        self.assertIn("txtPrice", self.b.accessible_named("textbox", "Funds:"))

    def test_the_live_region_carries_the_announcements(self):
        self.assertIn("announcer", self.b.accessible_named("status", ""))
        self.assertEqual(self.announced(), [])
        self.b.click("cmdProblem")
        # The Problem button takes itself out of the tab order: the focus
        # goes where the window's toolkit sends it, to the selected mode.
        self.assertEqual(self.focus(), "optTraders")
        self.assertEqual(self.announced(), [self.caption("lblProblem_0"), self.caption("lblQuestion_0")])
        self.assertIn("British importer", self.announced()[0])
        self.b.click("cmdQuestion1")
        self.assertEqual(self.announced(), [self.caption("lblQuestion_1")])
        self.b.click("cmdQuestion1")
        self.b.click("cmdQuestion1")
        self.b.click("cmdQuestion1")
        self.b.click("cmdSolution")
        self.assertEqual(self.announced(), ["500,000 times 0.5 Pounds per US$ equals 250,000 Pounds",
                                            "250,000 times 0.05 divided by 360/ 90 equals 3,125 Pounds",
                                            "250,000 Pounds plus 3125 Pounds equals 253,125 Pounds"])
        # Edits and other keys announce nothing new; the sentences stay to be
        # read again.
        self.type_over("txtSpot", "0.6")
        self.b.key("Tab")
        self.assertEqual(len(self.announced()), 3)
        # The answer label describes itself by its sentence as it stands.
        self.assertEqual(self.value("lblAnswer", "getAttribute('aria-description')"),
                         "300,000 Pounds plus 3750 Pounds equals 303,750 Pounds")


class Window(PageTest):
    def test_layout_from_the_design(self):
        rect = "(e => { const r = e.getBoundingClientRect(); return [r.width, r.height]; })"
        self.assertEqual(self.b.evaluate(rect + "(clientArea)"), [777, 494])
        self.assertEqual(self.b.evaluate(
            "(() => { const a = clientArea.getBoundingClientRect(), r = txtSpot.getBoundingClientRect();"
            " return [r.left - a.left, r.top - a.top, r.width, r.height]; })()"),
            [8 + 280, 8 + 24, 57, 25])

    def figures(self):
        """The shown figures of the solution panel: name, box, size drawn in."""
        return self.b.evaluate(
            "Module.Page.panelFigureNames().map(n => document.getElementById(n))"
            ".filter(e => e.checkVisibility() && e.textContent !== '')"
            ".map(e => { const r = e.getBoundingClientRect();"
            " return [e.id, r.left, r.top, r.right, r.bottom, e.style.fontSize]; })")

    def test_long_figures_are_drawn_smaller_until_none_runs_into_another(self):
        self.b.click("cmdProblem")
        self.b.click("cmdSolution")
        self.assertEqual([f[0] for f in self.figures() if f[5]], [])
        for box in ("txtPrice", "txtSpot"):
            self.type_over(box, "999999999")
            self.b.key("Tab")
        figures = self.figures()
        self.assertIn("lblProduct2", [f[0] for f in figures if f[5]])
        for i, a in enumerate(figures):
            for b in figures[i + 1:]:
                apart = a[3] <= b[1] + 0.5 or b[3] <= a[1] + 0.5 or a[4] <= b[2] + 0.5 or b[4] <= a[2] + 0.5
                self.assertTrue(apart, "%s runs into %s" % (a[0], b[0]))
        # The figures are shortened never: the captions are whole.
        self.assertEqual(self.caption("lblProduct2"), "999,999,984,306,749,440")
        # Back to a short price: every figure at its own size again.
        self.type_over("txtPrice", "5")
        self.b.key("Tab")
        self.type_over("txtSpot", "0.5")
        self.b.key("Tab")
        self.assertEqual([f[0] for f in self.figures() if f[5]], [])

    def text_height(self, element_id):
        """How tall the element's text is drawn, in device pixels."""
        return self.b.evaluate(
            "(() => { const r = document.createRange(); r.selectNodeContents(document.getElementById(%s));"
            " return r.getBoundingClientRect().height * devicePixelRatio; })()" % js(element_id))

    def test_zoom_enlarges_the_text(self):
        # A browser zoom of 200 %: half as many CSS pixels, each drawn twice
        # as large. The page must not shrink itself back.
        normal = [self.text_height(e) for e in ("Label5", "optTraders-caption", "Label8")]
        self.b.set_viewport(512, 384, 2)
        self.b.wait_for("innerWidth === 512")
        zoomed = [self.text_height(e) for e in ("Label5", "optTraders-caption", "Label8")]
        for before, after in zip(normal, zoomed):
            self.assertAlmostEqual(after / before, 2, delta=0.05)
        # Still the program: a click lands on the control drawn there.
        self.b.click("txtPrice")
        self.assertEqual(self.focus(), "txtPrice")

    def box_of(self, element_id):
        return self.b.evaluate("(r => [r.left, r.top, r.right, r.bottom])"
                               "(document.getElementById(%s).getBoundingClientRect())" % js(element_id))

    def assert_one_column_with_nothing_cut_off(self, width):
        """The frames one under another in reading order, the page never
        scrolling sideways, only a frame wider than the screen scrolling
        inside its band, and every control inside what its band shows or
        scrolls to."""
        self.b.click("cmdProblem")
        self.b.click("cmdSolution")
        frames = ["fraParameters1", "fraProblem", "fraQuestion", "fraSolution", "Label8"]
        boxes = [self.box_of(f) for f in frames]
        for above, below in zip(boxes, boxes[1:]):
            self.assertLessEqual(above[3], below[1])
        lefts = [box[0] + self.b.evaluate("document.scrollingElement.scrollLeft") for box in boxes]
        self.assertEqual(max(lefts) - min(lefts), 0, lefts)
        self.assertLessEqual(self.b.evaluate("document.documentElement.scrollWidth"), width)
        bands = self.b.evaluate("[...document.querySelectorAll('.band')].filter(b => b.checkVisibility())"
                                ".map(b => [[...b.children].map(c => c.id), b.clientWidth, b.scrollWidth])")
        wide = [b[0] for b in bands if b[2] > b[1]]
        self.assertEqual(len(wide), 2, bands)
        self.assertIn("fraParameters1", wide[0])
        self.assertIn("fraSolution", wide[1])
        cut = self.b.evaluate(
            "[...document.querySelectorAll('.band')].flatMap(band => {"
            " const b = band.getBoundingClientRect();"
            " return [...band.querySelectorAll('.label, .textbox, .list, .button, .option')]"
            "  .filter(e => e.checkVisibility())"
            "  .filter(e => { const r = e.getBoundingClientRect();"
            "   return r.left - b.left + band.scrollLeft < -0.5 ||"
            "    r.right - b.left + band.scrollLeft > band.scrollWidth + 0.5 ||"
            "    r.top < b.top - 0.5 || r.bottom > b.bottom + 0.5; })"
            "  .map(e => e.id); })")
        self.assertEqual(cut, [])
        # The controls far to the right are reached and work.
        self.type_over("txtDepositRate1", "0.06")
        self.b.key("Tab")
        self.assertEqual(self.caption("lblDeposit"), "0.06")

    def test_a_narrow_screen_reads_the_frames_in_one_column(self):
        self.b.set_viewport(320, 700)
        self.b.wait_for("innerWidth === 320")
        self.assert_one_column_with_nothing_cut_off(320)
        # Each frame keeps the window's layout inside.
        self.assertEqual(self.b.evaluate(
            "(() => { const f = fraParameters1.getBoundingClientRect(), r = txtSpot.getBoundingClientRect();"
            " return [r.left - f.left, r.top - f.top, r.width, r.height]; })()"), [280, 24, 57, 25])

    @chromium_only("the browser's standard text size is a DevTools setting")
    def test_larger_text_enlarges_the_window_and_nothing_is_lost(self):
        sizes = "['Label5', 'optTraders-caption', 'Label8', 'messageText'].map(" \
            "n => parseFloat(getComputedStyle(document.getElementById(n)).fontSize))"
        self.assertEqual(self.b.evaluate(sizes), [11, 11, 11, 11])
        self.b.call("Page.setFontSizes", {"fontSizes": {"standard": 32, "fixed": 26}})
        try:
            self.setUp()
            self.assertEqual(self.b.evaluate(sizes), [22, 22, 22, 22])
            # The boxes grow with their text: the window no longer fits 1024
            # pixels and is read as one column.
            self.assertEqual(self.b.evaluate("txtSpot.getBoundingClientRect().width"), 114)
            self.assert_one_column_with_nothing_cut_off(1024)
        finally:
            self.b.call("Page.setFontSizes", {"fontSizes": {"standard": 16, "fixed": 13}})

    def test_the_window_size_looks_as_designed(self):
        # Wide enough for the window: no band is a box of its own.
        self.assertEqual(self.b.evaluate("getComputedStyle(document.querySelector('.band')).display"), "contents")
        area = self.box_of("clientArea")
        origin = [area[0], area[1], area[0], area[1]]
        self.assertEqual([a - b for a, b in zip(self.box_of("fraProblemType"), origin)], [24, 24, 24 + 169, 24 + 81])
        self.assertEqual(self.box_of("Label8")[1] - area[1], 480)

    @chromium_only("print media emulation")
    def test_print_shows_exactly_the_window(self):
        self.b.call("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            self.assertFalse(self.on_screen("menuBar"))
            self.assertTrue(self.on_screen("clientArea"))
            self.assertEqual(self.b.evaluate("getComputedStyle(clientArea).width"), "777px")
        finally:
            self.b.call("Emulation.setEmulatedMedia", {"media": ""})
        self.assertTrue(self.on_screen("menuBar"))

    def test_the_menus_from_the_keyboard_take_no_focus(self):
        # An empty rate box is left open: walking the menus runs no rule.
        self.type_over("txtSpot", "")
        self.b.key("Backspace")
        self.b.key("F10")
        self.assertEqual(self.focus(), "mnuExit")
        self.b.key("ArrowRight")
        self.assertEqual(self.focus(), "mnuScreen")
        self.assertFalse(self.on_screen("mnuExit"))
        self.b.key("Escape")
        self.assertEqual(self.focus(), "txtSpot")
        self.assertFalse(self.on_screen("mnuScreen"))
        self.assertFalse(self.messages_open())
        self.assertEqual(self.text("txtSpot"), "")
        self.assertEqual(self.messages_during(lambda: self.b.key("Tab")), [("Cannot Be Zero!", True)])

    def test_print_screen_leaves_the_program_running(self):
        self.b.click("mnuPrint")
        self.b.click("mnuScreen")
        self.assertFalse(self.on_screen("mnuScreen"))
        self.b.click("cmdProblem")
        self.assertTrue(self.on_screen("fraProblem"))

    def test_menus_and_exit(self):
        self.b.click("txtSpot")
        self.b.click("mnuFile")
        self.assertTrue(self.on_screen("mnuExit"))
        # Opening a menu takes no focus.
        self.assertEqual(self.focus(), "txtSpot")
        self.b.click("mnuExit")
        self.assertEqual(self.b.evaluate("document.body.innerText.trim()"),
                         "Cambrel has ended. You can close this tab.")

    def test_offline_and_private(self):
        self.b.click("cmdProblem")
        self.b.click("cmdSolution")
        self.type_over("txtSpot", "0.6")
        self.b.key("Tab")
        requested = sorted(set(r.split("?")[0] for r in SITE.requests))
        self.assertTrue(set(requested) <= {"/", "/index.html", "/style.css", "/cambrel.js", "/cambrel.wasm",
                                           "/cambrel-32.png", "/cambrel.svg", "/manifest.webmanifest",
                                           "/service-worker.js"}, requested)
        # (Firefox reports the icon it hands on internally as a data: URL.)
        urls = [u for u in self.b.requested_urls() if not u.startswith("data:")]
        self.assertTrue(urls)
        self.assertTrue(all(u.startswith(SITE.url) for u in urls), urls)
        self.assertEqual(self.b.evaluate("document.cookie"), "")
        self.assertEqual(self.b.evaluate("localStorage.length + sessionStorage.length"), 0)
        # Nothing refused by the policy, nothing thrown, nothing logged.
        self.assertEqual(self.b.complaints(), [])
        csp = self.b.evaluate("document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
        self.assertIn("default-src 'none'", csp)
        self.assertIn("script-src 'self' 'wasm-unsafe-eval'", csp)


class Practice(PageTest):
    """Practice beside the window: the program's practice model judges and
    counts, the page draws it and forwards Check, Show Solution and New
    Exercise."""

    DRAWN_BOXES = ["txtTodaysDate", "txtSpot", "txtForward", "txtExSpot", "txtPrice", "txtDepositRate2",
                   "txtDepositRate1"]

    def open_practice(self):
        self.b.click("mnuStudy")
        self.b.click("mnuPractice")
        self.assertTrue(self.on_screen("frmPractice"))

    def answer(self, text):
        self.b.click("txtAnswer_0")
        self.b.evaluate("txtAnswer_0.select()")
        self.b.type(text)
        self.b.key("Enter")

    def announced(self):
        return self.b.evaluate("[...announcer.children].map(p => p.textContent)")

    def rects(self):
        return self.b.evaluate(
            "[Form1, frmPractice].map(e => { const r = e.getBoundingClientRect();"
            " return {left: r.left, top: r.top, right: r.right, bottom: r.bottom}; })")

    def test_a_named_mistake_the_offer_a_right_answer_and_the_score(self):
        self.open_practice()
        self.assertEqual(self.caption("lblQuestion"), "Click Problem, then answer the question here.")
        self.assertTrue(self.value("cmdCheck", "disabled"))
        self.b.click("cmdProblem")
        self.assertEqual(self.caption("lblQuestion"), self.caption("lblQuestion_0"))
        self.assertEqual(self.caption("lblAnswer_0"), "Net cost, Pounds")
        self.assertTrue(self.on_screen("txtAnswer_0"))
        self.assertFalse(self.on_screen("txtAnswer_1"))
        self.assertEqual(self.caption("lblScore"), "Right at the first try: 0 of 0")

        mistake = "You left out the interest he loses by paying today: row 2 of the solution."
        self.answer("250,000")
        self.assertEqual(self.caption("lblFeedback"), mistake)
        self.assertEqual(self.value("lblFeedback", "dataset.verdict"), "knownMistake")
        self.assertEqual(self.announced(), [mistake, "Right at the first try: 0 of 1"])
        self.assertEqual(self.caption("lblVerdict"), "!")
        self.assertEqual(self.value("lblVerdict", "getAttribute('aria-label')"), "A known mistake")
        self.assertEqual(self.caption("lblScore"), "Right at the first try: 0 of 1")
        self.assertFalse(self.on_screen("cmdShowSolution"))

        # The second wrong try offers the solution, which the window shows.
        self.answer("253,500")
        self.assertEqual(self.caption("lblFeedback"),
                         "Close: check your rounding and the number of days.\n"
                         "Show Solution shows the worked answer in the main window.")
        self.assertTrue(self.on_screen("cmdShowSolution"))
        self.b.click("cmdShowSolution")
        self.assertEqual(self.caption("lblAnswer"), "253,125 Pounds")

        self.b.click("txtAnswer_0")
        self.b.evaluate("txtAnswer_0.select()")
        self.b.type("253,125")
        self.b.click("cmdCheck")
        self.assertEqual(self.caption("lblFeedback"), "Right: 253,125 Pounds.")
        self.assertEqual(self.announced(), ["Right: 253,125 Pounds.", "Right at the first try: 0 of 1"])
        self.assertEqual(self.caption("lblVerdict"), "\u2713")
        self.assertEqual(self.caption("lblScore"), "Right at the first try: 0 of 1")

        # A new question in the window is a new attempt, right at once.
        self.b.click("cmdQuestion1")
        self.assertEqual(self.caption("lblQuestion"), self.caption("lblQuestion_1"))
        self.assertEqual(self.text("txtAnswer_0"), "")
        self.assertEqual(self.caption("lblFeedback"), "")
        self.answer("251,812")
        self.assertEqual(self.caption("lblScore"), "Right at the first try: 1 of 2")
        self.assertEqual(self.b.complaints(), [])

    def test_new_exercise_by_number_and_its_replay(self):
        self.open_practice()
        self.b.click("txtSeed")
        self.b.type("48213")
        self.b.key("Enter")
        self.assertEqual(self.caption("lblExercise"), "Exercise 48213")
        self.assertEqual(self.announced(), ["Exercise 48213: " + self.caption("lblQuestion")])
        self.assertEqual(self.text("txtSeed"), "")
        self.assertEqual(self.focus(), "txtAnswer_0")
        self.assertTrue(self.on_screen("lblQuestion_0"))
        self.assertEqual(self.caption("lblQuestion"), self.caption("lblQuestion_0"))
        drawn = {box: self.text(box) for box in self.DRAWN_BOXES}
        self.assertNotEqual(drawn["txtPrice"], "500000")

        # Edited, then drawn again by its number: the same exercise.
        self.type_over("txtPrice", "1000")
        self.b.key("Tab")
        self.b.click("txtSeed")
        self.b.type("48213")
        self.b.click("cmdNewExercise")
        self.assertEqual({box: self.text(box) for box in self.DRAWN_BOXES}, drawn)
        self.assertFalse(self.messages_open())

        # No number typed: one of five digits.
        self.b.click("cmdNewExercise")
        self.assertRegex(self.caption("lblExercise"), r"^Exercise [1-9][0-9]{4}$")
        self.assertEqual(self.b.complaints(), [])

    def test_beside_the_window_where_there_is_room_else_below_it(self):
        self.b.set_viewport(1280, 800)
        self.open_practice()
        window, panel = self.rects()
        self.assertEqual(panel["top"], window["top"])
        self.assertGreater(panel["left"], window["right"])
        for width in (900, 320):
            self.b.set_viewport(width, 800)
            window, panel = self.rects()
            self.assertGreater(panel["top"], window["top"])
            self.assertEqual(panel["left"], 0)
            self.assertLessEqual(panel["right"], width)


class Chart(PageTest):
    """The sensitivity chart beside the window: the program's chart model
    gives every figure, text and position; the page draws the SVG and
    forwards the pointer, the clicks and the chart's controls."""

    def setUp(self):
        super().setUp()
        self.b.set_viewport(1440, 900)

    def open_chart(self):
        self.b.click("mnuStudy")
        self.b.click("mnuChart")
        self.assertTrue(self.on_screen("frmChart"))
        self.assertEqual(self.focus(), "cboParameter")

    def service(self, command, *options):
        """What the command line computes for the page's start-up boxes."""
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        out = subprocess.run([CAMBREL, command, "--date", today_text()] + list(options), input="{}",
                             capture_output=True, text=True, env=env, check=True).stdout
        return out if "--format" in options else json.loads(out)

    def table(self):
        self.b.click("chkShowTable")
        rows = self.b.evaluate("[...tblValues.rows].map(r => [...r.cells].map(c => c.textContent))")
        self.b.click("chkShowTable")
        return rows

    def picture(self):
        return self.b.evaluate(
            "({paths: [...chartPicture.querySelectorAll('.chart-line')].map(p => ({name: p.dataset.name,"
            " points: (p.getAttribute('d').match(/[ML]/g) || []).length, d: p.getAttribute('d')})),"
            " labels: [...chartPicture.querySelectorAll('.plot-label')].map(t => t.textContent),"
            " marker: (m => m && +m.getAttribute('x1'))(chartPicture.querySelector('.marker')),"
            " boxes: [...chartPicture.querySelectorAll('.plot-label')].map(t => (r => [r.x, r.y, r.width,"
            " r.height])(t.getBBox()))})")

    def texts_drawn(self):
        return self.b.evaluate("[...chartPicture.querySelectorAll('text')].map(t => t.textContent)")

    def plot_at(self, share_x, share_y=0.5):
        """A point of the plot, in the viewport, a share of its width and height in."""
        left, top, width, height = self.b.evaluate(
            "(r => [r.left, r.top, r.width, r.height])"
            "(chartPicture.querySelector('.plot-area').getBoundingClientRect())")
        return left + width * share_x, top + height * share_y

    def choose_input(self, name, low=None, high=None):
        self.b.evaluate("cboParameter.focus()")
        self.b.key("Home")
        for _ in range(10):
            if self.value("cboParameter", "selectedOptions[0].text") == name:
                break
            self.b.key("ArrowDown")
        self.assertEqual(self.value("cboParameter", "selectedOptions[0].text"), name)
        if low is not None:
            self.type_over("txtRangeLow", low)
            self.type_over("txtRangeHigh", high)
            self.b.key("Enter")

    def columns_of_the_service(self, sweep):
        """Each answer of each question along the sweep, as its texts."""
        columns = []
        for q in range(len(sweep["points"][0]["questions"])):
            for a in range(len(sweep["points"][0]["questions"][q]["answers"])):
                columns.append([p["questions"][q]["answers"][a]["text"] for p in sweep["points"]])
        return columns

    def test_the_lines_are_the_services_answers_in_both_modes(self):
        for mode, name, option in (("traders", "Spot rate", "spot"), ("treasurers", "Forward rate", "forward")):
            with self.subTest(mode=mode):
                if mode == "treasurers":
                    self.b.click("optTreasurers")
                self.b.click("cmdProblem2" if mode == "treasurers" else "cmdProblem")
                self.b.click("cmdSolution")
                if not self.on_screen("frmChart"):
                    self.open_chart()
                self.choose_input(name)
                low, high = self.text("txtRangeLow"), self.text("txtRangeHigh")
                rows = self.table()
                sweep = self.service("sweep", "--mode", mode, "--parameter", option, "--from", low, "--to", high,
                                     "--points", str(len(rows) - 1))
                self.assertEqual(len(rows), 202)
                self.assertEqual(rows[0][0], name)
                self.assertEqual([r[0] for r in rows[1:]], [p["text"] for p in sweep["points"]])
                # Each line is one of the service's answers, point for point.
                service = self.columns_of_the_service(sweep)
                shown = [[r[c] for r in rows[1:]] for c in range(1, len(rows[0]))]
                for c, column in enumerate(shown):
                    self.assertIn(column, service, rows[0][c + 1])
                self.assertEqual(len({tuple(c) for c in shown}), len(shown))
                # One line drawn per column, through every point; the
                # figures at the current value are the solution panel's.
                drawn = self.picture()
                self.assertEqual([p["name"] for p in drawn["paths"]], rows[0][1:])
                self.assertEqual({p["points"] for p in drawn["paths"]}, {201})
                answer = self.caption("lblAnswer" if mode == "traders" else "lblProduct3")
                self.assertIn(answer, drawn["labels"])
                for i, a in enumerate(drawn["boxes"]):
                    for b in drawn["boxes"][i + 1:]:
                        self.assertFalse(a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and
                                         a[1] < b[1] + b[3] and b[1] < a[1] + a[3], (a, b))
        self.assertEqual(self.b.complaints(), [])

    def test_a_click_on_the_plot_types_into_the_box_through_its_rules(self):
        self.b.click("cmdProblem")
        self.b.click("cmdSolution")
        self.open_chart()
        before = self.picture()
        self.b.move_to(*self.plot_at(0.5))
        self.assertRegex(self.caption("lblPointer"), r"^Spot rate 0\.5: Pay today [0-9,]+ Pounds; ")
        self.no_messages(lambda: self.b.click_at(*self.plot_at(0.75)))
        spot = self.text("txtSpot")
        self.assertAlmostEqual(float(spot), 0.625, delta=0.002)
        self.assertEqual(self.caption("lblChartMessage"), "Spot rate set to %s." % spot)
        # The window rebuilt its solution, and the chart followed it: the
        # default range round the new value, the figures there.
        after = self.picture()
        self.assertIn("Now: " + spot, self.texts_drawn())
        self.assertLess(float(self.text("txtRangeLow")), float(spot))
        self.assertNotEqual(self.text("txtRangeLow"), "0.25")
        self.assertIn(self.caption("lblAnswer"), after["labels"])
        self.assertNotIn(self.caption("lblAnswer"), before["labels"])
        self.assertEqual(self.focus(), "cboParameter")

        # Near zero the deposit rate's box puts the typed rate in its own
        # form: the chart follows what the box holds.
        self.choose_input("Importer's deposit rate", "0", "0.3")
        self.b.click_at(*self.plot_at(0.002))
        typed = self.caption("lblChartMessage")
        self.assertRegex(typed, r"^Importer's deposit rate set to 0\.000[0-9]+\.$")
        self.assertRegex(self.text("txtDepositRate1"), r"^0\.00[0-9]{0,2}$|^0\.05$")
        self.assertIn("Now: " + self.text("txtDepositRate1"), self.texts_drawn())

        # A range the box cannot take is refused below the boxes; the chart
        # keeps its range, and a click off the plot does nothing.
        # (Leaving the From box drew the range from 0.8 already.)
        self.choose_input("Spot rate", "0.8", "0.75")
        self.assertEqual(self.caption("lblChartMessage"), "The low end must be below the high end.")
        self.assertEqual(self.table()[1][0], "0.8")
        spot = self.text("txtSpot")
        self.b.click_at(*self.plot_at(0.5, 1.04))
        self.assertEqual(self.text("txtSpot"), spot)
        self.assertEqual(self.b.complaints(), [])

    def test_the_parity_panel_and_its_sentence(self):
        self.open_chart()
        self.assertEqual(self.caption("lblParity"), "\n".join(self.service("parity")["lines"]))
        self.assertEqual(self.caption("lblParityNote"), self.service("parity")["precision"])
        self.assertEqual(self.b.evaluate("[...announcer.children].length"), 0)
        # A new rate: the panel at once, its sentence once the typing rests.
        self.type_over("txtDepositRate1", "0.08")
        self.b.key("Tab")
        lines = self.service("parity", "--importer-rate", "0.08")["lines"]
        self.assertEqual(self.caption("lblParity"), "\n".join(lines))
        parity = re.match(r"Parity forward rate: ([0-9.]+) ", lines[0]).group(1)
        self.b.wait_for("announcer.textContent !== ''", timeout=5)
        said = self.b.evaluate("[...announcer.children].map(p => p.textContent)")
        self.assertEqual(len(said), 1)
        self.assertTrue(said[0].startswith("Parity forward rate %s; covered arbitrage " % parity), said)
        self.assertEqual(self.b.complaints(), [])

    def saved(self, entry):
        """Save Image as the student chooses it: the file the page hands the
        browser, caught before it is written."""
        self.b.evaluate(
            "(window.savedImages = [], document.addEventListener('click', e => {"
            " const a = e.target.closest && e.target.closest('a[download]');"
            " if (a) { e.preventDefault(); window.savedImages.push({name: a.download, url: a.href}); } }, true),"
            " window.savedBlobs = {}, (make => { URL.createObjectURL = b => { const u = make(b);"
            " window.savedBlobs[u] = b; return u; }; })(URL.createObjectURL.bind(URL)), true)")
        self.b.click("cmdSaveImage")
        self.assertTrue(self.on_screen("saveImageChoice"))
        self.b.click(entry)
        self.b.wait_for("window.savedImages.length > 0", timeout=5)
        return self.b.evaluate("(s => ({name: s.name, type: window.savedBlobs[s.url].type}))(window.savedImages[0])")

    def test_save_image_gives_an_svg_and_a_png(self):
        self.open_chart()
        svg = self.saved("mnuSaveSvg")
        self.assertEqual(svg, {"name": "Cambrel sensitivity.svg", "type": "image/svg+xml"})
        # The file alone is the picture: the lines, the texts and their look.
        drawn = self.b.evaluate(
            "window.savedBlobs[window.savedImages[0].url].text().then(t => (d => ({root: d.documentElement.localName,"
            " ns: d.documentElement.namespaceURI, paths: d.querySelectorAll('path').length,"
            " font: d.documentElement.getAttribute('font-family'), strokes: [...d.querySelectorAll('path')]"
            ".map(p => p.getAttribute('stroke')), texts: [...d.querySelectorAll('text')].map(t => t.textContent)}))"
            "(new DOMParser().parseFromString(t, 'image/svg+xml')))")
        self.assertEqual(drawn["root"], "svg")
        self.assertEqual(drawn["ns"], "http://www.w3.org/2000/svg")
        self.assertEqual(drawn["paths"], 4)
        self.assertTrue(all(drawn["strokes"]))
        self.assertIn("Liberation Sans", drawn["font"])
        self.assertEqual(drawn["texts"], self.texts_drawn())

        self.b.evaluate("window.savedImages = []")
        png = self.saved("mnuSavePng")
        self.assertEqual(png, {"name": "Cambrel sensitivity.png", "type": "image/png"})
        # A picture of the chart's size, with its coloured lines on it.
        image = self.b.evaluate(
            "createImageBitmap(window.savedBlobs[window.savedImages[0].url]).then(i => {"
            " const c = document.createElement('canvas'); c.width = i.width; c.height = i.height;"
            " const g = c.getContext('2d'); g.drawImage(i, 0, 0);"
            " const px = g.getImageData(0, 0, i.width, i.height).data; let blue = 0;"
            " for (let k = 0; k < px.length; k += 4) if (px[k] < 80 && px[k + 1] > 130 && px[k + 2] > 200) ++blue;"
            " return {width: i.width, height: i.height, blue: blue}; })")
        box = self.b.evaluate("(r => [Math.round(r.width), Math.round(r.height)])(chartPicture.getBoundingClientRect())")
        self.assertLessEqual(abs(image["width"] - box[0]), 1)
        self.assertLessEqual(abs(image["height"] - box[1]), 1)
        self.assertGreater(image["blue"], 100)
        self.assertEqual(self.b.complaints(), [])

    def test_the_chart_redraws_after_each_keystroke(self):
        self.b.click("cmdProblem")
        self.b.click("cmdSolution")
        self.open_chart()
        self.b.click("txtPrice")
        self.select_all()
        for digits in ("6", "60", "600", "6000", "60000", "600000"):
            self.b.type(digits[-1])
            self.assertEqual(self.text("txtPrice"), digits)
            self.assertIn(self.caption("lblAnswer"), self.picture()["labels"], digits)
        self.assertEqual(self.caption("lblAnswer"), self.table()[101][1])
        self.assertEqual(self.b.complaints(), [])

    def test_the_text_alternative_and_the_table_are_read(self):
        self.open_chart()
        sentences = self.caption("lblChartText")
        self.assertTrue(sentences.startswith("Net cost against the spot rate, from 0.25 to 0.75 (201 points): "),
                        sentences)
        self.assertEqual(self.value("chartPicture", "getAttribute('aria-describedby')"), "lblChartText")
        # (Both trees call an ARIA img an image.)
        self.assertEqual(self.b.accessible_named("image", "Sensitivity chart"), ["chartPicture"])
        self.b.click("chkShowTable")
        self.assertEqual(self.b.accessible_named("table", "Plotted values"), ["tblValues"])
        self.assertEqual(self.b.evaluate("tblValues.rows.length"), 202)
        self.assertEqual(self.b.evaluate("[...tblValues.rows[0].cells].map(c => c.scope)"), ["col"] * 5)
        self.assertEqual(self.b.accessible_named("group", "Interest-rate parity"), ["lblParity"])
        self.assertEqual(self.value("txtRangeLow", "getAttribute('aria-describedby')"), "rangeOf")
        self.assertEqual(self.caption("rangeOf"), "Spot rate")

    @chromium_only("the full accessibility tree with descriptions is read over the DevTools protocol")
    def test_the_plots_description_is_its_text_alternative(self):
        self.open_chart()
        role, name, description = self.b.accessible("chartPicture")
        self.assertEqual((role, name), ("image", "Sensitivity chart"))
        self.assertEqual(description, self.caption("lblChartText").replace("\n", " "))

    @chromium_only("print media is emulated over the DevTools protocol")
    def test_print_prints_the_chart_window_alone_on_one_page(self):
        self.open_chart()
        # What the printout holds, read while the browser's print runs.
        self.b.evaluate("window.print = () => { window.printed = [Form1.checkVisibility(), frmChart.checkVisibility(),"
                        " cmdPrint.checkVisibility(), lblParity.checkVisibility(),"
                        " frmChart.getBoundingClientRect().bottom]; }")
        self.b.call("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            # (The button itself is not printed, so not pressed under print media.)
            self.b.evaluate("cmdPrint.click()")
        finally:
            self.b.call("Emulation.setEmulatedMedia", {"media": ""})
        form, chart, buttons, parity, bottom = self.b.evaluate("window.printed")
        self.assertEqual((form, chart, buttons, parity), (False, True, False, True))
        self.assertLessEqual(bottom, 494)  # the window's page, 777 by 494
        self.assertTrue(self.on_screen("Form1"))

    def rects(self):
        return self.b.evaluate(
            "[Form1, frmPractice, frmChart].map(e => { const r = e.getBoundingClientRect();"
            " return {left: r.left, top: r.top, right: r.right, bottom: r.bottom}; })")

    def test_beside_the_window_where_there_is_room_else_below_it_after_practice(self):
        self.open_chart()
        window, _, chart = self.rects()
        self.assertEqual(chart["top"], window["top"])
        self.assertGreater(chart["left"], window["right"])
        self.assertLessEqual(chart["right"], 1440)
        self.b.click("mnuStudy")
        self.b.click("mnuPractice")
        for width in (1440, 1280, 900, 320):
            self.b.set_viewport(width, 900)
            window, practice, chart = self.rects()
            self.assertGreaterEqual(chart["top"], practice["bottom"], width)
            self.assertLessEqual(chart["right"], width, width)
            self.assertTrue(self.b.evaluate(
                "document.documentElement.scrollWidth <= document.documentElement.clientWidth"), width)
            if width < 1200:
                self.assertGreater(practice["top"], window["bottom"] - 1, width)
                self.assertEqual(chart["left"], 0, width)
            if width < 700:
                # The parity panel's lines wrap on a narrow screen: all of
                # the text is seen without scrolling sideways.
                self.assertLessEqual(self.b.evaluate("lblParity.scrollWidth - lblParity.clientWidth"), 0, width)
            # Every text of the picture lies inside it, at every width.
            self.assertTrue(self.b.evaluate(
                "(s => [...chartPicture.querySelectorAll('text')].every(t => (b => b.x >= -0.5 && b.y >= -0.5"
                " && b.x + b.width <= s.width + 0.5 && b.y + b.height <= s.height + 0.5)(t.getBBox())))"
                "(chartPicture.viewBox.baseVal)"), width)


class FromAFolder(unittest.TestCase):
    """index.html opened straight from the folder, with no server."""

    def test_the_page_works_from_file_urls(self):
        b = BROWSER
        b.navigate("file://" + os.path.abspath(os.path.join(SITE_FOLDER, "index.html")))
        b.wait_for(READY)
        b.click("cmdProblem")
        b.click("cmdSolution")
        self.assertEqual(b.evaluate("lblAnswer.textContent"), "253,125 Pounds")
        self.assertEqual(b.complaints(), [])
        # No service worker there: the folder holds the files already.
        self.assertEqual(b.evaluate("'serviceWorker' in navigator ? navigator.serviceWorker.controller : null"),
                         None)


class Loading(unittest.TestCase):
    """Each test on a server of its own: a new origin, with nothing kept."""

    def setUp(self):
        self.b = BROWSER
        self.b.set_viewport(1024, 768)

    def test_until_the_program_runs_nothing_looks_usable(self):
        # Held long enough that a loaded machine still does every step below
        # before the program arrives.
        site = cdp.Site(SITE_FOLDER, delays={"/cambrel.wasm": 5})
        try:
            self.b.navigate(site.url)
            self.b.wait_for("document.readyState !== 'loading' && !!document.getElementById('loading')")
            self.assertEqual(self.b.evaluate("loading.checkVisibility() && loading.textContent"), "Loading Cambrel…")
            self.assertEqual(self.b.evaluate("loading.getAttribute('role')"), "status")
            # No control is drawn or can take the focus or a key.
            self.assertTrue(self.b.evaluate("Form1.inert"))
            self.assertEqual(self.b.evaluate(
                "[...Form1.querySelectorAll('input, select, button')].filter(e => e.checkVisibility("
                "{visibilityProperty: true})).length"), 0)
            spot = self.b.evaluate("(r => [r.left + r.width / 2, r.top + r.height / 2])"
                                   "(txtSpot.getBoundingClientRect())")
            self.b.click_at(*spot)
            self.b.type("7")
            self.assertEqual(self.b.evaluate("Form1.contains(document.activeElement)"), False)
            self.assertEqual(self.b.evaluate("txtSpot.value"), "")
            self.b.wait_for(READY, timeout=20)
            self.assertFalse(self.b.evaluate("loading.checkVisibility()"))
            self.assertFalse(self.b.evaluate("Form1.inert"))
            self.assertEqual(self.b.evaluate("document.activeElement.id"), "optTraders")
            self.assertEqual(self.b.complaints(), [])
        finally:
            site.close()

    def test_a_program_that_cannot_load_says_so(self):
        site = cdp.Site(SITE_FOLDER, missing={"/cambrel.wasm"})
        try:
            self.b.navigate(site.url)
            self.b.wait_for("loadFailed.checkVisibility()")
            self.assertEqual(self.b.evaluate("loadFailed.textContent"),
                             "Cambrel could not start. Reload the page to try again.")
            self.assertFalse(self.b.evaluate("loading.checkVisibility()"))
            self.assertTrue(self.b.evaluate("Form1.inert"))
        finally:
            site.close()

    def test_after_one_visit_the_page_opens_offline(self):
        site = cdp.Site(SITE_FOLDER)
        url = site.url
        try:
            self.b.navigate(url)
            self.b.wait_for(READY)
            self.b.wait_for("navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)",
                            timeout=20)
            manifest = self.b.evaluate("fetch('manifest.webmanifest').then(r => r.json())")
            self.assertEqual(manifest["name"], "Cambrel")
            self.assertEqual(manifest["display"], "standalone")
            self.assertTrue(manifest["icons"])
        finally:
            site.close()
        # The server is gone: the page comes from what the browser kept.
        self.b.navigate(url)
        self.b.wait_for(READY, timeout=20)
        self.b.click("cmdProblem")
        self.b.click("cmdSolution")
        self.assertEqual(self.b.evaluate("lblAnswer.textContent"), "253,125 Pounds")
        self.assertEqual(self.b.complaints(), [])

    @chromium_only("installability is reported by the DevTools protocol")
    def test_the_page_can_be_installed(self):
        site = cdp.Site(SITE_FOLDER)
        try:
            self.b.navigate(site.url)
            self.b.wait_for(READY)
            self.b.wait_for("navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)",
                            timeout=20)
            self.assertEqual(self.b.call("Page.getInstallabilityErrors")["installabilityErrors"], [])
        finally:
            site.close()


def main():
    global SITE, SITE_FOLDER, BROWSER, BROWSER_NAME, CAMBREL
    args = sys.argv[1:]
    if "--cambrel" in args:
        at = args.index("--cambrel")
        CAMBREL = args[at + 1] if at + 1 < len(args) else ""
        del args[at:at + 2]
    if "--browser" in args:
        at = args.index("--browser")
        BROWSER_NAME = args[at + 1] if at + 1 < len(args) else ""
        del args[at:at + 2]
    if BROWSER_NAME not in ("chromium", "firefox") or not args or \
            not os.path.isfile(os.path.join(args[0], "index.html")) or not CAMBREL or not os.access(CAMBREL, os.X_OK):
        sys.exit("usage: test_page.py SITE_FOLDER (built by scripts/web) --cambrel PROGRAM"
                 " [--browser chromium|firefox] [unittest arguments]")
    SITE_FOLDER = args[0]
    SITE = cdp.Site(SITE_FOLDER)
    BROWSER = cdp.Chromium() if BROWSER_NAME == "chromium" else bidi.Firefox()
    try:
        unittest.main(argv=[sys.argv[0]] + args[1:], verbosity=2)
    finally:
        BROWSER.close()
        SITE.close()


if __name__ == "__main__":
    main()
