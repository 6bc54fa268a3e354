// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The subcommands that give one result per scenario read (solve, parity):
// every scenario worked in turn and its result printed at once, as text, as
// JSON (an array for an array) or as a line of jsonl.
//
// A JSON document is first entered scenario by scenario without keeping
// anything, so that a bad scenario late in an array fails the call before
// anything is printed. Lines are read as they come: a bad line stops the
// call there, after the results of the lines before it.

#include <QTextStream>
#include <optional>
#include <variant>

#include "cli/command_line.h"
#include "cli/result_writer.h"
#include "cli/scenario_json.h"
#include "cli/scenario_reader.h"
#include "cli/shown_value.h"
#include "cli/subcommand.h"

namespace cambrel {

// Why the window's rules refuse a scenario, if they do.
inline std::optional<EntryError> entryRefusal(const Scenario& scenario, CalendarDate today)
{
    auto entered = Exercise::enter(scenario, today);
    if (auto* error = std::get_if<EntryError>(&entered)) return *error;
    return std::nullopt;
}

// `work(scenario)`: a std::variant<Result, EntryError>, refused only as
// entering refuses; `writeText(result, out)` and `json(result)` print it.
template <class Work, class WriteText, class Json>
int workEach(const QCommandLineParser& parser, CalendarDate today, OutputFormat format, QTextStream& out,
             Work work, WriteText writeText, Json writeJson)
{
    const bool lines = format == OutputFormat::Jsonl;
    ScenarioReader reader(parser, today, lines);
    if (!lines) {
        while (const auto scenario = reader.next()) {
            if (const auto error = entryRefusal(*scenario, today))
                throw BadInput{reader.where() + entryMessage(*error, *scenario)};
        }
        reader.restart();
    }
    std::optional<ResultWriter> writer;
    if (format != OutputFormat::Text) writer.emplace(out, format, reader.isSeveral());
    int number = 0;
    while (const auto scenario = reader.next()) {
        auto done = work(*scenario);
        if (const auto* error = std::get_if<EntryError>(&done))
            throw BadInput{reader.where() + entryMessage(*error, *scenario)};
        const auto& result = std::get<0>(done);
        ++number;
        if (format == OutputFormat::Text) {
            if (number > 1) out << '\n';
            if (reader.isSeveral()) out << "Scenario " << number << '\n';
            writeText(result, out);
        } else {
            writer->add([&](JsonWriter& w) { writeJson(w, result, *scenario); });
        }
        // Standard output gone: nothing more to do.
        if (out.status() != QTextStream::Ok) return exitFailure;
    }
    if (writer) writer->finish();
    return exitSuccess;
}

}  // namespace cambrel
