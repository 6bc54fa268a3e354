// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The window's layout in pixels: places and containers, stacking, fonts and
// colours, auto-size labels, resizing and the drawing of lines.
#include <QtTest>

#include "core/form_design.h"
#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::WindowFixture;

// Opens the window and compares the finished Qt widgets with pixel values from the design. Tables
// name the widgets, and the tests find them by object name, so a renamed control shows up as a
// failed lookup. Most tests read a property straight after opening; the label and resize tests
// first change something and check which edges or boxes hold still. The line test goes further and
// looks at painted pixels, after bringing the solution panel up through its buttons. Each data row
// works on a window of its own.
class LayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Twips from the design divided by 15; lines cover the box of their end points.
    void placedInPixelsInsideTheirContainer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        // Positions count from the top left corner of the container, not of the window.
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("fraParameters1") << "fraParameters1"
                                        << "clientArea" << QRect(8, 8, 761, 185);
        // This rectangle lies wholly within the area of fraParameters1, yet its parent is the
        // client area. The two frames are siblings, and their stacking order decides which one is
        // seen.
        QTest::newRow("fraProblemType on the window") << "fraProblemType"
                                                      << "clientArea" << QRect(24, 24, 169, 81);
        QTest::newRow("fraSolution") << "fraSolution"
                                     << "clientArea" << QRect(272, 200, 497, 289);
        QTest::newRow("optTraders") << "optTraders"
                                    << "fraProblemType" << QRect(32, 16, 89, 25);
        QTest::newRow("txtSpot") << "txtSpot"
                                 << "fraParameters1" << QRect(280, 24, 57, 25);
        QTest::newRow("cboExporter") << "cboExporter"
                                     << "fraParameters1" << QRect(488, 40, 113, 21);
        QTest::newRow("Label4 wraps in its box") << "Label4"
                                                 << "fraParameters1" << QRect(8, 128, 121, 33);
        QTest::newRow("Shape1") << "Shape1"
                                << "fraParameters1" << QRect(472, 16, 281, 121);
        QTest::newRow("cmdQuestion1") << "cmdQuestion1"
                                      << "fraQuestion" << QRect(24, 128, 89, 17);
        QTest::newRow("lblCaption") << "lblCaption"
                                    << "fraSolution" << QRect(8, 184, 473, 97);
        // Both end points count: from x 128 to x 176 is a distance of 48 pixels but a box 49 wide,
        // and a level line is still 1 high.
        QTest::newRow("Line7 horizontal") << "Line7"
                                          << "fraSolution" << QRect(128, 32, 49, 1);
        // The number after the underscore is the element's index in its control array, so this is
        // LineArrow(1).
        QTest::newRow("LineArrow_1 vertical") << "LineArrow_1"
                                              << "fraSolution" << QRect(488, 72, 1, 65);
        QTest::newRow("Line1 diagonal") << "Line1"
                                        << "fraSolution" << QRect(264, 72, 49, 49);
    }

    void placedInPixelsInsideTheirContainer()
    {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, geometry);
        WindowFixture f;
        auto* w = f.window().findChild<QWidget*>(name);
        QVERIFY(w);
        // Checked together with the geometry, because the same numbers under another parent would
        // be another place on the screen.
        QCOMPARE(w->parentWidget()->objectName(), container);
        QCOMPARE(w->geometry(), geometry);
    }

    void clientAreaOpensNearTheTopLeft()
    {
        WindowFixture f;
        QWidget& client = f.window().clientArea();
        // Leaves 8 pixels to the right of the wide frames, which end at 8 + 761 = 769, and 5 below
        // fraSolution, which ends at 200 + 289 = 489.
        QCOMPARE(client.size(), QSize(777, 494));
        // Measures the client area's own corner on the screen, not the corner of the window with
        // its title bar.
        QCOMPARE(client.mapToGlobal(QPoint(0, 0)), QPoint(10, 65));
    }

    void resizingMovesNothing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("enlarged") << QSize(1000, 700);
        // Smaller than fraParameters1, which is 761 wide, so a layout that fitted its contents to
        // the window would have to give itself away here.
        QTest::newRow("shrunk") << QSize(300, 200);
    }

    void resizingMovesNothing()
    {
        QFETCH(QSize, size);
        WindowFixture f;
        // One control inside a frame and one directly on the client area, both noted before the
        // resize.
        const QRect spot = f.box(ctl::txtSpot)->geometry();
        const QRect frame = f.find(ctl::fraParameters1)->geometry();
        f.window().resize(size);
        // A window system may apply a new size later, so this waits for it; comparing at once
        // could pass only because nothing had happened yet.
        QTRY_COMPARE(f.window().size(), size);
        QCOMPARE(f.box(ctl::txtSpot)->geometry(), spot);
        QCOMPARE(f.find(ctl::fraParameters1)->geometry(), frame);
    }

    void stackingOrder_data()
    {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("back");
        QTest::newRow("mode frame over the Parameters frame") << "fraProblemType"
                                                              << "fraParameters1";
        QTest::newRow("frames over the credit line") << "fraSolution"
                                                     << "Label8";
        QTest::newRow("button over question label") << "cmdSolution"
                                                    << "lblQuestion_0";
        QTest::newRow("text box over label") << "txtPrice"
                                             << "lblSalePrice";
        QTest::newRow("lblProduct5 covers Line1's end") << "lblProduct5"
                                                        << "Line1";
        QTest::newRow("arrow over the answer box") << "LineArrow_0"
                                                   << "lblAnswerBox";
        QTest::newRow("labels over the answer box") << "lblTop"
                                                    << "lblAnswerBox";
        QTest::newRow("rectangle behind its labels") << "lblDepositRate1"
                                                     << "Shape1";
    }

    // Later children are painted over earlier ones.
    void stackingOrder()
    {
        QFETCH(QString, front);
        QFETCH(QString, back);
        WindowFixture f;
        auto* frontWidget = f.window().findChild<QWidget*>(front);
        auto* backWidget = f.window().findChild<QWidget*>(back);
        QVERIFY(frontWidget && backWidget);
        // Qt keeps siblings in painting order in the parent's child list, so a higher index means
        // nearer the front.
        const QObjectList& siblings = frontWidget->parent()->children();
        // Positions in the list can be compared only between children of one parent.
        QCOMPARE(backWidget->parent(), frontWidget->parent());
        QVERIFY(siblings.indexOf(frontWidget) > siblings.indexOf(backWidget));
    }

    void fonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        QTest::newRow("fraParameters1 caption") << "fraParameters1" << true;
        QTest::newRow("txtDueDate") << "txtDueDate" << true;
        // In Qt a child takes over its parent's font unless it has its own. The frame is bold, so
        // the controls in it must be given a regular font explicitly.
        QTest::newRow("txtSpot inside the bold frame") << "txtSpot" << false;
        QTest::newRow("Label2 inside the bold frame") << "Label2" << false;
        QTest::newRow("fraProblemType over the bold frame") << "fraProblemType" << false;
        QTest::newRow("lblAnswer") << "lblAnswer" << false;
        QTest::newRow("cmdSolution") << "cmdSolution" << false;
    }

    void fonts()
    {
        QFETCH(QString, name);
        QFETCH(bool, bold);
        WindowFixture f;
        auto* w = f.window().findChild<QWidget*>(name);
        QVERIFY(w);
        // The designed face, or its metric-compatible substitute where it is missing.
        const QString family = w->font().family();
        QVERIFY2(family == QStringLiteral("MS Sans Serif") || family == QStringLiteral("Liberation Sans"),
                 qPrintable(family));
        // A font sized in points would report -1 here, so this also shows that the size is set in
        // pixels and does not vary with the screen's resolution.
        QCOMPARE(w->font().pixelSize(), 11);
        QCOMPARE(w->font().bold(), bold);
    }

    void colours_data()
    {
        QTest::addColumn<QString>("name");
        // The role is stored as int, a type QTest already knows, and cast back when the palette is
        // read. Which role holds the background depends on the widget: Base for text boxes, Window
        // for labels, Button for option buttons.
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("txtDueDate background")
            << "txtDueDate" << int(QPalette::Base) << QColor(192, 192, 192);
        QTest::newRow("txtDueDate text") << "txtDueDate" << int(QPalette::Text) << QColor(64, 64, 64);
        QTest::newRow("lblCaption text") << "lblCaption" << int(QPalette::WindowText) << QColor(0, 0, 192);
        QTest::newRow("cboImporter text") << "cboImporter" << int(QPalette::Text) << QColor(64, 64, 64);
        QTest::newRow("Label2 background") << "Label2" << int(QPalette::Window) << QColor(Qt::white);
        QTest::newRow("optTraders background") << "optTraders" << int(QPalette::Button) << QColor(Qt::white);
        // The white background is checked on the client area, the widget that holds the controls,
        // and not on the top-level window.
        QTest::newRow("window background") << "clientArea" << int(QPalette::Window) << QColor(Qt::white);
    }

    void colours()
    {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QColor, colour);
        WindowFixture f;
        auto* w = f.window().findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->palette().color(static_cast<QPalette::ColorRole>(role)), colour);
    }

    void autoSizeLabelsFitTheirCaption_data()
    {
        QTest::addColumn<QString>("name");
        // Tells which side stays put when the caption changes: the right one for right-aligned
        // labels, the left one otherwise.
        QTest::addColumn<bool>("keepsRightEdge");
        QTest::newRow("unit label, left-aligned") << "lblCurrency_0" << false;
        QTest::newRow("exporter currency, left-aligned") << "lblExporterCurrency" << false;
        QTest::newRow("credit line, left-aligned") << "Label8" << false;
        QTest::newRow("lblTop, right-aligned") << "lblTop" << true;
        QTest::newRow("lblPrice, right-aligned") << "lblPrice" << true;
    }

    // The edge that stays is the design-time one, whatever came before.
    void autoSizeLabelsFitTheirCaption()
    {
        QFETCH(QString, name);
        QFETCH(bool, keepsRightEdge);
        WindowFixture f;
        auto* label = f.window().findChild<QLabel*>(name);
        QVERIFY(label);
        // Taken before this test assigns a caption; each later rectangle is measured against it.
        const QRect design = label->geometry();
        // setCaption takes a Control, while the row has only a name, so the widget found by name
        // is traced back to its design entry.
        const Control c{controlOf(f, label)};
        f.controls().setCaption(c, "Deutsche Marks/ Schillings and more");
        const QRect wide = label->geometry();
        // The same label goes from long to short to two lines, so an edge that shifted a little
        // with each change would show in a later rectangle.
        f.controls().setCaption(c, "s");
        const QRect narrow = label->geometry();
        f.controls().setCaption(c, "two\r\nlines");
        const QRect twoLines = label->geometry();

        QVERIFY(wide.width() > narrow.width());
        QVERIFY(twoLines.height() > narrow.height());
        // Growing is not enough: the box must be at least as wide as the text drawn in the label's
        // own font.
        QVERIFY(label->fontMetrics().horizontalAdvance("Deutsche Marks/ Schillings and more") <=
                wide.width());
        for (const QRect& r : {wide, narrow, twoLines}) {
            QCOMPARE(r.top(), design.top());
            if (keepsRightEdge) {
                // The left side moves to make up for the width: a label ending at 100 starts at 70
                // when 30 wide and at 40 when 60 wide.
                QCOMPARE(r.x() + r.width(), design.x() + design.width());
            } else {
                QCOMPARE(r.x(), design.x());
            }
        }
    }

    void fixedLabelsWrapAndKeepTheirBox()
    {
        WindowFixture f;
        QLabel* problem = f.label(ctl::lblProblem(0));
        const QRect design = problem->geometry();
        // Two thousand letters without a space offer no place to wrap, so the text is far wider
        // than the box and would stretch a label that followed its contents.
        const std::string longText(2000, 'x');
        f.controls().setCaption(ctl::lblProblem(0), "first line\r\n" + longText);
        QCOMPARE(problem->geometry(), design);
        QVERIFY(problem->wordWrap());
        // Text that does not fit starts at the top left, so the beginning of a long problem stays
        // readable.
        QCOMPARE(problem->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }

    // The caption reads back as the program wrote it; the label shows a
    // line break where the program put carriage return and line feed.
    void captionsKeepTheirLineBreaks()
    {
        WindowFixture f;
        // The ampersand and the tag are there because Qt may read them as a shortcut mark and as
        // markup; both must come through as ordinary characters.
        f.controls().setCaption(ctl::lblCaption, "one\r\ntwo & three <b>");
        QCOMPARE(f.caption(ctl::lblCaption), QStringLiteral("one\r\ntwo & three <b>"));
        QCOMPARE(f.label(ctl::lblCaption)->text(), QStringLiteral("one\ntwo & three <b>"));
        // Plain text has to be set explicitly: by default a label guesses the format and could
        // take the tag for rich text.
        QCOMPARE(f.label(ctl::lblCaption)->textFormat(), Qt::PlainText);
    }

    // Shown after a trader solution: Line7 (a fraction bar) and LineArrow(1)
    // (the arrow's vertical stroke) are one crisp pixel wide.
    void linesAreOnePixelWide_data()
    {
        // Points count from the corner of fraSolution, since that panel is what gets grabbed.
        // Line7 covers x 128 to 176 at y 32, so (150, 32) is on it and (150, 31) is just above.
        QTest::addColumn<QPoint>("onLine");
        QTest::addColumn<QPoint>("beside");
        QTest::newRow("Line7") << QPoint(150, 32) << QPoint(150, 31);
        QTest::newRow("LineArrow_1") << QPoint(488, 100) << QPoint(489, 100);
        QTest::newRow("LineArrow_0") << QPoint(400, 72) << QPoint(400, 73);
    }

    void linesAreOnePixelWide()
    {
        QFETCH(QPoint, onLine);
        QFETCH(QPoint, beside);
        WindowFixture f;
        QVERIFY(f.isActive());
        // The order matters: the solution is asked for after a problem has been posed, and the
        // panel with the lines is visible only then.
        f.click(ctl::cmdProblem);
        f.click(ctl::cmdSolution);
        QVERIFY(f.find(ctl::fraSolution)->isVisible());
        // The image is read in device pixels, so the points match widget coordinates at a display
        // scale of 1.
        const QImage panel = f.find(ctl::fraSolution)->grab().toImage();
        // Exact black next to exact white rules out smoothing, which would spread the line over
        // two rows or columns in shades of grey.
        QCOMPARE(QColor(panel.pixel(onLine)), QColor(Qt::black));
        QCOMPARE(QColor(panel.pixel(beside)), QColor(Qt::white));
    }

private:
    // Walks the design and compares widget addresses, because a widget by itself does not tell
    // which Control it stands for. A widget that belongs to no design entry gives a default
    // Control.
    static Control controlOf(WindowFixture& f, QWidget* w)
    {
        for (const ControlDesign& d : formDesign()) {
            if (f.find(d.control) == w) return d.control;
        }
        return {};
    }
};

QTEST_MAIN(LayoutTest)
#include "test_layout.moc"
