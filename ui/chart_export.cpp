// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "chart_export.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

namespace cambrel {

// Renders a widget to PNG or SVG, chosen by the path's suffix in any letter case, and returns
// nothing on success or a reason for the user. The whole picture is made in memory first, so a
// failed rendering never touches the file.
std::optional<QString> writeImage(QWidget& widget, const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (suffix == QLatin1String("png")) {
        if (!widget.grab().save(&buffer, "PNG")) return QStringLiteral("the picture could not be made");
    } else if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(widget.size());
        svg.setViewBox(widget.rect());
        svg.setTitle(widget.windowTitle().isEmpty() ? QStringLiteral("Cambrel") : widget.windowTitle());
        QPainter painter;
        if (!painter.begin(&svg)) return QStringLiteral("the picture could not be made");
        widget.render(&painter);
        // Ending the painter completes the SVG text in the buffer, which is written below.
        painter.end();
    } else {
        return QStringLiteral("the name must end in .png or .svg");
    }
    // QSaveFile replaces an existing file only at commit(), so a failed write leaves the old one
    // whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

}  // namespace cambrel
