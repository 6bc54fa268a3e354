// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The worked examples, reached as a student reaches them, with the captions
// the panel then holds: one table, tests/data/worked_examples.json, whose
// "about" says what each member means.
//
//   tests/core/test_worked_examples.cpp    the formatting runs
//   tests/service/test_solve.cpp           the exercise service
//   tests/ui/test_worked_examples.cpp      the Qt window, real keys and clicks
//   tests/web/test_page.py                 the page, in each browser
//
// The window's and the page's tests read the JSON; the C++ tests without Qt
// read these rows, written from it when the tests are configured
// (worked_examples.cmake).

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/form_design.h"
#include "core/modes.h"
#include "core/scenario.h"
#include "tests/data/control_named.h"

namespace cambrel::testing {

struct WorkedSolution {
    std::string_view name;
    std::vector<std::string_view> parameters;  // "days=120", "exporter=J", "txtForward=0.516"
    int question;                              // lblQuestion index: 4 and 5 are treasurer questions
    std::string_view answer;                   // lblAnswer; empty when the answer block is hidden
    std::vector<std::string_view> captions;    // "lblBottom=4166.667", "lblCaption~text"
    std::vector<std::string_view> offScreen;   // "lblProduct4=lblProduct4"
};

struct WorkedEdit {
    std::string_view name;
    int question;
    std::string_view parameter;  // as in WorkedSolution::parameters
    std::string_view answer;
    std::vector<std::string_view> captions;
};

inline const std::vector<WorkedSolution>& workedSolutions()
{
    static const std::vector<WorkedSolution> rows{
#include "worked_solutions.inc"
    };
    return rows;
}

inline const std::vector<WorkedEdit>& workedEdits()
{
    static const std::vector<WorkedEdit> rows{
#include "worked_edits.inc"
    };
    return rows;
}

inline void PrintTo(const WorkedSolution& row, std::ostream* os)
{
    *os << row.name;
}

inline void PrintTo(const WorkedEdit& row, std::ostream* os)
{
    *os << row.name;
}

// A row's name as a test name: "start-up, trader a)" -> "start_up_trader_a".
inline std::string testName(std::string_view name)
{
    std::string out;
    for (const char ch : name) {
        if (std::isalnum(static_cast<unsigned char>(ch)) != 0) {
            out += ch;
        } else if (!out.empty() && out.back() != '_') {
            out += '_';
        }
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out;
}

// The mode a question index of lblQuestion belongs to.
inline Mode modeOfQuestion(int question)
{
    for (const ModeRow& row : modeTable) {
        if (question >= row.firstQuestion && question < row.firstQuestion + row.questionCount())
            return modeOf(row);
    }
    throw std::invalid_argument("no mode has question " + std::to_string(question));
}

// "name=value", as a parameter or a caption entry.
struct Parameter {
    std::string_view name;
    std::string_view value;
};

inline Parameter parameterOf(std::string_view entry)
{
    const std::size_t at = entry.find('=');
    if (at == std::string_view::npos) throw std::invalid_argument("no '=' in " + std::string(entry));
    return {entry.substr(0, at), entry.substr(at + 1)};
}

// The country a key press picks in a country list: the first whose name
// starts with the letter.
inline const CountryRow& countryByLetter(std::string_view letter)
{
    const auto* row = std::find_if(countryTable.begin(), countryTable.end(), [&](const CountryRow& r) {
        return !letter.empty() && !r.name.empty() &&
               std::toupper(static_cast<unsigned char>(r.name[0])) ==
                   std::toupper(static_cast<unsigned char>(letter[0]));
    });
    if (row == countryTable.end())
        throw std::invalid_argument("no country starts with " + std::string(letter));
    return *row;
}

// One caption to compare: exactly ("lblBottom=4166.667") or as a part of
// the caption ("lblCaption~> Spot Rate"). Line breaks are "\n".
struct CaptionCheck {
    LabelRef label;
    std::string name;
    bool exact;
    std::string text;
};

inline std::vector<CaptionCheck> captionChecks(const std::vector<std::string_view>& entries)
{
    std::vector<CaptionCheck> checks;
    for (std::string_view entry : entries) {
        const std::size_t at = entry.find_first_of("=~");
        if (at == std::string_view::npos)
            throw std::invalid_argument("no '=' or '~' in " + std::string(entry));
        const std::string name(entry.substr(0, at));
        const auto control = controlNamed(name);
        if (!control || controlKind(control->id) != ControlKind::Label)
            throw std::invalid_argument("no label named " + name);
        checks.push_back({LabelRef{control->id, control->index}, name, entry[at] == '=',
                          std::string(entry.substr(at + 1))});
    }
    return checks;
}

// Whether a caption passes the check.
inline bool passes(const CaptionCheck& check, std::string_view caption)
{
    return check.exact ? caption == check.text : caption.find(check.text) != std::string_view::npos;
}

}  // namespace cambrel::testing
