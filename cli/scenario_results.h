// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The subcommands that give one result per scenario read (solve, parity):
// every scenario worked in turn, and the results printed as text or as JSON
// (an array for an array).

#include <QJsonDocument>
#include <QTextStream>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "cli/scenario_json.h"
#include "cli/subcommand.h"

namespace cambrel {

// `work(scenario)` for each scenario, a std::variant<Result, EntryError>;
// the first refusal is BadInput, naming the scenario of an array.
template <class Result, class Work>
std::vector<Result> workEach(const ScenarioInput& input, Work work)
{
    std::vector<Result> results;
    for (std::size_t i = 0; i < input.scenarios.size(); ++i) {
        std::variant<Result, EntryError> done = work(input.scenarios[i]);
        if (auto* error = std::get_if<EntryError>(&done)) {
            const QString where = input.isArray ? QStringLiteral("scenario %1: ").arg(i + 1) : QString();
            throw BadInput{where + QString::fromStdString(error->message())};
        }
        results.push_back(std::move(std::get<Result>(done)));
    }
    return results;
}

// As text, `writeText(result, out)` each, a blank line and "Scenario N"
// between the results of an array; as JSON, `json(result)` each with its
// scenario.
template <class Result, class WriteText, class Json>
int writeEach(const ScenarioInput& input, const std::vector<Result>& results, bool text, QTextStream& out,
              WriteText writeText, Json json)
{
    if (text) {
        for (std::size_t i = 0; i < results.size(); ++i) {
            if (i > 0) out << '\n';
            if (input.isArray) out << "Scenario " << i + 1 << '\n';
            writeText(results[i], out);
        }
        return exitSuccess;
    }
    QJsonArray array;
    for (std::size_t i = 0; i < results.size(); ++i) {
        QJsonObject result = json(results[i]);
        result.insert(QStringLiteral("scenario"), toJson(input.scenarios[i]));
        array.append(result);
    }
    const QJsonDocument document =
        input.isArray ? QJsonDocument(array) : QJsonDocument(array.at(0).toObject());
    out << document.toJson(QJsonDocument::Indented);
    return exitSuccess;
}

}  // namespace cambrel
