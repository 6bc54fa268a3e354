// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "sensitivity_chart.h"

#include <algorithm>
#include <cmath>

#include "core/scenario.h"
#include "service/parity.h"

namespace cambrel {
namespace {

// Holds the chart window's state and turns each event into change bits, passed to the listener
// after the state is updated. Following the boxes, choosing a parameter and changing the range
// lead to redraw, which brings the model, parity text, chart and range texts up to date in that
// order. Hovering and setting an input work from the chart already drawn. Setting an input goes
// out through enter_, and the main window's answer may come back through follow before that call
// has returned.
std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

// The names depend on the mode, so redraw builds the list anew and compares it with names_ to see
// whether the items changed.
std::vector<std::string> namesIn(Mode mode)
{
    std::vector<std::string> names;
    for (Field field : chartParameters()) names.push_back(chartParameterName(field, mode));
    return names;
}

}  // namespace

std::optional<std::string> chartInputText(Field field, double value)
{
    if (field != Field::days) return boxText(field, value);
    // min_element keeps the first of equal distances, so a value midway between two items gives
    // the one listed earlier.
    const auto nearest = std::min_element(paymentDayItems.begin(), paymentDayItems.end(), [&](int a, int b) {
        return std::fabs(a - value) < std::fabs(b - value);
    });
    return std::to_string(*nearest);
}

SensitivityChart::SensitivityChart(CalendarDate today, Enter enter)
    : today_(today), enter_(std::move(enter)), names_(namesIn(Mode::Traders))
{
}

void SensitivityChart::tell(unsigned changes) const
{
    // Calling an empty std::function throws, so a chart without a listener has to be caught here.
    if (changes != 0 && listener_) listener_(changes);
}

void SensitivityChart::setMessage(std::string text, bool followFailure, unsigned& changes)
{
    // The flag is set before the texts are compared: the same text can change its role, and redraw
    // relies on the flag to know which message it may clear.
    messageIsFollowFailure_ = followFailure;
    if (text == message_) return;
    message_ = std::move(text);
    changes |= Message;
}

void SensitivityChart::follow(const Scenario& boxes)
{
    boxes_ = boxes;
    tell(redraw());
}

void SensitivityChart::chooseParameter(std::size_t index)
{
    // parameter() indexes chartParameters() unchecked, so an index past the end must be stopped
    // here.
    if (index >= chartParameters().size()) return;
    parameter_ = index;
    // A range typed for one parameter means nothing for another, so the new one starts with its
    // default.
    customRange_.reset();
    unsigned changes = 0;
    setMessage("", false, changes);
    tell(changes | redraw());
}

void SensitivityChart::useDefaultRange()
{
    customRange_.reset();
    unsigned changes = 0;
    setMessage("", false, changes);
    tell(changes | redraw());
}

void SensitivityChart::editRange(std::string_view low, std::string_view high)
{
    unsigned changes = 0;
    // The typed texts are kept even when the range is refused, so the state agrees with what the
    // student sees beside the message.
    rangeLow_ = std::string(low);
    rangeHigh_ = std::string(high);
    const auto range = readRange(parameter(), low, high);
    if (auto* refusal = std::get_if<std::string>(&range)) {
        setMessage(*refusal, false, changes);
        tell(changes);
        return;
    }
    setMessage("", false, changes);
    const ChartRange wanted = std::get<ChartRange>(range);
    // Leaving the range boxes unchanged gives the range already drawn. It is then not stored as a
    // custom range, so a default range remains a default and can move with the boxes.
    if (!data_ || wanted != data_->range) {
        customRange_ = wanted;
        changes |= redraw();
    }
    tell(changes);
}

void SensitivityChart::hover(std::size_t point)
{
    if (!data_ || point >= data_->points.size()) return;
    std::string text = data_->parameterName + " " + data_->points[point].text + ": ";
    // The same point index is used for every line, so each line must hold a value for each point
    // of the chart. The result reads like "Spot 1.5: A 10; B 12."
    for (std::size_t l = 0; l < data_->lines.size(); ++l)
        text += (l == 0 ? "" : "; ") + data_->lines[l].name + " " + data_->lines[l].values[point].text;
    text += ".";
    // Moving the pointer within one point gives the same text and so no event.
    if (text == pointer_) return;
    pointer_ = std::move(text);
    tell(Pointer);
}

void SensitivityChart::setInputAt(double value)
{
    if (!data_) return;
    const Field field = parameter();
    // Read before entering: the main window's rebuild may redraw the chart.
    const std::string name = data_->parameterName;
    unsigned changes = 0;
    const auto text = chartInputText(field, value);
    if (!text) {
        setMessage("Not written: " + std::string(fieldInfo(field).box) + " cannot hold that value.", false,
                   changes);
    } else if (auto refusal = enter_(field, *text)) {
        setMessage("Not written: " + *refusal + ".", false, changes);
    } else {
        setMessage(name + " set to " + *text + ".", false, changes);
    }
    // The bits here cover the message only; a redraw reached through enter_ has already reported
    // its own.
    tell(changes);
}

std::string SensitivityChart::textAlternative() const
{
    return data_ ? joinedLines(chartSentences(*data_)) : std::string();
}

// Returns the bits instead of telling them, so that a caller can add its own and the listener
// hears of one event once.
unsigned SensitivityChart::redraw()
{
    unsigned changes = 0;
    std::optional<EntryError> error;
    // The model is opened for the first boxes and again after a failure; otherwise it is kept and
    // only follows the new texts.
    if (!model_) {
        auto opened = ChartModel::open(boxes_, today_);
        if (auto* e = std::get_if<EntryError>(&opened)) {
            error = *e;
        } else {
            model_.emplace(std::move(std::get<ChartModel>(opened)));
        }
    } else {
        error = model_->follow(boxes_);
    }
    if (auto names = namesIn(boxes_.mode); names != names_) {
        names_ = std::move(names);
        changes |= ParameterNames;
    }

    // Parity is worked out from the scenario as the model holds it, or from the raw boxes when the
    // model refused them, so the panel has a text even without a chart.
    const auto parity = parityOf(model_ && !error ? model_->scenario() : boxes_);
    std::string parityText = std::holds_alternative<Parity>(parity)
                                 ? joinedLines(parityLines(std::get<Parity>(parity)))
                                 : "No parity check: " + std::get<EntryError>(parity).reason + ".";
    if (parityText != parity_) {
        // The summary is taken before parityText is moved from. The namespace is spelled out
        // because the member function of the same name hides the free one.
        paritySummary_ = std::holds_alternative<Parity>(parity)
                             ? cambrel::paritySummary(std::get<Parity>(parity))
                             : parityText;
        parity_ = std::move(parityText);
        changes |= ParityText;
    }

    if (!error) {
        // Charting can fail even when the model accepted the boxes; that error joins the same path
        // below as a refused entry.
        auto charted = model_->chart({parameter(), customRange_, pointCount});
        if (auto* e = std::get_if<EntryError>(&charted)) {
            error = *e;
        } else {
            data_ = std::move(std::get<ChartData>(charted));
        }
    }
    // The pointer text quotes figures of the previous chart, so it goes whether or not a new one
    // is made.
    if (!pointer_.empty()) {
        pointer_.clear();
        changes |= Pointer;
    }
    if (error) {
        // A new attempt starts afresh from the boxes.
        model_.reset();
        // Only the loss of a chart counts as a data change; further failures in a row leave the
        // plot alone. customRange_ is kept and applies again once a chart can be made.
        if (data_) changes |= Data;
        data_.reset();
        setMessage("The chart cannot follow the boxes: " + error->reason + ".", true, changes);
        return changes;
    }
    changes |= Data;
    // The chart follows the boxes again: the failure is over.
    if (messageIsFollowFailure_) setMessage("", false, changes);
    // With a custom range the boxes keep the student's own typing; only a default range is written
    // back into them.
    if (!customRange_) {
        const Field field = parameter();
        std::string low = boxText(field, data_->range.low).value_or("");
        std::string high = boxText(field, data_->range.high).value_or("");
        if (low != rangeLow_ || high != rangeHigh_) {
            rangeLow_ = std::move(low);
            rangeHigh_ = std::move(high);
            changes |= RangeTexts;
        }
    }
    return changes;
}

}  // namespace cambrel
