// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The window's design, as data: every control with its container, place,
// size, design-time caption, shown setting, tab index and appearance.
//
// The Qt window builds itself from this table, and MemoryControls takes its
// design-time captions and visibility from it, so there is one description
// of the form. Geometry is in twips (15 twips make one pixel at 96 dpi),
// measured from the container's top-left corner.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "control_id.h"

namespace cambrel {

inline constexpr int twipsPerPixel = 15;

// Twips as whole pixels at 96 dpi, to the nearest.
constexpr int pixelsOf(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

struct Rgb {
    std::uint8_t red, green, blue;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb white{255, 255, 255};

struct ControlDesign {
    Control control;
    ControlKind kind;
    ControlId container;  // a frame, or ControlId::Count for the window itself
    // Top-left corner and size; for a line, its two end points (x, y) and (x2, y2).
    int x = 0, y = 0, width = 0, height = 0;
    int x2 = 0, y2 = 0;
    std::string_view caption;
    bool shown = true;
    int tabIndex = -1;  // -1 for lines and the rectangle
    bool rightAligned = false;
    bool autoSize = false;
    bool border = false;  // single-line border (labels)
    bool bold = false;    // "MS Sans Serif" 8.25 pt bold instead of regular
    bool locked = false;  // text boxes: focusable and selectable, never editable
    bool tabStop = true;  // text boxes
    bool sorted = false;  // lists
    int maxLength = 0;    // text boxes: typing limit, 0 for none
    std::optional<Rgb> background;
    std::optional<Rgb> foreground;
};

inline constexpr ControlId windowContainer = ControlId::Count;

// All controls; within each container from front to back, containers in the
// window's own stacking order. Menus are not in this table.
std::span<const ControlDesign> formDesign();

// The row of one control; every control of control_id.h but the menus has one.
const ControlDesign& designOf(Control c);

// The menu bar: its menus in order, each followed by its entries.
struct MenuDesign {
    Control control;
    ControlId menu;  // the menu an entry is in; windowContainer for a menu of the bar
    std::string_view caption;
};

inline constexpr std::array menuDesign{
    MenuDesign{ControlId::mnuFile, windowContainer, "FILE"},
    MenuDesign{ControlId::mnuExit, ControlId::mnuFile, "Exit"},
    MenuDesign{ControlId::mnuPrint, windowContainer, "PRINT"},
    MenuDesign{ControlId::mnuScreen, ControlId::mnuPrint, "Print Screen"},
};

struct WindowDesign {
    std::string_view caption = "Fenwary:  Corvane";
    int clientWidth = 11655;  // twips
    int clientHeight = 7410;
    int left = 150;  // client area from the screen's top-left corner
    int top = 975;
    Rgb background = white;
};

inline constexpr WindowDesign windowDesign{};

}  // namespace cambrel
