// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT

// The toolkit's floor for start-up time and memory: an empty main window of
// Cambrel's size with a menu bar, shown, and the program quits as soon as
// the window is exposed (after its first paint), the same way Cambrel quits
// under CAMBREL_QUIT_AFTER_START=1.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include "core/form_design.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.menuBar()->setNativeMenuBar(false);
    window.menuBar()->addMenu(QStringLiteral("FILE"))->addAction(QStringLiteral("Exit"));
    window.menuBar()->addMenu(QStringLiteral("PRINT"))->addAction(QStringLiteral("Print Screen"));
    constexpr int pixel = cambrel::twipsPerPixel;
    window.resize(cambrel::windowDesign.clientWidth / pixel,
                  cambrel::windowDesign.clientHeight / pixel + window.menuBar()->sizeHint().height());
    window.show();

    // As in Cambrel's main.cpp: once the window is exposed, its first paint
    // has been done.
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, &window, [&window] {
        if (window.windowHandle() != nullptr && window.windowHandle()->isExposed()) QApplication::quit();
    });
    poll->start(0);

    return QApplication::exec();
}
