// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Where a window of the program opens: on the screen, whole, beside the
// windows already open and over none of them when there is room for that,
// narrowed or shortened towards its smallest size to fit.

#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace cambrel {

inline constexpr int windowGap = 8;

struct WindowRoom {
    QRect screen;              // the screen's free area
    std::vector<QRect> taken;  // the frames of the windows open, the main window first
};

// The frame for a window that would like `wanted` and allows no less than
// `smallest` (both frame sizes): beside a taken frame (right, left, below,
// above, in that order, the main window's sides first), else where it
// covers the least of them; always inside the screen when it fits there.
QRect placeWindow(QSize wanted, QSize smallest, const WindowRoom& room);

// placeWindow for a top-level widget beside `others` (the hidden ones left
// out), on the screen of the first: resized and moved there.
void placeBeside(QWidget& window, QSize wanted, const std::vector<const QWidget*>& others);

}  // namespace cambrel
