// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <QAction>
#include <QLayout>
#include <QScreen>
#include <QTemporaryFile>
#include <QtTest>

#include "ui/chart/chart_window.h"
#include "window_fixture.h"

namespace cambrel::test {

namespace {

QWidget* openFromMenu(WindowFixture& f, const char* item, const char* window)
{
    f.window().findChild<QAction*>(QLatin1String(item))->trigger();
    QApplication::processEvents();
    return f.window().findChild<QWidget*>(QLatin1String(window));
}

// Every control of the window whole inside it and at least as large as it
// asks to be; what a scroll area holds scrolls, so it is left out.
void checkNothingCutOff(QWidget& window)
{
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->objectName().isEmpty()) continue;
        bool scrolled = false;
        for (QWidget* up = w->parentWidget(); up && up != &window; up = up->parentWidget())
            scrolled = scrolled || up->objectName() == QLatin1String("qt_scrollarea_viewport");
        if (scrolled) continue;
        const QRect inWindow(w->mapTo(&window, QPoint(0, 0)), w->size());
        QVERIFY2(window.rect().contains(inWindow),
                 qPrintable(w->objectName() + " is cut off by the window's edge: " +
                            QString("%1,%2 %3x%4 in %5x%6")
                                .arg(inWindow.x())
                                .arg(inWindow.y())
                                .arg(inWindow.width())
                                .arg(inWindow.height())
                                .arg(window.width())
                                .arg(window.height())));
        QVERIFY2(w->width() >= w->minimumSizeHint().width() && w->height() >= w->minimumSizeHint().height(),
                 qPrintable(w->objectName() + " is squeezed below its smallest size"));
    }
}

}  // namespace

// On a screen of 1600 by 900 pixels, the main window with the chart and
// the practice window beside it: in either order all three are on the
// screen and none covers another.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowsOpenBesideEachOtherOnTheScreen_data()
    {
        QTest::addColumn<bool>("chartFirst");
        QTest::newRow("chart, then practice") << true;
        QTest::newRow("practice, then chart") << false;
    }

    void windowsOpenBesideEachOtherOnTheScreen()
    {
        QFETCH(bool, chartFirst);
        WindowFixture f;
        QWidget* first = chartFirst ? openFromMenu(f, "mnuChart", "frmChart")
                                    : openFromMenu(f, "mnuPractice", "frmPractice");
        QWidget* second = chartFirst ? openFromMenu(f, "mnuPractice", "frmPractice")
                                     : openFromMenu(f, "mnuChart", "frmChart");
        QVERIFY(first && second);
        const QRect screen = f.window().screen()->availableGeometry();
        const QList<QWidget*> windows{&f.window(), first, second};
        for (QWidget* w : windows) {
            QVERIFY2(screen.contains(w->frameGeometry()), qPrintable(w->objectName() + " is off the screen"));
            for (QWidget* other : windows) {
                if (other != w)
                    QVERIFY2(!w->frameGeometry().intersects(other->frameGeometry()),
                             qPrintable(w->objectName() + " covers " + other->objectName()));
            }
        }
        // The chart keeps its controls whole at the size it opens with.
        checkNothingCutOff(*f.window().chartWindow());
    }

    // Made as small as each allows, nothing is cut off or squeezed.
    void nothingIsCutOffAtTheSmallestSize()
    {
        WindowFixture f;
        for (auto [item, name] :
             {std::pair{"mnuChart", "frmChart"}, std::pair{"mnuPractice", "frmPractice"}}) {
            QWidget* window = openFromMenu(f, item, name);
            QVERIFY(window);
            window->resize(window->minimumSize());
            QApplication::processEvents();
            QCOMPARE(window->size(), window->minimumSize());
            checkNothingCutOff(*window);
        }
    }
};

}  // namespace cambrel::test

int main(int argc, char* argv[])
{
    // A screen as wide as a laptop's: 1600 by 900 pixels.
    QTemporaryFile config;
    config.open();
    config.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1600, "height": 900,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    cambrel::test::WindowPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_placement.moc"
