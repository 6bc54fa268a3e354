// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// What the window tells the accessibility layer as it builds and changes
// its widgets. The window knows no screen reader of its own: the program
// sets one observer before it builds its first window (ui/a11y does), and
// every window and every answer key's panel made after that reports to it,
// at the moments named below. Without one the widgets are Qt's alone.

#include <QObject>
#include <memory>

#include "core/control_id.h"

class QWidget;

namespace cambrel {

class FormWidgets;
class QtPlatform;

class WindowAccessibility {
public:
    virtual ~WindowAccessibility() = default;

    // A panel's window that is only ever painted, before its widgets are
    // made in it.
    virtual void paperMade(QWidget& paper) = 0;
    // Every widget of the form exists, its stacking and tab order set.
    virtual void widgetsMade(const FormWidgets& widgets) = 0;
    // A label's caption was just set.
    virtual void captionChanged(const FormWidgets& widgets, Control changed) = 0;
    // A window's widgets, controls and event routing exist: what a screen
    // reader hears of it, kept by the window until it is taken down, just
    // before its event routing.
    virtual std::unique_ptr<QObject> supportWindow(QWidget& window, const FormWidgets& widgets,
                                                   QtPlatform& platform) = 0;
};

// The observer windows report to; nullptr until one is set.
WindowAccessibility* windowAccessibility();
// Set once, before the first window; it must live as long as the program.
void setWindowAccessibility(WindowAccessibility* accessibility);

}  // namespace cambrel
