// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The --format option of the subcommands that print results: json, the
// default, or one other format for people or spreadsheets.

#include <QCommandLineParser>
#include <QString>

namespace cambrel {

// --format FORMAT: "json" or `other` ("text", "csv").
void addFormatOption(QCommandLineParser& parser, const QString& other);

// Whether --format asks for `other` rather than json; throws BadInput for
// any third value.
bool wantsOtherFormat(const QCommandLineParser& parser, const QString& other);

}  // namespace cambrel
