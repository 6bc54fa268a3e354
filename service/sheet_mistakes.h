// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The quiz's wrong answers come from the practice check's known mistakes
// (service/mistakes.h): one list of mistakes for practice and sheets.

#include "service/cloze.h"

namespace cambrel {

// The practice check's mistakes of a question, with the figures each gives.
// The source keeps the last exercise entered, so the questions of one
// exercise enter it once.
MistakeSource practiceMistakes();

}  // namespace cambrel
