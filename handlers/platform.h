// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// What the handlers need of the desktop besides the controls: modal message
// boxes, the system beep and today's date. The Qt window provides the real
// ones; tests provide their own.

#include <string_view>

#include "core/due_date.h"

namespace cambrel {

enum class MessageIcon { None, Stop };

// Every message box is titled with the application's name.
inline constexpr std::string_view messageTitle = "Cambrel";

class Platform {
public:
    virtual ~Platform() = default;
    // Modal: returns when the student has pressed OK.
    virtual void showMessage(std::string_view text, MessageIcon icon) = 0;
    virtual void beep() = 0;
    virtual CalendarDate today() = 0;
};

}  // namespace cambrel
