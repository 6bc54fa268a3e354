// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// Print Screen on a real spooler. Run through with_cups.sh, which starts a
// private cupsd whose default printer is a cups-pdf queue: the job goes
// through cupsd, its filters and the backend, and lands as a PDF file that
// is rendered back and held against the window's own picture.
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "page_image.h"
#include "ui/window/print_screen.h"
#include "views.h"
#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::View;
using cambrel::test::WindowFixture;

namespace {

QString env(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

struct Run {
    int code = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    Run result;
    if (p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit) result.code = p.exitCode();
    result.output = QString::fromLocal8Bit(p.readAll());
    return result;
}

QByteArray head(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray();
}

}  // namespace

class CupsPrintTest : public QObject {
    Q_OBJECT

public:
    explicit CupsPrintTest(QString documents) : documents_(std::move(documents)) {}

private:
    QString documents_;
    QString queue_ = env("CAMBREL_PRINT_QUEUE");
    QString out_ = env("CAMBREL_PRINT_OUT");
    QMap<View, QImage> pictures_;

    QAction* printScreenItem(WindowFixture& f)
    {
        return f.window().findChild<QAction*>(QStringLiteral("mnuScreen"));
    }

    // "" once no job of the queue is pending; otherwise what still is.
    QString waitForEmptyQueue()
    {
        QDeadlineTimer deadline(20000);
        for (;;) {
            const Run pending = run(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue_});
            if (pending.code == 0 && pending.output.trimmed().isEmpty()) return {};
            if (deadline.hasExpired()) return QStringLiteral("the queue does not empty: ") + pending.output;
            QTest::qWait(100);
        }
    }

    // Print Screen in the trader solution view; the boxes it shows.
    QList<test::CaughtMessage> printTraderSolution()
    {
        WindowFixture f;
        test::show(f, View::TraderSolution);
        QAction* screen = printScreenItem(f);
        if (!screen) return {};
        return f.messages().during([&] { screen->trigger(); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (queue_.isEmpty() || out_.isEmpty() || env("CUPS_SERVER").isEmpty()) {
            QFAIL("no spooler of the test's own: run this test through tests/print/with_cups.sh");
        }
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents_);
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), queue_);
        pictures_ = test::pictureOfEveryView();
    }

    void printsTheTraderSolutionOnTheDefaultPrinter()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        test::show(f, View::TraderSolution);
        const QImage before = test::clientPicture(f);
        QAction* screen = printScreenItem(f);
        QVERIFY(screen);

        const auto boxes = f.messages().during([&] { screen->trigger(); });
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0).text));

        // Done once the queue is empty and cups-pdf has written the file.
        const QString stuck = waitForEmptyQueue();
        QVERIFY2(stuck.isEmpty(), qPrintable(stuck));
        const QString pdf = test::newestPdf(out_);
        QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file");
        const Run completed =
            run(QStringLiteral("lpstat"),
                {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue_});
        QVERIFY2(completed.output.contains(queue_ + u'-'), qPrintable(completed.output));
        QCOMPARE(head(pdf), QByteArray("%PDF"));

        QString why;
        const QImage page = test::renderPdfPage(pdf, test::pageDpi, why);
        QVERIFY2(!page.isNull(), qPrintable(why));
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        const QRect place = test::expectedPlacement(printer.pageLayout(), before.size(), page.size());
        QList<QImage> others;
        for (View other : test::allViews) {
            if (other != View::TraderSolution) others << pictures_.value(other);
        }
        const QString wrong = test::checkPage(page, place, before, others);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        const QImage fine = test::renderPdfPage(pdf, test::lineDpi, why);
        QVERIFY2(!fine.isNull(), qPrintable(why));
        const QString lost =
            test::checkLines(fine, test::expectedPlacement(printer.pageLayout(), before.size(), fine.size()),
                             f.window().clientArea());
        QVERIFY2(lost.isEmpty(), qPrintable(lost));

        // The window stays as it was, and nothing went into a file instead.
        QCOMPARE(test::clientPicture(f), before);
        QVERIFY(!QFileInfo::exists(documents_));
    }

    // The spooler refuses the job, or takes it for a printer that is
    // stopped: the stop box names the printer and says what happened.
    void reportsWhatTheSpoolerSays_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("restart");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("queued");
        QTest::newRow("accepting no jobs")
            << QStringLiteral("cupsreject") << QStringLiteral("cupsaccept")
            << QStringLiteral("The printer \"%1\" reported an error. The page was not printed.\n") << false;
        QTest::newRow("stopped") << QStringLiteral("cupsdisable") << QStringLiteral("cupsenable")
                                 << QStringLiteral(
                                        "The printer \"%1\" reports an error: it is stopped. The page "
                                        "waits in its queue until the printer is started again.")
                                 << true;
    }

    void reportsWhatTheSpoolerSays()
    {
        QFETCH(QString, stop);
        QFETCH(QString, restart);
        QFETCH(QString, expected);
        QFETCH(bool, queued);
        QVERIFY(waitForEmptyQueue().isEmpty());
        const QString printedBefore = test::newestPdf(out_);
        const Run stopped = run(stop, {queue_});
        QVERIFY2(stopped.code == 0, qPrintable(stopped.output));

        const auto boxes = printTraderSolution();
        const Run restarted = run(restart, {queue_});
        QVERIFY2(restarted.code == 0, qPrintable(restarted.output));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Cambrel"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        const QString text = expected.arg(queue_);
        if (text.endsWith(u'\n')) {
            // Then the spooler's own words follow.
            QVERIFY2(boxes[0].text.startsWith(text) && boxes[0].text.size() > text.size(),
                     qPrintable(boxes[0].text));
        } else {
            QCOMPARE(boxes[0].text, text);
        }

        // A queued page comes out once the printer is started again.
        const QString stuck = waitForEmptyQueue();
        QVERIFY2(stuck.isEmpty(), qPrintable(stuck));
        const QString printed = test::newestPdf(out_);
        QCOMPARE(printed != printedBefore, queued);
        if (queued) QCOMPARE(head(printed), QByteArray("%PDF"));
    }

    // Printers, but none is the default: the page goes into a file, and the
    // box says why.
    void withoutADefaultPrinterSavesAPdf()
    {
        const QString other = QStringLiteral("CambrelOther");
        const Run added = run(QStringLiteral("lpadmin"),
                              {QStringLiteral("-p"), other, QStringLiteral("-E"), QStringLiteral("-v"),
                               env("CAMBREL_PRINT_URI"), QStringLiteral("-P"), env("CAMBREL_PRINT_PPD")});
        QVERIFY2(added.code == 0, qPrintable(added.output));
        const Run removed = run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue_});
        QVERIFY2(removed.code == 0, qPrintable(removed.output));
        QVERIFY(QPrinterInfo::defaultPrinter().isNull());
        QVERIFY(QPrinterInfo::availablePrinterNames().contains(other));

        WindowFixture f;
        QVERIFY(f.isActive());
        test::show(f, View::TraderSolution);
        QAction* screen = printScreenItem(f);
        QVERIFY(screen);
        const auto boxes = f.messages().during([&] { screen->trigger(); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Cambrel"));
        QCOMPARE(boxes[0].icon, QMessageBox::Information);
        const QString intro =
            QStringLiteral("No default printer is chosen. The page was saved as a PDF file:\n");
        QVERIFY2(boxes[0].text.startsWith(intro), qPrintable(boxes[0].text));
        const QString path = boxes[0].text.mid(intro.size());
        QCOMPARE(QFileInfo(path).absolutePath(), documents_);
        QCOMPARE(head(path), QByteArray("%PDF"));
    }
};

int main(int argc, char** argv)
{
    // A documents folder of the test's own, not there yet: a page saved as
    // a file instead of printed shows up.
    QTemporaryDir config;
    if (!config.isValid()) return 2;
    const QString documents = config.filePath(QStringLiteral("Documents"));
    QFile dirs(config.filePath(QStringLiteral("user-dirs.dirs")));
    if (!dirs.open(QIODevice::WriteOnly) ||
        dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents) + "\"\n") < 0) {
        return 2;
    }
    dirs.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    CupsPrintTest test(documents);
    return QTest::qExec(&test, argc, argv);
}

#include "cups_print_test.moc"
