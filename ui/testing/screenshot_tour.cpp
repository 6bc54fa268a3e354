// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "screenshot_tour.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "ui/window/form1.h"

namespace cambrel {
namespace {

// The tour clicks as a student would, through the buttons' own click().
void click(Form1& window, const char* name)
{
    if (auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name))) button->click();
}

bool save(Form1& window, const QString& folder, const QString& file)
{
    QApplication::processEvents();
    return window.grab().save(QDir(folder).filePath(file));
}

// The two windows side by side, as they stand on the desktop, on a plain
// grey ground; in device pixels, so a scaled run stays sharp.
bool saveBeside(QWidget& left, QWidget& right, const QString& folder, const QString& file)
{
    QApplication::processEvents();
    QPixmap a = left.grab();
    QPixmap b = right.grab();
    const qreal ratio = a.devicePixelRatio();
    a.setDevicePixelRatio(1);
    b.setDevicePixelRatio(1);
    const int gap = static_cast<int>(12 * ratio);
    QImage both(a.width() + gap + b.width(), std::max(a.height(), b.height()), QImage::Format_RGB32);
    both.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&both);
    painter.drawPixmap(0, 0, a);
    painter.drawPixmap(a.width() + gap, 0, b);
    painter.end();
    return both.save(QDir(folder).filePath(file));
}

// The main window beside the sensitivity chart following it.
bool saveWithChart(Form1& window, const QString& folder, const QString& file)
{
    auto* item = window.findChild<QAction*>(QStringLiteral("mnuChart"));
    if (item == nullptr) return false;
    item->trigger();
    auto* chart = window.findChild<QWidget*>(QStringLiteral("frmChart"));
    if (chart == nullptr) return false;
    // The chart follows the boxes on the next turn of the event loop.
    QApplication::processEvents();
    return saveBeside(window, *chart, folder, file);
}

// The practice window beside the main window's treasurer question a), with
// the verdict of an answer that forgot to annualize the yield.
bool savePractice(Form1& window, const QString& folder)
{
    auto* item = window.findChild<QAction*>(QStringLiteral("mnuPractice"));
    if (item == nullptr) return false;
    item->trigger();
    auto* practice = window.findChild<QWidget*>(QStringLiteral("frmPractice"));
    auto* interest = practice ? practice->findChild<QLineEdit*>(QStringLiteral("txtAnswer_0")) : nullptr;
    auto* yield = practice ? practice->findChild<QLineEdit*>(QStringLiteral("txtAnswer_1")) : nullptr;
    if (interest == nullptr || yield == nullptr) return false;
    interest->setText(QStringLiteral("12,500"));
    yield->setText(QStringLiteral("2.5%"));
    if (auto* check = practice->findChild<QAbstractButton*>(QStringLiteral("cmdCheck"))) check->click();
    return saveBeside(window, *practice, folder, QStringLiteral("screenshot-practice.png"));
}

}  // namespace

void startScreenshotTour(Form1& window, const QString& folder)
{
    QTimer::singleShot(0, &window, [&window, folder] {
        QDir().mkpath(folder);
        click(window, "cmdProblem");
        click(window, "cmdSolution");
        bool ok = save(window, folder, QStringLiteral("screenshot-traders.png"));
        ok = saveWithChart(window, folder, QStringLiteral("screenshot-chart-traders.png")) && ok;
        click(window, "optTreasurers");
        click(window, "cmdProblem2");
        click(window, "cmdSolution");
        ok = save(window, folder, QStringLiteral("screenshot-treasurers.png")) && ok;
        ok = saveWithChart(window, folder, QStringLiteral("screenshot-chart-treasurers.png")) && ok;
        // See Solution's frame gives way to the question alone, as a student
        // practising would have it.
        click(window, "cmdQuestion2");
        click(window, "cmdQuestion2");
        ok = savePractice(window, folder) && ok;
        QApplication::exit(ok ? 0 : 1);
    });
}

}  // namespace cambrel
