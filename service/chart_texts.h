// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The texts of the sensitivity chart window, the same on the desktop and
// the page.

#include <string_view>

namespace cambrel {

inline constexpr std::string_view chartMenuCaption = "Sensitivity Chart";
inline constexpr std::string_view chartTitle = "Cambrel: Sensitivity";
inline constexpr std::string_view parameterCaption = "Input:";
inline constexpr std::string_view rangeLowCaption = "From:";
inline constexpr std::string_view rangeHighCaption = "To:";
inline constexpr std::string_view defaultRangeCaption = "Default Range";
inline constexpr std::string_view showTableCaption = "Show as Table";
inline constexpr std::string_view printCaption = "Print";
inline constexpr std::string_view saveImageCaption = "Save Image\u2026";
// What a screen reader calls the plot, the table and the parity panel.
inline constexpr std::string_view plotName = "Sensitivity chart";
inline constexpr std::string_view tableName = "Plotted values";
inline constexpr std::string_view parityName = "Interest-rate parity";
// The legend's entry of the points where two lines cross.
inline constexpr std::string_view crossingsLegendCaption = "Crossings";
// The kinds of picture it can be saved as.
inline constexpr std::string_view pngImageCaption = "PNG image (*.png)";
inline constexpr std::string_view svgImageCaption = "SVG image (*.svg)";
// The name a saved picture is offered under, without its ending.
inline constexpr std::string_view imageFileName = "Cambrel sensitivity";
// The range boxes take no longer text.
inline constexpr int rangeBoxLength = 12;

}  // namespace cambrel
