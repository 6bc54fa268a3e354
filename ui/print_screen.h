// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Printing the window's client area as it looks.

class QPrinter;
class QWidget;

namespace cambrel {

// Renders the widget and its shown children onto one page, scaled to fit
// the printable area with its proportions kept. The widget is painted at
// the printer's resolution, so texts and lines stay sharp. Returns false
// when the printer cannot be opened; nothing is printed then.
bool printWidget(QWidget& widget, QPrinter& printer);

// The same on the system's default printer, without a dialog.
bool printOnDefaultPrinter(QWidget& widget);

}  // namespace cambrel
