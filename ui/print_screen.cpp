// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "print_screen.h"

#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

namespace cambrel {

bool printWidget(QWidget& widget, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The painter's origin is the top-left corner of the printable area.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSize size = widget.size();
    if (size.isEmpty()) return true;
    const qreal scale = std::min(qreal(page.width()) / size.width(), qreal(page.height()) / size.height());
    painter.scale(scale, scale);
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return painter.end();
}

bool printOnDefaultPrinter(QWidget& widget)
{
    QPrinter printer(QPrinter::HighResolution);
    return printWidget(widget, printer);
}

}  // namespace cambrel
