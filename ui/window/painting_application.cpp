// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "painting_application.h"

#include <QApplication>

#include "ui/window/window_look.h"

namespace cambrel {
namespace {

QtMessageHandler qtHandler = nullptr;

// Without a desktop session Qt says that it picked a runtime folder of its
// own; on the command line that is noise among the program's messages.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (qtHandler) qtHandler(type, context, message);
}

}  // namespace

std::unique_ptr<QCoreApplication> makePaintingApplication(int& argc, char** argv)
{
    // Offscreen even where there is a display: nothing is shown, and the
    // pages come out the same with or without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(quietHandler);
    auto app = std::make_unique<QApplication>(argc, argv);
    substituteMissingWindowFont();
    useClassicStyle();
    QApplication::setFont(windowFont());
    return app;
}

}  // namespace cambrel
