// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "painting_application.h"

#include <QApplication>

#include "window_look.h"

namespace cambrel {

std::unique_ptr<QCoreApplication> makePaintingApplication(int& argc, char** argv)
{
    // Offscreen even where there is a display: nothing is shown, and the
    // pages come out the same with or without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QApplication>(argc, argv);
    substituteMissingWindowFont();
    useClassicStyle();
    QApplication::setFont(windowFont());
    return app;
}

}  // namespace cambrel
