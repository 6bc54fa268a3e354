// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// cambrel sheets: an exercise set into a folder, without a display.

#include <functional>

#include "cli/subcommand.h"
#include "sheets/panel_picture.h"

namespace cambrel {

// `panel` builds the solution panel's picture for the answer key, once,
// only when the key is written.
Subcommand sheetsCommand(std::function<PanelPicture()> panel);

}  // namespace cambrel
