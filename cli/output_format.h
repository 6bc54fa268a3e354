// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The --format option of the subcommands that print results: json, the
// default, or the others a subcommand offers: text for people, csv for
// spreadsheets, jsonl (one JSON object a line, in and out) for pipelines.

#include <QCommandLineParser>
#include <QString>
#include <vector>

namespace cambrel {

enum class OutputFormat { Json, Text, Csv, Jsonl };

// --format FORMAT: json or one of `others`.
void addFormatOption(QCommandLineParser& parser, const std::vector<OutputFormat>& others);

// The format asked for; throws BadInput for any other value.
OutputFormat outputFormat(const QCommandLineParser& parser, const std::vector<OutputFormat>& others);

}  // namespace cambrel
