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
//   the pointer over the plot, a click on it --> hoverAt / clickAt, in the
//       picture's pixels
//   takeChanges() --> what the page draws again (SensitivityChart::Change)
//   picture(size) --> where everything is drawn (service/chart_picture.h)
//   the parity panel's sentence --> said once the panel has rested

#include <memory>
#include <optional>
#include <string>

#include "page.h"
#include "service/chart_picture.h"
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
    // The pointer at a point of the last picture: lblPointer names the
    // point of the plot nearest it; a click there gives the box that value.
    // False when the point is not over the plot.
    bool hoverAt(double x, double y);
    bool clickAt(double x, double y);

    // After each event of the page or the chart: follows the boxes when the
    // window was rebuilt, and tells what changed since the last call.
    unsigned takeChanges();

    // The chart drawn at a size; its value axes keep their scales from the
    // last picture while the figures fit them. Nothing with no chart.
    const ChartPicture* picture(PictureSize size);

    // The parity panel's sentence, said through the page's live region
    // once the panel has stayed the same for
    // SensitivityChart::paritySettleMs after a change, and only when it
    // tells something new; the panel the chart opens with is not said.
    // Whether a change of the panel waits to be said: the page (re)starts
    // its timer.
    bool parityWaiting() const { return paritySaid_ && *paritySaid_ != chart_.paritySummary(); }
    // When the timer runs out: the sentence to say, or "" for nothing.
    std::string parityToSay();

    const SensitivityChart& chart() const { return chart_; }

private:
    Page& page_;
    SensitivityChart chart_;
    // Set by the window's rebuilds; shared so that the listener the window
    // keeps never points at a chart that is gone.
    std::shared_ptr<bool> rebuilt_ = std::make_shared<bool>(true);
    unsigned changes_ = 0;
    std::optional<ChartPicture> picture_;
    std::optional<std::string> paritySaid_;
};

}  // namespace cambrel::web
