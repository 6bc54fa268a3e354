// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The form's drawings: straight lines and an outline rectangle, one pixel
// wide in the text colour, transparent and never in the way of the mouse.

#include <QLine>
#include <QWidget>

namespace cambrel {

class LineWidget : public QWidget {
public:
    // The end points are in the parent's pixels; the widget covers the
    // smallest box holding both.
    LineWidget(QPoint from, QPoint to, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine line_;  // in the widget's own coordinates
};

class RectangleWidget : public QWidget {
public:
    RectangleWidget(const QRect& rect, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace cambrel
