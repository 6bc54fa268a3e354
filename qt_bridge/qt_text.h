// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The core and the service speak UTF-8 std::string; Qt speaks QString.
// Back the other way, QString::toStdString() is UTF-8 already.

#include <QString>
#include <string_view>

namespace cambrel {

inline QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace cambrel
