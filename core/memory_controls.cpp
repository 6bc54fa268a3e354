// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "memory_controls.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "form_design.h"

namespace cambrel {

MemoryControls::MemoryControls()
{
    for (const ControlDesign& d : formDesign()) {
        State& s = states_[d.control];
        s.caption = d.caption;
        s.shown = d.shown;
        s.sorted = d.sorted;
    }
}

const MemoryControls::State& MemoryControls::at(Control c) const
{
    auto it = states_.find(c);
    if (it == states_.end()) throw std::out_of_range("no such control: " + objectName(c));
    return it->second;
}

MemoryControls::State& MemoryControls::at(Control c)
{
    return const_cast<State&>(std::as_const(*this).at(c));
}

std::string MemoryControls::caption(Control c) const
{
    return at(c).caption;
}
void MemoryControls::setCaption(Control c, std::string_view caption)
{
    at(c).caption = caption;
}
bool MemoryControls::isShown(Control c) const
{
    return at(c).shown;
}
void MemoryControls::setShown(Control c, bool shown)
{
    at(c).shown = shown;
}
std::string MemoryControls::text(TextBoxRef box) const
{
    return at(box).text;
}

void MemoryControls::setText(TextBoxRef box, std::string_view text)
{
    State& s = at(box);
    if (s.text == text) return;
    s.text = text;
    if (onChange) onChange(box);
}

void MemoryControls::addListItem(ListRef list, std::string_view item)
{
    State& s = at(list);
    auto where = s.sorted ? std::upper_bound(s.items.begin(), s.items.end(), item) : s.items.end();
    s.items.insert(where, std::string(item));
}

int MemoryControls::listIndex(ListRef list) const
{
    return at(list).index;
}

void MemoryControls::setListIndex(ListRef list, int index)
{
    State& s = at(list);
    if (index < -1 || index >= static_cast<int>(s.items.size())) throw std::out_of_range("list index");
    if (s.index == index) return;
    s.index = index;
    if (onClick) onClick(list);
}

std::string MemoryControls::listText(ListRef list) const
{
    const State& s = at(list);
    return s.index < 0 ? std::string() : s.items[static_cast<std::size_t>(s.index)];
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
void MemoryControls::setFocus(Control c)
{
    focus_ = c;
}

void MemoryControls::selectOption(OptionRef option)
{
    if (at(option).selected) return;
    // The two mode buttons are the window's only option group.
    at(ctl::optTraders).selected = false;
    at(ctl::optTreasurers).selected = false;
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
