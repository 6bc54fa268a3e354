// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// Print Screen with no printer: the page goes into a PDF file in the user's
// documents folder and a box says where; the failures are said too.
//
// The test talks to no spooler at all (CUPS_SERVER names a socket that does
// not exist), so no printer is installed even on a desktop that has one,
// and its documents folder is a temporary one (user-dirs.dirs in a private
// XDG_CONFIG_HOME).
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "../print/page_image.h"
#include "../print/views.h"
#include "ui/window/print_screen.h"
#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::View;
using cambrel::test::WindowFixture;

// The QTest column macros carry values through QMetaType, so PrintOutcome is declared here, at
// global scope and ahead of reportsEachOutcome_data, which uses it as a column type.
Q_DECLARE_METATYPE(cambrel::PrintOutcome)

namespace {

// A file that cannot be opened reads as empty, so a missing PDF fails the "%PDF" check instead of
// needing a check of its own.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held; a short write counts as failure. The folder must exist already.
// The file is closed on return, so the caller can read it back at once.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Builds an outcome by hand for the rows of reportsEachOutcome_data. The defaults let a row name
// just the fields that matter to it; as reason comes last, a row that gives one has to spell out
// the file and the flag too.
PrintOutcome outcomeOf(PrintOutcome::Kind kind, const QString& printer, const QString& file = {},
                       bool printersWithoutDefault = false, const QString& reason = {})
{
    PrintOutcome outcome;
    outcome.kind = kind;
    outcome.printer = printer;
    outcome.file = file;
    outcome.printersWithoutDefault = printersWithoutDefault;
    outcome.reason = reason;
    return outcome;
}

// Null when the window has no such item, so the callers verify the result before they trigger it.
QAction* printScreenItem(WindowFixture& f)
{
    return f.window().findChild<QAction*>(QStringLiteral("mnuScreen"));
}

}  // namespace

// Runs Print Screen from the menu and also calls the steps behind it directly: choosing a free
// name, saving, printing on a given printer and reporting. The menu tests first point the
// documents folder at a temporary place with useDocumentsFolder; the others pass their folder,
// printer or outcome by hand.
class PrintNoPrinterTest : public QObject {
    Q_OBJECT

public:
    // configHome must be the folder that main() puts into XDG_CONFIG_HOME, or useDocumentsFolder
    // would write a file that Qt does not read.
    explicit PrintNoPrinterTest(QString configHome) : configHome_(std::move(configHome)) {}

private:
    // Points the user's documents folder at folder, through the file that
    // QStandardPaths reads at every call.
    bool useDocumentsFolder(const QString& folder)
    {
        // The quotes belong to the format of user-dirs.dirs. The path goes in as the bytes the
        // file system uses, and spaces, as in "My Documents", stay inside the quotes.
        const QByteArray line = "XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(folder) + "\"\n";
        // The file is written before Qt is asked, and the answer must be the folder just set. A
        // line that Qt did not take thus stops the test before it can print into another folder.
        // The folder itself is not made here.
        return writeFile(configHome_ + QStringLiteral("/user-dirs.dirs"), line) &&
               QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) == folder;
    }

    QString configHome_;
    // One reference picture for each view, filled once in initTestCase. The menu test compares its
    // window with the view's own picture and hands the rest to checkPage.
    QMap<View, QImage> pictures_;

private Q_SLOTS:
    // QTest runs this before the tests and skips them all if it fails. With a printer at hand the
    // menu would not take the PDF path that they expect, and a page might really be printed.
    void initTestCase()
    {
        if (!QPrinterInfo::defaultPrinter().isNull() || !QPrinterInfo::availablePrinterNames().isEmpty()) {
            QFAIL("a printer is installed although the test reaches no spooler");
        }
        pictures_ = test::pictureOfEveryView();
    }

    void menuSavesThePageAsPdfAndSaysWhere_data()
    {
        QTest::addColumn<View>("view");
        for (View view : test::allViews) QTest::newRow(test::viewName(view)) << view;
    }

    void menuSavesThePageAsPdfAndSaysWhere()
    {
        QFETCH(View, view);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        // Not there yet: printing makes it.
        const QString documents = temp.filePath(QStringLiteral("My Documents"));
        QVERIFY(useDocumentsFolder(documents));

        WindowFixture f;
        QVERIFY(f.isActive());
        test::show(f, view);
        // Taken before printing and compared with the reference, so the page is later checked
        // against a window known to show the right view. The same picture serves at the end to
        // show that printing changed nothing.
        const QImage before = test::clientPicture(f);
        QCOMPARE(before, pictures_.value(view));
        const QString focus = WindowFixture::focusName();
        QAction* screen = printScreenItem(f);
        QVERIFY(screen);

        // A second of slack on either side of the printing. The name holds whole seconds, so the
        // lower bound drops its milliseconds below: a start of 10:05:08.700 is compared as
        // 10:05:08.000.
        const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
        const auto boxes = f.messages().during([&] { screen->trigger(); });
        const QDateTime end = QDateTime::currentDateTime().addSecs(1);

        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Cambrel"));
        QCOMPARE(boxes[0].icon, QMessageBox::Information);
        const QString intro = QStringLiteral("No printer is installed. The page was saved as a PDF file:\n");
        QVERIFY2(boxes[0].text.startsWith(intro), qPrintable(boxes[0].text));
        // All that follows the opening sentence is the path, so an extra word in the box would
        // make the file checks fail.
        const QString path = boxes[0].text.mid(intro.size());
        const QFileInfo file(path);
        QCOMPARE(file.absolutePath(), documents);
        // The time is written with dots between its parts. No " (2)" is allowed for, because the
        // folder is new and the first name must be free.
        const QRegularExpression name(
            QStringLiteral("^Cambrel (\\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d)\\.pdf$"));
        const QRegularExpressionMatch match = name.match(file.fileName());
        QVERIFY2(match.hasMatch(), qPrintable(file.fileName()));
        // Named after the time of printing, to the second.
        const QDateTime stamped =
            QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd hh.mm.ss"));
        QVERIFY2(stamped >= start.addMSecs(-start.time().msec()) && stamped <= end,
                 qPrintable(match.captured(1)));
        QVERIFY(contents(path).startsWith("%PDF"));

        QString why;
        const QImage page = test::renderPdfPage(path, test::pageDpi, why);
        QVERIFY2(!page.isNull(), qPrintable(why));
        // The file holds Qt's default PDF page.
        QPrinter pdf(QPrinter::HighResolution);
        // This printer paints nothing; it is here for its page layout, from which the expected
        // place of the picture is worked out.
        pdf.setOutputFormat(QPrinter::PdfFormat);
        const QRect place = test::expectedPlacement(pdf.pageLayout(), before.size(), page.size());
        QList<QImage> others;
        for (View other : test::allViews) {
            if (other != view) others << pictures_.value(other);
        }
        // An empty string means that the page passed; otherwise the text says what is wrong and
        // becomes the failure message. checkLines below answers in the same way.
        const QString wrong = test::checkPage(page, place, before, others);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // The page is rendered again at the resolution for the line check. The expected place
        // depends on the size of the rendered image, so it is worked out anew for this one.
        const QImage fine = test::renderPdfPage(path, test::lineDpi, why);
        QVERIFY2(!fine.isNull(), qPrintable(why));
        const QString lost =
            test::checkLines(fine, test::expectedPlacement(pdf.pageLayout(), before.size(), fine.size()),
                             f.window().clientArea());
        QVERIFY2(lost.isEmpty(), qPrintable(lost));

        // The window and its values stay as they were.
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        QCOMPARE(WindowFixture::focusName(), focus);
        QCOMPARE(test::clientPicture(f), before);
    }

    // Each row lists the names already in the folder and the name the next PDF must get. The
    // prefix "link:" asks for a symbolic link instead of a file.
    void neverOverwritesAnEarlierFile_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("expected");
        const QString stem = QStringLiteral("Cambrel 1997-04-24 10.05.09");
        QTest::newRow("free") << QStringList{} << stem + QStringLiteral(".pdf");
        QTest::newRow("taken once") << QStringList{stem + QStringLiteral(".pdf")}
                                    << stem + QStringLiteral(" (2).pdf");
        QTest::newRow("taken twice") << QStringList{stem + QStringLiteral(".pdf"),
                                                    stem + QStringLiteral(" (2).pdf")}
                                     << stem + QStringLiteral(" (3).pdf");
        // The search starts at the plain name and takes the first free one; it does not go on from
        // the highest number present.
        QTest::newRow("only the second taken")
            << QStringList{stem + QStringLiteral(" (2).pdf")} << stem + QStringLiteral(".pdf");
        // QFileInfo::exists() is false for a link whose target is missing, so that check alone
        // would call the name free, and writing to it would create the target.
        QTest::newRow("a dangling link")
            << QStringList{QStringLiteral("link:") + stem + QStringLiteral(".pdf")}
            << stem + QStringLiteral(" (2).pdf");
        QTest::newRow("another second") << QStringList{QStringLiteral("Cambrel 1997-04-24 10.05.08.pdf")}
                                        << stem + QStringLiteral(".pdf");
    }

    void neverOverwritesAnEarlierFile()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QStringList files;
        for (const QString& entry : taken) {
            if (entry.startsWith(QStringLiteral("link:"))) {
                const QString link = folder.filePath(entry.mid(5));
                // The target comes first and is never created, which leaves the link dangling.
                QVERIFY(QFile::link(folder.filePath(QStringLiteral("nowhere")), link));
            } else {
                // Each file holds its own name, so an overwritten or swapped file shows in the
                // comparison at the end. Links have no contents to compare and stay out of the
                // list.
                QVERIFY(writeFile(folder.filePath(entry), "earlier " + entry.toUtf8()));
                files << entry;
            }
        }
        // The 700 milliseconds show that the time is cut, not rounded: the name must say 10.05.09
        // and not 10.05.10.
        const QDateTime when(QDate(1997, 4, 24), QTime(10, 5, 9, 700));
        QCOMPARE(freePdfPath(folder.path(), when), folder.filePath(expected));

        WindowFixture f;
        // Given the same folder and time, saving must arrive at the name freePdfPath gave. Had
        // that call created the file, this one would move on to the next number and the comparison
        // would fail.
        const PrintOutcome outcome = saveAsPdf(f.window().clientArea(), folder.path(), when);
        QCOMPARE(outcome.kind, PrintOutcome::Kind::SavedAsPdf);
        QCOMPARE(outcome.file, folder.filePath(expected));
        QVERIFY(contents(outcome.file).startsWith("%PDF"));
        for (const QString& entry : files)
            QCOMPARE(contents(folder.filePath(entry)), "earlier " + entry.toUtf8());
        // Nothing was written through the dangling link.
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("nowhere"))));
    }

    // The documents folder cannot be made (a plain file is in the way): the
    // stop box names the file that could not be written, and none is left.
    void menuSaysWhenThePdfCannotBeWritten()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QVERIFY(writeFile(temp.filePath(QStringLiteral("plain")), "not a folder"));
        // The path leads through a plain file, so making the folder fails whatever rights the user
        // has. useDocumentsFolder still succeeds, as Qt gives the path without making the folder.
        const QString documents = temp.filePath(QStringLiteral("plain/Documents"));
        QVERIFY(useDocumentsFolder(documents));

        WindowFixture f;
        QVERIFY(f.isActive());
        test::show(f, View::TraderSolution);
        const QImage before = test::clientPicture(f);
        const QString focus = WindowFixture::focusName();
        QAction* screen = printScreenItem(f);
        QVERIFY(screen);
        const auto boxes = f.messages().during([&] { screen->trigger(); });

        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Cambrel"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        const QString intro =
            QStringLiteral("No printer is installed, and the page could not be saved as a PDF file:\n");
        QVERIFY2(boxes[0].text.startsWith(intro), qPrintable(boxes[0].text));
        const QFileInfo file(boxes[0].text.mid(intro.size()));
        QCOMPARE(file.absolutePath(), documents);
        QVERIFY2(file.fileName().startsWith(QStringLiteral("Cambrel ")), qPrintable(file.fileName()));
        QVERIFY(!file.exists());
        QCOMPARE(contents(temp.filePath(QStringLiteral("plain"))), QByteArray("not a folder"));
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        QCOMPARE(WindowFixture::focusName(), focus);
        QCOMPARE(test::clientPicture(f), before);
    }

    // A printer that cannot be opened is an error, not a silent no-op.
    void aPrinterThatCannotBeOpenedFails_data()
    {
        QTest::addColumn<QString>("output");
        // With no spooler, a printer made without a name has nowhere to go.
        QTest::newRow("no printer, no file") << QString();
        QTest::newRow("file in a missing folder") << QStringLiteral("/nonexistent-folder/page.pdf");
    }

    void aPrinterThatCannotBeOpenedFails()
    {
        QFETCH(QString, output);
        WindowFixture f;
        QPrinter printer(QPrinter::HighResolution);
        if (!output.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(output);
        }
        // Has to be set up before printOn, since the warning comes while the painter is started.
        // QTest also fails the test if the warning never comes, so this line checks that the
        // painter was refused.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QPainter::begin")));
        const PrintOutcome outcome = printOn(f.window().clientArea(), printer);
        QCOMPARE(outcome.kind, PrintOutcome::Kind::PrinterFailed);
        QCOMPARE(outcome.printer, printer.printerName());
    }

    // The outcomes are made by hand, so every wording is checked without a printer and the paths
    // need not exist. With printersWithoutDefault set, the text says that no default is chosen
    // instead of that no printer is installed.
    void reportsEachOutcome_data()
    {
        using Kind = PrintOutcome::Kind;
        QTest::addColumn<PrintOutcome>("outcome");
        QTest::addColumn<int>("icon");  // -1: no box
        QTest::addColumn<QString>("text");
        const QString file = QStringLiteral("/home/student/Documents/Cambrel 1997-04-24 10.05.09.pdf");
        const QString refused = QStringLiteral("Destination \"Office\" is not accepting jobs.");
        QTest::newRow("printed") << outcomeOf(Kind::Printed, QStringLiteral("Office")) << -1 << QString();
        QTest::newRow("printer stopped")
            << outcomeOf(Kind::PrinterStopped, QStringLiteral("Office")) << int(QMessageBox::Critical)
            << QStringLiteral(
                   "The printer \"Office\" reports an error: it is stopped. The page waits in its queue "
                   "until the printer is started again.");
        QTest::newRow("printer failed")
            << outcomeOf(Kind::PrinterFailed, QStringLiteral("Office")) << int(QMessageBox::Critical)
            << QStringLiteral("The printer \"Office\" reported an error. The page was not printed.");
        // The reason given for the refusal follows the usual sentence on a line of its own.
        QTest::newRow("job refused")
            << outcomeOf(Kind::PrinterFailed, QStringLiteral("Office"), {}, false, refused)
            << int(QMessageBox::Critical)
            << QStringLiteral("The printer \"Office\" reported an error. The page was not printed.\n") +
                   refused;
        QTest::newRow("saved") << outcomeOf(Kind::SavedAsPdf, {}, file) << int(QMessageBox::Information)
                               << QStringLiteral(
                                      "No printer is installed. The page was saved as a PDF file:\n") +
                                      file;
        QTest::newRow("saved, no default")
            << outcomeOf(Kind::SavedAsPdf, {}, file, true) << int(QMessageBox::Information)
            << QStringLiteral("No default printer is chosen. The page was saved as a PDF file:\n") + file;
        QTest::newRow("pdf failed")
            << outcomeOf(Kind::PdfFailed, {}, file) << int(QMessageBox::Critical)
            << QStringLiteral("No printer is installed, and the page could not be saved as a PDF file:\n") +
                   file;
        QTest::newRow("pdf failed, no default")
            << outcomeOf(Kind::PdfFailed, {}, file, true) << int(QMessageBox::Critical)
            << QStringLiteral(
                   "No default printer is chosen, and the page could not be saved as a PDF file:\n") +
                   file;
    }

    void reportsEachOutcome()
    {
        QFETCH(PrintOutcome, outcome);
        QFETCH(int, icon);
        QFETCH(QString, text);
        WindowFixture f;
        QVERIFY(f.isActive());
        const auto boxes = f.messages().during([&] { reportPrintOutcome(outcome, f.window()); });
        // A printed page needs no box. The return keeps the checks below from reading boxes[0] in
        // an empty list.
        if (icon < 0) {
            QVERIFY(boxes.isEmpty());
            return;
        }
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Cambrel"));
        QCOMPARE(int(boxes[0].icon), icon);
        QCOMPARE(boxes[0].text, text);
        // The window is active again for the student's next step.
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    }
};

// Written out in place of QTEST_MAIN because the environment must be ready before QApplication
// exists, and the test object needs the path of the private configuration folder.
int main(int argc, char** argv)
{
    // No spooler: libcups looks for one at a socket that does not exist.
    qputenv("CUPS_SERVER", "/nonexistent/cambrel-no-spooler.sock");
    // Both variables can name a default printer, so a value from the user's session must not reach
    // the test.
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    // Declared before the application and the test, so it is destroyed after them and the folder
    // is there for as long as they run.
    QTemporaryDir config;
    // Without the private folder the tests would use the user's own configuration, so the run ends
    // here with a failing exit code.
    if (!config.isValid()) return 2;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    PrintNoPrinterTest test(config.path());
    return QTest::qExec(&test, argc, argv);
}

#include "test_print_no_printer.moc"
