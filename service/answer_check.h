// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Judging a student's answers to one question: right, a known mistake,
// close, or not right yet.
//
//   preparePractice   the question's answers worked exactly and as shown,
//                     what each box asks, the known mistakes' figures
//        |
//   checkAnswers      the typed texts read and judged against those
//
// Right is as service/judge.h has it. A known mistake matches within the
// same tolerance of its exact figure, or one unit of the window's last
// digit of the figure the window would show for it; where the right answer
// and a mistake fall within tolerance of each other the answer is right.
// Close is within 0.5 % of the exact answer.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "service/exact_steps.h"
#include "service/exercise.h"
#include "service/judge.h"
#include "service/mistakes.h"

namespace cambrel {

inline constexpr std::string_view closeText = "Close: check your rounding and the number of days.";
inline constexpr std::string_view yieldInPercentText =
    "This box takes the yield in per cent, for example 9.09 or 9.09%.";

enum class Verdict { Correct, KnownMistake, Close, NotRightYet, NoAttempt };

// "correct", "knownMistake", "close", "notRightYet", "noAttempt".
std::string_view verdictName(Verdict verdict);

// One answer box of the question.
struct AskedAnswer {
    Answer shown;          // the worked answer's figure and caption
    RightFigures right;    // what a right answer is measured against
    std::string label;     // "Net cost, Pounds", "Annualized yield, %"
    std::string name;      // "Net cost": names the box in feedback on two boxes
    std::string currency;  // the currency word many, "Pounds"; empty for a yield
    bool percent = false;  // typed in per cent, shown value a fraction
    std::string_view hint;
};

struct PracticeQuestion {
    Mode mode = Mode::Traders;
    int question = 0;
    std::string text;  // the question label's caption
    std::vector<AskedAnswer> answers;
    std::vector<KnownMistake> mistakes;
    std::optional<ExactInputs> inputs;  // for a yield worked from a typed amount
};

// The question of the exercise (0 = a) with its answers and known mistakes.
// Types into the exercise as knownMistakes() does; it ends as it was.
PracticeQuestion preparePractice(Exercise& exercise, int question);
std::variant<PracticeQuestion, EntryError> preparePractice(const Scenario& scenario, int question,
                                                           CalendarDate today);

struct AnswerVerdict {
    Verdict verdict = Verdict::NoAttempt;
    std::string sentence;
    std::string_view mistake;     // the matched mistake's id, when there is one
    std::optional<double> typed;  // the amount read, in the shown value's terms
};

struct CheckResult {
    // Right when every box is; otherwise the verdict of the first box that
    // is not. No attempt when any box is empty or unreadable.
    Verdict verdict = Verdict::NoAttempt;
    std::string sentence;  // one line per box when the question asks two amounts
    std::string_view mistake;
    std::vector<AnswerVerdict> answers;
};

// `typed` holds one text per answer box, in order (missing texts are empty).
CheckResult checkAnswers(const PracticeQuestion& question, const std::vector<std::string>& typed);

}  // namespace cambrel
