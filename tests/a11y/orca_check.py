#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
"""What Orca itself says: a student's first exercise, typed with xdotool, and
the lines Orca speaks (from its debug file) compared with the expected ones.

Usage: orca_check.py PATH/TO/cambrel [--transcript FILE]

Tabs through the inputs of the start-up scenario, chooses another exporter
and back, opens the problem, shows the solution of question a), reads the
window by flat review, and has a fallback set by a message. Then a practice
round (opened from the menu, an answer checked with Enter, the verdict and
the score heard, New Exercise pressed with Enter and heard) and the exercise
sheets dialog (its inputs heard with their labels, a set written and the
result heard), and the chart (the parity panel after the plot, and its
change heard once after an edit in the main window). Each step waits until its lines have been spoken, in order;
other lines between them (key echo, Orca's own remarks) are allowed. An
expected line given as a compiled pattern matches a whole spoken line. Runs in a private desktop with a
window manager (session.py); nothing of the user's own Orca set-up is read
or written.
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import Session  # noqa: E402

STEP_TIMEOUT = 25

PROBLEM = ("1) A British importer takes delivery of a supply of bath towels from a US exporter on 4/24/97. "
           "The price is 500,000 US$s due in 90 days.")
QUESTION_A = "a) If importer pays today, what is his net cost in Pounds (add on his lost interest)?"
SOLUTION_A = ("500,000 times 0.5 Pounds per US$ equals 250,000 Pounds. "
              "250,000 times 0.05 divided by 360/ 90 equals 3,125 Pounds. "
              "250,000 Pounds plus 3125 Pounds equals 253,125 Pounds.")
WINDOW_TITLE = "Fenwary:  Corvane"
NOTES = ("'Parameters' Affecting Answer:\n> Number of Days Before Payment is Due\n> Sales Price\n"
         "> British Deposit Rate\n> Spot Rate\nTRY CHANGING THESE 'PARAMETERS' TO SEE HOW THEY AFFECT THE ANSWER!")

# Keys, then the lines Orca says for them, in order.
SCENARIO = [
    # The first focus is not always said: Orca may take it before the
    # window's activation.
    ([], ["Fenwary:  Corvane frame."]),
    (["Tab"], ["Today's Date: text.", "4/24/97 selected."]),
    (["Tab"], ["Number of DAYS Before Payment is Due: combo box.", "90.", "due 7/24/97."]),
    (["Tab"], ["Spot Rate: text.", "0.5 selected.", "Pounds per US$"]),
    (["Tab"], ["Forward Rate: text.", "0.495 selected.", "Pounds per US$"]),
    (["Tab"], ["Expected Spot: text.", "0.51 selected.", "Pounds per US$"]),
    (["Tab"], ["Sale Price: text.", "500000 selected.", "US$s."]),
    (["Tab"], ["Exporter: combo box.", "US."]),
    (["Up"], ["Sweden"]),
    (["Down"], ["US"]),
    (["Tab"], ["Importer: combo box.", "Britain."]),
    (["Tab"], ["US: text.", "0.1 selected.", "Annual Deposit Rates."]),
    (["Tab"], ["Britain: text.", "0.05 selected.", "Annual Deposit Rates."]),
    (["Tab"], ["Problem push button."]),
    (["space"], ["notification " + PROBLEM + " " + QUESTION_A]),
    (["Tab"] * 12, ["See Solution push button."]),
    (["space"], ["notification " + SOLUTION_A]),
    # The notes, by flat review: from the bottom line up.
    (["KP_Subtract"], ["Entering flat review."]),
    (["Insert+KP_Page_Up"], ["Designed by Halvering"]),
    (["KP_Home"], ["New Question See Solution"]),
    (["KP_Home"], [NOTES]),
    (["KP_Subtract"], ["Leaving flat review."]),
    # A message that sets a fallback: the box is heard with it.
    (["Tab"] * 7, ["Sale Price: text.", "500000 selected.", "US$s."]),
    (["0"], ["Price must be at LEAST One Unit of Currency!"]),
    # Back in the window Orca says the box with its new value when it takes
    # the focus after the window (not always: it can take them the other way
    # round); when the focus next reaches the box, it always does.
    (["Return"], ["Fenwary:  Corvane frame."]),
    (["shift+Tab", "Tab"], ["Sale Price: text.", "1 selected.", "US$s."]),
    # The start-up price again, and on to the next box.
    ([("type", "500000"), "Tab"], ["Exporter: combo box.", "US."]),
    # Practice, from the STUDY menu: its answer box with the question on view.
    ([("hold", "alt"), "Right", "Right", "Down", "Down", "Return"],
     ["Net cost, Pounds text.", QUESTION_A]),
    ([("type", "253,125"), "Return"], ["notification Right: 253,125 Pounds. Right at the first try: 1 of 1."]),
    (["Tab", "Tab"], ["New Exercise push button."]),
    # New Exercise: the new exercise and its question. (The answer box that
    # takes the focus is not always said: Orca may take the focus before the
    # window's activation.)
    (["Return"], [re.compile(r"notification Exercise \d{5}: a\) If importer pays today, .*")]),
    # The exercise sheets, from the main window's FILE menu.
    ([("window", WINDOW_TITLE), ("hold", "alt"), "Down", "Return"], ["Exercise Sheets dialog."]),
    # The first box is not always said: Orca may take the focus before the
    # dialog's activation. Tab says the next.
    (["Tab"], ["Seed: text.", re.compile(r"\d+ selected\.")]),
    (["Tab", "Tab"], ["Mode: combo box.", "both, alternating."]),
    (["Tab"], ["Folder: text."]),
    (["ctrl+a", ("type", "{sheets}"), "Return"], ["notification 4 files written in sheets."]),
    # The chart: after the plot, the parity panel, read whole.
    (["Escape", ("window", WINDOW_TITLE), ("hold", "alt"), "Right", "Right", "Down", "Return"],
     ["Input: combo box."]),
    (["Tab"] * 8, ["Interest-rate parity read only text.", re.compile(r"Parity forward rate: .*")]),
    # Typed into the main window, a rate changes the panel: said once, briefly.
    ([("window", WINDOW_TITLE), "Home", "shift+End", ("type", "0.05"), "Tab"],
     [re.compile(r"notification Parity forward rate [0-9.]+; covered arbitrage (pays|does not pay)\.")]),
]

STAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.M)
SPEECH = "SPEECH OUTPUT: '"


def spoken(debug_file):
    """Every line Orca spoke so far, in order."""
    try:
        with open(debug_file, errors="replace") as f:
            text = f.read()
    except OSError:
        return []
    lines = []
    for entry in STAMP.split(text):
        at = entry.find(SPEECH)
        if at < 0:
            continue
        body = entry[at + len(SPEECH):].rstrip()
        # The voice settings after the closing quote.
        body = re.sub(r"'\s*(\{.*\}|\[.*\])?$", "", body, flags=re.S)
        # The file indents the further lines of a line that has several.
        body = re.sub(r"\n[ \t]+", "\n", body)
        lines.append(body)
    return lines


def quiet_speech(session):
    """Speech Dispatcher for Orca, private to the session: its dummy voice,
    played into libao's null device (this machine has neither a synthesizer
    nor a sound server). Orca writes what it says to its debug file either
    way, but only with a speech server to talk to."""
    with open(os.path.join(session.env["HOME"], ".libao"), "w") as f:
        f.write("default_driver=null\n")
    config = os.path.join(session.env["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(config)
    with open(os.path.join(config, "speechd.conf"), "w") as f:
        f.write('AudioOutputMethod "libao"\nAddModule "dummy" "sd_dummy" "dummy.conf"\nDefaultModule dummy\n')


def main():
    args = sys.argv[1:]
    transcript = None
    if "--transcript" in args:
        at = args.index("--transcript")
        transcript = args[at + 1]
        del args[at:at + 2]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    binary = os.path.abspath(args[0])
    failure = None
    with Session(window_manager=True) as session:
        debug_file = os.path.join(session.runtime, "orca-debug.txt")
        prefs = os.path.join(session.runtime, "orca")
        os.makedirs(prefs)
        quiet_speech(session)
        orca = session._spawn(["orca", "-u", prefs, "--debug-file=" + debug_file],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def wait_for_lines(expected, start):
            """Waits until the expected lines are spoken in order after line
            `start`; returns the index after the last, or None."""
            deadline = time.monotonic() + STEP_TIMEOUT
            while time.monotonic() < deadline:
                heard = spoken(debug_file)
                at = start
                for line in expected:
                    found = [i for i in range(at, len(heard))
                             if (line.fullmatch(heard[i]) if isinstance(line, re.Pattern) else heard[i] == line)]
                    if not found:
                        break
                    at = found[0] + 1
                else:
                    return at
                # Orca writes its debug file in blocks: a modifier press
                # (which it does not present) pushes the lines out.
                session.key("shift")
                time.sleep(0.4)
            return None

        if wait_for_lines(["Screen reader on."], 0) is None:
            failure = "Orca did not start"
        else:
            session.start_program(binary)
            sheets = os.path.join(session.runtime, "sheets")
            os.makedirs(sheets)
            position = 0
            for keys, expected in SCENARIO:
                # Orca is left to finish with the last step's events.
                time.sleep(0.5)
                for key in keys:
                    if isinstance(key, tuple) and key[0] == "type":
                        session.type(key[1].format(sheets=sheets))
                    elif isinstance(key, tuple) and key[0] == "window":
                        session.focus_window(key[1])
                    elif isinstance(key, tuple) and key[0] == "hold":
                        session.hold(key[1])
                    else:
                        session.key(key)
                    time.sleep(0.15)
                found = wait_for_lines(expected, position)
                if found is None:
                    shown = " ".join(k if isinstance(k, str) else k[1] for k in keys)
                    failure = f"after {shown or 'start-up'}: expected {expected}"
                    break
                position = found
        heard = spoken(debug_file)
        if orca.poll() is not None and failure is None:
            failure = "Orca stopped"
    text = "\n".join(heard) + "\n"
    if transcript:
        with open(transcript, "w") as f:
            f.write(text)
    if failure:
        print("FAIL:", failure, file=sys.stderr)
        print("--- Orca said ---\n" + text, file=sys.stderr)
        return 1
    print("orca check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
