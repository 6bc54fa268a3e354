// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "chart_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "service/chart_texts.h"

namespace cambrel {
namespace {

// Advance widths of Liberation Sans (Arial's, Helvetica's) for the printable
// ASCII characters, in thousandths of the text size.
constexpr std::array<int, 95> asciiWidths = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  //  !"#$%&'()*+,-./
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0-9 :;<=>?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @A-O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P-Z [\]^_
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // `a-o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};      // p-z {|}~

// The colours of the lines, in order, and of what is drawn over them.
constexpr std::array<std::string_view, 5> lineColours = {"#209fdf", "#99ca53", "#f6a625", "#6d5fd5",
                                                         "#bf593e"};
constexpr std::string_view markerColour = "#000000";
constexpr std::string_view parityColour = "#8b0000";

// A line of text is this many times the text size; its baseline sits this
// far down it.
constexpr double lineFactor = 1.25;
// Factor of the text size, not of the line height: Geometry::baseline() adds half the line's spare
// height to it.
constexpr double baselineFactor = 0.97;
constexpr double labelPadding = 2;
constexpr double swatchWidth = 18;

// Ticks are spread evenly with both ends included: from 1 to 2 with 5 ticks, tick 1 stands at
// 1.25. Fewer than two ticks would divide by zero or less, so the low end is returned instead.
double tickValue(const AxisScale& scale, int i)
{
    return scale.ticks < 2 ? scale.from : scale.from + (scale.to - scale.from) * i / (scale.ticks - 1);
}

// Text measures that depend on the font size alone. Boxes and baselines both come from here, so a
// change to the line height moves the margins, labels, titles and legend rows together.
struct Geometry {
    double fontSize;
    double lineHeight() const { return fontSize * lineFactor; }
    // A text whose box has its top-left corner at (left, top).
    PictureText text(std::string s, double left, double top) const
    {
        // Measured before the string is moved into the result, since the move may leave it empty.
        const double width = textWidth(s, fontSize);
        return {std::move(s), {left, top, width, lineHeight()}, left, top + baseline()};
    }
    // Distance from a line's top to its baseline. At size 11 the line is 13.75 high and the
    // baseline lies 10.67 + 0.73, about 11.4, below its top.
    double baseline() const { return fontSize * baselineFactor + (lineHeight() - fontSize * 1.117) / 2; }
};

// A width of 50 becomes 160, while NaN or an infinity becomes 560. The finite test has to come
// first because std::clamp passes NaN through, and every later position would then be NaN.
PictureSize sane(PictureSize size)
{
    const auto within = [](double v, double low, double high, double otherwise) {
        return std::isfinite(v) ? std::clamp(v, low, high) : otherwise;
    };
    return {within(size.width, 160, 4000, 560), within(size.height, 120, 4000, 340),
            within(size.fontSize, 6, 72, 11)};
}

// Every `step`-th tick is labelled, the smallest step that keeps the labels
// `room` apart.
int labelStep(double spacing, double room, int ticks)
{
    // With ticks 40 apart and 60 of room needed the step is 2. The step stops at the number of
    // ticks, at which point tick 0 alone is labelled, so the loop ends even when the spacing is
    // tiny.
    int step = 1;
    while (step < ticks && step * spacing < room) ++step;
    return step;
}

std::vector<LegendEntry> legendEntries(const ChartData& data, const Geometry& g)
{
    std::vector<LegendEntry> entries;
    // Texts are only measured here, at (0, 0); placeLegend() needs the widths to form its rows and
    // then sets the final positions.
    auto add = [&](LegendEntry::Symbol symbol, std::string_view colour, std::string text) {
        LegendEntry e;
        e.symbol = symbol;
        e.colour = std::string(colour);
        e.text = g.text(std::move(text), 0, 0);
        entries.push_back(std::move(e));
    };
    // The colour index wraps past the fifth line, and drawChart() picks its path colours with the
    // same expression. Change both together or the legend no longer matches the lines.
    for (std::size_t l = 0; l < data.lines.size(); ++l)
        add(LegendEntry::Symbol::Line, lineColours[l % lineColours.size()], data.lines[l].name);
    add(LegendEntry::Symbol::Marker, markerColour, nowLegend(data));
    if (auto parity = parityLegend(data)) add(LegendEntry::Symbol::Parity, parityColour, std::move(*parity));
    if (!data.crossings.empty())
        add(LegendEntry::Symbol::Crossing, markerColour, std::string(crossingsLegendCaption));
    return entries;
}

// The legend's entries in centred rows across the picture, the last row
// `bottom` from the top; returns the rows' height.
double placeLegend(std::vector<LegendEntry>& entries, double width, double bottom, const Geometry& g)
{
    // The gap stands between entries of a row, the margin at each side of the picture. At width
    // 560 a row holds 544: five entries of 82 take 466 with their gaps, and a sixth would need
    // 562, so it opens a new row.
    constexpr double gap = 14, margin = 8;
    std::vector<std::vector<LegendEntry*>> rows(1);
    double used = 0;
    for (LegendEntry& e : entries) {
        const double w = swatchWidth + 4 + e.text.box.width;
        // An entry is accepted into an empty row whatever its width, so one too wide for the
        // picture still gets a row and no row is left empty.
        if (!rows.back().empty() && used + gap + w > width - 2 * margin) {
            rows.emplace_back();
            used = 0;
        }
        // Added before the push, so that the empty test still sees the row without this entry and
        // the first one gets no gap.
        used += (rows.back().empty() ? 0 : gap) + w;
        // Pointers into `entries` hold as long as the vector is not resized in this function.
        rows.back().push_back(&e);
    }
    const double height = static_cast<double>(rows.size()) * g.lineHeight();
    double top = bottom - height;
    for (auto& row : rows) {
        double rowWidth = 0;
        for (const LegendEntry* e : row)
            rowWidth += (rowWidth == 0 ? 0 : gap) + swatchWidth + 4 + e->text.box.width;
        // A row wider than the picture starts at the margin and runs over on the right, rather
        // than starting at a negative position.
        double left = std::max(margin, (width - rowWidth) / 2);
        for (LegendEntry* e : row) {
            e->swatch = {left, top, swatchWidth, g.lineHeight()};
            e->text = g.text(e->text.text, left + swatchWidth + 4, top);
            left += swatchWidth + 4 + e->text.box.width + gap;
        }
        top += g.lineHeight();
    }
    return height;
}

// A box beside its point, inside the plot, clear of every box placed before
// it: beside the point first (right and above, or left where the right has
// no room), then row by row below and above it, on either side.
std::optional<PixelRect> freePlace(double x, double y, double width, double height, const PixelRect& plot,
                                   const std::vector<PixelRect>& placed)
{
    // Must come before the clamps below: std::clamp needs its low bound not above its high bound,
    // which holds only when the box fits the plot.
    if (width > plot.width || height > plot.height) return std::nullopt;
    const bool rightFirst = x + 4 + width <= plot.right();
    const double lefts[2] = {rightFirst ? x + 4 : x - 4 - width, rightFirst ? x - 4 - width : x + 4};
    // The box's lower edge sits 2 pixels above the point, or the box is pushed back inside when
    // the point is near the plot's top or bottom.
    const double top = std::clamp(y - 2 - height, plot.top, plot.bottom() - height);
    // Enough steps to reach either end of the plot from any starting row. A plot 259 high with
    // boxes of 13.75 gives 17 + 1 = 18.
    const int rows = static_cast<int>(plot.height / (height + 1)) + 1;
    for (int k = 0; k <= rows; ++k) {
        // y grows downwards, so sign 1 tries the row below first. Row 0 is the same for both signs
        // and is tried once.
        for (int sign : {1, -1}) {
            if (k == 0 && sign < 0) continue;
            for (double left : lefts) {
                // Both sides are clamped into the plot horizontally, so near an edge a box may
                // cover its own point. Rows that step out at the top or bottom are dropped by the
                // contains() test.
                const PixelRect box{std::clamp(left, plot.left, plot.right() - width),
                                    top + sign * k * (height + 1), width, height};
                if (!plot.contains(box)) continue;
                if (std::none_of(placed.begin(), placed.end(),
                                 [&](const PixelRect& other) { return other.intersects(box); }))
                    return box;
            }
        }
    }
    return std::nullopt;
}

// A value that is not finite lifts the pen, so the line shows a gap instead of bridging it:
// (10,20), (30,40), NaN, (50,60) gives "M10.0,20.0L30.0,40.0M50.0,60.0".
std::string pathOf(const std::vector<std::array<double, 2>>& points)
{
    std::string path;
    path.reserve(points.size() * 14);
    bool drawing = false;
    char buffer[48];
    for (const auto& p : points) {
        if (!std::isfinite(p[0]) || !std::isfinite(p[1])) {
            drawing = false;
            continue;
        }
        std::snprintf(buffer, sizeof buffer, "%c%.1f,%.1f", drawing ? 'L' : 'M', p[0], p[1]);
        path += buffer;
        drawing = true;
    }
    return path;
}

}  // namespace

// Works on UTF-8 bytes: continuation bytes (0x80 to 0xbf) add nothing, so a character counts once,
// at its first byte. "£5" is 1015 + 0 + 556 = 1571 thousandths, about 17.3 pixels at size 11.
// Control characters also count as 1015.
double textWidth(std::string_view text, double fontSize)
{
    int thousandths = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 32 && c < 127) {
            thousandths += asciiWidths[c - 32];
        } else if (c >= 0xc0 || c < 0x80) {
            // A character beyond ASCII (its first byte): as wide as the
            // widest letter.
            thousandths += 1015;
        }
    }
    return thousandths * fontSize / 1000.0;
}

std::string axisFigure(double value, int decimals)
{
    // The limit keeps the text within the buffer, since "%f" writes every digit of a large number.
    // Callers get an empty text for such a value.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) return "";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 9), value);
    std::string text = buffer;
    // A small negative value can round to "-0.00"; the sign is dropped when no digit other than 0
    // remains.
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
    const std::size_t sign = text.front() == '-' ? 1 : 0;
    std::size_t end = text.find('.');
    if (end == std::string::npos) end = text.size();
    // Commas go in from the right, so the positions still to be visited do not shift:
    // "-1234567.50" becomes "-1234,567.50", then "-1,234,567.50". Counting from `sign` keeps
    // "-123" from turning into "-,123".
    for (std::size_t at = end; at > sign + 3; at -= 3) text.insert(at - 3, ",");
    return text;
}

// The order matters: axis texts and legend are measured first, because their sizes set the margins
// and so the plot; every position after that is taken from the plot.
ChartPicture drawChart(const ChartData& data, PictureSize size,
                       const std::array<std::optional<AxisScale>, 2>& kept)
{
    ChartPicture picture;
    picture.size = sane(size);
    const Geometry g{picture.size.fontSize};
    const double width = picture.size.width, height = picture.size.height;
    // A chart without points yields a picture with its size alone; its plot has zero width, which
    // valueUnder() checks for.
    if (data.points.empty()) return picture;

    const AxisScale input = inputScale(data);
    picture.inputAxis.shown = true;
    picture.inputAxis.scale = input;

    std::array<std::vector<std::string>, 2> valueTexts;
    double valueTextWidth[2] = {0, 0};
    for (int a = 0; a < 2; ++a) {
        PictureAxis& axis = picture.valueAxes[static_cast<std::size_t>(a)];
        const auto shown = valueAxis(data, a, kept[static_cast<std::size_t>(a)]);
        axis.shown = shown.has_value();
        if (!shown) continue;
        axis.scale = shown->scale;
        for (int i = 0; i < axis.scale.ticks; ++i) {
            valueTexts[a].push_back(axisFigure(tickValue(axis.scale, i), shown->decimals));
            valueTextWidth[a] = std::max(valueTextWidth[a], textWidth(valueTexts[a].back(), g.fontSize));
        }
        // Only the text is known yet; the title's box and baseline follow once the plot is placed.
        axis.title.text = shown->title;
    }
    std::vector<std::string> inputTexts;
    for (int i = 0; i < input.ticks; ++i)
        inputTexts.push_back(axisFigure(tickValue(input, i), axisDecimals(input.to - input.from)));
    // The first and last labels are centred on the plot's ends, so half of each hangs outside and
    // the side margins must hold it.
    const double firstInputWidth = textWidth(inputTexts.front(), g.fontSize);
    const double lastInputWidth = textWidth(inputTexts.back(), g.fontSize);

    picture.legend = legendEntries(data, g);
    const double legendHeight = placeLegend(picture.legend, width, height - 6, g);

    // Margins round the plot for the ticks, their labels and the titles.
    const double line = g.lineHeight();
    // From the picture's edge inwards: 6 of margin, the upright title, 4 of gap, the widest label,
    // 6 to the plot. At size 11 with labels 30 wide that is 59.75. The label and title positions
    // further down repeat these distances.
    const auto sideRoom = [&](int a) { return 6 + line + 4 + valueTextWidth[a] + 6; };
    const double left = std::max(picture.valueAxes[0].shown ? sideRoom(0) : 12.0, firstInputWidth / 2 + 4);
    const double right = std::max(picture.valueAxes[1].shown ? sideRoom(1) : 12.0, lastInputWidth / 2 + 4);
    // Half a line for the topmost value label, which is centred on the plot's upper edge.
    const double top = line / 2 + 6;
    // The input's labels start below the lowest labels of the value axes.
    const double belowPlot = line / 2 + 2;
    // Input labels, input title and legend, with the gaps between them. At size 11 with one legend
    // row this is 68.125, and with 12.875 at the top a picture 340 high keeps a plot of 259.
    const double bottom = belowPlot + line + 4 + line + 8 + legendHeight + 6;
    // The floor of 20 keeps the plot's size positive in a small picture, where the contents may
    // then reach past the picture's edge.
    picture.plot = {left, top, std::max(width - left - right, 20.0), std::max(height - top - bottom, 20.0)};
    const PixelRect& plot = picture.plot;

    // Values outside the range map outside the plot, so the marker and the parity rate are tested
    // with inRange() first.
    const auto xOf = [&](double v) {
        return plot.left + (v - input.from) / (input.to - input.from) * plot.width;
    };
    // Measured up from the bottom because y grows downwards. A figure that is not finite stays so,
    // and pathOf() and label() rely on that to leave it out.
    const auto yOf = [&](int a, double v) {
        const AxisScale& s = picture.valueAxes[static_cast<std::size_t>(a)].scale;
        return plot.bottom() - (v - s.from) / (s.to - s.from) * plot.height;
    };

    // The input's ticks and labels below the plot, the title under them.
    PictureAxis& inputAxis = picture.inputAxis;
    const double spacing = input.ticks > 1 ? plot.width / (input.ticks - 1) : plot.width;
    double widest = 0;
    for (const std::string& t : inputTexts) widest = std::max(widest, textWidth(t, g.fontSize));
    const int inputStep = labelStep(spacing, widest + 8, input.ticks);
    for (int i = 0; i < input.ticks; ++i) {
        const double x = xOf(tickValue(input, i));
        inputAxis.ticks.push_back(x);
        // Every tick keeps its mark; only the labels are thinned, counting from the first.
        if (i % inputStep != 0) continue;
        const double w = textWidth(inputTexts[static_cast<std::size_t>(i)], g.fontSize);
        inputAxis.labels.push_back(
            g.text(inputTexts[static_cast<std::size_t>(i)], x - w / 2, plot.bottom() + belowPlot));
    }
    const double titleWidth = textWidth(data.parameterName, g.fontSize);
    inputAxis.title = g.text(data.parameterName, plot.left + (plot.width - titleWidth) / 2,
                             plot.bottom() + belowPlot + line + 4);

    for (int a = 0; a < 2; ++a) {
        PictureAxis& axis = picture.valueAxes[static_cast<std::size_t>(a)];
        if (!axis.shown) continue;
        const double ySpacing = axis.scale.ticks > 1 ? plot.height / (axis.scale.ticks - 1) : plot.height;
        const int step = labelStep(ySpacing, line, axis.scale.ticks);
        for (int i = 0; i < axis.scale.ticks; ++i) {
            const double y = yOf(a, tickValue(axis.scale, i));
            axis.ticks.push_back(y);
            if (i % step != 0) continue;
            const std::string& t = valueTexts[static_cast<std::size_t>(a)][static_cast<std::size_t>(i)];
            const double w = textWidth(t, g.fontSize);
            axis.labels.push_back(g.text(t, a == 0 ? plot.left - 6 - w : plot.right() + 6, y - line / 2));
        }
        // Upright, reading upwards, centred on the plot.
        const double w = textWidth(axis.title.text, g.fontSize);
        // Baseline of the turned title, set so that its box starts 6 from the left edge, or ends 6
        // from the right edge for the second axis.
        const double x = a == 0 ? 6 + g.baseline() : width - 6 - (line - g.baseline());
        // The turned text runs upwards from here, so this is the lower end of the box: half the
        // title's length below the plot's middle.
        const double y = plot.top + (plot.height + w) / 2;
        axis.title.box = {x - g.baseline(), y - w, line, w};
        axis.title.x = x;
        axis.title.baseline = y;
    }

    for (std::size_t l = 0; l < data.lines.size(); ++l) {
        const ChartLine& chartLine = data.lines[l];
        const int a = chartLine.axis == 1 ? 1 : 0;
        std::vector<std::array<double, 2>> points;
        points.reserve(chartLine.values.size());
        for (std::size_t i = 0; i < chartLine.values.size() && i < data.points.size(); ++i)
            points.push_back({xOf(data.points[i].value), yOf(a, plottedFigure(chartLine.values[i]))});
        picture.lines.push_back(
            {chartLine.name, std::string(lineColours[l % lineColours.size()]), pathOf(points)});
    }

    const auto inRange = [&](double v) { return std::isfinite(v) && v >= input.from && v <= input.to; };
    std::vector<PixelRect> placed;
    // `placed` is shared by all figures on the plot and filled in call order, so earlier calls win
    // the space: the current value's figures, line by line, then the crossings. A figure without a
    // free place is dropped.
    const auto label = [&](const std::string& text, double x, double y) {
        if (!std::isfinite(y)) return;
        const double w = textWidth(text, g.fontSize) + 2 * labelPadding;
        if (auto box = freePlace(x, y, w, line, plot, placed)) {
            placed.push_back(*box);
            PictureText t = g.text(text, box->left + labelPadding, box->top);
            // The padded box replaces the tight one from g.text(), so the ground drawn behind the
            // figure is the area that was reserved.
            t.box = *box;
            picture.labels.push_back(std::move(t));
        }
    };
    if (inRange(data.current.at.value)) {
        picture.marker = xOf(data.current.at.value);
        for (std::size_t l = 0; l < data.lines.size() && l < data.current.values.size(); ++l) {
            const int a = data.lines[l].axis == 1 ? 1 : 0;
            label(data.current.values[l].text, *picture.marker,
                  yOf(a, plottedFigure(data.current.values[l])));
        }
    }
    if (data.parityForward && inRange(*data.parityForward)) picture.parityForward = xOf(*data.parityForward);
    for (const ChartCrossing& x : data.crossings) {
        // Crossings concern lines of the main axis, hence axis 0. When the crossing is not exact
        // the two answers differ, and the mark sits on the first line.
        const std::array<double, 2> at{xOf(x.at.value), yOf(0, plottedFigure(x.firstValue))};
        picture.crossings.push_back(at);
        label(x.at.text, at[0], at[1]);
    }
    return picture;
}

// The inverse of drawChart()'s xOf: with the plot at 70, 400 wide, and a range of 1 to 2, x = 170
// gives 1.25. The edges count as inside, and the negated test also turns away NaN coordinates.
std::optional<double> valueUnder(const ChartPicture& picture, double x, double y)
{
    const PixelRect& plot = picture.plot;
    if (!(x >= plot.left && x <= plot.right() && y >= plot.top && y <= plot.bottom()) || plot.width <= 0)
        return std::nullopt;
    const AxisScale& s = picture.inputAxis.scale;
    return s.from + (x - plot.left) / plot.width * (s.to - s.from);
}

// On a tie the earlier point is kept. Without points the result is 0, which is then no valid
// index, so callers check for an empty chart first.
std::size_t nearestPoint(const ChartData& data, double value)
{
    std::size_t best = 0;
    for (std::size_t i = 1; i < data.points.size(); ++i) {
        if (std::fabs(data.points[i].value - value) < std::fabs(data.points[best].value - value)) best = i;
    }
    return best;
}

}  // namespace cambrel
