// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// What both formatting runs work a question from: the currencies' plurals
// and the inputs as the steps take them, in the window's arithmetic.

#include <optional>
#include <string>

#include "question_steps.h"
#include "run_inputs.h"
#include "scenario.h"

namespace cambrel {

struct RunWork {
    std::string exporterPlural, importerPlural;
    WindowArithmetic arithmetic;
    StepInputs<float> inputs;
};

// The work of the question on view, once the run has written its texts.
// Only while the problem frame is shown is there a scenario to solve (a
// question label shown without it has no working values), and only when
// every input reads as a number.
std::optional<RunWork> workOnView(const Controls& controls, const FormState& state);

}  // namespace cambrel
