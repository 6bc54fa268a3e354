// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "shape_widgets.h"

#include <QPainter>
#include <algorithm>

namespace cambrel {
namespace {

// Draws lines and outlines as child widgets placed once, in their constructors, and painted from
// the palette's text colour. Both kinds pass through makeTransparent, so clicks reach what lies
// below and the parent's background shows around the stroke.
void makeTransparent(QWidget& w)
{
    w.setAttribute(Qt::WA_TransparentForMouseEvents);
    w.setAttribute(Qt::WA_NoSystemBackground);
    w.setFocusPolicy(Qt::NoFocus);
}

// A cosmetic pen without antialiasing: one crisp pixel at any scale.
QPen hairline(const QWidget& w)
{
    QPen pen(w.palette().color(QPalette::WindowText));
    pen.setWidth(0);
    return pen;
}

}  // namespace

LineWidget::LineWidget(QPoint from, QPoint to, QWidget* parent) : QWidget(parent)
{
    makeTransparent(*this);
    // A QRect made from two points includes both, so a level line from (10,20) to (50,20) gets a
    // box 41 wide and 1 high, not an empty one.
    const QRect box(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                    QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    setGeometry(box);
    line_ = QLine(from - box.topLeft(), to - box.topLeft());
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(hairline(*this));
    painter.drawLine(line_);
}

RectangleWidget::RectangleWidget(const QRect& rect, QWidget* parent) : QWidget(parent)
{
    makeTransparent(*this);
    setGeometry(rect);
}

void RectangleWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(hairline(*this));
    // The outline runs one pixel beyond the given width and height; without the -1 its right and
    // bottom edges would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace cambrel
