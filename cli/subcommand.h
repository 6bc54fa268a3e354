// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// One subcommand of the command line: its name, a line for the overview,
// its options, and what it does. Adding a subcommand is one more row in
// subcommands() (subcommands.cpp).

#include <QCommandLineParser>
#include <QString>
#include <QTextStream>
#include <functional>
#include <span>

namespace cambrel {

// Bad input: reported on standard error as it stands, exit code 2.
struct BadInput {
    QString message;
};

// Any other failure (standard input that cannot be read): reported as it
// stands, exit code 1.
struct Failure {
    QString message;
};

struct Subcommand {
    const char* name;
    const char* summary;      // one line for `cambrel --help`
    const char* description;  // the paragraph of `cambrel NAME --help`
    std::function<void(QCommandLineParser&)> addOptions;
    // Writes the result to `out` as it is made, stopping early once `out`
    // fails; throws BadInput for bad input, before anything is written.
    // Returns the exit code.
    std::function<int(const QCommandLineParser&, QTextStream& out)> run;
    // Its work is done before anything is printed (files written): output
    // that cannot be written is said, but the exit code stays.
    bool printsOnlyASummary = false;
};

std::span<const Subcommand> subcommands();

}  // namespace cambrel
