// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The window's interaction rules as event sequences, each with the state it
// must leave. The in-memory controls, the Qt window and the page model all
// run this one table through their own raw events, from the window as it
// starts on 4/24/97 in trader mode with the focus on optTraders:
//
//   tests/handlers/test_event_driver.cpp   in-memory controls
//   tests/ui/test_interaction_rules.cpp    the Qt window, real keys and clicks
//   tests/page/test_page_interaction.cpp   the page model, as page.js forwards
//
// A step names the control it acts on; the face gives it the focus first
// where the step says so (press, tab), and acts on the focused control
// otherwise. Expected readings are by object name: a text box's text, a
// list's text, "selected" or "not selected" for an option button, "enabled"
// or "disabled" for a command button, "shown" or "hidden" for a label.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/controls.h"
#include "core/form_design.h"
#include "tests/data/control_named.h"

namespace cambrel::test {

enum class StepKind {
    Press,        // a press of the pointer: the focus, then the click
    Tab,          // the keyboard brings the focus (Tab, the option group's arrows)
    Type,         // characters typed at the end of the text ('\r' is Enter, '\b' Backspace)
    TypeOver,     // the whole text selected, then characters typed
    PasteOver,    // the whole text selected, then a paste
    Commit,       // an input method commits text at the end of the text
    Drop,         // a text dropped at the end of the text
    Enter,        // Enter on the focused control
    KeypadEnter,  // keypad Enter on the focused control
    ShiftEnter,   // Shift+Enter on the focused control
    HeldEnter,    // Enter held down: a repeat of the key
};

struct Step {
    StepKind kind;
    std::string_view control;
    std::string_view text = {};
};

struct InteractionCase {
    std::string_view name;
    std::vector<Step> steps;
    // The message boxes the steps show, in order, line breaks as "\n".
    std::vector<std::string_view> messages;
    std::string_view focus;  // where the focus ends; empty: not checked
    std::vector<std::pair<std::string_view, std::string_view>> reads;
};

inline const std::vector<InteractionCase>& interactionCases()
{
    using K = StepKind;
    static const std::vector<InteractionCase> cases{
        // Focus loss before focus gain, and a loss rule that sends the focus
        // back: the list never gets it, so its own rule stays silent.
        {"an empty date keeps the focus and the list's rule stays silent",
         {{K::Press, "txtTodaysDate"}, {K::TypeOver, "txtTodaysDate", "\b"}, {K::Tab, "cboPaymentDays"}},
         {"You must enter a date!"},
         "txtTodaysDate",
         {{"txtTodaysDate", ""}}},
        {"an unreadable date keeps the focus",
         {{K::Press, "txtTodaysDate"}, {K::TypeOver, "txtTodaysDate", "13/45/97"}, {K::Tab, "txtSpot"}},
         {"Your entry is Invalid!\nPlease Observe Proper Formatting:"},
         "txtTodaysDate",
         {}},
        {"a zero rate falls back and the control reached keeps the focus",
         {{K::Press, "txtSpot"}, {K::TypeOver, "txtSpot", "0"}, {K::Tab, "txtForward"}},
         {"Cannot Be Zero!"},
         "txtForward",
         {{"txtSpot", "0.5"}}},
        // A press that the box left answers with a message is not carried out.
        {"a press answered with a message selects no option",
         {{K::Press, "txtSpot"}, {K::TypeOver, "txtSpot", "\b"}, {K::Press, "optTreasurers"}},
         {"Cannot Be Zero!"},
         "optTreasurers",
         {{"txtSpot", "0.5"}, {"optTreasurers", "not selected"}, {"optTraders", "selected"}}},
        {"the press after the message goes on",
         {{K::Press, "txtSpot"},
          {K::TypeOver, "txtSpot", "\b"},
          {K::Press, "optTreasurers"},
          {K::Press, "optTreasurers"}},
         {"Cannot Be Zero!"},
         "optTreasurers",
         {{"optTreasurers", "selected"}, {"optTraders", "not selected"}}},
        {"a press answered with a message presses no button",
         {{K::Press, "txtForward"}, {K::TypeOver, "txtForward", "\b"}, {K::Press, "cmdProblem"}},
         {"Cannot Be Zero!"},
         "cmdProblem",
         {{"txtForward", "0.45"}, {"cmdProblem", "enabled"}, {"lblProblem_0", "hidden"}}},
        {"a press with nothing to answer presses the button",
         {{K::Press, "txtForward"}, {K::TypeOver, "txtForward", "0.52"}, {K::Press, "cmdProblem"}},
         {},
         "",
         {{"txtForward", "0.52"}, {"cmdProblem", "disabled"}, {"lblProblem_0", "shown"}}},
        // An option button that takes the focus is selected.
        {"an option button reached by the keyboard is selected",
         {{K::Tab, "optTreasurers"}},
         {},
         "optTreasurers",
         {{"optTreasurers", "selected"}, {"optTraders", "not selected"}}},
        // Enter on a focused button presses it once, as Space does.
        {"Enter presses a focused button",
         {{K::Tab, "cmdProblem"}, {K::Enter, "cmdProblem"}},
         {},
         "",
         {{"cmdProblem", "disabled"}, {"lblProblem_0", "shown"}}},
        {"keypad Enter presses a focused button",
         {{K::Tab, "cmdProblem"}, {K::KeypadEnter, "cmdProblem"}},
         {},
         "",
         {{"cmdProblem", "disabled"}, {"lblProblem_0", "shown"}}},
        {"Shift+Enter presses nothing",
         {{K::Tab, "cmdProblem"}, {K::ShiftEnter, "cmdProblem"}},
         {},
         "cmdProblem",
         {{"cmdProblem", "enabled"}, {"lblProblem_0", "hidden"}}},
        {"Enter held down presses nothing more",
         {{K::Tab, "cmdProblem"}, {K::HeldEnter, "cmdProblem"}},
         {},
         "cmdProblem",
         {{"cmdProblem", "enabled"}, {"lblProblem_0", "hidden"}}},
        // Enter along the boxes, in the Enter order.
        {"Enter moves on along the boxes",
         {{K::Press, "txtSpot"}, {K::TypeOver, "txtSpot", "0.6\r"}, {K::TypeOver, "txtForward", "0.61\r"}},
         {},
         "txtExSpot",
         {{"txtSpot", "0.6"}, {"txtForward", "0.61"}}},
        {"keypad Enter moves on from a box",
         {{K::Press, "txtPrice"}, {K::KeypadEnter, "txtPrice"}},
         {},
         "cboExporter",
         {}},
        {"Enter from the last rate goes back to the other",
         {{K::Press, "txtDepositRate1"}, {K::Enter, "txtDepositRate1"}},
         {},
         "txtDepositRate2",
         {}},
        {"Enter on an empty date shows its message and stays",
         {{K::Press, "txtTodaysDate"}, {K::TypeOver, "txtTodaysDate", "\b\r"}},
         {"You must enter a date!"},
         "txtTodaysDate",
         {}},
        // Typing through the key rules and the typing limit.
        {"the key rules take digits and one point",
         {{K::Press, "txtSpot"}, {K::TypeOver, "txtSpot", "1a.2.3/"}},
         {},
         "txtSpot",
         {{"txtSpot", "1.23"}}},
        {"the date takes digits and slashes",
         {{K::Press, "txtTodaysDate"}, {K::TypeOver, "txtTodaysDate", "5/1.-/98"}},
         {},
         "txtTodaysDate",
         {{"txtTodaysDate", "5/1/98"}}},
        {"typing stops at the limit",
         {{K::Press, "txtDepositRate1"}, {K::TypeOver, "txtDepositRate1", "0.123456"}},
         {},
         "txtDepositRate1",
         {{"txtDepositRate1", "0.1234"}}},
        {"Backspace at the limit makes room",
         {{K::Press, "txtDepositRate1"}, {K::TypeOver, "txtDepositRate1", "0.12345\b6"}},
         {},
         "txtDepositRate1",
         {{"txtDepositRate1", "0.1236"}}},
        {"the locked due date takes nothing",
         {{K::Press, "txtDueDate"}, {K::Type, "txtDueDate", "1"}},
         {},
         "txtDueDate",
         {{"txtDueDate", "7/24/97"}}},
        // Paste and input-method text walked through the key rules.
        {"a paste meets the key rules character by character",
         {{K::Press, "txtSpot"}, {K::PasteOver, "txtSpot", "a1.5.5b"}},
         {},
         "txtSpot",
         {{"txtSpot", "1.55"}}},
        {"a paste stops at the limit",
         {{K::Press, "txtPrice"}, {K::PasteOver, "txtPrice", "12345678901"}},
         {},
         "txtPrice",
         {{"txtPrice", "123456789"}}},
        {"a paste drops line breaks and tabs",
         {{K::Press, "txtTodaysDate"}, {K::PasteOver, "txtTodaysDate", "4/\r\n2\t5/97"}},
         {},
         "txtTodaysDate",
         {{"txtTodaysDate", "4/25/97"}}},
        {"a paste of nothing the box takes leaves it as it was",
         {{K::Press, "txtSpot"}, {K::PasteOver, "txtSpot", "abc"}},
         {},
         "txtSpot",
         {{"txtSpot", "0.5"}}},
        {"a paste of zero into the price shows the price's message",
         {{K::Press, "txtPrice"}, {K::PasteOver, "txtPrice", "0"}},
         {"Price must be at LEAST One Unit of Currency!"},
         "txtPrice",
         {{"txtPrice", "1"}}},
        {"a drop onto the box being edited meets the key rules",
         {{K::Press, "txtSpot"}, {K::Drop, "txtSpot", "x7"}},
         {},
         "txtSpot",
         {{"txtSpot", "0.57"}}},
        {"a drop onto another box is refused",
         {{K::Press, "txtSpot"}, {K::Drop, "txtForward", "7"}},
         {},
         "txtSpot",
         {{"txtForward", "0.495"}}},
        {"a committed text meets the key rules",
         {{K::Press, "txtSpot"}, {K::Commit, "txtSpot", "\u0663.1x"}},
         {},
         "txtSpot",
         {{"txtSpot", "0.51"}}},
    };
    return cases;
}

// A reading through the Controls interface, which every face implements;
// a command button's enabled state comes from the face.
inline std::string reading(const Controls& controls, std::string_view name,
                           const std::function<bool(ButtonRef)>& isEnabled)
{
    const auto c = controlNamed(name);
    if (!c) return "no control " + std::string(name);
    switch (controlKind(c->id)) {
        case ControlKind::TextBox:
            return controls.text(TextBoxRef{c->id, c->index});
        case ControlKind::List:
            return controls.listText(ListRef{c->id, c->index});
        case ControlKind::Option:
            return controls.isSelected(OptionRef{c->id, c->index}) ? "selected" : "not selected";
        case ControlKind::Button:
            return isEnabled(ButtonRef{c->id, c->index}) ? "enabled" : "disabled";
        default:
            return controls.isShown(*c) ? "shown" : "hidden";
    }
}

// Messages join their lines with a carriage return and line feed; the
// table writes a line break as "\n".
inline std::string withLineFeeds(std::string text)
{
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    return text;
}

// Runs one case on a face and returns what differs from the expected
// state, one line each; empty when the face agrees. A face has
//   void run(const Step&)               the step as its raw events
//   std::vector<std::string> messages() the message boxes shown so far
//   std::string focus()                 the focused control's object name
//   std::string read(std::string_view)  a reading, as the table gives it
template <class Face>
std::vector<std::string> differences(Face& face, const InteractionCase& c)
{
    for (const Step& step : c.steps) face.run(step);
    std::vector<std::string> found;
    const std::vector<std::string> shown = face.messages();
    if (shown != std::vector<std::string>(c.messages.begin(), c.messages.end())) {
        std::string list;
        for (const std::string& m : shown) list += " \"" + m + "\"";
        found.push_back("messages:" + (list.empty() ? std::string(" none") : list));
    }
    if (!c.focus.empty() && face.focus() != c.focus) found.push_back("focus: " + face.focus());
    for (const auto& [control, expected] : c.reads) {
        const std::string got = face.read(control);
        if (got != expected) found.push_back(std::string(control) + ": \"" + got + "\"");
    }
    return found;
}

}  // namespace cambrel::test
