// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Putting a value into one of the main window's inputs from elsewhere (a
// click on the chart) as if the student had typed it there and left the
// box: the box's key filter and typing limit decide first, then its Change
// and focus-loss rules run as they do for typing. Any face's window, through its driver.

#include <optional>
#include <string>

#include "handlers/event_driver.h"
#include "service/scenario_text.h"

namespace cambrel {

// The reason the box refuses the text, when it does; nothing is written then.
std::optional<std::string> enterAsTyped(EventDriver& driver, Field field, const std::string& text);

}  // namespace cambrel
