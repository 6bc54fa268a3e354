// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "chart_export.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

#include "sheets/folder_file.h"

namespace cambrel {

// Draws the widget into memory as PNG or SVG, then writes the bytes to a new file beside the
// target and moves that onto the name. Drawing comes first, so a wrong ending or a failed picture
// returns its reason before any file is made.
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
        // The SVG generator writes its document out when painting ends, so this must come before
        // the bytes are used.
        painter.end();
    } else {
        return QStringLiteral("the name must end in .png or .svg");
    }
    if (nameKind(path) == NameKind::Other) return QStringLiteral("it is a link or not a regular file");
    // Written whole under a hidden name beside it, then moved onto the name.
    const QFileInfo info(path);
    NewFile file;
    // For "chart.png" the part file is ".chart.png.cambrel-part" in the same folder. A short write
    // counts as a failure.
    if (!file.create(info.dir().filePath(QStringLiteral(".%1.cambrel-part").arg(info.fileName()))) ||
        file.write(bytes) != bytes.size() || !file.finish()) {
        return file.reason();
    }
    if (auto reason = moveOnto(file.path(), path)) {
        // The finished part file would otherwise stay behind, hidden.
        QFile::remove(file.path());
        return reason;
    }
    return std::nullopt;
}

}  // namespace cambrel
