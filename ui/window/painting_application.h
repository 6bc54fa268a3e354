// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The application a command-line subcommand runs in when it paints with the
// window's widgets (cambrel sheets): a QApplication on the offscreen
// platform, which needs no display, unless QT_QPA_PLATFORM names another;
// the window's font and style, so its panels look as in the window.

#include <QCoreApplication>
#include <memory>

namespace cambrel {

std::unique_ptr<QCoreApplication> makePaintingApplication(int& argc, char** argv);

}  // namespace cambrel
