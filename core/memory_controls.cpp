// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "memory_controls.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "form_design.h"
#include "modes.h"

namespace cambrel {
namespace {

// Every control has one place in a flat table: a block per id, the single
// control (index -1) first, then the members of an array. The handlers
// look controls up thousands of times a sweep, so this is a plain index.
constexpr std::array<int, controlIdCount> arraySizes{
#define CAMBREL_COUNT(name, kind, count) count,
    CAMBREL_CONTROLS(CAMBREL_COUNT)
#undef CAMBREL_COUNT
};

// A running sum: each id takes its array size plus one place, for the single control. Sizes 0, 4,
// 0 give first places 0, 1, 6, 7; the extra last entry is the total number of places.
constexpr std::array<int, controlIdCount + 1> firstPlaces = [] {
    std::array<int, controlIdCount + 1> first{};
    for (std::size_t id = 0; id < arraySizes.size(); ++id) first[id + 1] = first[id] + arraySizes[id] + 1;
    return first;
}();

// The place of a control, or -1 when it names no control.
int placeOf(Control control)
{
    const auto id = static_cast<std::size_t>(control.id);
    if (id >= arraySizes.size() || control.index < -1 || control.index >= arraySizes[id]) return -1;
    // Index -1 lands on the block's first place and member 0 on the next: with a block starting at
    // 10, member 2 is at 13.
    return firstPlaces[id] + control.index + 1;
}

}  // namespace

// Every place starts at -1, so a control without a design row stays recognisable to at().
MemoryControls::MemoryControls() : stateAt_(static_cast<std::size_t>(firstPlaces.back()), -1)
{
    states_.reserve(formDesign().size());
    for (const ControlDesign& design : formDesign()) {
        // For a design row that names no control, placeOf gives -1, which as an unsigned index is
        // out of range, so the checked at() throws instead of writing elsewhere.
        int& at = stateAt_.at(static_cast<std::size_t>(placeOf(design.control)));
        // A second row for the same control reuses its state, and the later row's values win.
        if (at < 0) {
            at = static_cast<int>(states_.size());
            states_.emplace_back();
        }
        ControlState& state = states_[static_cast<std::size_t>(at)];
        state.caption = design.caption;
        state.shown = design.shown;
        state.sorted = design.sorted;
    }
}

const MemoryControls::ControlState& MemoryControls::at(Control control) const
{
    const int place = placeOf(control);
    // An invalid control and a valid one the design leaves out both end as -1 here and throw
    // below.
    const int state = place < 0 ? -1 : stateAt_[static_cast<std::size_t>(place)];
    if (state < 0) throw std::out_of_range("no such control: " + objectName(control));
    return states_[static_cast<std::size_t>(state)];
}

MemoryControls::ControlState& MemoryControls::at(Control control)
{
    // Casting const away is allowed because this overload runs only on a non-const object; the
    // lookup and its exception stay in one place.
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
    // Equal text returns before the event, so a handler that writes the same text back does not
    // call itself again.
    if (state.text == text) return;
    state.text = text;
    // The text is stored first, so a handler that calls text() reads the new value.
    if (onChange) onChange(box);
}

void MemoryControls::addListItem(ListRef list, std::string_view item)
{
    ControlState& state = at(list);
    // In a sorted list an equal item goes after those already there. The search relies on the
    // items being in order, which holds because they enter only here.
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
    // With three items the valid indexes are -1 to 2, where -1 clears the selection. The size is
    // cast to int because in an unsigned comparison -1 would count as a huge index.
    if (index < -1 || index >= static_cast<int>(state.items.size())) throw std::out_of_range("list index");
    if (state.index == index) return;
    state.index = index;
    if (onClick) onClick(list);
}

std::string MemoryControls::listText(ListRef list) const
{
    const ControlState& state = at(list);
    // A stored index stays within the items, since setListIndex checks it and items are never
    // removed.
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
    // Set after the loop, which clears every mode's option including this one, and before onClick,
    // so that selectedMode already finds the new mode in the handler.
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
