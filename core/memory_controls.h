// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Controls held in memory, starting in the window's design-time state.
//
// It keeps the window's event rules: setText runs onChange and setListIndex
// runs onClick inside the call, when the value really changes. Tests and
// tools use it to drive the exercise code without a window.

#include <functional>
#include <string>
#include <vector>

#include "controls.h"

namespace cambrel {

class MemoryControls : public Controls {
public:
    MemoryControls();

    std::string caption(Control control) const override;
    void setCaption(Control control, std::string_view caption) override;
    bool isShown(Control control) const override;
    void setShown(Control control, bool shown) override;
    std::string text(TextBoxRef box) const override;
    void setText(TextBoxRef box, std::string_view text) override;
    void addListItem(ListRef list, std::string_view item) override;
    int listIndex(ListRef list) const override;
    void setListIndex(ListRef list, int index) override;
    std::string listText(ListRef list) const override;
    void setEnabled(ButtonRef button, bool enabled) override;
    bool isSelected(OptionRef option) const override;
    void setFocus(Control control) override;
    void selectOption(OptionRef option) override;
    std::string selectedText(TextBoxRef box) const override;
    void setSelectedText(TextBoxRef box, std::string_view selected);

    using Controls::caption;
    using Controls::setCaption;

    bool isEnabled(ButtonRef button) const;
    std::vector<std::string> listItems(ListRef list) const;
    Control focus() const { return focus_; }

    std::function<void(Control)> onChange;
    std::function<void(Control)> onClick;

private:
    struct ControlState {
        std::string caption;
        std::string text;
        std::string selection;
        bool shown = true;
        bool enabled = true;
        bool selected = false;
        bool sorted = false;
        std::vector<std::string> items;
        int index = -1;
    };
    const ControlState& at(Control control) const;
    ControlState& at(Control control);

    // The design's controls, and where each control's state is kept in
    // it (-1: not in the design); looked up by placeOf().
    std::vector<ControlState> states_;
    std::vector<int> stateAt_;
    Control focus_{ControlId::optTraders};
};

}  // namespace cambrel
