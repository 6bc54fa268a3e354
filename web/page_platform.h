// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The desktop services as the page provides them. A handler cannot wait for
// the student inside a browser event, so a message box is queued and the
// page shows the queue, one modal dialog after another, once the event's
// handlers have finished; the beeps are counted and sounded the same way.
// Today's date comes from the browser's clock (see today_date.cpp).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "handlers/platform.h"

namespace cambrel::web {

struct Message {
    std::string text;
    MessageIcon icon;
};

class PagePlatform : public Platform {
public:
    using DateSource = std::function<CalendarDate()>;
    explicit PagePlatform(DateSource today) : today_(std::move(today)) {}

    void showMessage(std::string_view text, MessageIcon icon) override;
    void beep() override { ++beeps_; }
    CalendarDate today() override { return today_(); }

    std::size_t messagesWaiting() const { return messages_.size(); }
    std::vector<Message> takeMessages();
    int takeBeeps();

private:
    DateSource today_;
    std::vector<Message> messages_;
    int beeps_ = 0;
};

}  // namespace cambrel::web
