// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The sensitivity chart's window in the page: its controls with the
// desktop's object names as ids, drawn by the page script (page_chart.js)
// from the program's chart model.

#include <sstream>

namespace cambrel::web {

// The chart's width beside the window, in the window's pixels; narrower
// where the screen has less room.
inline constexpr int chartWidth = 600;

void chartPanel(std::ostringstream& out);

}  // namespace cambrel::web
