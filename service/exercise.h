// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The exercise service: a scenario entered into the window's rules and its
// questions solved, without a window.
//
// Entering runs the real handlers on in-memory controls, text by text as a
// student would type each one into its box and leave it; solving clicks
// Problem, See Solution and New Question as the window's buttons would. The
// figures are therefore the window's by construction. Every face (command
// line, practice, chart, sheets) reads its answers here and never parses
// captions itself.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "handlers/platform.h"
#include "service/scenario_text.h"

namespace cambrel {

// A text the window would not take as typed. Nothing of the scenario is
// applied when entering meets one.
struct EntryError {
    std::string field;   // the JSON field name: "spot"
    std::string reason;  // "'0.5.1' is not a number the spot box takes"
    // "spot: '0.5.1' is not a number the spot box takes"
    std::string message() const;
    friend bool operator==(const EntryError&, const EntryError&) = default;
};

// A message box the window would have shown.
struct WindowMessage {
    std::string title;  // always the application's name
    std::string text;
    MessageIcon icon = MessageIcon::None;
    friend bool operator==(const WindowMessage&, const WindowMessage&) = default;
};

// "none", "stop".
std::string_view iconName(MessageIcon icon);

// The inputs after the window's rules, keyed by the box's object name
// ("txtSpot", "cboPaymentDays"), and the message boxes on the way, in order.
struct Entered {
    std::map<std::string, std::string> boxes;
    std::vector<WindowMessage> messages;
    std::string dueDate;  // txtDueDate
};

// One answer amount as the panel shows it.
struct Answer {
    std::string what;  // "netCost", "interest", "netGain", "annualizedYield"
    double value = 0;  // the amount shown; a yield as a fraction (10.00% -> 0.1)
    std::string text;  // the caption: "253,125 Pounds", "10.00%"
    friend bool operator==(const Answer&, const Answer&) = default;
};

struct QuestionSolution {
    char letter = 'a';
    std::string text;  // the question label's caption
    // Every label caption of the solution panel once this question's solution
    // is on show, by object name, with "\n" for line breaks.
    std::map<std::string, std::string> captions;
    // The object names of the panel's controls then shown, in panel order.
    std::vector<std::string> shown;
    std::string notes;  // lblCaption, "\n" for line breaks
    std::vector<Answer> answers;
};

struct Solution {
    Mode mode = Mode::Traders;
    Entered entered;
    std::string problem;  // "\n" for line breaks
    std::vector<QuestionSolution> questions;
};

// A scenario entered once and kept live: change one box as typed and read
// the answers again, cheaply. Used by sweeps, the chart and practice.
class Exercise {
public:
    static std::variant<Exercise, EntryError> enter(const Scenario& scenario, CalendarDate today);

    Exercise(Exercise&&) noexcept;
    Exercise& operator=(Exercise&&) noexcept;
    ~Exercise();

    Mode mode() const;
    // The boxes, messages so far and due date.
    Entered entered() const;
    // The boxes as a scenario again.
    Scenario scenario() const;
    // The message boxes shown so far, in order; cheaper than entered().
    const std::vector<WindowMessage>& messages() const;

    // Types `text` over the whole of one box (one edit, through its key
    // filter and typing limit), then leaves the box so its focus-loss rule
    // runs; a list gets the item of that text. On an error the box keeps
    // what it held. Messages the rules show are added to entered().messages.
    std::optional<EntryError> type(Field field, std::string_view text);
    // Why the box would refuse `text` typed into it, without typing it:
    // its typing limit or a character its key rules refuse.
    std::optional<EntryError> refusal(Field field, std::string_view text);

    // The problem statement, "\n" for line breaks.
    std::string problem() const;
    // One question's worked solution (0 = a).
    QuestionSolution solution(int question);
    // The answers of one question, or of every question in order.
    std::vector<Answer> answers(int question);
    std::vector<std::vector<Answer>> allAnswers();

private:
    struct Live;
    explicit Exercise(std::unique_ptr<Live> live);
    std::unique_ptr<Live> live_;
};

// Enters the scenario and solves every question of its mode.
std::variant<Solution, EntryError> solve(const Scenario& scenario, CalendarDate today);

}  // namespace cambrel
