// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The known mistakes of each question and the figures they give.
//
// Every mistake is the question's steps (core/question_steps.h) with one
// step changed: an input taken for another (the other country's rate, the
// spot rate in place of the forward, a full year) or a step done another
// way (a 365-day year, a step left out, a quote inverted). The same change
// gives the figure of a student who makes the mistake and works the rest
// exactly, or rounds each row to the cent, and the figure the window's own
// single-precision steps would show for it.

#include <optional>
#include <string_view>
#include <vector>

#include "service/exercise.h"

namespace cambrel {

struct KnownMistake {
    std::string_view id;        // "lostInterestLeftOut"
    std::string_view sentence;  // names the mistake and points to the step
    // One per answer of the question: the amount this mistake shows, as the
    // panel would show it (a yield as a fraction); empty where the mistake
    // gives no figure for that answer.
    std::vector<std::optional<double>> figures;
    // The same, worked exactly, and with each row rounded to the cent.
    std::vector<std::optional<double>> exactFigures;
    std::vector<std::optional<double>> centFigures;
};

// What a question knows of itself, for help texts and the README.
struct MistakeInfo {
    Mode mode;
    int question;  // 0 = a
    std::string_view id;
    std::string_view sentence;
};
const std::vector<MistakeInfo>& mistakeCatalogue();

// The hint of the first step to check, one per answer of the question.
std::vector<std::string_view> firstStepHints(Mode mode, int question);

// The mistakes of one question of the exercise, in catalogue order, with
// their figures; the exercise ends with this question's solution on show.
// A mistake whose changed inputs are the scenario's own (a full year when
// the days are 360) is left out.
std::vector<KnownMistake> knownMistakes(Exercise& exercise, int question);

}  // namespace cambrel
