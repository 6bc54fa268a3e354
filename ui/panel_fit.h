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
// frame's edge. A figure's text is never shortened, so what a screen reader reads is
// always the whole figure.

#include <vector>

class QGroupBox;

namespace cambrel {

class CaptionLabel;
class FormWidgets;

// The smallest size a figure is drawn in, as a share of its own size.
inline constexpr double smallestFigureScale = 0.4;

class PanelFit {
public:
    explicit PanelFit(const FormWidgets& widgets);

    // Fits every figure on view to the captions and the shown settings as
    // they stand; does nothing while the panel is hidden.
    void refit();

private:
    struct Figure {
        CaptionLabel* label;
        bool inAnswerBox;
        bool isSign;  // an operator sign: keeps its size
    };

    const FormWidgets& widgets_;
    QGroupBox* frame_ = nullptr;
    CaptionLabel* answerBox_ = nullptr;
    std::vector<Figure> figures_;
};

}  // namespace cambrel
