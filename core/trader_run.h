// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The trader formatting run: the problem statement and the four questions,
// then, while the problem frame is shown, the worked solution of the trader
// question on show.
//
//   input boxes + FormState --> texts (lblProblem(0), lblQuestion(0..3))
//                           --> solution panel (rows, answer block, notes),
//                               each intermediate amount passed through a
//                               label caption and read back from it

#include "controls.h"
#include "scenario.h"

namespace cambrel {

void runTraderFormat(Controls& controls, const FormState& state);

}  // namespace cambrel
