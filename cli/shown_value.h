// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Values from the input as a one-line message shows them: a line break, an
// escape sequence or a megabyte of text typed in never reaches the terminal
// as it is.

#include <QString>

#include "service/exercise.h"

namespace cambrel {

// The longest value a message shows whole.
inline constexpr qsizetype shownValueLength = 40;

// Control and format characters escaped (a line feed as \n, an escape as
// \x1b, a right-to-left override as \u{202e}), then cut after
// shownValueLength characters with "…".
QString shownValue(const QString& text);

// Only the control and format characters escaped, for a whole message.
QString withEscapedControls(const QString& text);

// The message of a refused scenario, the typed text it quotes shown as
// shownValue does.
QString entryMessage(const EntryError& error, const Scenario& scenario);

}  // namespace cambrel
