// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The one way the exercise code reads and writes the window: by control.
//
// The window (ui/) implements it on Qt widgets; MemoryControls implements it
// in memory for tests. Implementations must keep the window's event rules:
// setText runs the text box's Change handler and setListIndex the list's
// Click handler inside the call (both only when the value really changes);
// captions, visibility and enabled states run nothing.

#include <string>
#include <string_view>

#include "control_id.h"

namespace cambrel {

class Controls {
public:
    virtual ~Controls() = default;

    // Labels, and the captions of frames, buttons and option buttons.
    virtual std::string caption(Control control) const = 0;
    virtual void setCaption(Control control, std::string_view caption) = 0;

    // A control's own shown setting, whatever its container's state.
    virtual bool isShown(Control control) const = 0;
    virtual void setShown(Control control, bool shown) = 0;

    virtual std::string text(TextBoxRef box) const = 0;
    virtual void setText(TextBoxRef box, std::string_view text) = 0;
    // The part of the text that typing would replace.
    virtual std::string selectedText(TextBoxRef box) const = 0;

    // Drop-down lists: -1 means no item is selected; the text of the
    // selected item is empty when none is.
    virtual void addListItem(ListRef list, std::string_view item) = 0;
    virtual int listIndex(ListRef list) const = 0;
    virtual void setListIndex(ListRef list, int index) = 0;
    virtual std::string listText(ListRef list) const = 0;

    virtual void setEnabled(ButtonRef button, bool enabled) = 0;
    virtual bool isSelected(OptionRef option) const = 0;
    // Selects an option button and clears the others of its group; runs its
    // Click handler when it was not selected before.
    virtual void selectOption(OptionRef option) = 0;

    // Moves the keyboard focus to a text box or list.
    virtual void setFocus(Control control) = 0;

    // Typed shorthands used throughout the exercise code.
    std::string caption(LabelRef label) const { return caption(static_cast<Control>(label)); }
    void setCaption(LabelRef label, std::string_view text) { setCaption(static_cast<Control>(label), text); }
    void show(Control control) { setShown(control, true); }
    void hide(Control control) { setShown(control, false); }
};

}  // namespace cambrel
