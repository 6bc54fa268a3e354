// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Scenarios in and results out, as JSON, and the scenario options shared by
// the subcommands that read scenarios (read by ScenarioReader).

#include <QCommandLineParser>
#include <QJsonObject>
#include <vector>

#include "cli/json_writer.h"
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

// The scenario of one JSON object on top of `scenario`; BadInput naming
// `where` and the field for a value that is no text.
Scenario scenarioFrom(const QJsonObject& object, Scenario scenario, const QString& where);

// The options that set fields (--spot, --mode) on top of a scenario read.
// --mode both is refused unless `bothModes`, when it is left to the caller.
void applyScenarioOptions(const QCommandLineParser& parser, Scenario& scenario, bool bothModes);

// A mode by name, or BadInput naming `where` and the field.
Mode modeNamed(const QString& name, const QString& where = {});

// As JSON objects: a scenario (every field as a text), a solution with the
// scenario it solves, a point of a sweep (with the parameter swept, if one
// is given, for a point on a line of its own).
void writeJson(JsonWriter& w, const Scenario& scenario);
void writeJson(JsonWriter& w, const Solution& solution, const Scenario& scenario);
void writeJson(JsonWriter& w, const SweepPoint& point, std::string_view parameter = {});

}  // namespace cambrel
