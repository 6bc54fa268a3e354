// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Printing the window's client area as it looks.
//
//   printScreen            default printer; without one, a PDF file in the
//        |                 user's documents folder
//   reportPrintOutcome     says what happened, unless the page was printed
//
// Print Screen runs both (printScreenAndReport): it never ends silently
// without a page, on paper or in a file.

#include <QDateTime>
#include <QString>

class QPrinter;
class QWidget;

namespace cambrel {

// Renders the widget and its shown children onto one page, scaled to fit
// the printable area with its proportions kept, at the top-left corner of
// that area. The widget is painted at the printer's resolution (not as a
// stretched screen picture), so texts stay sharp, and at a whole-number
// scale, so that every one-pixel frame and line shows: the printer's
// resolution is set, near 300 dpi, so that such a scale fills the page.
// Returns false when the printer cannot be opened
// (nothing is printed then) or reports an error once the page is done.
bool printWidget(QWidget& widget, QPrinter& printer);

struct PrintOutcome {
    enum class Kind {
        Printed,         // sent to the printer
        PrinterStopped,  // queued, but the printer is stopped: it reports an error
        PrinterFailed,   // not printed: the printer could not be opened, or it or
                         // its spooler reported an error
        SavedAsPdf,      // no default printer; file holds the page
        PdfFailed,       // no default printer, and file could not be written
    };
    Kind kind = Kind::Printed;
    QString printer;  // the printer's name, for the first three
    QString file;     // the PDF file, for SavedAsPdf and PdfFailed
    // For SavedAsPdf and PdfFailed: printers are installed, but none of
    // them is the default one.
    bool printersWithoutDefault = false;
    QString reason;  // for PrinterFailed: the spooler's own words, if any
};

// The first name "Cambrel <yyyy-MM-dd hh.mm.ss>.pdf" in folder, then
// "... (2).pdf", "... (3).pdf" and so on, that no file has yet.
QString freePdfPath(const QString& folder, const QDateTime& when);

// Writes the page as a PDF file into folder (made if missing) under
// freePdfPath's name. An existing file is never overwritten.
PrintOutcome saveAsPdf(QWidget& widget, const QString& folder, const QDateTime& when);

// Prints on the given printer. Qt hands a finished page to the CUPS
// spooler without looking at its answer; libcups, loaded by Qt's print
// support, still holds it, and a refusal (a queue that accepts no jobs, a
// printer that has gone) is read from there.
PrintOutcome printOn(QWidget& widget, QPrinter& printer);

// Prints on the system's default printer, without a dialog. With no
// default printer (none installed, or none chosen as the default), saves
// the page into the user's documents folder.
PrintOutcome printScreen(QWidget& widget);

// A modal box titled "Cambrel" with one OK button for every outcome but
// Printed: the information icon and the file's path for SavedAsPdf, the
// stop icon for the others.
void reportPrintOutcome(const PrintOutcome& outcome, QWidget& window);

// What the "Print Screen" menu item does.
void printScreenAndReport(QWidget& widget, QWidget& window);

}  // namespace cambrel
