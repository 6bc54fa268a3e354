// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The window's solution panel, built from the same design table as the
// window but never shown, filled with a solved question's captions and
// shown controls and painted onto a page: the answer key draws each worked
// solution with the very widgets the window shows it with.

#include <QWidget>

#include "sheets/panel_picture.h"
#include "ui/window/form_widgets.h"
#include "ui/window/widget_controls.h"

namespace cambrel {

class SolutionPanelPicture {
public:
    SolutionPanelPicture();

    QSize size() const;
    // Paints the panel of `question` at the painter's origin.
    void paint(QPainter& painter, const QuestionSolution& question);
    // A picture that paints with this panel; it must outlive the picture.
    PanelPicture picture();

private:
    // The panel's window, reported as paper before the panel's widgets are
    // made in it: nothing of it reaches a screen reader.
    struct Paper : QWidget {
        Paper();
    };

    Paper client_;
    FormWidgets widgets_;
    WidgetControls controls_;
};

// A picture backed by its own panel, kept alive by the picture itself.
PanelPicture makeSolutionPanelPicture();

}  // namespace cambrel
