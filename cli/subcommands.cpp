// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <array>

#include "cli/commands.h"

namespace cambrel {

std::span<const Subcommand> subcommands()
{
    // One row per subcommand, in the order `cambrel --help` lists them.
    static const std::array table{
        solveCommand(), sweepCommand(), generateCommand(), checkCommand(), parityCommand(),
    };
    return table;
}

}  // namespace cambrel
