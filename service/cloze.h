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
// The question text is HTML. Moodle's import reads each part with a pattern
// in which a feedback runs to the first "~" or "}" not after a backslash;
// it then decodes the feedback's HTML entities once and turns "\}" and "\#"
// into "}" and "#", and keeps the result as the feedback's HTML. Nothing
// else is unescaped: a backslash before any other mark would be shown. So a
// feedback is written as HTML whose "&" are written once more, with the
// marks that end a feedback as entities. Outside the parts braces become
// entities, so no text of ours reads as a part. The XML file that carries
// the HTML escapes it once more (QXmlStreamWriter does that).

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
// A text as the feedback of an answer inside a part, so that Moodle's
// import keeps exactly htmlText(text): "a~b" -> "a&#126;b", "x & y" ->
// "x &amp;amp; y".
std::string clozeFeedback(std::string_view text);

// The question text's line on how to type an answer: Moodle's numerical
// parts refuse thousands separators and a "%" sign.
inline constexpr std::string_view clozeTypingAdvice =
    "Type amounts as digits without thousands separators, for example 253125 or 253125.50, and yields "
    "in per cent without the % sign, for example 9.09.";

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

// The question text of an exercise, HTML with one part per answer: the
// problem, its data block, the line on typing, then each question with its
// parts. Braces of the texts around the parts become entities, so only
// parts hold any.
std::string clozeQuestionHtml(const SheetExercise& exercise, const MistakeSource& mistakes);

// The general feedback, shown after an attempt: each question's worked
// solution as the panel reads it ("Row 1: …", "Answer: …") and its notes,
// so the feedback of a mistake that names a row points at a line the
// student can read.
std::string clozeGeneralFeedbackHtml(const SheetExercise& exercise);

// The question's name in the quiz: "Exercise 3 (for TRADERS)".
std::string clozeQuestionName(const SheetExercise& exercise);

}  // namespace cambrel
