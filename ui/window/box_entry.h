// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The main window's entry of a value from elsewhere (a click on the chart)
// as if typed and left: service/box_entry.h on the window's own controls
// and handlers.

#include <optional>
#include <string>

#include "service/scenario_text.h"

namespace cambrel {

class Form1;

// The reason the box refuses the text, when it does; nothing is written then.
std::optional<std::string> enterAsTyped(Form1& form, Field field, const std::string& text);

}  // namespace cambrel
