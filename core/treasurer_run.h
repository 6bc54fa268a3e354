// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The treasurer formatting run: hides the answer block, writes the problem
// statement and the two questions, then, while the problem frame is shown,
// the worked solution of the treasurer question on show (interest and yield
// at home, or net gain and yield of the covered investment abroad).

#include "controls.h"
#include "scenario.h"

namespace cambrel {

void runTreasurerFormat(Controls& controls, const FormState& state);

}  // namespace cambrel
