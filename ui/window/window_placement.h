// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Where a window of the program opens: on the screen, whole, beside the
// windows already open and over none of them when there is room for that,
// narrowed or shortened towards its smallest size to fit.

#include <QRect>
#include <QSize>
#include <array>
#include <vector>

class QWidget;

namespace cambrel {

inline constexpr int windowGap = 8;

// The sides of a taken frame a window tries, in the order tried.
enum class WindowSide { right, left, below, above };
using SideOrder = std::array<WindowSide, 4>;
inline constexpr SideOrder besideFirst{WindowSide::right, WindowSide::left, WindowSide::below,
                                       WindowSide::above};
// A small window that leaves the room to the right of the main window to a
// larger one that may open after it.
inline constexpr SideOrder belowFirst{WindowSide::below, WindowSide::right, WindowSide::left,
                                      WindowSide::above};

struct WindowRoom {
    QRect screen;              // the screen's free area
    std::vector<QRect> taken;  // the frames of the windows open, the main window first
};

// The frame for a window that would like `wanted` and allows no less than
// `smallest` (both frame sizes): beside a taken frame (on the sides of
// `order`, in that order, the main window's sides first), else where it
// covers the least of them; always inside the screen when it fits there.
QRect placeWindow(QSize wanted, QSize smallest, const WindowRoom& room, const SideOrder& order = besideFirst);

// placeWindow for a top-level widget beside `others` (the hidden ones left
// out), on the screen of the first: resized and moved there.
void placeBeside(QWidget& window, QSize wanted, const std::vector<const QWidget*>& others,
                 const SideOrder& order = besideFirst);

}  // namespace cambrel
