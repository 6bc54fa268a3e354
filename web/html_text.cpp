// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "html_text.h"

#include <cmath>
#include <cstdio>

namespace cambrel::web {

std::string escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\r':
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string rem(double pixelCount)
{
    if (pixelCount == 0) return "0";
    // Rounded up in the sixth decimal: a browser that cuts a length down to
    // its layout unit still lands on the whole pixel.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6f", std::ceil(pixelCount / pixelsPerRem * 1e6) / 1e6);
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text + "rem";
}

}  // namespace cambrel::web
