// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Reading a printed page back and holding it against the window's own
// picture.
//
//   QImage page = renderPdfPage(pdf, 50, why);        // grey levels
//   QRect place = expectedPlacement(layout, client.size(), page.size());
//   double d = meanGreyDifference(page, place, client.grab().toImage());
//
// The page must show the client area at the top-left corner of the
// printable area, scaled to fit with its proportions kept; everything
// else on the page stays white.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "ui/window/shape_widgets.h"

namespace cambrel::test {

// Page 1 of a PDF file rendered by pdftoppm at dpi, in grey levels. A null
// image when it cannot be rendered; why then says what went wrong.
inline QImage renderPdfPage(const QString& pdf, int dpi, QString& why)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) {
        why = QStringLiteral("pdftoppm is missing (poppler-utils)");
        return {};
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        why = QStringLiteral("no temporary folder");
        return {};
    }
    const QString stem = dir.filePath(QStringLiteral("page"));
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(tool, {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                     QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                     QStringLiteral("-singlefile"), pdf, stem});
    if (!run.waitForFinished(30000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        why = QStringLiteral("pdftoppm failed on %1: %2").arg(pdf, QString::fromLocal8Bit(run.readAll()));
        return {};
    }
    const QImage page(stem + QStringLiteral(".png"));
    if (page.isNull()) why = QStringLiteral("pdftoppm wrote no readable image for %1").arg(pdf);
    return page.convertToFormat(QImage::Format_Grayscale8);
}

// Where a widget of the given size belongs on a page image of pageImage
// pixels that shows the whole sheet of layout: at the top-left corner of
// the printable area, as large as fits with its proportions kept.
inline QRect expectedPlacement(const QPageLayout& layout, QSize widget, QSize pageImage)
{
    const QRectF sheet = layout.fullRect(QPageLayout::Point);
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    const qreal scale = std::min(printable.width() / widget.width(), printable.height() / widget.height());
    const qreal kx = pageImage.width() / sheet.width();
    const qreal ky = pageImage.height() / sheet.height();
    return QRectF(printable.left() * kx, printable.top() * ky, widget.width() * scale * kx,
                  widget.height() * scale * ky)
        .toRect();
}

// The mean absolute difference of grey levels (0 to 255) between the page
// inside place and the picture scaled to place's size, both averaged over
// cells of cell x cell page pixels first: what is compared is where ink is,
// not how each glyph is drawn at one resolution or another.
inline double meanGreyDifference(const QImage& page, const QRect& place, const QImage& picture, int cell = 1)
{
    const QSize size = place.size() / cell;
    const auto grey = [&size](const QImage& image) {
        return image.convertToFormat(QImage::Format_Grayscale8)
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage a = grey(page.copy(place));
    const QImage b = grey(picture);
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* ra = a.constScanLine(y);
        const uchar* rb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) sum += std::abs(int(ra[x]) - int(rb[x]));
    }
    const long long pixels = qint64(a.width()) * a.height();
    return pixels > 0 ? double(sum) / double(pixels) : 255.0;
}

// The darkest grey level of the page inside (inside true) or outside place
// grown by margin pixels on every side; 255 when that part is all white.
inline int darkestGrey(const QImage& page, const QRect& place, int margin, bool inside)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    const QRect area = inside ? place : place.adjusted(-margin, -margin, margin, margin);
    int darkest = 255;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (area.contains(x, y) == inside) darkest = std::min(darkest, int(row[x]));
        }
    }
    return darkest;
}

// How a rendered page is judged (grey levels 0 to 255, over cells of
// pageCell pixels at pageDpi). Measured here: a page against its own view
// 2 to 4, against another view 4.3 to 8.5, against a blank page more.
inline constexpr int pageDpi = 50;
inline constexpr int pageCell = 4;
inline constexpr double sameViewLimit = 6.0;
inline constexpr double otherViewFactor = 1.4;  // another view differs at least this much more

// Checks that the page shows the picture own at place and nothing else,
// and that it does not pass for any of the other pictures. "" when it
// does; otherwise what is wrong.
inline QString checkPage(const QImage& page, const QRect& place, const QImage& own,
                         const QList<QImage>& others)
{
    if (darkestGrey(page, place, 0, true) >= 64)
        return QStringLiteral("the page is blank where the window goes");
    if (darkestGrey(page, place, 2, false) <= 200)
        return QStringLiteral("something is printed beside the window");
    const double same = meanGreyDifference(page, place, own, pageCell);
    if (same >= sameViewLimit) {
        return QStringLiteral("the page differs from the window's picture by %1 grey levels (limit %2)")
            .arg(same)
            .arg(sameViewLimit);
    }
    for (const QImage& other : others) {
        const double different = meanGreyDifference(page, place, other, pageCell);
        if (different < otherViewFactor * same) {
            return QStringLiteral("the page passes for another view: %1 grey levels from it, %2 from its own")
                .arg(different)
                .arg(same);
        }
    }
    return {};
}

// One-pixel lines vanish in a coarse comparison; they are looked for one by
// one on a finer rendering, at lineDpi.
inline constexpr int lineDpi = 150;

// Checks that every straight line and every side of an outline rectangle
// shown in client is printed: along each one, away from its ends, the page
// must have ink within two pixels across the line almost everywhere. ""
// when so; otherwise the first line that is missing or too faint.
inline QString checkLines(const QImage& page, const QRect& place, QWidget& client)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    const qreal sx = qreal(place.width()) / client.width();
    const qreal sy = qreal(place.height()) / client.height();
    // A horizontal or vertical run of client pixels, from (x, y), n long.
    const auto inked = [&](int x, int y, int n, bool horizontal) {
        int samples = 0;
        int found = 0;
        for (int i = 1; i < n - 1; ++i) {
            const qreal cx = place.left() + (horizontal ? x + i + 0.5 : x + 0.5) * sx;
            const qreal cy = place.top() + (horizontal ? y + 0.5 : y + i + 0.5) * sy;
            int darkest = 255;
            for (int d = -2; d <= 2; ++d) {
                const int px = int(cx) + (horizontal ? 0 : d);
                const int py = int(cy) + (horizontal ? d : 0);
                if (grey.rect().contains(px, py))
                    darkest = std::min(darkest, int(grey.constScanLine(py)[px]));
            }
            ++samples;
            if (darkest < 200) ++found;
        }
        return samples == 0 || found >= 0.9 * samples;
    };
    int checked = 0;
    for (QWidget* w : client.findChildren<QWidget*>()) {
        const bool line = dynamic_cast<LineWidget*>(w) != nullptr;
        const bool box = dynamic_cast<RectangleWidget*>(w) != nullptr;
        if ((!line && !box) || !w->isVisibleTo(&client)) continue;
        const QRect r(w->mapTo(&client, QPoint(0, 0)), w->size());
        const QString name = w->objectName();
        if (line && r.height() == 1) {
            if (!inked(r.left(), r.top(), r.width(), true))
                return QStringLiteral("line %1 is not printed").arg(name);
        } else if (line && r.width() == 1) {
            if (!inked(r.left(), r.top(), r.height(), false))
                return QStringLiteral("line %1 is not printed").arg(name);
        } else if (box) {
            if (!inked(r.left(), r.top(), r.width(), true) || !inked(r.left(), r.bottom(), r.width(), true) ||
                !inked(r.left(), r.top(), r.height(), false) ||
                !inked(r.right(), r.top(), r.height(), false)) {
                return QStringLiteral("a side of rectangle %1 is not printed").arg(name);
            }
        } else {
            continue;  // slanted: the arrow heads
        }
        ++checked;
    }
    return checked > 0 ? QString() : QStringLiteral("no line or rectangle is shown to look for");
}

// The newest *.pdf file in folder, "" when there is none.
inline QString newestPdf(const QString& folder)
{
    const QFileInfoList pdfs = QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    return pdfs.isEmpty() ? QString() : pdfs.first().absoluteFilePath();
}

}  // namespace cambrel::test
