// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "answer_reading.h"

#include <string>

#include "core/numbers.h"

namespace cambrel {

// Turns the captions on the solution panel into numbers. readAnswers() goes through the places
// answerPlaces() gives for a question, takes each label's caption and lets shownAmount() read its
// value, keeping caption and value together. decimalPlaces() looks at a caption alone, and nothing
// here holds state between calls.
double shownAmount(std::string_view caption)
{
    std::size_t at = caption.find_first_not_of(' ');
    if (at == std::string_view::npos) return 0;
    std::string number;
    if (caption[at] == '-') number += caption[at++];
    for (; at < caption.size(); ++at) {
        const char ch = caption[at];
        if (ch == ',') continue;
        if ((ch < '0' || ch > '9') && ch != '.') break;
        number += ch;
    }
    // Commas were dropped on the way, so "-11,364 US$s" arrives as "-11364"; a caption with no
    // digits falls back to 0.
    const double value = readDouble(number).value_or(0);
    if (value == 0) return 0;  // never a negative zero
    // Only a sign right behind the digits counts: "10.00%" stops the loop at '%' and gives 10 /
    // 100 = 0.1.
    return at < caption.size() && caption[at] == '%' ? value / 100 : value;
}

int decimalPlaces(std::string_view caption)
{
    const std::size_t point = caption.find('.');
    if (point == std::string_view::npos) return 0;
    int decimals = 0;
    for (std::size_t at = point + 1; at < caption.size() && caption[at] >= '0' && caption[at] <= '9'; ++at)
        ++decimals;
    return decimals;
}

std::vector<Answer> readAnswers(const Controls& controls, Mode mode, int question)
{
    std::vector<Answer> answers;
    for (const AnswerPlace& place : answerPlaces(mode, question)) {
        std::string text = controls.caption(place.label);
        const double value = shownAmount(text);
        answers.push_back({std::string(place.what), value, std::move(text)});
    }
    return answers;
}

}  // namespace cambrel
