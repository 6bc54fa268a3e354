// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The sensitivity chart window without a toolkit: what its controls hold
// and the rules they follow. A face draws this state and forwards the
// student's events; none keeps a rule or a text of its own.
//
//   follow(boxes)           the main window's boxes after a rebuild
//   chooseParameter(i)      cboParameter; the default range again
//   editRange(low, high)    txtRangeLow / txtRangeHigh, once left
//   useDefaultRange()       cmdDefaultRange
//   hover(point)            the pointer over the plot: lblPointer
//   setInputAt(value)       a click on the plot: the box is given the value
//                           through its own rules, by the face's `Enter`
//
// Each event that changes the state tells the listener what changed, so
// that a face redraws only that (a keystroke redraws the whole chart).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/chart_data.h"

namespace cambrel {

class SensitivityChart {
public:
    // What a change touched, as bits.
    enum Change : unsigned {
        ParameterNames = 1u << 0,  // the list's items (the mode changed)
        RangeTexts = 1u << 1,      // the From and To boxes
        Data = 1u << 2,            // the plot, its table and text alternative
        Message = 1u << 3,         // lblChartMessage
        Pointer = 1u << 4,         // lblPointer
        ParityText = 1u << 5,      // lblParity
    };
    using Listener = std::function<void(unsigned changes)>;
    // Types `text` into the main window's box of `field` as the student
    // would and leaves the box; the reason when the box refuses it.
    using Enter = std::function<std::optional<std::string>(Field field, const std::string& text)>;

    SensitivityChart(CalendarDate today, Enter enter);

    void setListener(Listener listener) { listener_ = std::move(listener); }

    void follow(const Scenario& boxes);
    void chooseParameter(std::size_t index);
    void editRange(std::string_view low, std::string_view high);
    void useDefaultRange();
    void hover(std::size_t point);
    void setInputAt(double value);

    // What is drawn, once a chart could be made of the boxes.
    const ChartData* data() const { return data_ ? &*data_ : nullptr; }
    std::size_t parameterIndex() const { return parameter_; }
    Field parameter() const { return chartParameters()[parameter_]; }
    // The list's items in the mode of the boxes.
    const std::vector<std::string>& parameterNames() const { return names_; }
    const std::string& rangeLow() const { return rangeLow_; }
    const std::string& rangeHigh() const { return rangeHigh_; }
    const std::string& message() const { return message_; }
    const std::string& pointer() const { return pointer_; }
    const std::string& parityText() const { return parity_; }
    // The parity panel in one sentence, for a screen reader: its verdict,
    // or why there is no check. It changes only with the parity text.
    const std::string& paritySummary() const { return paritySummary_; }
    // A face says the summary once the panel has stayed the same this long
    // after a change: the figures change with every keystroke, the sentence
    // once the typing rests.
    static constexpr int paritySettleMs = 700;
    // The text alternative, one sentence a line; empty with no chart.
    std::string textAlternative() const;
    // The boxes the chart follows, after the window's rules.
    std::optional<Scenario> followed() const
    {
        return model_ ? std::optional(model_->scenario()) : std::nullopt;
    }

    static constexpr int pointCount = 201;

private:
    unsigned redraw();
    void setMessage(std::string text, bool followFailure, unsigned& changes);
    void tell(unsigned changes) const;

    CalendarDate today_;
    Enter enter_;
    Listener listener_;
    Scenario boxes_;
    std::optional<ChartModel> model_;
    std::optional<ChartData> data_;
    std::optional<ChartRange> customRange_;
    std::size_t parameter_ = 0;
    std::vector<std::string> names_;
    std::string rangeLow_;
    std::string rangeHigh_;
    std::string message_;
    bool messageIsFollowFailure_ = false;
    std::string pointer_;
    std::string parity_;
    std::string paritySummary_;
};

// The text the chart writes into the box for a value: the nearest of the
// list's items for the payment days, the box's text otherwise.
std::optional<std::string> chartInputText(Field field, double value);

}  // namespace cambrel
