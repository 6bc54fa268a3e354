// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The window on screens of device pixel ratio 1, 1.5 and 2: the same layout
// in logical pixels (twips / 15), texts that fit their boxes, and lines and
// text drawn at the screen's own resolution, crisp.
//
// Qt fixes the ratio of a process before QApplication starts, from
// QT_SCALE_FACTOR. So main() runs the whole test once per ratio, each run in
// a child process of this executable with the ratio set; it fails when any
// run fails. Arguments are passed on to every run.
#include <spawn.h>
#include <sys/wait.h>

#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/form_design.h"
#include "window_fixture.h"

extern char** environ;

using namespace cambrel;
using cambrel::test::WindowFixture;

namespace {

constexpr const char* ratioVariable = "CAMBREL_TEST_PIXEL_RATIO";
constexpr const char* testedRatios[] = {"1", "1.5", "2"};

int pixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

enum class View { Start, TraderSolution, TreasurerSolution };

void open(WindowFixture& f, View view, int question)
{
    if (view == View::Start) return;
    const bool treasurer = view == View::TreasurerSolution;
    if (treasurer) f.click(ctl::optTreasurers);
    f.click(treasurer ? ctl::cmdProblem2 : ctl::cmdProblem);
    for (int q = 0; q < question; ++q) f.click(treasurer ? ctl::cmdQuestion2 : ctl::cmdQuestion1);
    f.click(ctl::cmdSolution);
}

// The width a line edit leaves for its text: inside the frame, less the
// margins the line edit keeps on either side.
int textRoom(const QLineEdit& edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    constexpr int lineEditSideMargin = 2;  // QLineEdit's own, on each side
    return contents.width() - margins.left() - margins.right() - 2 * lineEditSideMargin;
}

bool isOpaqueIn(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) != 0;
}

}  // namespace

Q_DECLARE_METATYPE(View)

class HighDpiTest : public QObject {
    Q_OBJECT

public:
    explicit HighDpiTest(qreal ratio) : ratio_(ratio) {}

private Q_SLOTS:
    void initTestCase() { qInfo("device pixel ratio %s", qPrintable(QString::number(ratio_))); }

    // The ratio asked for is the one the window is drawn at.
    void windowHasTheRatio()
    {
        WindowFixture f;
        QCOMPARE(f.window().devicePixelRatio(), ratio_);
        QCOMPARE(f.window().clientArea().grab().devicePixelRatio(), ratio_);
    }

    void clientAreaKeepsItsLogicalSize()
    {
        WindowFixture f;
        QCOMPARE(f.window().clientArea().size(), QSize(777, 494));
        QCOMPARE(f.window().clientArea().mapToGlobal(QPoint(0, 0)), QPoint(10, 65));
    }

    // Every control at its designed place: twips / 15 in logical pixels. A
    // line covers the box of its end points; an auto-size label keeps its
    // designed top and its left edge (right-aligned: its right edge).
    void controlsKeepTheirDesignedPlace_data()
    {
        QTest::addColumn<int>("row");
        const auto design = formDesign();
        for (std::size_t i = 0; i < design.size(); ++i) {
            if (design[i].kind == ControlKind::Menu) continue;
            QTest::newRow(cambrel::objectName(design[i].control).c_str()) << static_cast<int>(i);
        }
    }

    void controlsKeepTheirDesignedPlace()
    {
        QFETCH(int, row);
        const ControlDesign& d = formDesign()[static_cast<std::size_t>(row)];
        WindowFixture f;
        open(f, View::TraderSolution, 2);
        QWidget* w = f.find(d.control);
        QVERIFY(w);
        const QRect at = w->geometry();
        if (d.kind == ControlKind::Line) {
            const QRect box(QPoint(pixels(std::min(d.x, d.x2)), pixels(std::min(d.y, d.y2))),
                            QPoint(pixels(std::max(d.x, d.x2)), pixels(std::max(d.y, d.y2))));
            QCOMPARE(at, box);
        } else if (d.autoSize) {
            QCOMPARE(at.y(), pixels(d.y));
            if (d.rightAligned) {
                QCOMPARE(at.x() + at.width(), pixels(d.x) + pixels(d.width));
            } else {
                QCOMPARE(at.x(), pixels(d.x));
            }
        } else {
            QCOMPARE(at, QRect(pixels(d.x), pixels(d.y), pixels(d.width), pixels(d.height)));
        }
    }

    // In each view, every label on view holds its text inside its box (a
    // fixed label wraps it at the box's width, an auto-size label fits the
    // box to it) and every text box holds its text within its frame.
    void textsFitTheirBoxes_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<int>("question");
        QTest::newRow("start") << View::Start << 0;
        QTest::newRow("trader solution a") << View::TraderSolution << 0;
        QTest::newRow("trader solution b") << View::TraderSolution << 1;
        QTest::newRow("trader solution c") << View::TraderSolution << 2;
        QTest::newRow("trader solution d") << View::TraderSolution << 3;
        QTest::newRow("treasurer solution a") << View::TreasurerSolution << 0;
        QTest::newRow("treasurer solution b") << View::TreasurerSolution << 1;
    }

    void textsFitTheirBoxes()
    {
        QFETCH(View, view);
        QFETCH(int, question);
        WindowFixture f;
        open(f, view, question);
        for (const ControlDesign& d : formDesign()) {
            QWidget* w = f.find(d.control);
            if (!w || !w->isVisible()) continue;
            const QString who = w->objectName();
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
                const QRect box = label->contentsRect();
                const int flags = d.autoSize ? 0 : int(Qt::TextWordWrap);
                const QRect needed =
                    label->fontMetrics().boundingRect(QRect(0, 0, box.width(), 10000), flags, label->text());
                QVERIFY2(needed.width() <= box.width() && needed.height() <= box.height(),
                         qPrintable(QStringLiteral("%1 needs %2 x %3 in %4 x %5")
                                        .arg(who)
                                        .arg(needed.width())
                                        .arg(needed.height())
                                        .arg(box.width())
                                        .arg(box.height())));
            } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
                QVERIFY2(needed <= textRoom(*edit),
                         qPrintable(
                             QStringLiteral("%1 needs %2 in %3").arg(who).arg(needed).arg(textRoom(*edit))));
            }
        }
    }

    // The start-up texts are on view in the text boxes: the check above saw
    // real texts, not empty boxes.
    void textBoxesHoldTheirStartTexts()
    {
        WindowFixture f;
        QCOMPARE(f.text(ctl::txtTodaysDate), QStringLiteral("4/24/97"));
        QCOMPARE(f.text(ctl::txtPrice), QStringLiteral("500000"));
        QVERIFY(f.box(ctl::txtDueDate)->isVisible());
    }

    // A line grabbed from the screen has the screen's ratio and is drawn in
    // whole pixels of one colour, nothing blurred or half transparent, and
    // without a gap along its length.
    void linesAreCrisp_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Line1", "Line2", "Line7", "Line8", "Line10", "LineArrow_0", "LineArrow_1",
                                 "LineArrow_2", "LineArrow_3", "LineArrow_4", "Shape1"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    void linesAreCrisp()
    {
        QFETCH(QString, name);
        WindowFixture f;
        open(f, View::TraderSolution, 2);  // question c shows every line
        auto* w = f.window().findChild<QWidget*>(name);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        const QPixmap grabbed = w->grab();
        QCOMPARE(grabbed.devicePixelRatio(), ratio_);
        const QImage image = grabbed.toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), (QSizeF(w->size()) * ratio_).toSize());
        const QRgb ink = w->palette().color(QPalette::WindowText).rgba();
        QSet<QRgb> levels;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) != 0) levels.insert(pixel);
            }
        }
        QCOMPARE(levels, QSet<QRgb>{ink});
        // Along its length, every device pixel column (row, for a steep
        // line) from its first end to its last logical pixel holds ink.
        const bool steep = image.height() > image.width();
        const int logicalLength = steep ? w->height() : w->width();
        const int across = steep ? image.width() : image.height();
        const int lastPixelStart = static_cast<int>((logicalLength - 1) * ratio_);
        for (int along = 0; along <= lastPixelStart; ++along) {
            bool inked = false;
            for (int a = 0; a < across && !inked; ++a) {
                inked = steep ? isOpaqueIn(image, a, along) : isOpaqueIn(image, along, a);
            }
            QVERIFY2(inked, qPrintable(QStringLiteral("gap at %1").arg(along)));
        }
    }

    // Text is drawn at the screen's resolution, not enlarged from a picture
    // at ratio 1: at ratio 2 neighbouring device pixels of a glyph differ.
    void textIsDrawnAtTheScreensResolution()
    {
        WindowFixture f;
        QLabel* label = f.label(ctl::Label5);  // "Spot Rate:"
        const QPixmap grabbed = label->grab();
        QCOMPARE(grabbed.devicePixelRatio(), ratio_);
        QCOMPARE(grabbed.size(), (QSizeF(label->size()) * ratio_).toSize());
        if (ratio_ < 2) return;
        const QImage image = grabbed.toImage();
        bool finerThanALogicalPixel = false;
        for (int y = 0; y < image.height() && !finerThanALogicalPixel; ++y) {
            for (int x = 0; x + 1 < image.width(); x += 2) {
                if (image.pixel(x, y) != image.pixel(x + 1, y)) finerThanALogicalPixel = true;
            }
        }
        QVERIFY(finerThanALogicalPixel);
    }

private:
    qreal ratio_;
};

namespace {

// Runs this executable again once per ratio and reports whether all passed.
int runOncePerRatio(char** argv)
{
    bool allPassed = true;
    for (const char* ratio : testedRatios) {
        std::printf("=== device pixel ratio %s ===\n", ratio);
        std::fflush(stdout);
        setenv(ratioVariable, ratio, 1);
        pid_t child = 0;
        if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, environ) != 0) return 2;
        int status = 0;
        if (waitpid(child, &status, 0) != child) return 2;
        allPassed = allPassed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    unsetenv(ratioVariable);
    return allPassed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const QByteArray ratio = qgetenv(ratioVariable);
    if (ratio.isEmpty()) return runOncePerRatio(argv);
    // Only the one factor applies, whatever the caller's environment holds.
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    qputenv("QT_SCALE_FACTOR", ratio);
    QApplication app(argc, argv);
    HighDpiTest test(ratio.toDouble());
    return QTest::qExec(&test, argc, argv);
}

#include "test_high_dpi.moc"
