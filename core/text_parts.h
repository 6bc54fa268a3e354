// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// One text from many parts, written into a single allocation: the runs
// build their long captions on every rebuild, and a chain of "+" grows the
// text (and copies it) again and again.

#include <initializer_list>
#include <string>
#include <string_view>

namespace cambrel {

inline std::string concatenated(std::initializer_list<std::string_view> parts)
{
    std::size_t size = 0;
    for (std::string_view part : parts) size += part.size();
    std::string text;
    text.reserve(size);
    for (std::string_view part : parts) text += part;
    return text;
}

}  // namespace cambrel
