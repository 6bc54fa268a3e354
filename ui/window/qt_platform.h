// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The handlers' desktop services on Qt: modal message boxes, the system
// beep and today's date from an injectable source.

#include <functional>

#include "handlers/platform.h"

class QWidget;

namespace cambrel {

using DateSource = std::function<CalendarDate()>;

// Today's date from the system clock.
CalendarDate systemToday();

class QtPlatform : public Platform {
public:
    QtPlatform(QWidget& window, DateSource today);

    // A modal box titled "Cambrel" with one OK button, the critical icon
    // for Stop. It is framed as a dialog (a close button, no minimise or
    // maximise) and never narrower than its title needs. Without a window
    // manager nobody hands the activation back to the window when the box
    // closes; we do, so that the focus lands where the handlers put it.
    void showMessage(std::string_view text, MessageIcon icon) override;
    void beep() override;
    CalendarDate today() override;

    // How many message boxes have been shown so far.
    int messagesShown() const { return messagesShown_; }
    // Runs each time a message box has closed, the window active again.
    void setMessageClosedListener(std::function<void()> listener) { messageClosed_ = std::move(listener); }

private:
    QWidget& window_;
    DateSource today_;
    std::function<void()> messageClosed_;
    int messagesShown_ = 0;
};

}  // namespace cambrel
