// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The sensitivity chart window: built on first use beside the main window,
// it draws the chart model's state (plot, labels, list, range boxes, text
// alternative, table, parity panel) and forwards the main window's rebuilds,
// its own boxes and a click on the plot to the model; pictures are saved
// without ever replacing a file unasked. The chart's rules and texts are
// tested on the model.
#include <sys/resource.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXYSeries>
#include <QtTest>
#include <csignal>

#include "qt_bridge/qt_text.h"
#include "service/chart_data.h"
#include "service/parity.h"
#include "ui/chart/chart_plot.h"
#include "ui/chart/chart_window.h"
#include "ui/window/box_entry.h"
#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::WindowFixture;

class ChartWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

    ChartWindow& chart() { return *f->window().chartWindow(); }
    ChartWindow& openChart()
    {
        f->window().findChild<QAction*>(QStringLiteral("mnuChart"))->trigger();
        QApplication::processEvents();
        // The student goes back to the main window to edit.
        f->window().activateWindow();
        (void)QTest::qWaitForWindowActive(&f->window());
        return chart();
    }
    template <class W>
    W* inChart(const char* name)
    {
        return chart().findChild<W*>(QLatin1String(name));
    }
    // The chart's figure at the current value for one line.
    QString markerText(std::size_t line) { return qs(chart().data()->current.values.at(line).text); }
    void settle() { QApplication::processEvents(); }

private Q_SLOTS:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

    void builtOnFirstUseBesideTheMainWindow()
    {
        QVERIFY(f->window().chartWindow() == nullptr);
        QVERIFY(f->window().findChild<QWidget*>(QStringLiteral("frmChart")) == nullptr);
        QMenu* study = f->window().studyMenu();
        QCOMPARE(study->title(), QStringLiteral("STUDY"));
        QCOMPARE(study->actions().at(0)->text(), QStringLiteral("Sensitivity Chart"));
        ChartWindow& window = openChart();
        QVERIFY(window.isVisible());
        QCOMPARE(window.objectName(), QStringLiteral("frmChart"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Cambrel: Sensitivity"));
        const QRect main = f->window().frameGeometry();
        const QRect screen = f->window().screen()->availableGeometry();
        if (screen.width() >= main.width() + window.frameGeometry().width() + 16)
            QVERIFY(!window.frameGeometry().intersects(main));
        // Opening again brings the same window back.
        window.hide();
        QCOMPARE(&openChart(), &window);
        QVERIFY(window.isVisible());
    }

    // On the plot: each line's figure at the current value and each
    // crossing's input value, and no label over another, in both modes
    // (the start-up crossings lie close to the current spot of 0.5).
    void plotWritesTheFiguresWithNoLabelOverAnother()
    {
        openChart();
        for (const bool treasurers : {false, true}) {
            if (treasurers) {
                f->click(ctl::optTreasurers);
                inChart<QComboBox>("cboParameter")->setCurrentIndex(1);  // the forward rate
                settle();
            }
            const ChartData& data = *chart().data();
            QStringList wanted;
            for (const Answer& value : data.current.values) wanted.append(qs(value.text));
            for (const ChartCrossing& crossing : data.crossings) wanted.append(qs(crossing.at.text));
            QVERIFY(!data.crossings.empty());
            QStringList drawn;
            QList<QRectF> boxes;
            for (QGraphicsItem* item : inChart<ChartPlot>("chtSensitivity")->scene()->items()) {
                if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item); text && text->isVisible()) {
                    drawn.append(text->text());
                    boxes.append(text->sceneBoundingRect());
                }
            }
            wanted.sort();
            drawn.sort();
            QCOMPARE(drawn, wanted);
            for (qsizetype i = 0; i < boxes.size(); ++i)
                for (qsizetype j = i + 1; j < boxes.size(); ++j)
                    QVERIFY2(!boxes[i].intersects(boxes[j]), qPrintable(drawn.join(QLatin1String(", "))));
        }
    }

    // No line or crossing dot shows through a label: drawn with the lines
    // and with them made invisible, each label's box looks the same.
    void linesAndDotsStayBehindTheLabels()
    {
        openChart();
        auto* plot = inChart<ChartPlot>("chtSensitivity");
        const auto picture = [&] {
            QImage image(plot->size(), QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            plot->render(&painter);
            return image;
        };
        const QImage withLines = picture();
        QList<QRect> boxes;
        for (QGraphicsItem* item : plot->scene()->items()) {
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item); text && text->isVisible())
                boxes.append(
                    plot->mapFromScene(text->sceneBoundingRect()).boundingRect().adjusted(1, 1, -1, -1));
        }
        QVERIFY(!boxes.isEmpty());
        for (QAbstractSeries* series : plot->chart()->series()) {
            if (auto* line = qobject_cast<QXYSeries*>(series)) {
                line->setPen(Qt::NoPen);
                line->setColor(Qt::transparent);
                if (auto* dots = qobject_cast<QScatterSeries*>(line)) dots->setBorderColor(Qt::transparent);
            }
        }
        const QImage withoutLines = picture();
        for (const QRect& box : boxes)
            QVERIFY2(withLines.copy(box) == withoutLines.copy(box), "a line shows through a label");
    }

    void followsEditsAndModeSwitches()
    {
        f->click(ctl::cmdProblem);
        f->click(ctl::cmdSolution);
        openChart();
        const QString parityBefore = inChart<QLabel>("lblParity")->text();
        f->type(ctl::txtDepositRate1, QStringLiteral("0.08"));
        settle();
        QCOMPARE(qs(chart().data()->current.values[0].text), f->caption(ctl::lblAnswer));
        QCOMPARE(f->caption(ctl::lblAnswer),
                 QStringLiteral("255,000 Pounds"));  // 250,000 + 250,000 x 0.08 / 4
        QVERIFY(inChart<QLabel>("lblParity")->text() != parityBefore);

        // The spot box rebuilds only when it is left; so does the chart.
        auto* cbo = inChart<QComboBox>("cboParameter");
        cbo->setCurrentIndex(0);
        f->type(ctl::txtSpot, QStringLiteral("0.6"));
        settle();
        QCOMPARE(chart().data()->current.at.text, std::string("0.5"));
        f->messages().during([&] { f->click(ctl::txtForward); });
        settle();
        QCOMPARE(chart().data()->current.at.text, std::string("0.6"));
        QCOMPARE(qs(chart().data()->current.values[0].text), f->caption(ctl::lblAnswer));

        // The mode switch is followed: the list renamed, the figures the
        // treasurer panel's (the yield at home and the net gain).
        f->click(ctl::optTreasurers);
        settle();
        QCOMPARE(chart().data()->mode, Mode::Treasurers);
        QCOMPARE(cbo->itemText(5), QStringLiteral("Funds"));
        f->click(ctl::cmdProblem2);
        f->click(ctl::cmdSolution);
        settle();
        QCOMPARE(markerText(0), f->caption(ctl::lblProduct3));
        f->click(ctl::cmdQuestion2);
        f->click(ctl::cmdSolution);
        settle();
        QCOMPARE(markerText(2), f->caption(ctl::lblAnswer));
        f->click(ctl::optTraders);
        settle();
        QCOMPARE(chart().data()->lines.size(), std::size_t{4});
        QCOMPARE(cbo->itemText(5), QStringLiteral("Sale price"));
    }

    void aClickTypesIntoTheBoxThroughItsRules()
    {
        f->click(ctl::cmdProblem);
        f->click(ctl::cmdSolution);
        openChart();
        chart().resize(800, 700);
        settle();
        auto* plot = inChart<ChartPlot>("chtSensitivity");
        const QPointF at = plot->positionOf(0.6, 300000);
        QTest::mouseClick(plot->viewport(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        settle();
        const double typed = f->text(ctl::txtSpot).toDouble();
        QVERIFY2(std::fabs(typed - 0.6) < 0.01, qPrintable(f->text(ctl::txtSpot)));
        // The spot box's focus-loss rule ran: the panel shows the new rate.
        QCOMPARE(f->caption(ctl::lblRate), f->text(ctl::txtSpot) + QStringLiteral(" Pounds"));
        QCOMPARE(chart().data()->current.at.text, f->text(ctl::txtSpot).toStdString());

        // What the box's key filter or length refuses is not written.
        const QString before = f->text(ctl::txtSpot);
        QVERIFY(enterAsTyped(f->window(), Field::spot, "0.5.1").has_value());
        QVERIFY(enterAsTyped(f->window(), Field::spot, "1234567890").has_value());
        QCOMPARE(f->text(ctl::txtSpot), before);
        QCOMPARE(inChart<QLabel>("lblChartMessage")->text(),
                 QStringLiteral("Spot rate set to %1.").arg(f->text(ctl::txtSpot)));
    }

    // The boxes' checks are the chart model's; the window shows them.
    void rangeBoxesAreForwarded()
    {
        openChart();
        auto* low = inChart<QLineEdit>("txtRangeLow");
        auto* high = inChart<QLineEdit>("txtRangeHigh");
        QCOMPARE(low->text(), QStringLiteral("0.25"));
        QCOMPARE(high->text(), QStringLiteral("0.75"));
        low->setText(QStringLiteral("0.8"));
        QTest::keyClick(low, Qt::Key_Return);
        QCOMPARE(inChart<QLabel>("lblChartMessage")->text(),
                 QStringLiteral("The low end must be below the high end."));
        low->setText(QStringLiteral("0.4"));
        high->setText(QStringLiteral("0.6"));
        QTest::keyClick(high, Qt::Key_Return);
        QCOMPARE(inChart<QLabel>("lblChartMessage")->text(), QString());
        QCOMPARE(chart().data()->range, (ChartRange{0.4, 0.6}));
        inChart<QPushButton>("cmdDefaultRange")->click();
        QCOMPARE(chart().data()->range, (ChartRange{0.25, 0.75}));
        QCOMPARE(low->text(), QStringLiteral("0.25"));
    }

    void savesPngAndSvgAndNeverReplacesUnasked()
    {
        openChart();
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("chart.png"));
        const QString svg = dir.filePath(QStringLiteral("chart.svg"));
        QVERIFY(chart().saveImageAs(png));
        QVERIFY(chart().saveImageAs(svg));
        const QImage image(png);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), inChart<ChartPlot>("chtSensitivity")->size() *
                                   inChart<ChartPlot>("chtSensitivity")->devicePixelRatio());
        QSvgRenderer reader(svg);
        QVERIFY(reader.isValid());

        // An existing file: asked first; "No" leaves it as it was.
        QFile keep(dir.filePath(QStringLiteral("keep.png")));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write("mine");
        keep.close();
        auto asked =
            f->messages().during([&] { QVERIFY(!chart().saveImageAs(keep.fileName())); }, QMessageBox::No);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].text,
                 QDir::toNativeSeparators(keep.fileName()) + QStringLiteral(" already exists. Replace it?"));
        QVERIFY(keep.open(QIODevice::ReadOnly));
        QCOMPARE(keep.readAll(), QByteArray("mine"));
        keep.close();
        asked =
            f->messages().during([&] { QVERIFY(chart().saveImageAs(keep.fileName())); }, QMessageBox::Yes);
        QCOMPARE(asked.size(), 1);
        QVERIFY(!QImage(keep.fileName()).isNull());

        // A file that cannot be written says so.
        const auto boxes = f->messages().during(
            [&] { QVERIFY(!chart().saveImageAs(dir.filePath(QStringLiteral("no/such/x.png")))); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Cambrel"));
        QVERIFY(boxes[0].text.startsWith(QStringLiteral("The image could not be saved as ")));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    }

    // A link is never written through: not a dangling one (nothing is made
    // where it points, and nothing is asked), not one to a file elsewhere.
    void savingNeverWritesThroughALinkAndNamesAFullDisk()
    {
        openChart();
        QTemporaryDir dir, elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("made-outside.png"));
        const QString dangling = dir.filePath(QStringLiteral("dangling.png"));
        QVERIFY(QFile::link(target, dangling));
        auto boxes = f->messages().during([&] { QVERIFY(!chart().saveImageAs(dangling)); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("The image could not be saved as %1: it is a link or not a "
                                               "regular file.")
                                    .arg(QDir::toNativeSeparators(dangling)));
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(QFileInfo(dangling).isSymLink());
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("dangling.png")});

        // A full disk, as the writing sees it: files of at most 1 KiB.
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit before = limit;
        limit.rlim_cur = 1024;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        const QString full = dir.filePath(QStringLiteral("full.png"));
        boxes = f->messages().during([&] { QVERIFY(!chart().saveImageAs(full)); });
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("The image could not be saved as %1: the disk is full.")
                                    .arg(QDir::toNativeSeparators(full)));
        QVERIFY(!QFileInfo::exists(full));
    }

    // The model's text alternative is the plot's description and the text
    // shown; the table holds the data, and copies as tab-separated lines.
    void textAlternativeAndTable()
    {
        openChart();
        const QString sentences = chart().textAlternative();
        QVERIFY(sentences.startsWith(QStringLiteral("Net cost against the spot rate, from 0.25 to 0.75")));
        QCOMPARE(inChart<ChartPlot>("chtSensitivity")->accessibleDescription(), sentences);
        QCOMPARE(inChart<QLabel>("lblChartText")->text(), sentences);

        QTest::mouseClick(inChart<QCheckBox>("chkShowTable"), Qt::LeftButton);
        auto* table = inChart<QTableWidget>("tblValues");
        QCOMPARE(table->parentWidget()->parentWidget()->findChild<QStackedWidget*>()->currentWidget(), table);
        QCOMPARE(table->rowCount(), 201);
        QCOMPARE(table->columnCount(), 5);
        QCOMPARE(table->item(100, 0)->text(), QStringLiteral("0.5"));
        QCOMPARE(table->item(100, 1)->text(), QStringLiteral("253,125 Pounds"));
        table->setFocus();
        table->setRangeSelected(QTableWidgetSelectionRange(100, 0, 100, 4), true);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral(
                     "Spot rate\tPay today\tWait, pay at the expected spot\tMoney-market cover\tForward "
                     "cover\n0.5\t253,125 Pounds\t251,812 Pounds\t243,812 Pounds\t244,406 Pounds\n"));
        // Another input is drawn with its own sentences.
        inChart<QComboBox>("cboParameter")->setCurrentIndex(1);
        settle();
        QVERIFY(chart().textAlternative() != sentences);
        QCOMPARE(inChart<QLabel>("lblChartText")->text(), chart().textAlternative());
        QCOMPARE(inChart<ChartPlot>("chtSensitivity")->accessibleDescription(), chart().textAlternative());
    }

    void parityPanelForTheScenarioOnShow()
    {
        openChart();
        const Parity p = std::get<Parity>(parityOf(startScenario(cambrel::test::fixtureToday)));
        QStringList lines;
        for (const std::string& line : parityLines(p)) lines.append(qs(line));
        QCOMPARE(inChart<QLabel>("lblParity")->text(), lines.join(QLatin1Char('\n')));
        QVERIFY(lines[0].startsWith(QStringLiteral("Parity forward rate: 0.4939024 Pounds per US$")));
        QCOMPARE(inChart<QLabel>("lblParityNote")->text(), qs(std::string(parityPrecisionNote)));
    }

    // The panel is a read-only text of its own that Tab reaches after the
    // plot, its lines read one after the other.
    void parityPanelIsAReadOnlyTextAfterThePlot()
    {
        openChart();
        chart().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&chart()));
        auto* panel = inChart<QLabel>("lblParity");
        auto* plot = chart().findChild<ChartPlot*>();
        QVERIFY(plot);
        plot->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), plot);
        QTest::keyClick(plot, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), panel);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(panel);
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Interest-rate parity"));
        QVERIFY(i->state().readOnly);
        QVERIFY(i->state().focusable);
        QVERIFY(!i->state().editable);
        QAccessibleTextInterface* t = i->textInterface();
        QVERIFY(t);
        const QString whole = panel->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
        QCOMPARE(t->text(0, t->characterCount()), whole);
        int start = -1;
        int end = -1;
        QCOMPARE(t->textAtOffset(0, QAccessible::LineBoundary, &start, &end), whole);
        t->attributes(5, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, static_cast<int>(whole.size())));
    }

    // A change of the panel is said once, in one sentence, when the typing
    // rests; the figures of every keystroke are not.
    void parityChangeIsSaidOnceBriefly()
    {
        openChart();
        settle();
        QCOMPARE(test::announcedIn(chart()), QString());
        QLineEdit* rate = f->box(ctl::txtDepositRate1);
        f->click(ctl::txtDepositRate1);
        rate->selectAll();
        for (QChar c : QStringLiteral("0.08")) {
            QTest::keyClicks(rate, QString(c));
            settle();
            QCOMPARE(test::announcedIn(chart()), QString());
        }
        QTRY_COMPARE(test::announcedIn(chart()),
                     QStringLiteral("Parity forward rate 0.497561; covered arbitrage pays."));
        // The next change is said in its turn.
        f->type(ctl::txtDepositRate1, QStringLiteral("0.05"));
        QTRY_COMPARE(test::announcedIn(chart()),
                     QStringLiteral("Parity forward rate 0.4939024; covered arbitrage pays."));
    }

    // The inputs read as the main window's do: a box its whole text, named
    // by its label and described by the input it ranges over; the list its
    // item.
    void inputsReadWhole()
    {
        openChart();
        settle();
        auto* low = inChart<QLineEdit>("txtRangeLow");
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(low);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("From:"));
        QCOMPARE(box->text(QAccessible::Description), qs(chart().data()->parameterName));
        int start = -1;
        int end = -1;
        box->textInterface()->attributes(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, static_cast<int>(low->text().size())));
        auto* list = inChart<QComboBox>("cboParameter");
        QAccessibleInterface* input = QAccessible::queryAccessibleInterface(list);
        QVERIFY(input->textInterface());
        QCOMPARE(input->textInterface()->text(0, -1), list->currentText());
        list->setCurrentIndex(1);
        QCOMPARE(input->textInterface()->text(0, -1), list->itemText(1));
    }
};

QTEST_MAIN(ChartWindowTest)
#include "test_chart_window.moc"
