// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The page's sensitivity chart: the chart model (service/sensitivity_chart.h)
// on the page's own main window, so that a click on the plot types into
// the page's box through the box's rules.
//
//   an event of the page rebuilds the window --> the chart follows the
//       boxes at takeChanges(), once per event, as the desktop follows
//       them once the event is over
//   the chart's controls' events --> chooseParameter / editRange / ...
//   takeChanges() --> what the page draws again (SensitivityChart::Change)

#include <memory>
#include <string>

#include "page.h"
#include "service/sensitivity_chart.h"

namespace cambrel::web {

// Lives no longer than the page it is made on.
class PageChart {
public:
    PageChart(Page& page, CalendarDate today);

    void chooseParameter(int index);
    void editRange(const std::string& low, const std::string& high);
    void useDefaultRange();
    void hover(int point);
    void setInputAt(double value);

    // After each event of the page or the chart: follows the boxes when the
    // window was rebuilt, and tells what changed since the last call.
    unsigned takeChanges();

    const SensitivityChart& chart() const { return chart_; }

private:
    Page& page_;
    SensitivityChart chart_;
    // Set by the window's rebuilds; shared so that the listener the window
    // keeps never points at a chart that is gone.
    std::shared_ptr<bool> rebuilt_ = std::make_shared<bool>(true);
    unsigned changes_ = 0;
};

}  // namespace cambrel::web
