// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "memory_controls.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "form_design.h"
#include "modes.h"

namespace cambrel {

MemoryControls::MemoryControls()
{
    for (const ControlDesign& design : formDesign()) {
        ControlState& state = states_[design.control];
        state.caption = design.caption;
        state.shown = design.shown;
        state.sorted = design.sorted;
    }
}

const MemoryControls::ControlState& MemoryControls::at(Control control) const
{
    auto it = states_.find(control);
    if (it == states_.end()) throw std::out_of_range("no such control: " + objectName(control));
    return it->second;
}

MemoryControls::ControlState& MemoryControls::at(Control control)
{
    return const_cast<ControlState&>(std::as_const(*this).at(control));
}

std::string MemoryControls::caption(Control control) const
{
    return at(control).caption;
}
void MemoryControls::setCaption(Control control, std::string_view caption)
{
    at(control).caption = caption;
}
bool MemoryControls::isShown(Control control) const
{
    return at(control).shown;
}
void MemoryControls::setShown(Control control, bool shown)
{
    at(control).shown = shown;
}
std::string MemoryControls::text(TextBoxRef box) const
{
    return at(box).text;
}

void MemoryControls::setText(TextBoxRef box, std::string_view text)
{
    ControlState& state = at(box);
    if (state.text == text) return;
    state.text = text;
    if (onChange) onChange(box);
}

void MemoryControls::addListItem(ListRef list, std::string_view item)
{
    ControlState& state = at(list);
    auto where =
        state.sorted ? std::upper_bound(state.items.begin(), state.items.end(), item) : state.items.end();
    state.items.insert(where, std::string(item));
}

int MemoryControls::listIndex(ListRef list) const
{
    return at(list).index;
}

void MemoryControls::setListIndex(ListRef list, int index)
{
    ControlState& state = at(list);
    if (index < -1 || index >= static_cast<int>(state.items.size())) throw std::out_of_range("list index");
    if (state.index == index) return;
    state.index = index;
    if (onClick) onClick(list);
}

std::string MemoryControls::listText(ListRef list) const
{
    const ControlState& state = at(list);
    return state.index < 0 ? std::string() : state.items[static_cast<std::size_t>(state.index)];
}

void MemoryControls::setEnabled(ButtonRef button, bool enabled)
{
    at(button).enabled = enabled;
}
bool MemoryControls::isEnabled(ButtonRef button) const
{
    return at(button).enabled;
}
bool MemoryControls::isSelected(OptionRef option) const
{
    return at(option).selected;
}
void MemoryControls::setFocus(Control control)
{
    focus_ = control;
}

void MemoryControls::selectOption(OptionRef option)
{
    if (at(option).selected) return;
    // The mode buttons are the window's only option group.
    for (const ModeRow& mode : modeTable) at(mode.option).selected = false;
    at(option).selected = true;
    if (onClick) onClick(option);
}

std::string MemoryControls::selectedText(TextBoxRef box) const
{
    return at(box).selection;
}
void MemoryControls::setSelectedText(TextBoxRef box, std::string_view selected)
{
    at(box).selection = selected;
}

std::vector<std::string> MemoryControls::listItems(ListRef list) const
{
    return at(list).items;
}

}  // namespace cambrel
