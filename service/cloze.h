// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// An exercise as a Moodle embedded-answers (Cloze) question: the problem and
// questions as HTML, each answer a NUMERICAL part
//   {1:NUMERICAL:=253125:1#feedback~%0%250000:1#feedback}
// in which the right answer is worth full marks and each known mistake 0 %
// with feedback that names it. Right is as the practice check judges it
// (service/judge.h): the exact figure with its tolerance, and the window's
// figure as a second full-mark answer where it lies outside that.
//
// Two escapings stack: text becomes HTML (& < > as entities), and inside a
// part Cloze's own marks } # ~ / " \ take a backslash. The XML file that
// carries the HTML escapes it once more (QXmlStreamWriter does that).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/exercise_sheet.h"
#include "service/judge.h"

namespace cambrel {

// & < > as HTML entities; line breaks as <br>.
std::string htmlText(std::string_view text);
// } # ~ / " \ with a backslash before each.
std::string clozeEscaped(std::string_view text);

// A wrong way students are known to take through a question, and the
// figures it gives.
struct ClozeMistake {
    std::string sentence;  // names the mistake, for the feedback
    // One per answer of the question, as the panel would show it (a yield
    // as a fraction); empty where the mistake gives no figure for it.
    std::vector<std::optional<double>> figures;
    // The same, worked exactly.
    std::vector<std::optional<double>> exactFigures = {};
};

// The known mistakes of one question of an exercise (0 = a).
using MistakeSource = std::function<std::vector<ClozeMistake>(const SheetExercise&, int question)>;

// No mistakes: the quiz then holds the right answers only.
std::vector<ClozeMistake> noKnownMistakes(const SheetExercise&, int question);

// How far an answer may lie from the number shown and still count, as the
// practice check allows: one unit of its last shown digit ("253125" -> "1",
// "12500.00" -> "0.01", "9.09" for a percentage -> "0.01").
std::string answerTolerance(std::string_view shownNumber);

// A mistake's figure written as the answer shows its number: as many
// decimals, a yield in per cent. (0.0909, "10.00%") -> "9.09". An exact
// figure keeps up to the cent, or four decimals of a yield, without
// trailing zeros.
std::string figureLike(double figure, const Answer& answer, bool exact = false);

// One NUMERICAL part for answer `index` of a question. As in the practice
// check, a mistake whose figure lies within the tolerance of a right answer
// counts as right: it is left out.
std::string numericalPart(const Answer& answer, const RightFigures& right, std::size_t index,
                          const std::vector<ClozeMistake>& mistakes);

// The question text of an exercise, HTML with one part per answer; braces
// of the texts around the parts become entities, so only parts hold any.
std::string clozeQuestionHtml(const SheetExercise& exercise, const MistakeSource& mistakes);

// The question's name in the quiz: "Exercise 3 (for TRADERS)".
std::string clozeQuestionName(const SheetExercise& exercise);

}  // namespace cambrel
