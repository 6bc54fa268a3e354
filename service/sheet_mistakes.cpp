// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "sheet_mistakes.h"

#include <memory>

#include "service/mistakes.h"

namespace cambrel {

// Gives the quiz a function that enters a sheet's scenario as an exercise and turns the known
// mistakes of a question into cloze mistakes.
MistakeSource practiceMistakes()
{
    struct Live {
        Scenario scenario;
        std::optional<Exercise> exercise;
    };
    // Copies of the returned lambda share this state, and the pointer lets the lambda change it
    // although its captures are const.
    auto live = std::make_shared<Live>();
    return [live](const SheetExercise& sheet, int question) {
        std::vector<ClozeMistake> mistakes;
        if (!live->exercise || live->scenario != sheet.scenario) {
            // Cleared first, so that a refused scenario leaves no exercise instead of the previous
            // one; its questions then get an empty list.
            live->exercise.reset();
            auto entered = Exercise::enter(sheet.scenario, solvingDate(sheet.scenario));
            if (auto* exercise = std::get_if<Exercise>(&entered))
                live->exercise.emplace(std::move(*exercise));
            live->scenario = sheet.scenario;
        }
        if (!live->exercise) return mistakes;
        for (const KnownMistake& m : knownMistakes(*live->exercise, question)) {
            mistakes.push_back({std::string(m.sentence), m.figures, m.exactFigures});
        }
        return mistakes;
    };
}

}  // namespace cambrel
