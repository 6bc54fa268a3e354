// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The quiz's wrong answers come from the practice check's known mistakes
// (service/mistakes.h): one list of mistakes for practice and sheets. Where
// the service is built without them, the quiz holds the right answers only.

#include "service/cloze.h"

namespace cambrel {

// Whether this build knows the practice check's mistakes.
bool practiceMistakesKnown();

// The practice check's mistakes of a question, with the figures each gives;
// none where practiceMistakesKnown() is false. The source keeps the last
// exercise entered, so the questions of one exercise enter it once.
MistakeSource practiceMistakes();

}  // namespace cambrel
