// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The subcommands, one file each; subcommands.cpp lists them.

#include "cli/command_line.h"
#include "cli/subcommand.h"

namespace cambrel {

Subcommand solveCommand();
Subcommand sweepCommand();
Subcommand generateCommand();
Subcommand checkCommand();
Subcommand parityCommand();

}  // namespace cambrel
