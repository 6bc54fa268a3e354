// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The service and the core speak UTF-8 std::string; the widgets QString.

#include <QString>
#include <string_view>

namespace cambrel {

inline QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace cambrel
