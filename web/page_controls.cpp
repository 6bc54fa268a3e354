// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "page_controls.h"

#include <utility>

#include "core/form_design.h"

namespace cambrel::web {

// Setters add their control to changed_ before running the MemoryControls version, so a control
// counts as changed even if its value stays the same. takeChanged hands the set over and leaves it
// empty. Focus moves mark nothing here.
PageControls::PageControls()
{
    markAllChanged();
}

void PageControls::markAllChanged()
{
    for (const ControlDesign& d : formDesign()) changed_.insert(d.control);
}

std::set<Control> PageControls::takeChanged()
{
    return std::exchange(changed_, {});
}

void PageControls::setCaption(Control c, std::string_view caption)
{
    changed_.insert(c);
    MemoryControls::setCaption(c, caption);
}

void PageControls::setShown(Control c, bool shown)
{
    changed_.insert(c);
    MemoryControls::setShown(c, shown);
}

// Marked before the call: the Change handler inside it may change more.
void PageControls::setText(TextBoxRef box, std::string_view text)
{
    changed_.insert(box);
    MemoryControls::setText(box, text);
}

void PageControls::addListItem(ListRef list, std::string_view item)
{
    changed_.insert(list);
    MemoryControls::addListItem(list, item);
}

void PageControls::setListIndex(ListRef list, int index)
{
    changed_.insert(list);
    MemoryControls::setListIndex(list, index);
}

void PageControls::setEnabled(ButtonRef button, bool enabled)
{
    changed_.insert(button);
    MemoryControls::setEnabled(button, enabled);
    // Tested after the base call, so the hook runs with the button already disabled.
    if (!enabled && focus() == Control(button) && onFocusedDisabled) onFocusedDisabled(button);
}

void PageControls::selectOption(OptionRef option)
{
    // Both are marked whichever is chosen, since the option losing the selection must be redrawn
    // too.
    changed_.insert(ctl::optTraders);
    changed_.insert(ctl::optTreasurers);
    MemoryControls::selectOption(option);
}

void PageControls::setFocus(Control c)
{
    // Without a hook the focus is only recorded. takeFocus names the base version, so a hook
    // calling it does not re-enter here.
    if (onFocusRequest) {
        onFocusRequest(c);
    } else {
        takeFocus(c);
    }
}

}  // namespace cambrel::web
