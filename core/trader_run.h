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

#include <string_view>

#include "controls.h"
#include "scenario.h"

namespace cambrel {

// The last line of every trader question's notes: advice for the window,
// where the parameters can be changed.
inline constexpr std::string_view traderNotesAdvice =
    "TRY CHANGING THESE 'PARAMETERS' TO SEE HOW THEY AFFECT THE ANSWER!";

void runTraderFormat(Controls& controls, const FormState& state);

}  // namespace cambrel
