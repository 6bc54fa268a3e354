// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// A whole trader exercise driven by real clicks, and printing the client area.
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/window/print_screen.h"
#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::WindowFixture;

class TraderClicksAndPrintTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void traderProblemAndSolutionByClicks()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        f.click(ctl::cmdProblem);
        QVERIFY(f.find(ctl::fraProblem)->isVisible());
        QVERIFY(f.find(ctl::fraQuestion)->isVisible());
        QVERIFY(f.label(ctl::lblProblem(0))->isVisible());
        QVERIFY(f.label(ctl::lblQuestion(0))->isVisible());
        QVERIFY(!f.label(ctl::lblQuestion(1))->isVisible());
        QVERIFY(!f.button(ctl::cmdProblem)->isEnabled());
        QVERIFY(!f.find(ctl::fraSolution)->isVisible());
        QVERIFY(f.caption(ctl::lblProblem(0)).contains(QStringLiteral("500,000")));

        f.click(ctl::cmdSolution);
        QVERIFY(f.find(ctl::fraSolution)->isVisible());
        QCOMPARE(f.caption(ctl::lblAnswer), QStringLiteral("253,125 Pounds"));
        QCOMPARE(f.label(ctl::lblAnswer)->text(), QStringLiteral("253,125 Pounds"));
        QVERIFY(f.label(ctl::lblAnswer)->isVisible());
        QVERIFY(f.find(ctl::LineArrow(0))->isVisible());
        QVERIFY(!f.find(ctl::lblProduct4)->isVisible());

        // New Question hides the solution and shows question b.
        f.click(ctl::cmdQuestion1);
        QVERIFY(!f.find(ctl::fraSolution)->isVisible());
        QVERIFY(f.label(ctl::lblQuestion(1))->isVisible());
        QCOMPARE(f.messages().unexpectedCount(), 0);
    }

    // An edit while the solution is on show rebuilds the panel in place.
    void editingAParameterRebuildsTheShownSolution()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        f.click(ctl::cmdProblem);
        f.click(ctl::cmdSolution);
        const QString before = f.caption(ctl::lblAnswer);
        f.type(ctl::txtPrice, QStringLiteral("1000000"));
        QVERIFY(f.find(ctl::fraSolution)->isVisible());
        QVERIFY(f.caption(ctl::lblAnswer) != before);
        QVERIFY(f.caption(ctl::lblAnswer).startsWith(QStringLiteral("506,250")));
    }

    // The client area goes onto one page as a picture: the printout holds a
    // page, and a printer that cannot be opened prints nothing and says so.
    void printsTheClientArea()
    {
        WindowFixture f;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(dir.filePath(QStringLiteral("window.pdf")));
        QVERIFY(printWidget(f.window().clientArea(), pdf));
        QFile out(pdf.outputFileName());
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray bytes = out.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
    }

    void printingToAnUnopenablePrinterDoesNothing()
    {
        WindowFixture f;
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(QStringLiteral("/nonexistent-folder/window.pdf"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^QPainter::begin"));
        QVERIFY(!printWidget(f.window().clientArea(), pdf));
        QVERIFY(f.window().isVisible());
    }
};

QTEST_MAIN(TraderClicksAndPrintTest)
#include "test_trader_clicks_and_print.moc"
