// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "print_screen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "handlers/platform.h"
#include "qt_bridge/qt_text.h"

namespace cambrel {
namespace {

const QString documentName = QStringLiteral("Cambrel");

// The page is drawn in memory near this resolution: sharp texts, and a
// few megabytes where 1200 dpi takes hundreds.
constexpr qreal drawingDpi = 300;
constexpr int maximumDpi = 1200;

// A name is taken by anything there, a dangling link included.
bool isTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

// Why the CUPS spooler refused the job just handed to it by this thread,
// "" when it took it (or when there is no libcups).
QString spoolerRefusal()
{
    QLibrary cups(QStringLiteral("cups"), 2);
    if (!cups.load()) return {};
    using Status = int (*)();
    using Text = const char* (*)();
    const auto status = reinterpret_cast<Status>(cups.resolve("cupsLastError"));
    const auto text = reinterpret_cast<Text>(cups.resolve("cupsLastErrorString"));
    // IPP status codes up to 0x00ff are successes.
    if (!status || status() <= 0x00ff) return {};
    const char* words = text ? text() : nullptr;
    return words && *words ? QString::fromUtf8(words) : QStringLiteral("The job was refused.");
}

QString messageText(const PrintOutcome& outcome)
{
    using Kind = PrintOutcome::Kind;
    const QString file = QDir::toNativeSeparators(outcome.file);
    const QString why = outcome.printersWithoutDefault ? QStringLiteral("No default printer is chosen")
                                                       : QStringLiteral("No printer is installed");
    switch (outcome.kind) {
        case Kind::Printed:
            return {};
        case Kind::SavedAsPdf:
            return why + QStringLiteral(". The page was saved as a PDF file:\n") + file;
        case Kind::PdfFailed:
            return why + QStringLiteral(", and the page could not be saved as a PDF file:\n") + file;
        case Kind::PrinterFailed: {
            QString text = QStringLiteral("The printer \"%1\" reported an error. The page was not printed.")
                               .arg(outcome.printer);
            if (!outcome.reason.isEmpty()) text += u'\n' + outcome.reason;
            return text;
        }
        case Kind::PrinterStopped:
            return QStringLiteral("The printer \"%1\" reports an error: it is stopped. ")
                       .arg(outcome.printer) +
                   QStringLiteral("The page waits in its queue until the printer is started again.");
    }
    return {};
}

}  // namespace

bool printWidget(QWidget& widget, QPrinter& printer)
{
    const QSize size = widget.size();
    // A whole-number scale keeps every edge on a device pixel: with a
    // fractional one, one-pixel frames and lines next to a neighbour's
    // background come out faint or vanish. The printer's resolution is
    // chosen so that such a scale, near drawingDpi, fills the page.
    if (!size.isEmpty()) {
        const QRectF inches = printer.pageLayout().paintRect(QPageLayout::Inch);
        const qreal inchesPerPixel = std::min(inches.width() / size.width(), inches.height() / size.height());
        if (inchesPerPixel > 0) {
            const qreal scale = std::max<qreal>(1, std::round(drawingDpi * inchesPerPixel));
            const int dpi = int(std::ceil(scale / inchesPerPixel));
            if (dpi <= maximumDpi) printer.setResolution(dpi);
        }
    }
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    if (!size.isEmpty()) {
        // The painter's origin is the top-left corner of the printable area.
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        const qreal fit = std::min(qreal(page.width()) / size.width(), qreal(page.height()) / size.height());
        const qreal scale = fit >= 1 ? std::floor(fit) : fit;
        painter.scale(scale, scale);
        widget.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    const bool ended = painter.end();
    const QPrinter::PrinterState state = printer.printerState();
    return ended && state != QPrinter::Error && state != QPrinter::Aborted;
}

QString freePdfPath(const QString& folder, const QDateTime& when)
{
    const QDir dir(folder);
    const QString stem =
        documentName + u' ' + QLocale::c().toString(when, QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    QString path = dir.filePath(stem + QStringLiteral(".pdf"));
    for (int n = 2; isTaken(path); ++n) path = dir.filePath(stem + QStringLiteral(" (%1).pdf").arg(n));
    return path;
}

PrintOutcome saveAsPdf(QWidget& widget, const QString& folder, const QDateTime& when)
{
    PrintOutcome outcome;
    outcome.kind = PrintOutcome::Kind::PdfFailed;
    outcome.file = freePdfPath(folder, when);
    if (!QDir().mkpath(folder)) return outcome;
    // The name is claimed by creating the file, which fails when the name
    // is taken: a file that appears meanwhile is never written over.
    QFile claim;
    for (;;) {
        claim.setFileName(freePdfPath(folder, when));
        outcome.file = claim.fileName();
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) break;
        if (!isTaken(outcome.file)) return outcome;
    }
    claim.close();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(outcome.file);
    printer.setDocName(documentName);
    printer.setCreator(documentName);
    if (!printWidget(widget, printer) || QFileInfo(outcome.file).size() == 0) {
        QFile::remove(outcome.file);
        return outcome;
    }
    outcome.kind = PrintOutcome::Kind::SavedAsPdf;
    return outcome;
}

PrintOutcome printOn(QWidget& widget, QPrinter& printer)
{
    using Kind = PrintOutcome::Kind;
    printer.setDocName(documentName);
    printer.setCreator(documentName);
    const bool toSpooler =
        printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
    PrintOutcome outcome;
    outcome.kind = Kind::PrinterFailed;
    outcome.printer = printer.printerName();
    if (!printWidget(widget, printer)) return outcome;
    if (toSpooler) {
        outcome.reason = spoolerRefusal();
        if (!outcome.reason.isEmpty()) return outcome;
        if (QPrinterInfo(printer).state() == QPrinter::Error) {
            outcome.kind = Kind::PrinterStopped;
            return outcome;
        }
    }
    outcome.kind = Kind::Printed;
    return outcome;
}

PrintOutcome printScreen(QWidget& widget)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        PrintOutcome saved = saveAsPdf(widget, documentsFolder(), QDateTime::currentDateTime());
        saved.printersWithoutDefault = !QPrinterInfo::availablePrinterNames().isEmpty();
        return saved;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    return printOn(widget, printer);
}

void reportPrintOutcome(const PrintOutcome& outcome, QWidget& window)
{
    if (outcome.kind == PrintOutcome::Kind::Printed) return;
    const QMessageBox::Icon icon =
        outcome.kind == PrintOutcome::Kind::SavedAsPdf ? QMessageBox::Information : QMessageBox::Critical;
    QMessageBox box(icon, qs(messageTitle), messageText(outcome), QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // Nobody hands the activation back without a window manager.
    window.activateWindow();
}

void printScreenAndReport(QWidget& widget, QWidget& window)
{
    reportPrintOutcome(printScreen(widget), window);
}

}  // namespace cambrel
