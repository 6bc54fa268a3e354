// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <QApplication>

#include "form1.h"
#include "screenshot_tour.h"
#include "window_look.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cambrel"));
    cambrel::substituteMissingWindowFont();
    cambrel::useClassicStyle();

    cambrel::Form1 window;
    window.start();

    // CAMBREL_SCREENSHOT=<folder>: a switch for scripts/screenshot only. The
    // program clicks through a solution in each mode, saves the window as
    // screenshot-traders.png and screenshot-treasurers.png there and quits.
    const QString screenshotFolder = qEnvironmentVariable("CAMBREL_SCREENSHOT");
    if (!screenshotFolder.isEmpty()) cambrel::startScreenshotTour(window, screenshotFolder);

    return QApplication::exec();
}
