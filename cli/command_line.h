// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The command line of the cambrel program: subcommands that run the exercise
// service without a display and print JSON (or text for people).
//
//   cambrel SUBCOMMAND [options]  -->  runCommandLine  -->  the subcommand's
//   entry in the table of subcommands  -->  service  -->  standard output
//
// Exit codes: 0 success, 2 bad input (one message on standard error naming
// the field), 1 anything else.

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "cli/subcommand.h"

namespace cambrel {

inline constexpr int exitSuccess = 0;
inline constexpr int exitFailure = 1;
inline constexpr int exitBadInput = 2;

// Whether these arguments ask for the command line rather than the window:
// any first argument but one of Qt's own options (-platform, -style, ...),
// which still open the window. A subcommand, --help or --version runs; any
// other option is refused there, naming it.
bool wantsCommandLine(int argc, char** argv);

// The subcommand's options (and --help) on `parser`, then `arguments`
// (the program's name first) parsed: the message when they are refused.
std::optional<QString> parseSubcommand(QCommandLineParser& parser, const Subcommand& command,
                                       const QStringList& arguments);

// A subcommand that needs more than Qt Core (sheets paints PDF pages with
// the window's widgets), added by the program with the application it runs
// in. argc stays alive for the application's whole life.
struct ApplicationSubcommand {
    Subcommand command;
    std::function<std::unique_ptr<QCoreApplication>(int& argc, char** argv)> application;
};

// Runs the command line; returns the exit code. `more` come after the
// table's subcommands.
int runCommandLine(int argc, char** argv, std::span<const ApplicationSubcommand> more = {});

}  // namespace cambrel
