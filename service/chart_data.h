// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The sensitivity chart's data: every question's answer along one input,
// the current value with each line's figure, the crossings of the lines and
// the parity forward rate. Any face draws it; none computes a figure of its
// own.
//
//   ChartModel::open / follow   live exercises of every question, each with
//                               its solution on show, kept at the window's
//                               boxes
//   ChartModel::chart           types each point into the swept box of the
//                               exercises and reads the answers off their
//                               panels; crossings are narrowed by
//                               bisection on the same exercises down to
//                               one box step

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "service/exercise.h"

namespace cambrel {

// The inputs a chart runs along, in the order the chart lists them.
const std::vector<Field>& chartParameters();
// The list's name of an input in a mode: "Spot rate", "Funds".
std::string chartParameterName(Field field, Mode mode);

struct ChartRange {
    double low = 0;
    double high = 0;
    friend bool operator==(const ChartRange&, const ChartRange&) = default;
};

// Half to one and a half times the current value for the rates and the
// amount, 0 to three times for the deposit rates (0 to 0.1 when the rate is
// zero), 30 to 360 for the payment days.
std::variant<ChartRange, EntryError> defaultRange(const Scenario& scenario, Field field);

// The two ends typed by the student, checked: numbers, the low end below the
// high end, nothing below zero, no zero where the box refuses one, each end
// short enough for the box. The refusal is a sentence for a message box.
std::variant<ChartRange, std::string> readRange(Field field, std::string_view low, std::string_view high);

// The text the input's box is given for a value: the sweep's text for a
// number box, the whole number for the payment days; nothing for a value
// below zero or not finite, which no box takes.
std::optional<std::string> boxText(Field field, double value);

struct ChartLine {
    std::string name;            // "Pay today"
    char letter = 'a';           // the question whose answer it is
    std::string what;            // "netCost", "annualizedYield", "netGain"
    int axis = 0;                // 0: the main axis; 1: the second axis (the net gain)
    std::vector<Answer> values;  // one per point
};

struct ChartPoint {
    std::string text;  // what the box holds there, after its rules
    double value = 0;
};

// The current value of the input, and each line's figure there: the answer
// the solution panel shows for the scenario on show.
struct ChartMarker {
    ChartPoint at;
    std::vector<Answer> values;  // one per line
};

// Two lines of the main axis changing places. Going up the range, `at` is
// the first value of the box at which the two answers are equal (exact) or
// have changed places; `before` is the box's value just below it. Lines
// that meet at an end of the range and part inside it (or meet on the way
// up and stay met to the high end) meet there: exact, `before` is `at` at
// the low end.
struct ChartCrossing {
    int first = 0;  // lines, first < second
    int second = 0;
    ChartPoint before;
    ChartPoint at;
    bool exact = false;
    Answer firstValue;  // at `at`
    Answer secondValue;
};

struct ChartData {
    Mode mode = Mode::Traders;
    Field parameter = Field::spot;
    std::string parameterName;  // "Spot rate"
    ChartRange range;
    std::vector<ChartPoint> points;
    std::vector<ChartLine> lines;
    std::string axisTitles[2];  // "Net cost (Pounds)", ""
    ChartMarker current;
    std::vector<ChartCrossing> crossings;
    std::optional<double> parityForward;  // on the forward axis only
};

struct ChartRequest {
    Field parameter = Field::spot;
    std::optional<ChartRange> range;  // the default range when empty
    int points = 201;                 // not used for the payment days
};

class ChartModel {
public:
    static std::variant<ChartModel, EntryError> open(const Scenario& scenario, CalendarDate today);

    // Brings the exercises to a new scenario (of either mode): the boxes that
    // differ are typed, the mode or the countries entered afresh.
    std::optional<EntryError> follow(const Scenario& scenario);
    // The boxes after the window's rules.
    const Scenario& scenario() const { return scenario_; }

    std::variant<ChartData, EntryError> chart(const ChartRequest& request);

private:
    // One question's exercise, its solution on show, for a share of the
    // points: several exercises walk the points and narrow the crossings
    // side by side. The first lane takes every box the model follows at
    // once; the others are given the same boxes in the same order when
    // they next work (`caughtUp` of `typed_`).
    struct Lane {
        int question = 0;
        Exercise exercise;
        std::size_t caughtUp = 0;
    };
    ChartModel(std::vector<Lane> lanes, Scenario scenario, CalendarDate today);
    std::optional<EntryError> catchUp(Lane& lane);
    std::vector<Lane*> lanesOf(int question);

    std::vector<Lane> lanes_;  // question by question
    std::vector<std::pair<Field, std::string>> typed_;
    Scenario scenario_;
    CalendarDate today_;
};

// The text alternative: what the chart plots, its range, each line's value
// at the current point and each crossing, one sentence each.
std::vector<std::string> chartSentences(const ChartData& data);

}  // namespace cambrel
