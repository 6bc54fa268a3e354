// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "sheet_csv.h"

#include <algorithm>
#include <array>

namespace cambrel {
namespace {

// Every answer a question can have, in the order of the columns.
constexpr std::array<std::string_view, 4> answerKinds{"netCost", "interest", "netGain", "annualizedYield"};

// The comma depends on the line being non-empty, so the first field of a line must have text. Both
// callers ensure this: the header starts with "seed", a row with the seed's digits.
void addField(std::string& line, std::string_view text)
{
    if (!line.empty()) line += ',';
    line += csvField(text);
}

}  // namespace

std::string csvField(std::string_view text)
{
    // Text without a special character is returned as it is; "253,125 Pounds" holds a comma and is
    // quoted.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char ch : text) {
        // A quote inside the text is written twice, so a"b becomes "a""b".
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    return quoted + '"';
}

std::string csvHeader()
{
    std::string line;
    for (std::string_view name : {"seed", "exercise", "mode", "question"}) addField(line, name);
    // csvRows must write its fields in this same order: 4 fixed columns, 10 inputs and 2 for each
    // of the 4 answer kinds, 22 in all.
    for (const FieldInfo& field : scenarioFields()) addField(line, field.name);
    for (std::string_view kind : answerKinds) {
        addField(line, kind);
        addField(line, std::string(kind) + "Text");
    }
    return line + "\r\n";
}

std::string csvRows(const SheetExercise& exercise, std::uint64_t seed)
{
    std::string rows;
    for (const QuestionSolution& q : exercise.solution.questions) {
        std::string line;
        addField(line, std::to_string(seed));
        addField(line, std::to_string(exercise.number));
        addField(line, modeName(exercise.scenario.mode));
        addField(line, std::string(1, q.letter));
        for (const FieldInfo& field : scenarioFields()) addField(line, exercise.scenario.*field.member);
        for (std::string_view kind : answerKinds) {
            const auto answer = std::find_if(q.answers.begin(), q.answers.end(),
                                             [kind](const Answer& a) { return a.what == kind; });
            // A missing answer still writes two empty fields; without them the later answers would
            // slide under the wrong headings.
            const bool has = answer != q.answers.end();
            addField(line, has ? shownNumber(answer->text) : std::string());
            addField(line, has ? answer->text : std::string());
        }
        rows += line + "\r\n";
    }
    return rows;
}

}  // namespace cambrel
