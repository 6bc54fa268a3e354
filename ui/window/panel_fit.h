// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Long figures in the solution panel never run into each other: the window
// measures its captions in their fonts and draws each at the size the
// panel's rule gives (core/figure_fit.h).

#include <vector>

#include "core/figure_fit.h"

class QGroupBox;

namespace cambrel {

class CaptionLabel;
class FormWidgets;

class PanelFit {
public:
    explicit PanelFit(const FormWidgets& widgets);

    // Fits every figure on view to the captions and the shown settings as
    // they stand; does nothing while the panel is hidden.
    void refit();

private:
    struct Figure {
        CaptionLabel* label;
        const PanelFigure* figure;
    };

    const FormWidgets& widgets_;
    QGroupBox* frame_ = nullptr;
    CaptionLabel* answerBox_ = nullptr;
    std::vector<Figure> figures_;
};

}  // namespace cambrel
