// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// Long figures in the solution panel: on every question of both modes, with
// the largest inputs the boxes take, every shown caption's drawn text lies
// inside its frame and clear of every other; a figure keeps its alignment,
// its whole text and at least the smallest size; ordinary figures keep their
// own size.
#include <QGroupBox>
#include <QtTest>

#include "core/form_design.h"
#include "ui/window/panel_fit.h"
#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::WindowFixture;

namespace {

int pixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

struct Shown {
    QString name;
    QLabel* label;
    QRect drawn;  // the text as drawn, in the panel's coordinates
    bool inAnswerBox;
    const ControlDesign* design;
};

// Where the label draws its text: its font's layout of the text in its
// contents, by its alignment.
QRect drawnText(QLabel* label)
{
    int flags = int(label->alignment()) | Qt::TextExpandTabs;
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    const QRect contents = label->contentsRect();
    QRect text = label->fontMetrics().boundingRect(contents, flags, label->text());
    // Text below a wrapping label's box is not shown.
    if (label->wordWrap()) text = text.intersected(contents);
    return text.translated(label->pos());
}

bool inside(const ControlDesign& inner, const ControlDesign& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::vector<Shown> shownCaptions(WindowFixture& f)
{
    std::vector<Shown> shown;
    const ControlDesign& box = designOf(ctl::lblAnswerBox);
    for (const ControlDesign& d : formDesign()) {
        if (d.container != ControlId::fraSolution || d.kind != ControlKind::Label) continue;
        QLabel* label = f.label(LabelRef{d.control.id, d.control.index});
        if (!label || !label->isVisible() || label->text().isEmpty()) continue;
        shown.push_back({label->objectName(), label, drawnText(label), inside(d, box), &d});
    }
    return shown;
}

void setInputs(WindowFixture& f, const QStringList& boxes, const QString& value)
{
    for (const QString& name : boxes) {
        const auto* w = f.window().findChild<QLineEdit*>(name);
        QVERIFY(w);
        for (TextBoxRef box : {ctl::txtSpot, ctl::txtForward, ctl::txtExSpot, ctl::txtPrice}) {
            if (f.box(box) == w) f.controls().setText(box, value.toStdString());
        }
    }
}

const QStringList nineNineBoxes{QStringLiteral("txtSpot"), QStringLiteral("txtForward"),
                                QStringLiteral("txtExSpot"), QStringLiteral("txtPrice")};

}  // namespace

class PanelFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void figuresFit_data()
    {
        QTest::addColumn<bool>("treasurers");
        QTest::addColumn<int>("question");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("value");
        const QStringList priceAndSpot{QStringLiteral("txtSpot"), QStringLiteral("txtPrice")};
        for (int q = 0; q < 4; ++q) {
            QTest::addRow("traders %c), nine nines everywhere", 'a' + q)
                << false << q << nineNineBoxes << QStringLiteral("999999999");
            QTest::addRow("traders %c), price and spot nine nines", 'a' + q)
                << false << q << priceAndSpot << QStringLiteral("999999999");
            QTest::addRow("traders %c), rates of one hundred-millionth", 'a' + q)
                << false << q << nineNineBoxes << QStringLiteral(".00000001");
        }
        for (int q = 0; q < 2; ++q) {
            QTest::addRow("treasurers %c), nine nines everywhere", 'a' + q)
                << true << q << nineNineBoxes << QStringLiteral("999999999");
            QTest::addRow("treasurers %c), price and spot nine nines", 'a' + q)
                << true << q << priceAndSpot << QStringLiteral("999999999");
        }
    }

    // Every shown caption's drawn text inside its frame (the answer box for
    // the answer block, the panel for the rest) and clear of every other;
    // each figure whole, aligned as designed, and no smaller than the
    // smallest size.
    void figuresFit()
    {
        QFETCH(bool, treasurers);
        QFETCH(int, question);
        QFETCH(QStringList, boxes);
        QFETCH(QString, value);
        WindowFixture f;
        QVERIFY(f.isActive());
        if (treasurers) f.click(ctl::optTreasurers);
        setInputs(f, boxes, value);
        f.click(treasurers ? ctl::cmdProblem2 : ctl::cmdProblem);
        for (int q = 0; q < question; ++q) f.click(treasurers ? ctl::cmdQuestion2 : ctl::cmdQuestion1);
        f.click(ctl::cmdSolution);
        QVERIFY(f.isShown(ctl::fraSolution));

        auto* panel = f.find<QGroupBox>(ctl::fraSolution);
        QLabel* answerBox = f.label(ctl::lblAnswerBox);
        const QRect boxInside = answerBox->geometry().adjusted(1, 1, -1, -1);
        const std::vector<Shown> shown = shownCaptions(f);
        QVERIFY(shown.size() > 10);
        for (const Shown& s : shown) {
            const QString what = s.name + QStringLiteral(" «") + s.label->text() + QStringLiteral("»");
            const QRect frame = s.inAnswerBox ? boxInside : panel->contentsRect();
            QVERIFY2(frame.contains(s.drawn), qPrintable(what + QStringLiteral(" leaves its frame")));
            for (const Shown& other : shown) {
                if (&other == &s) continue;
                QVERIFY2(!s.drawn.intersects(other.drawn),
                         qPrintable(what + QStringLiteral(" overlaps ") + other.name));
            }
            if (!s.inAnswerBox && s.name != QLatin1String("lblCaption")) {
                QVERIFY2(!s.drawn.intersects(answerBox->geometry()),
                         qPrintable(what + QStringLiteral(" runs into the answer box")));
            }
            // The whole figure, as the exercise wrote it.
            const QString caption =
                f.caption(s.design->control).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            QCOMPARE(s.label->text(), caption);
            QCOMPARE(s.label->accessibleName().isEmpty() ? s.label->text() : s.label->accessibleName(),
                     caption);
            if (!s.design->autoSize) continue;
            QVERIFY2(QFontInfo(s.label->font()).pointSizeF() >=
                         QFontInfo(windowFont()).pointSizeF() * smallestFigureScale - 0.01,
                     qPrintable(what + QStringLiteral(" below the smallest size")));
            QCOMPARE(s.label->font().family(), windowFont().family());
            if (s.design->rightAligned) {
                QCOMPARE(s.label->geometry().right() + 1, pixels(s.design->x) + pixels(s.design->width));
            } else {
                QCOMPARE(s.label->x(), pixels(s.design->x));
            }
        }
    }

    // With ordinary figures nothing is drawn smaller; after nine nines, the
    // start values bring every figure back to its own size and place.
    void ordinaryFiguresKeepTheirSize()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        f.click(ctl::cmdProblem);
        f.click(ctl::cmdSolution);
        auto sizes = [&] {
            QMap<QString, QRect> geometry;
            for (const Shown& s : shownCaptions(f)) {
                if (s.design->autoSize) {
                    geometry.insert(s.name, s.label->geometry());
                    const qreal points = QFontInfo(s.label->font()).pointSizeF();
                    if (points != QFontInfo(windowFont()).pointSizeF()) geometry.insert(s.name, QRect());
                }
            }
            return geometry;
        };
        const auto before = sizes();
        QVERIFY(!before.isEmpty());
        for (const QRect& r : before) QVERIFY(r.isValid());

        setInputs(f, nineNineBoxes, QStringLiteral("999999999"));
        f.click(ctl::cmdSolution);
        // The lower operand met the "+" sign: it is drawn smaller now.
        QVERIFY(QFontInfo(f.label(ctl::lblBottom)->font()).pointSizeF() <
                QFontInfo(windowFont()).pointSizeF());

        f.controls().setText(ctl::txtSpot, "0.5");
        f.controls().setText(ctl::txtForward, "0.495");
        f.controls().setText(ctl::txtExSpot, "0.51");
        f.controls().setText(ctl::txtPrice, "500000");
        f.click(ctl::cmdSolution);
        QCOMPARE(sizes(), before);
    }
};

QTEST_MAIN(PanelFitTest)
#include "test_panel_fit.moc"
