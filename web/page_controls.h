// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The page's model: the in-memory controls, which keep the window's event
// rules, plus a record of which controls changed since the page last drew
// them, and a hook that hands every focus move to the event driver.

#include <functional>
#include <set>

#include "core/memory_controls.h"

namespace cambrel::web {

class PageControls : public MemoryControls {
public:
    PageControls();

    void setCaption(Control c, std::string_view caption) override;
    void setShown(Control c, bool shown) override;
    void setText(TextBoxRef box, std::string_view text) override;
    void addListItem(ListRef list, std::string_view item) override;
    void setListIndex(ListRef list, int index) override;
    void setEnabled(ButtonRef button, bool enabled) override;
    void selectOption(OptionRef option) override;
    // A handler moving the focus: goes through onFocusRequest, which runs
    // the focus-loss and focus-gain rules and then calls takeFocus.
    void setFocus(Control c) override;

    using MemoryControls::setCaption;

    // Records where the focus now is, running nothing.
    void takeFocus(Control c) { MemoryControls::setFocus(c); }

    // The controls changed since the last call, each once.
    std::set<Control> takeChanged();
    void markAllChanged();
    void markChanged(Control c) { changed_.insert(c); }

    std::function<void(Control)> onFocusRequest;
    // The button that has the focus was disabled: the focus must move on,
    // as a toolkit moves it.
    std::function<void(Control)> onFocusedDisabled;

private:
    std::set<Control> changed_;
};

}  // namespace cambrel::web
