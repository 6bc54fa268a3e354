// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "list_box.h"

#include <QWheelEvent>

namespace cambrel {
namespace {

constexpr int notch = QWheelEvent::DefaultDeltasPerStep;

}  // namespace

ListBox::ListBox(QWidget* parent) : QComboBox(parent)
{
    // Tab and click, not the wheel.
    setFocusPolicy(Qt::StrongFocus);
}

void ListBox::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        // Left to the list's container, as if the list were not there.
        event->ignore();
        return;
    }
    event->accept();
    pendingDelta_ += event->angleDelta().y();
    while (pendingDelta_ >= notch || pendingDelta_ <= -notch) {
        // Turning the wheel away from the user moves up the list.
        const int step = pendingDelta_ > 0 ? -1 : 1;
        pendingDelta_ += step * notch;
        const int next = currentIndex() + step;
        if (next >= 0 && next < count()) setCurrentIndex(next);
    }
}

void ListBox::focusOutEvent(QFocusEvent* event)
{
    pendingDelta_ = 0;
    QComboBox::focusOutEvent(event);
}

}  // namespace cambrel
