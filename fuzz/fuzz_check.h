// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Property checks of the fuzz targets. A violated property prints what was
// expected and what the code gave, then aborts, so that libFuzzer keeps the
// input that caused it.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace cambrel_fuzz {

// The text with every byte outside printable ASCII written as \xNN, so that
// a report shows exactly what was passed in.
inline std::string escaped(std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xf];
        }
    }
    return out + "\"";
}

[[noreturn]] inline void violated(const char* property, const std::string& details, const char* file,
                                  int line)
{
    std::fprintf(stderr, "\n*** Cambrel fuzz property violated at %s:%d\n***   %s\n***   %s\n", file, line,
                 property, details.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace cambrel_fuzz

// FUZZ_CHECK(condition, details): details is a std::string built only when
// the condition fails.
#define FUZZ_CHECK(condition, details)                                           \
    do {                                                                         \
        if (!(condition)) {                                                      \
            ::cambrel_fuzz::violated(#condition, (details), __FILE__, __LINE__); \
        }                                                                        \
    } while (false)
