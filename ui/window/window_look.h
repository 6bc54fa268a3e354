// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The window's look: one typeface, "MS Sans Serif" 8.25 pt, regular or
// bold, and Qt's classic Windows style, whose frames carry their caption in
// the top border and whose text boxes are sunken, as the form is drawn.

#include <QFont>

class QComboBox;

namespace cambrel {

// 8.25 pt at 96 dpi is 11 pixels; a pixel size keeps the layout the same
// whatever the screen's resolution.
QFont windowFont(bool bold = false);

// Where "MS Sans Serif" is not installed, Qt is told to use Liberation Sans,
// which has nearly the same metrics. Call once after the QApplication exists.
void substituteMissingWindowFont();

// The classic style for the whole application (built into Qt Widgets).
void useClassicStyle();

// The classic style paints a drop-down list that takes no typing with a
// grey face, which reads as disabled. This gives the list the white field
// of a text box (its base colour) and keeps the rest as the style draws it:
// frame, grey arrow button, text colour, focus highlight, metrics.
void showAsField(QComboBox& list);

}  // namespace cambrel
