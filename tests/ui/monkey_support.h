// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// What the monkey tests share: the seed and event count from the
// environment, and a quiet log.

#include <QString>
#include <QtGlobal>
#include <cstdint>

namespace cambrel::test {

inline constexpr std::uint64_t defaultMonkeySeed = 19970424;

// CAMBREL_MONKEY_SEED, or the default seed.
inline std::uint64_t monkeySeedFromEnvironment()
{
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("CAMBREL_MONKEY_SEED").toULongLong(&ok);
    return ok ? seed : defaultMonkeySeed;
}

// A positive count from `variable`, else `fallback`.
inline int eventCountFromEnvironment(const char* variable, int fallback)
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue(variable, &ok);
    return ok && events > 0 ? events : fallback;
}

// While it lives, the offscreen platform's notes on what it cannot do (raise
// a window, grab the keyboard), which would fill the log thousands of times
// over, are left out of it.
class QuietOffscreen {
public:
    QuietOffscreen() { previous() = qInstallMessageHandler(filter); }
    ~QuietOffscreen() { qInstallMessageHandler(previous()); }
    QuietOffscreen(const QuietOffscreen&) = delete;
    QuietOffscreen& operator=(const QuietOffscreen&) = delete;

private:
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
        if (QtMessageHandler next = previous()) next(type, context, message);
    }
};

}  // namespace cambrel::test
