// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The handlers wired to in-memory controls and a recording platform, started
// as the program starts: Load, then the window shown in trader mode.

#include <functional>
#include <string>
#include <vector>

#include "core/memory_controls.h"
#include "handlers/form_handlers.h"

namespace cambrel::testing {

struct Message {
    std::string text;
    MessageIcon icon;
    friend bool operator==(const Message&, const Message&) = default;
};

class RecordingPlatform : public Platform {
public:
    void showMessage(std::string_view text, MessageIcon icon) override
    {
        messages.push_back({std::string(text), icon});
        if (whileShown) whileShown();
    }
    void beep() override { ++beeps; }
    CalendarDate today() override { return date; }

    std::vector<Message> messages;
    int beeps = 0;
    CalendarDate date{1997, 4, 24};
    std::function<void()> whileShown;  // runs while a message is "open"
};

struct HandlerFixture {
    MemoryControls controls;
    RecordingPlatform platform;
    FormHandlers h{controls, platform};

    HandlerFixture()
    {
        controls.onChange = [this](Control x) { h.change(x); };
        controls.onClick = [this](Control x) { h.click(x); };
        h.load();
        h.firstShown();
    }

    // Replaces a box's whole text as a student would, one edit.
    void type(TextBoxRef box, const std::string& text) { controls.setText(box, text); }
    // Leaves a box: its focus-loss rule runs.
    void leave(Control box) { h.lostFocus(box); }
    std::string cap(LabelRef label) const { return controls.caption(label); }
    std::string text(TextBoxRef box) const { return controls.text(box); }
};

}  // namespace cambrel::testing
