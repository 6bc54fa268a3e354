// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "page_chart.h"

#include <utility>

#include "service/box_entry.h"

namespace cambrel::web {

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

unsigned PageChart::takeChanges()
{
    if (*rebuilt_) {
        *rebuilt_ = false;
        chart_.follow(scenarioOf(page_.controls()));
    }
    return std::exchange(changes_, 0u);
}

}  // namespace cambrel::web
