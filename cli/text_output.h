// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Results as readable lines, for people.

#include <QTextStream>

#include "service/exercise.h"

namespace cambrel {

// The problem, then each question with its solution: the panel's rows as
// the sentences a screen reader hears, the answers and the notes.
void writeSolutionText(const Solution& solution, QTextStream& out);

}  // namespace cambrel
