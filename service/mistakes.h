// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The known mistakes of each question and the figures they give.
//
// Every mistake is the question's exact steps with one step changed
// (service/exact_steps.h): that is the figure of a student who makes the
// mistake and works the rest right. Most also have the figure the window
// would show for it: a mistake that is a scenario of its own (the other
// country's rate, the spot rate in place of the forward, a full year) is
// typed into a live exercise and its answers read off the panel; one that no
// scenario expresses (a 365-day year, a step left out) is worked from the
// captions of the real solution with that one step changed, in the run's
// single precision and order, and shown with the pattern the panel uses.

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
// their figures. The changed texts are typed into `exercise` and the
// originals typed back: it ends with the same boxes and with this question's
// solution on show. A mistake whose changed scenario is the scenario itself
// (a full year when the days are 360) is left out.
std::vector<KnownMistake> knownMistakes(Exercise& exercise, int question);

}  // namespace cambrel
