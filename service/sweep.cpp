// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "sweep.h"

#include <algorithm>

#include "core/form_design.h"
#include "core/numbers.h"
#include "core/scenario.h"
#include "service/decimal_text.h"
#include "service/entry_rules.h"

namespace cambrel {
namespace {

// Enough digits for any step a sweep of a few thousand points makes; fewer
// when the box is shorter.
constexpr int sweepDigits = 9;

// Keeps what is typed together with the number it stands for, so that a point reports the value
// actually entered.
struct PointText {
    std::string text;
    double value;
};

// Works out all the points before any is typed, so sweepEach can refuse a bad range or an overlong
// value at the outset. The payment days come from the list's items, the other inputs from evenly
// spaced values.
std::variant<std::vector<PointText>, EntryError> pointTexts(const SweepRequest& request)
{
    const FieldInfo& field = fieldInfo(request.parameter);
    std::vector<PointText> points;
    if (request.parameter == Field::days) {
        const double low = std::min(request.from, request.to);
        const double high = std::max(request.from, request.to);
        // The ends may come in either order, but the points keep the order of the list: 90 to 30
        // gives the same points as 30 to 90.
        for (int days : paymentDayItems)
            if (days >= low && days <= high) points.push_back({plainText(days), static_cast<double>(days)});
        if (points.empty()) return EntryError{"from", "no payment days lie between the two ends"};
        return points;
    }
    if (request.points < 1) return EntryError{"points", "a sweep needs at least one point"};
    const int limit = designOf(field.control).maxLength;
    for (int i = 0; i < request.points; ++i) {
        // A single point takes the start, as the spacing would divide by zero. Otherwise both ends
        // are included: 1 to 2 in 5 points gives 1, 1.25, 1.5, 1.75 and 2.
        const double value = request.points == 1
                                 ? request.from
                                 : request.from + (request.to - request.from) * i / (request.points - 1);
        auto text = sweepText(request.parameter, value);
        if (!text) {
            return EntryError{std::string(field.name), "'" + plainText(value) + "' is longer than the " +
                                                           std::to_string(limit) + " characters " +
                                                           std::string(field.box) + " takes"};
        }
        // The value is read back from the text, since rounding can change it: a third typed with
        // nine digits counts as 0.333333333. The computed value serves only if the text cannot be
        // read.
        points.push_back({*text, readDouble(*text).value_or(value)});
    }
    return points;
}

}  // namespace

std::optional<std::string> sweepText(Field field, double value)
{
    // A negative value is typed as such and refused by the box's key filter.
    if (value < 0) return decimalText(value, sweepDigits);
    return significantText(value, sweepDigits, designOf(fieldInfo(field).control).maxLength);
}

bool isSweepable(Field field)
{
    // A date or a country gives no numeric range to step through. The payment days are a list too,
    // but their items are numbers.
    return field != Field::date && field != Field::exporter && field != Field::importer;
}

std::optional<EntryError> sweepEach(const Scenario& scenario, CalendarDate today, const SweepRequest& request,
                                    const std::function<bool(const SweepPoint&)>& onPoint)
{
    const FieldInfo& field = fieldInfo(request.parameter);
    if (!isSweepable(request.parameter)) {
        return EntryError{"parameter", "'" + std::string(field.name) + "' cannot be swept"};
    }
    auto texts = pointTexts(request);
    if (auto* error = std::get_if<EntryError>(&texts)) return *error;
    // This refers into texts, which must therefore stay alive and unchanged until the last point
    // is done.
    const auto& pointList = std::get<std::vector<PointText>>(texts);
    // One exercise per mode, entered once; per point only the swept box changes.
    const std::vector<Mode> modes = request.modes.empty() ? std::vector<Mode>{scenario.mode} : request.modes;
    // Runs parallel to modes: the exercise at index m is the one entered in modes[m].
    std::vector<Exercise> exercises;
    for (Mode mode : modes) {
        Scenario start = scenario;
        start.mode = mode;
        // The scenario is entered with its own text in the swept box, so a scenario refused here
        // ends the sweep even if the points themselves would be accepted.
        auto entered = Exercise::enter(start, today);
        if (auto* error = std::get_if<EntryError>(&entered)) return *error;
        exercises.push_back(std::move(std::get<Exercise>(entered)));
    }
    // Every text through the box's key filter first, so that a refusal
    // comes before the first point is handed on.
    if (controlKind(field.control.id) != ControlKind::List) {
        for (const PointText& point : pointList) {
            if (auto error = exercises.front().refusal(request.parameter, point.text)) return *error;
        }
    }
    SweepPoint point;
    for (const PointText& text : pointList) {
        point.text = text.text;
        point.value = text.value;
        // The point is reused, so the previous point's answers and messages must go before new
        // ones are added.
        point.questions.clear();
        point.messages.clear();
        for (std::size_t m = 0; m < modes.size(); ++m) {
            Exercise& exercise = exercises[m];
            // The exercise's messages run on from point to point. With 3 before typing and 5
            // after, the point gets the last two.
            const std::size_t before = exercise.messages().size();
            if (auto error = exercise.type(request.parameter, text.text)) return *error;
            // The rules speak alike in every mode: keep one mode's messages.
            if (m == 0) {
                const auto& all = exercise.messages();
                point.messages.assign(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
            }
            auto answers = exercise.allAnswers();
            for (std::size_t q = 0; q < answers.size(); ++q) {
                // Letters follow the position, 0 giving a and 2 giving c. They start again at a in
                // each mode, so a question is identified by mode and letter together.
                point.questions.push_back({modes[m], static_cast<char>('a' + q), std::move(answers[q])});
            }
        }
        // A stop asked for by onPoint is no error: the result is nullopt, as after a full run.
        if (!onPoint(point)) break;
    }
    return std::nullopt;
}

std::variant<std::vector<SweepPoint>, EntryError> sweep(const Scenario& scenario, CalendarDate today,
                                                        const SweepRequest& request)
{
    std::vector<SweepPoint> points;
    // Each point is copied because sweepEach refills the same object. If an error comes back, the
    // points gathered so far are dropped and only the error is returned.
    if (auto error = sweepEach(scenario, today, request, [&](const SweepPoint& point) {
            points.push_back(point);
            return true;
        })) {
        return *error;
    }
    return points;
}

}  // namespace cambrel
