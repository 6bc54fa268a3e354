// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// A drop-down list that the mouse wheel moves only while the list has the
// focus. Scrolling past a list never changes it, and the wheel never hands
// it the focus: a list reached that way would change behind the focus rules
// of the box being left (an empty date, say).
//
// With the focus, each notch (120 eighths of a degree, however a touchpad
// splits it up) moves the selection one item up or down, as the arrow keys
// do, and so reports the change as a key would.

#include <QComboBox>

namespace cambrel {

class ListBox : public QComboBox {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int pendingDelta_ = 0;  // part of a notch turned so far
};

}  // namespace cambrel
