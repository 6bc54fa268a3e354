// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// One input swept over a range, every question's answers at each point. The
// scenario is entered once per mode; per point only the swept box changes.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "service/exercise.h"

namespace cambrel {

struct SweepRequest {
    // spot, forward, expectedSpot, price, exporterRate, importerRate, or
    // days (then the payment-day items from `from` to `to`, and `points` is
    // not used).
    Field parameter = Field::spot;
    double from = 0;
    double to = 0;
    int points = 2;           // at least 1; the ends included
    std::vector<Mode> modes;  // empty: the scenario's own mode
};

struct QuestionAnswers {
    Mode mode = Mode::Traders;
    char letter = 'a';
    std::vector<Answer> answers;
};

struct SweepPoint {
    std::string text;  // what was typed into the swept box
    double value = 0;
    std::vector<QuestionAnswers> questions;  // every question of each mode, in order
    std::vector<WindowMessage> messages;     // shown at this point
};

// Whether an input can be swept (any number box, or the payment days).
bool isSweepable(Field field);

// The text a sweep types for `value` into a number box: up to nine
// significant digits, fewer when the box is shorter; nothing when even the
// whole number is too long. For faces that set a box from a number (the
// chart's click-to-set) as a sweep would.
std::optional<std::string> sweepText(Field field, double value);

// Each point handed to `onPoint` as soon as its answers are read (the same
// object, refilled: copy what is kept); `onPoint` returns false to stop.
// Every refusal of the request comes before the first point.
std::optional<EntryError> sweepEach(const Scenario& scenario, CalendarDate today, const SweepRequest& request,
                                    const std::function<bool(const SweepPoint&)>& onPoint);

// Every point at once.
std::variant<std::vector<SweepPoint>, EntryError> sweep(const Scenario& scenario, CalendarDate today,
                                                        const SweepRequest& request);

}  // namespace cambrel
