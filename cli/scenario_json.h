// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Scenarios in and results out, as JSON, and the scenario options shared by
// the subcommands that read scenarios.

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonObject>
#include <vector>

#include "service/exercise.h"
#include "service/sweep.h"

namespace cambrel {

// Today, as the desktop gives it.
CalendarDate todayOnThisMachine();

// --scenario FILE, --mode and one option per field (--spot, --expected-spot).
// With `bothModes`, --mode also takes "both", which readScenarios leaves to
// the caller.
void addScenarioOptions(QCommandLineParser& parser, bool bothModes = false);

// Whether --mode asks for both modes.
bool wantsBothModes(const QCommandLineParser& parser);

struct ScenarioInput {
    std::vector<Scenario> scenarios;
    bool isArray = false;  // an array in gives an array out
};

// The scenarios of --scenario FILE or standard input (an object or an array
// of objects; nothing at all counts as one empty object), each field
// missing taking the window's start value, then the options on top. Throws
// BadInput.
ScenarioInput readScenarios(const QCommandLineParser& parser, CalendarDate today);

// A mode by name, or BadInput naming `where` and the field.
Mode modeNamed(const QString& name, const QString& where = {});

QJsonObject toJson(const Scenario& scenario);
QJsonObject toJson(const Solution& solution);
QJsonObject toJson(const SweepPoint& point);

}  // namespace cambrel
