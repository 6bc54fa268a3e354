// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// How the answer key draws a question's worked solution: the window's own
// solution panel, filled from the question's captions and shown controls.
// The window library provides it (ui/window/solution_panel_picture.h);
// the sheets only place it on the page.

#include <QSize>
#include <functional>

#include "service/exercise.h"

class QPainter;

namespace cambrel {

struct PanelPicture {
    QSize size;  // the panel in the window's pixels
    // Paints the panel of one question with its top-left corner at the
    // painter's origin, one unit per window pixel.
    std::function<void(QPainter&, const QuestionSolution&)> paint;
};

}  // namespace cambrel
