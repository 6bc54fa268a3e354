// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Long figures in the solution panel never run into each other.
//
// Each figure of the panel (an auto-size caption: operand, fraction, result,
// unit, the answer block's lines) has a frame: the answer box for those
// designed inside it, the panel's frame for the rest. A figure that would
// overlap another shown caption, cross the answer box from outside, or leave
// its frame is drawn in a smaller size of the same face, step by step, until
// it fits; two figures in each other's way shrink together. The operator
// signs keep their size. Below two fifths of its own size a figure shrinks
// no more: it is then shown whole at that size and may be cut only at the
// frame's edge. A figure's text is never shortened, so what a screen reader
// reads is always the whole figure.
//
// The rule is plain geometry; each face measures its own captions and draws
// them at the sizes it gives.

#include <cstddef>
#include <functional>
#include <vector>

#include "control_id.h"

namespace cambrel {

// The smallest size a figure is drawn in, as a share of its own size.
inline constexpr double smallestFigureScale = 0.4;

// A rectangle in whole pixels, its last column x + width - 1 and its last
// row y + height - 1; an empty one meets and holds nothing.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool intersects(const PixelBox& other) const;
    bool contains(const PixelBox& inner) const;
    PixelBox inset(int pixels) const
    {
        return {x + pixels, y + pixels, width - 2 * pixels, height - 2 * pixels};
    }
};

struct PanelFigure {
    Control control;
    bool inAnswerBox;  // designed inside the answer box
    bool isSign;       // an operator sign: keeps its size
};

// The figures of the panel, in the design table's order.
const std::vector<PanelFigure>& panelFigures();

// The scale of each shown figure. boxAt(i, scale) is where shown[i] lies
// when drawn at that scale; panel is the frame's inside, answerBox the
// answer box's outline when it is shown.
std::vector<double> fitFigures(const std::vector<const PanelFigure*>& shown, const PixelBox& panel,
                               const PixelBox* answerBox,
                               const std::function<PixelBox(std::size_t, double)>& boxAt);

}  // namespace cambrel
