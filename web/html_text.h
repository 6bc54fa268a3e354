// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Texts and lengths as the page generator writes them into HTML and CSS.

#include <string>
#include <string_view>

namespace cambrel::web {

// A text safe inside an element or a quoted attribute; carriage returns
// are dropped.
std::string escaped(std::string_view text);

// Lengths go to the page in rem, the size of the window's text: 11 pixels
// at the browser's standard text size (page.css), where the window is drawn
// pixel for pixel as designed; a reader who sets larger text gets the whole
// window larger, text and boxes alike, and nothing runs out of its box.
inline constexpr double pixelsPerRem = 11;
std::string rem(double pixelCount);

}  // namespace cambrel::web
