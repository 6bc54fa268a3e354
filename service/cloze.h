// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// An exercise as a Moodle embedded-answers (Cloze) question: the problem and
// questions as HTML, each answer a NUMERICAL part
//   {1:NUMERICAL:=253125:0.5#feedback~%0%250000:0.5#feedback}
// in which the right answer is worth full marks and each known mistake 0 %
// with feedback that names it.
//
// Two escapings stack: text becomes HTML (& < > as entities), and inside a
// part Cloze's own marks } # ~ / " \ take a backslash. The XML file that
// carries the HTML escapes it once more (QXmlStreamWriter does that).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "service/exercise_sheet.h"

namespace cambrel {

// & < > as HTML entities; line breaks as <br>.
std::string htmlText(std::string_view text);
// } # ~ / " \ with a backslash before each.
std::string clozeEscaped(std::string_view text);

// A wrong answer students are known to give, and its name for the feedback.
struct KnownMistake {
    std::string number;  // as the panel would show it, "250000"
    std::string name;    // "You left out the lost interest."
};

// The known mistakes of one answer of one question of an exercise.
using MistakeSource =
    std::function<std::vector<KnownMistake>(const SheetExercise&, int question, const Answer&)>;

// The mistakes known so far: none. This is the seam for the practice
// check's list of mistakes.
std::vector<KnownMistake> noKnownMistakes(const SheetExercise&, int question, const Answer&);

// How far an answer may lie from the number shown and still count: half a
// unit in the number's last shown place ("253125" -> "0.5", "12500.00" ->
// "0.005", "9.09" for a percentage -> "0.005"). The seam for the practice
// check's tolerance.
std::string answerTolerance(std::string_view shownNumber);

// One NUMERICAL part for an answer.
std::string numericalPart(const Answer& answer, const std::vector<KnownMistake>& mistakes);

// The question text of an exercise, HTML with one part per answer; braces
// of the texts around the parts become entities, so only parts hold any.
std::string clozeQuestionHtml(const SheetExercise& exercise, const MistakeSource& mistakes);

// The question's name in the quiz: "Exercise 3 (for TRADERS)".
std::string clozeQuestionName(const SheetExercise& exercise);

}  // namespace cambrel
