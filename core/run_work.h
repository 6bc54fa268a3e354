// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// What both formatting runs work a question from: the currencies' plurals
// and the inputs as the steps take them, in the window's arithmetic.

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

RunWork runWork(const FormState& state, const RunInputs& in);

}  // namespace cambrel
