// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The built program run as a user runs it, with no display at all: the
// subcommands need none.

#include <QProcess>
#include <QStringList>
#include <functional>

namespace cambrel_test {

struct Outcome {
    int exitCode = -1;  // -1: it crashed or did not end
    QByteArray out;
    QByteArray err;
};

// `inChild` runs in the child before the program starts: it may replace
// the standard descriptors the program gets.
inline Outcome cambrel(const QStringList& arguments, const QByteArray& input = {},
                       const std::function<void()>& inChild = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    if (inChild) process.setChildProcessModifier(inChild);
    process.start(QStringLiteral(CAMBREL_PROGRAM), arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace cambrel_test
