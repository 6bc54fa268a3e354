// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The sensitivity chart as a picture: where each line, tick, title, label
// and legend entry of the chart's data goes in a picture of a given size,
// so that a face that draws with plain shapes (the page's SVG) only puts
// them there. Every text and position is chosen here.
//
//   drawChart(data, size, kept)  the picture; the value axes keep the
//                                scales in `kept` as valueAxis() does
//                                (service/chart_scales.h)
//   valueUnder(picture, x, y)    the input's value under a point of the plot
//   nearestPoint(data, value)    the point of the data nearest a value
//
// Texts are measured with the advance widths of Liberation Sans (Arial's
// metrics), the face the picture names first; the figures written on the
// plot never overlap one another: one that finds no free place is left out
// (the table and the text alternative still give it).

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/chart_data.h"
#include "service/chart_scales.h"

namespace cambrel {

// In the picture's pixels, y downwards.
struct PixelRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool intersects(const PixelRect& other) const
    {
        return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
    }
    bool contains(const PixelRect& inner) const
    {
        return inner.left >= left && inner.top >= top && inner.right() <= right() &&
               inner.bottom() <= bottom();
    }
};

struct PictureSize {
    double width = 560;
    double height = 340;
    double fontSize = 11;  // the pixels of the picture's text
};

// A text of the picture: its box, and where its baseline starts.
struct PictureText {
    std::string text;
    PixelRect box;
    double x = 0;
    double baseline = 0;
};

struct PictureAxis {
    bool shown = false;
    AxisScale scale;
    std::vector<double> ticks;        // positions along the axis: x for the input, y for the values
    std::vector<PictureText> labels;  // the tick labels drawn (a crowded axis labels every second tick, ...)
    PictureText title;  // the value axes' titles are drawn turned upright (-90 degrees) about (x, baseline)
};

struct PictureLine {
    std::string name;
    std::string colour;  // "#209fdf"
    std::string path;    // SVG path data, "M10.0,20.0L..."
};

struct LegendEntry {
    enum class Symbol { Line, Marker, Parity, Crossing };
    Symbol symbol = Symbol::Line;
    std::string colour;
    PixelRect swatch;
    PictureText text;
};

struct ChartPicture {
    PictureSize size;
    PixelRect plot;
    PictureAxis inputAxis;
    std::array<PictureAxis, 2> valueAxes;  // the main axis (left), the second (right)
    std::vector<PictureLine> lines;
    std::optional<double> marker;                  // x of the current value, when it is in the range
    std::optional<double> parityForward;           // x of the parity forward rate, likewise
    std::vector<std::array<double, 2>> crossings;  // x, y of each crossing
    // The figure of each line at the current value, then the input's value
    // at each crossing, each on a ground of its own.
    std::vector<PictureText> labels;
    std::vector<LegendEntry> legend;
};

ChartPicture drawChart(const ChartData& data, PictureSize size,
                       const std::array<std::optional<AxisScale>, 2>& kept = {});

std::optional<double> valueUnder(const ChartPicture& picture, double x, double y);
std::size_t nearestPoint(const ChartData& data, double value);

// The width of a text in the picture's face at a size, in pixels.
double textWidth(std::string_view text, double fontSize);
// An axis figure with `decimals` decimals and thousands separated: "250,000",
// "0.25"; never an exponent.
std::string axisFigure(double value, int decimals);

}  // namespace cambrel
