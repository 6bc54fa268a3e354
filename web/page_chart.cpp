// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "page_chart.h"

#include <utility>

#include "service/box_entry.h"

namespace cambrel::web {

// Keeps the chart model in step with the page's boxes and turns pointer positions into chart
// values. The model's changes gather as bits in changes_, while a rebuild of the window only
// raises a flag; takeChanges then has the chart follow the boxes and hands the bits over. hoverAt
// and clickAt read the picture last drawn, so they find nothing until picture has been called.
PageChart::PageChart(Page& page, CalendarDate today)
    : page_(page), chart_(today, [&page](Field field, const std::string& text) {
          return enterAsTyped(page.driver(), field, text);
      })
{
    chart_.setListener([this](unsigned changes) { changes_ |= changes; });
    page_.handlers().addRebuildListener([rebuilt = std::weak_ptr<bool>(rebuilt_)] {
        if (auto flag = rebuilt.lock()) *flag = true;
    });
}

void PageChart::chooseParameter(int index)
{
    if (index >= 0) chart_.chooseParameter(static_cast<std::size_t>(index));
}

void PageChart::editRange(const std::string& low, const std::string& high)
{
    chart_.editRange(low, high);
}

void PageChart::useDefaultRange()
{
    chart_.useDefaultRange();
}

void PageChart::hover(int point)
{
    if (point >= 0) chart_.hover(static_cast<std::size_t>(point));
}

void PageChart::setInputAt(double value)
{
    chart_.setInputAt(value);
}

bool PageChart::hoverAt(double x, double y)
{
    const ChartData* data = chart_.data();
    if (!picture_ || !data) return false;
    const auto value = valueUnder(*picture_, x, y);
    if (!value) return false;
    chart_.hover(nearestPoint(*data, *value));
    return true;
}

bool PageChart::clickAt(double x, double y)
{
    if (!picture_ || !chart_.data()) return false;
    const auto value = valueUnder(*picture_, x, y);
    if (!value) return false;
    chart_.setInputAt(*value);
    return true;
}

unsigned PageChart::takeChanges()
{
    if (*rebuilt_) {
        *rebuilt_ = false;
        // The flag is lowered first, so a rebuild during this call is kept for the next one.
        chart_.follow(scenarioOf(page_.controls()));
    }
    if (!paritySaid_) paritySaid_ = chart_.paritySummary();
    return std::exchange(changes_, 0u);
}

const ChartPicture* PageChart::picture(PictureSize size)
{
    const ChartData* data = chart_.data();
    if (!data) {
        picture_.reset();
        return nullptr;
    }
    // Read from the old picture before it is replaced. After a spell without a chart there is
    // none, and the axes start afresh.
    std::array<std::optional<AxisScale>, 2> kept;
    if (picture_) {
        for (std::size_t a = 0; a < kept.size(); ++a) {
            if (picture_->valueAxes[a].shown) kept[a] = picture_->valueAxes[a].scale;
        }
    }
    picture_ = drawChart(*data, size, kept);
    return &*picture_;
}

std::string PageChart::parityToSay()
{
    // The panel may have changed back while the timer ran; then there is nothing to say.
    if (!parityWaiting()) return "";
    paritySaid_ = chart_.paritySummary();
    return *paritySaid_;
}

}  // namespace cambrel::web
