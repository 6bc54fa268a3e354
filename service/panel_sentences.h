// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The solution panel read aloud. Its equations are drawn as arithmetic on
// paper; read in the order of its labels they make no sense, so each row and
// the answer block become one sentence: «500,000 times 0.5 Pounds per US$
// equals 250,000 Pounds». The window gives these sentences to a screen
// reader; the command line prints them.

#include <string>
#include <string_view>
#include <vector>

#include "core/solution_panel.h"
#include "service/exercise.h"

namespace cambrel {

// "X" -> "times", "=" -> "equals", "+" -> "plus", "-" -> "minus"; any other
// sign as it stands.
std::string spokenOperator(std::string_view sign);

// A unit as it is said: «Pounds/ US$» -> «Pounds per US$».
std::string spokenUnit(std::string_view unit);

// One equation row: the fraction reads "numerator per denominator" when the
// denominator is a unit («US$»), "numerator divided by denominator" when it
// is a number («360/ 90»).
std::string rowSentence(std::string_view operand, std::string_view times, std::string_view numerator,
                        std::string_view denominator, std::string_view equals, std::string_view result);

// «250,000 Pounds plus 3125 Pounds equals 253,125 Pounds».
std::string answerSentence(std::string_view top, std::string_view topUnit, std::string_view sign,
                           std::string_view bottom, std::string_view bottomUnit, std::string_view answer);

// The sentences of the rows and the answer block a solved question shows,
// top to bottom.
std::vector<std::string> panelSentences(const QuestionSolution& question);

// The same read for a student who sees no panel, each sentence named after
// its place so that feedback can point at it: "Row 1: 500,000 times 0.5
// Pounds per US$ equals 250,000 Pounds", then "Row 2: …", "Row 3: …" for
// the rows on show (numbered as the panel's rows) and "Answer: …" for the
// answer block.
std::vector<std::string> workedSolutionLines(const QuestionSolution& question);

// A question's notes (lblCaption) for paper and the quiz: the window's
// advice to try changing the parameters is left out, as nothing can be
// changed there. Lines are joined by "\n".
std::string notesOffScreen(std::string_view notes);

}  // namespace cambrel
