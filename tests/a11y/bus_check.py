#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
"""What a screen reader finds on the real accessibility bus, read by a client
that is running before the window changes, as a screen reader is: it listens
to the events and keeps what it read (libatspi's cache, as in Orca).

Usage: bus_check.py PATH/TO/cambrel

Starts a private X server, session bus and AT-SPI bus (session.py), starts
the program with a fixed today, drives it with keys and checks the names,
values, descriptions and states a reader reads, and the events it is sent:
each input on focus with its whole value and its unit, a list's new item,
the problem, question and solution said as they show, shown content found
and hidden content not, drawings silent, a fallback heard on the box. Then
the windows beside it: a practice round (the answer box heard with its
question, the verdict and the score said after Enter, New Exercise pressed with Enter and
said), the chart (its parity panel a read-only text after the plot, its
change said once) and the sheets dialog (its inputs named, a message box as
the main window's, the result of Write said, the answer key's panels
silent); in each, every focusable control named and every text box and list
read whole.
"""

import os
import re
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import Session  # noqa: E402

STEP_TIMEOUT = 20

PROBLEM = ("1) A British importer takes delivery of a supply of bath towels from a US exporter on 4/24/97. "
           "The price is 500,000 US$s due in 90 days.")
QUESTION_A = "a) If importer pays today, what is his net cost in Pounds (add on his lost interest)?"
QUESTION_B_START = "b) If he waits 90 days"
SOLUTION_A = ("500,000 times 0.5 Pounds per US$ equals 250,000 Pounds. "
              "250,000 times 0.05 divided by 360/ 90 equals 3,125 Pounds. "
              "250,000 Pounds plus 3125 Pounds equals 253,125 Pounds.")

# The inputs in tab order: label, text, description.
INPUTS = [
    ("Today's Date:", "4/24/97", ""),
    ("Number of DAYS Before Payment is Due:", "90", "due 7/24/97"),
    ("Spot Rate:", "0.5", "Pounds per US$"),
    ("Forward Rate:", "0.495", "Pounds per US$"),
    ("Expected Spot:", "0.51", "Pounds per US$"),
    ("Sale Price:", "500000", "US$s"),
    ("Exporter:", "US", ""),
    ("Importer:", "Britain", ""),
    ("US:", "0.1", "Annual Deposit Rates"),
    ("Britain:", "0.05", "Annual Deposit Rates"),
]


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Reader:
    """The client: its event log and its view of the tree."""

    def __init__(self, pyatspi):
        self.pyatspi = pyatspi
        self.events = []
        pyatspi.Registry.registerEventListener(self._heard, "focus:", "object:state-changed",
                                               "object:text-changed:insert", "object:children-changed",
                                               "object:property-change", "window:")

    def _heard(self, event):
        self.events.append((event.type, event.source, event.detail1, event.any_data))

    def mark(self):
        return len(self.events)

    def since(self, mark, prefix):
        return [e for e in self.events[mark:] if e[0].startswith(prefix)]

    def app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "Cambrel":
                return app
        return None

    def frame(self):
        app = self.app()
        return app[0] if app is not None and app.childCount else None

    def name(self, obj):
        """The name, or "" for an object that is gone."""
        try:
            return obj.name
        except Exception:  # noqa: BLE001 - GLib.GError from a path that is gone
            return ""

    def role(self, obj):
        """The role, or None for an object that is gone (an event can outlive
        its source)."""
        try:
            return obj.getRole()
        except Exception:  # noqa: BLE001 - GLib.GError from a path that is gone
            return None

    def found(self, obj):
        s = obj.getState()
        return s.contains(self.pyatspi.STATE_SHOWING) and s.contains(self.pyatspi.STATE_VISIBLE)

    def walk(self, obj, shown_only):
        """Every object below obj, through the children as the reader has them;
        shown_only: only what a reader reading the window finds (showing and
        visible, in a showing and visible container)."""
        out = []
        for child in obj:
            if child is None:
                continue
            if shown_only and not self.found(child):
                continue
            out.append(child)
            out.extend(self.walk(child, shown_only))
        return out

    def text(self, obj):
        try:
            t = obj.queryText()
        except NotImplementedError:
            return None
        return t.getText(0, t.characterCount)

    def label(self, obj):
        for relation in obj.getRelationSet():
            if relation.getRelationType() == self.pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    target = relation.getTarget(i)
                    if target.getRole() == self.pyatspi.ROLE_LABEL:
                        return target.name
        return None


def steps(session, reader, pyatspi, binary):
    """The checks, as a generator: each yield waits that many seconds with the
    reader's main loop running."""

    def wait_for(condition, what, timeout=STEP_TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise Failure("timed out waiting for " + what)
            yield 0.05

    def focus_after(mark):
        focused = [e[1] for e in reader.since(mark, "object:state-changed:focused") if e[2] == 1]
        return focused[-1] if focused else None

    def press(*keys):
        session.key(*keys)

    def announcement_after(mark):
        said = [e[1].name for e in reader.since(mark, "object:state-changed:showing")
                if e[2] == 1 and reader.role(e[1]) == pyatspi.ROLE_NOTIFICATION]
        return said[-1] if said else None

    session.start_program(binary)
    frame = yield from wait_for(reader.frame, "the window on the accessibility bus")
    yield from wait_for(lambda: focus_after(0), "the first focus")

    # Read while hidden, as a reader that walks the window does: the
    # problem and question frames and their labels are not on view yet.
    everything = reader.walk(frame, shown_only=False)
    hidden = [o for o in everything
              if o.getRole() == pyatspi.ROLE_PANEL and o.name.strip() in ("Problem", "Question")]
    check(len(hidden) == 2, "the hidden problem and question frames are in the tree")
    for panel in hidden:
        labels = [o for o in panel if o.getRole() == pyatspi.ROLE_LABEL]
        check(labels, f"the hidden {panel.name!r} frame has its labels")
        for obj in [panel] + labels:
            check(not reader.found(obj), f"hidden content reads as hidden: {obj.name!r}")
    check(not {o.name for o in reader.walk(frame, shown_only=True)} & {"Problem", "Question"} - {"Problem"},
          "no hidden question is found")

    # 1. Each input on focus: its label, its whole text as one run, its unit.
    for label, text, description in INPUTS:
        mark = reader.mark()
        press("Tab")
        obj = yield from wait_for(lambda: focus_after(mark), "focus on " + label)
        where = f"{label} ({obj.getRoleName()} {obj.name!r})"
        check(reader.label(obj) == label, f"{where}: labelled {reader.label(obj)!r}")
        check(reader.text(obj) == text, f"{where}: text {reader.text(obj)!r}, not {text!r}")
        check(obj.description == description, f"{where}: description {obj.description!r}")
        attributes, start, end = obj.queryText().getAttributeRun(0, False)
        check((start, end) == (0, len(text)), f"{where}: attribute run {start}-{end} is not the whole text")
        if obj.getRole() == pyatspi.ROLE_COMBO_BOX:
            check(obj.queryText().getSelection(0) == (0, len(text)), f"{where}: the item is the selection")
        # 2. A new item chosen with the keys: its text comes in, selected.
        if label == "Exporter:":
            for key, item in (("Up", "Sweden"), ("Down", "US")):
                mark = reader.mark()
                press(key)
                inserted = yield from wait_for(
                    lambda: [e for e in reader.since(mark, "object:text-changed:insert") if e[1] == obj],
                    f"{item} reported on {label}")
                check(inserted[-1][3] == item, f"{label}: inserted {inserted[-1][3]!r}, not {item!r}")
                check(reader.text(obj) == item, f"{label}: reads {reader.text(obj)!r} after {key}")
                check(obj.queryText().getSelection(0) == (0, len(item)), f"{label}: {item} is the selection")
            # The deposit box is named after the country again.
        if label == "Sale Price:":
            sale_price = obj

    # 6. A message that sets a fallback: the box holds it, and a reader
    # hears it when the focus comes back to the box.
    mark = reader.mark()
    press("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    obj = yield from wait_for(lambda: focus_after(mark) == sale_price and sale_price, "focus back on Sale Price")
    mark = reader.mark()
    session.type("0")
    alert = yield from wait_for(
        lambda: [e[1] for e in reader.since(mark, "object:state-changed:focused")
                 if e[2] == 1 and e[1].getRole() == pyatspi.ROLE_PUSH_BUTTON], "the message's OK button")
    mark = reader.mark()
    press("Return")
    back = yield from wait_for(lambda: focus_after(mark), "the focus back in the window")
    check(back == sale_price, f"after the message the focus is on {back.name!r}")
    check(reader.text(sale_price) == "1", f"Sale Price reads {reader.text(sale_price)!r} after its fallback")
    # The start-up price again, for the expected solution.
    press("Home", "shift+End")
    session.type("500000")
    yield from wait_for(lambda: reader.text(sale_price) == "500000", "the price typed back")

    # 3. Problem: the problem and the first question are said.
    mark = reader.mark()
    press("Tab", "Tab", "Tab", "Tab", "Tab")
    button = yield from wait_for(lambda: focus_after(mark), "focus on Problem")
    check(button.name == "Problem", f"the focus is on {button.name!r}, not Problem")
    mark = reader.mark()
    press("space")
    said = yield from wait_for(lambda: announcement_after(mark), "the problem said")
    check(said == PROBLEM + " " + QUESTION_A, f"after Problem: {said!r}")
    # The frames that showed came into the window as new objects.
    came = {reader.name(e[3]).strip() for e in reader.since(mark, "object:children-changed:add")}
    check({"Problem", "Question"} <= came, f"frames reported as come after Problem: {sorted(came)}")

    # 4. Shown content found fresh, by a reader that met it hidden; hidden
    # content not found.
    def shown():
        return reader.walk(reader.frame(), shown_only=True)

    names = yield from wait_for(lambda: {o.name for o in shown()} & {QUESTION_A} and {o.name for o in shown()},
                                "the question found")
    check(any(n.startswith("1) A British importer") for n in names), "the shown problem is found")
    check(not any(n.startswith(QUESTION_B_START) for n in names), "the hidden question b) is not found")
    check(not any(n.startswith("1) A US investor") for n in names), "the hidden treasurer problem is not found")

    # 3. See Solution: the rows and the answer block as sentences.
    mark = reader.mark()
    press(*["Tab"] * 12)
    button = yield from wait_for(lambda: (f := focus_after(mark)) and f.name == "See Solution" and f,
                                 "focus on See Solution")
    mark = reader.mark()
    press("space")
    said = yield from wait_for(lambda: announcement_after(mark), "the solution said")
    check(said == SOLUTION_A, f"after See Solution: {said!r}")
    found = yield from wait_for(lambda: [o for o in shown() if o.name == "253,125 Pounds"], "the answer found")
    check(found[0].description == "250,000 Pounds plus 3125 Pounds equals 253,125 Pounds",
          f"the answer is described {found[0].description!r}")
    objects = shown()
    check(any("> Spot Rate" in o.name for o in objects), "the notes are found")
    solution = [o for o in objects if o.getRole() == pyatspi.ROLE_PANEL and o.name == "Solution"]
    check(solution, "the solution frame is found")
    # 5. The drawings say nothing: no child is named after the frame, and
    # every unnamed child is a layout filler a reader skips.
    for child in reader.walk(solution[0], shown_only=True):
        check(child.name != "Solution", f"a {child.getRoleName()} in the solution is named Solution")
        if not child.name:
            check(child.getRole() == pyatspi.ROLE_FILLER and not child.description,
                  f"an unnamed {child.getRoleName()} in the solution")

    # 3. New Question: the next question is said, and the solution's rows
    # are no longer found.
    mark = reader.mark()
    press("shift+Tab")
    button = yield from wait_for(lambda: (f := focus_after(mark)) and f.name == "New Question" and f,
                                 "focus on New Question")
    mark = reader.mark()
    press("space")
    said = yield from wait_for(lambda: announcement_after(mark), "the new question said")
    check(said.startswith(QUESTION_B_START), f"after New Question: {said!r}")
    names = {o.name for o in shown()}
    check(said in names, "the new question is found")
    check(QUESTION_A not in names, "the old question is not found")
    check("253,125 Pounds" not in names, "the hidden answer is not found")
    check(session.app.poll() is None, "the program is still running")
    yield from other_windows(session, reader, pyatspi, frame, wait_for, focus_after, announcement_after)


def other_windows(session, reader, pyatspi, frame, wait_for, focus_after, announcement_after):
    """The practice window, the chart and the sheets dialog, opened from the
    main window's menus as a reader's action opens them."""

    def press(*keys):
        session.key(*keys)

    def window_named(title, role=None):
        app = reader.app()
        for child in app if app is not None else []:
            if child is not None and reader.name(child) == title and (role is None or reader.role(child) == role):
                return child
        return None

    def choose(item):
        """A menu item of the main window, pressed through its action."""
        for obj in reader.walk(frame, shown_only=False):
            if reader.role(obj) == pyatspi.ROLE_MENU_ITEM and reader.name(obj) == item:
                action = obj.queryAction()
                names = [action.getName(i).lower() for i in range(action.nActions)]
                action.doAction(names.index("press") if "press" in names else 0)
                return
        raise Failure(f"no menu item {item!r}")

    def reads_whole(obj, where):
        text = reader.text(obj)
        check(text is not None, f"{where}: no text")
        attributes, start, end = obj.queryText().getAttributeRun(0, False)
        check((start, end) == (0, len(text)), f"{where}: attribute run {start}-{end} of {text!r}")

    def inputs_named_and_whole(window, where):
        """Every focusable control has a name; every text box and list reads
        its whole text, a list its item."""
        for obj in reader.walk(window, shown_only=True):
            role = reader.role(obj)
            if not obj.getState().contains(pyatspi.STATE_FOCUSABLE):
                continue
            label = reader.label(obj)
            check(obj.name.strip() or label, f"{where}: a focusable {obj.getRoleName()} has no name (in {reader.name(obj.parent)!r} {obj.parent.getRoleName()}, {obj.queryComponent().getExtents(0)})")
            if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX):
                reads_whole(obj, f"{where}: {label or obj.name!r}")
            if role == pyatspi.ROLE_COMBO_BOX:
                check(reader.text(obj) == obj.name, f"{where}: the list {label!r} reads {reader.text(obj)!r}")

    def focused_named(mark, name, what):
        def focused():
            f = focus_after(mark)
            return f is not None and reader.name(f) == name and f
        try:
            return (yield from wait_for(focused, what))
        except Failure:
            f = focus_after(mark)
            raise Failure(f"{what}: the focus is on {reader.name(f) if f else None!r}") from None

    # 7. Practice: opened, its answer box is heard with the question on view
    # (b), after New Question); the verdict and the score are said after Enter.
    mark = reader.mark()
    choose("Practice")
    practice = yield from wait_for(lambda: window_named("Cambrel: Practice"), "the practice window")
    session.focus_window("Cambrel: Practice")
    box = yield from focused_named(mark, "Net cost, Pounds", "focus on the answer box")
    check(box.description.startswith(QUESTION_B_START), f"the answer box is described {box.description!r}")
    session.type("251,812")
    yield from wait_for(lambda: reader.text(box) == "251,812", "the answer typed")
    reads_whole(box, "the answer box")
    mark = reader.mark()
    press("Return")
    said = yield from wait_for(lambda: announcement_after(mark), "the verdict said")
    check(said == "Right: 251,812 Pounds. Right at the first try: 1 of 1.", f"after Check: {said!r}")
    inputs_named_and_whole(practice, "practice")
    verdict = [o for o in reader.walk(practice, shown_only=True) if reader.name(o) == "Right"]
    check(verdict and reader.role(verdict[0]) == pyatspi.ROLE_LABEL, "the verdict's mark is named by its meaning")
    # Enter on a focused New Exercise presses it.
    mark = reader.mark()
    press("Tab", "Tab")
    yield from focused_named(mark, "New Exercise", "focus on New Exercise")
    mark = reader.mark()
    press("Return")
    said = yield from wait_for(lambda: [n for n in [announcement_after(mark)] if n and n.startswith("Exercise ")],
                               "the new exercise said")
    check(re.match(r"^Exercise \d{5}: [a-d]\) [A-Z]", said[0]), f"after New Exercise: {said[0]!r}")
    # The exercise typed into the main window is told as its result, not key
    # by key: a flood of events would make a reader drop the announcement.
    told = len(reader.events) - mark
    check(told < 100, f"{told} events told while New Exercise typed its scenario")

    # 8. The chart: the parity panel is a read-only text the Tab order
    # reaches after the plot; a change of it is said once, in one sentence.
    choose("Sensitivity Chart")
    chart = yield from wait_for(lambda: window_named("Cambrel: Sensitivity"), "the chart window")
    mark = reader.mark()
    session.focus_window("Cambrel: Sensitivity")
    yield from wait_for(lambda: focus_after(mark), "the focus in the chart")
    inputs_named_and_whole(chart, "chart")
    before = None
    for _ in range(12):
        mark = reader.mark()
        press("Tab")
        focused = yield from wait_for(lambda: focus_after(mark), "the focus moving in the chart")
        if reader.name(focused) == "Interest-rate parity":
            break
        before = focused
    else:
        raise Failure("Tab never reaches the parity panel")
    check(reader.name(before) == "Sensitivity chart", f"the parity panel comes after {reader.name(before)!r}")
    state = focused.getState()
    check(reader.role(focused) == pyatspi.ROLE_TEXT and state.contains(pyatspi.STATE_READ_ONLY)
          and not state.contains(pyatspi.STATE_EDITABLE), "the parity panel is a read-only text")
    panel = reader.text(focused)
    check(panel.startswith("Parity forward rate: "), f"the parity panel reads {panel[:60]!r}")
    reads_whole(focused, "the parity panel")
    # A click on the plot types a spot rate into the main window.
    x, y, width, height = before.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    mark = reader.mark()
    session.click(x + width // 4, y + height // 2)

    def parity_said():
        return [reader.name(e[1]) for e in reader.since(mark, "object:state-changed:showing")
                if e[2] == 1 and reader.role(e[1]) == pyatspi.ROLE_NOTIFICATION
                and reader.name(e[1]).startswith("Parity forward rate ")]

    said = yield from wait_for(parity_said, "the parity change said")
    check(re.match(r"^Parity forward rate [0-9.]+; covered arbitrage (pays|does not pay)\.$", said[0]),
          f"the parity change said as {said[0]!r}")
    yield 1.5
    check(len(parity_said()) == 1, f"the parity change said {len(parity_said())} times")

    # 9. The sheets dialog: its inputs named, a message box as the main
    # window's, the result of Write said, and no event from the answer key's
    # panels.
    choose("Exercise Sheets…")
    dialog = yield from wait_for(lambda: window_named("Exercise Sheets"), "the sheets dialog")
    mark = reader.mark()
    session.focus_window("Exercise Sheets")
    count = yield from wait_for(lambda: focus_after(mark), "the focus in the sheets dialog")
    inputs_named_and_whole(dialog, "sheets")
    labels = {reader.label(o) for o in reader.walk(dialog, shown_only=True)}
    check({"Exercises (1 to 500):", "Seed:", "Mode:", "Folder:"} <= labels, f"the sheets inputs labelled {labels}")
    mode = [o for o in reader.walk(dialog, shown_only=True) if reader.label(o) == "Mode:"][0]
    check(reader.text(mode) == "both, alternating", f"the mode list reads {reader.text(mode)!r}")
    check(reader.label(count) == "Exercises (1 to 500):", f"the dialog opens on {reader.label(count)!r}")
    press("ctrl+a")
    session.type("0")
    mark = reader.mark()
    press("Return")
    alert = yield from wait_for(lambda: window_named("Cambrel", pyatspi.ROLE_ALERT), "the message box")
    texts = [reader.name(o) for o in reader.walk(alert, shown_only=False)]
    check("The number of exercises must be a whole number from 1 to 500." in texts, f"the message reads {texts}")
    yield from wait_for(lambda: (f := focus_after(mark)) and reader.role(f) == pyatspi.ROLE_PUSH_BUTTON,
                        "the message's OK button")
    mark = reader.mark()
    press("Return")
    back = yield from wait_for(lambda: focus_after(mark), "the focus back in the dialog")
    check(reader.label(back) == "Exercises (1 to 500):", f"after the message the focus is on {reader.label(back)!r}")
    folder = os.path.join(session.runtime, "sheets")
    os.makedirs(folder)
    press("ctrl+a")
    session.type("2")
    press("Tab", "Tab", "Tab", "Tab")
    yield from wait_for(lambda: (f := focus_after(mark)) and reader.label(f) == "Folder:" and f, "focus on Folder")
    press("ctrl+a")
    session.type(folder)
    mark = reader.mark()
    press("Return")
    said = yield from wait_for(lambda: [n for n in [announcement_after(mark)] if n and "written" in n],
                               "the result of Write said", timeout=60)
    check(said[0] == "4 files written in sheets.", f"after Write: {said[0]!r}")
    check(len(os.listdir(folder)) == 4, f"the folder holds {os.listdir(folder)}")
    renamed = reader.since(mark, "object:property-change:accessible-name")
    check(len(renamed) < 10, f"{len(renamed)} name changes while the sheets were written")
    check(session.app.poll() is None, "the program is still running")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    binary = os.path.abspath(sys.argv[1])
    failures = []
    with Session() as session:
        import pyatspi
        from gi.repository import GLib

        reader = Reader(pyatspi)
        plan = steps(session, reader, pyatspi, binary)

        def tick():
            try:
                delay = next(plan)
            except StopIteration:
                pyatspi.Registry.stop()
                return False
            except BaseException as error:  # noqa: B902 - reported below
                failures.append(error)
                pyatspi.Registry.stop()
                return False
            GLib.timeout_add(int(delay * 1000), tick)
            return False

        GLib.idle_add(tick)
        pyatspi.Registry.start()
        log = session.program_log()
    if failures:
        error = failures[0]
        if not isinstance(error, Failure):
            traceback.print_exception(error)
        print("FAIL:", error, file=sys.stderr)
        if log.strip():
            print("--- program output ---\n" + log, file=sys.stderr)
        return 1
    if "ERROR: AddressSanitizer" in log or "runtime error:" in log:
        print("FAIL: the program reported a sanitizer error\n" + log, file=sys.stderr)
        return 1
    print("bus check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
