// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "form_design.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace cambrel {
namespace {

using enum ControlKind;
using enum ControlId;

inline constexpr Rgb lightGrey{192, 192, 192};
inline constexpr Rgb darkGrey{64, 64, 64};
inline constexpr Rgb darkBlue{0, 0, 192};

// Builds one row: the kind makers take the columns every control has, the
// chained setters the properties that differ from the kind's defaults.
struct Row {
    ControlDesign d{};

    template <class T, class V>
    constexpr Row& with(T ControlDesign::*field, V value)
    {
        d.*field = value;
        return *this;
    }

    constexpr Row& hidden() { return with(&ControlDesign::shown, false); }
    constexpr Row& rightAligned() { return with(&ControlDesign::rightAligned, true); }
    constexpr Row& autoSize() { return with(&ControlDesign::autoSize, true); }
    constexpr Row& border() { return with(&ControlDesign::border, true); }
    constexpr Row& bold() { return with(&ControlDesign::bold, true); }
    constexpr Row& locked() { return with(&ControlDesign::locked, true); }
    constexpr Row& noTabStop() { return with(&ControlDesign::tabStop, false); }
    constexpr Row& sorted() { return with(&ControlDesign::sorted, true); }
    constexpr Row& maxLength(int n) { return with(&ControlDesign::maxLength, n); }
    constexpr Row& background(Rgb colour) { return with(&ControlDesign::background, colour); }
    constexpr Row& foreground(Rgb colour) { return with(&ControlDesign::foreground, colour); }

    constexpr operator ControlDesign() const { return d; }  // NOLINT(google-explicit-constructor)
};

inline constexpr int noTab = -1;  // lines and the rectangle take no focus

// Frames, labels and option buttons are white unless their row says
// otherwise; the other kinds keep the system's colours.
template <ControlKind kind>
constexpr Row make(Control control, ControlId in, int x, int y, int width, int height,
                   std::string_view caption, int tab)
{
    Row row;
    row.d.control = control;
    row.d.kind = kind;
    row.d.container = in;
    row.d.x = x;
    row.d.y = y;
    row.d.width = width;
    row.d.height = height;
    row.d.caption = caption;
    row.d.tabIndex = tab;
    if (kind == Frame || kind == Label || kind == Option) row.d.background = white;
    return row;
}

constexpr auto frame = make<Frame>;
constexpr auto label = make<Label>;
constexpr auto button = make<Button>;
constexpr auto option = make<Option>;
// Text boxes and lists have no design-time text (""); start-up fills them.
constexpr auto textBox = make<TextBox>;
constexpr auto list = make<List>;
constexpr auto rectangle = make<Rectangle>;

// A line gives its two end points in the x, y, width and height columns.
constexpr Row line(Control control, ControlId in, int x1, int y1, int x2, int y2, std::string_view caption,
                   int tab)
{
    Row row = make<Line>(control, in, x1, y1, 0, 0, caption, tab);
    row.d.x2 = x2;
    row.d.y2 = y2;
    return row;
}

// One row per control, array members each on their own row. The window's own
// controls come first, then each frame's members, frames in the window's
// stacking order. Within a frame the rows run from front to back, except in
// fraParameters1, whose rows follow its layout (nothing there overlaps but
// Shape1, which lies behind the labels it surrounds).
//
// The columns are named on the table's first line; a line's width and height
// columns hold its second end point (x2, y2). Frames, labels and option
// buttons are white unless their row says otherwise.
// clang-format off
constexpr ControlDesign rows[] = {
//  kind(control,                   container,          x,    y, width, height, caption,                                   tab)
    // The window itself, front to back.
    button(ctl::cmdFormat2,         windowContainer, 8400, 2400,   735,    255, "Format2",                                  65).hidden(),
    button(ctl::cmdFormat,          windowContainer, 7560, 2400,   735,    255, "Format ?",                                 41).hidden(),
    frame(ctl::fraProblem,          windowContainer,  120, 3000,  3855,   1695, "Problem",                                  24).hidden(),
    frame(ctl::fraQuestion,         windowContainer,  120, 4800,  3855,   2295, "Question ",                                23).hidden(),
    frame(ctl::fraProblemType,      windowContainer,  360,  360,  2535,   1215, "Covered Interest Arbitrage:",              14),
    frame(ctl::fraParameters1,      windowContainer,  120,  120, 11415,   2775, "Parameters",                               15).bold(),
    frame(ctl::fraSolution,         windowContainer, 4080, 3000,  7455,   4335, "Solution",                                 43).hidden(),
    label(ctl::Label8,              windowContainer,  120, 7200,  1830,    195, "Designed by Halvering",                    74).autoSize(),

    // fraProblem: the trader and treasurer problems lie on top of each other.
    label(ctl::lblProblem(1),       fraProblem,       240,  240,  3375,   1335, "Problem",                                  44),
    label(ctl::lblProblem(0),       fraProblem,       240,  240,  3375,   1335, "Problem",                                  25),

    // fraQuestion: one button of each mode's pair and one question show at a time.
    button(ctl::cmdQuestion2,       fraQuestion,      360, 1920,  1335,    255, "New Question",                             47).hidden(),
    button(ctl::cmdSolution,        fraQuestion,     1920, 1920,  1335,    255, "See Solution",                             37),
    button(ctl::cmdQuestion1,       fraQuestion,      360, 1920,  1335,    255, "New Question",                             36),
    label(ctl::lblQuestion(5),      fraQuestion,      240,  240,  3375,   1575, "Question",                                 46).hidden(),
    label(ctl::lblQuestion(4),      fraQuestion,      240,  240,  3375,   1575, "Question",                                 45).hidden(),
    label(ctl::lblQuestion(3),      fraQuestion,      240,  240,  3375,   1575, "Question",                                 40).hidden(),
    label(ctl::lblQuestion(2),      fraQuestion,      240,  240,  3375,   1575, "Question",                                 39).hidden(),
    label(ctl::lblQuestion(1),      fraQuestion,      240,  240,  3375,   1575, "Question",                                 38).hidden(),
    label(ctl::lblQuestion(0),      fraQuestion,      240,  240,  3375,   1575, "Question",                                 26).hidden(),

    // fraProblemType: the mode selector, one option group.
    option(ctl::optTreasurers,      fraProblemType,   480,  720,  1695,    375, "for TREASURERS",                            1),
    option(ctl::optTraders,         fraProblemType,   480,  240,  1335,    375, "for TRADERS",                               0),

    // fraParameters1, by layout: dates on the left, rates and price in the
    // middle, countries and deposit rates on the right.
    label(ctl::Label2,              fraParameters1,   120, 1560,   990,    195, "Today's Date:",                            17).autoSize(),
    textBox(ctl::txtTodaysDate,     fraParameters1,  1320, 1560,   855,    375, "",                                          2).maxLength(8),
    label(ctl::Label4,              fraParameters1,   120, 1920,  1815,    495, "Number of DAYS Before Payment is Due:",    19),
    list(ctl::cboPaymentDays,       fraParameters1,  1320, 2280,   855,    315, "",                                          3),
    label(ctl::Label3,              fraParameters1,  2400, 2040,   735,    195, "Due Date:",                                18).autoSize(),
    // Shows the computed due date: focusable and selectable, never typed into.
    textBox(ctl::txtDueDate,        fraParameters1,  2400, 2280,   855,    375, "",                                         16).locked().noTabStop().bold().background(lightGrey).foreground(darkGrey),
    label(ctl::Label5,              fraParameters1,  3000,  360,   765,    195, "Spot Rate:",                               20).autoSize(),
    textBox(ctl::txtSpot,           fraParameters1,  4200,  360,   855,    375, "",                                          4).rightAligned().maxLength(9),
    label(ctl::lblCurrency(0),      fraParameters1,  5160,  360,  1110,    195, "Currency Types",                           32).autoSize(),
    label(ctl::Label6,              fraParameters1,  3000,  840,  1005,    195, "Forward Rate:",                            21).autoSize(),
    textBox(ctl::txtForward,        fraParameters1,  4200,  840,   855,    375, "",                                          5).rightAligned().maxLength(9),
    label(ctl::lblCurrency(1),      fraParameters1,  5160,  840,  1110,    195, "Currency Types",                           33).autoSize(),
    label(ctl::Label12,             fraParameters1,  3000, 1320,  1215,    255, "Expected Spot:",                           34),
    textBox(ctl::txtExSpot,         fraParameters1,  4200, 1320,   855,    375, "",                                          6).rightAligned().maxLength(9),
    label(ctl::lblCurrency(2),      fraParameters1,  5160, 1320,  1110,    195, "Currency Types",                           35).autoSize(),
    label(ctl::lblSalePrice,        fraParameters1,  3240, 1800,   765,    195, "Sale Price:",                              31).autoSize(),
    textBox(ctl::txtPrice,          fraParameters1,  4200, 1800,   855,    375, "",                                          7).rightAligned().maxLength(9),
    label(ctl::lblExporterCurrency, fraParameters1,  5160, 1800,  1260,    195, "Exporter Currency",                        42).autoSize(),
    rectangle(ctl::Shape1,          fraParameters1,  7080,  240,  4215,   1815, "",                                      noTab),
    label(ctl::lblExporter,         fraParameters1,  7320,  360,   630,    195, "Exporter:",                                28).autoSize(),
    list(ctl::cboExporter,          fraParameters1,  7320,  600,  1695,    315, "",                                          8).sorted().foreground(darkGrey),
    label(ctl::lblImporter,         fraParameters1,  9480,  360,   615,    195, "Importer:",                                27).autoSize(),
    list(ctl::cboImporter,          fraParameters1,  9480,  600,  1695,    315, "",                                          9).sorted().foreground(darkGrey),
    label(ctl::Label7,              fraParameters1,  8040, 1080,  1590,    195, "Annual Deposit Rates:",                    22).autoSize(),
    label(ctl::lblDepositRate2,     fraParameters1,  7320, 1320,  1095,    255, "Export Country",                           30),
    textBox(ctl::txtDepositRate2,   fraParameters1,  7320, 1560,   855,    375, "",                                         10).rightAligned().maxLength(6),
    label(ctl::lblDepositRate1,     fraParameters1,  9480, 1320,  1095,    255, "Import Country",                           29),
    textBox(ctl::txtDepositRate1,   fraParameters1,  9480, 1560,   855,    375, "",                                         11).rightAligned().maxLength(6),
    button(ctl::cmdProblem,         fraParameters1,  9480, 2160,  1095,    375, "Problem",                                  12),
    button(ctl::cmdProblem2,        fraParameters1,  9480, 2160,  1095,    375, "Problem",                                  13).hidden(),

    // fraSolution, front to back: equation rows on the left, the answer block
    // in its box on the right, the arrow between them, the notes below.
    label(ctl::lblProduct5,         fraSolution,     3360, 1680,   795,    195, "lblProduct5",                              68).autoSize(),
    line(ctl::Line1,                fraSolution,     4680, 1080,  3960,   1800, "",                                      noTab).hidden(),
    label(ctl::lblProduct3,         fraSolution,     3360,  960,   795,    195, "lblProduct3",                              66).autoSize(),
    line(ctl::Line2,                fraSolution,     1905, 1800,  2625,   1800, "",                                      noTab),
    label(ctl::lblOperator8,        fraSolution,     3120, 1680,    90,    195, "=",                                        73).autoSize(),
    label(ctl::lblRate3,            fraSolution,     1905, 1560,   585,    195, "lblRate3",                                 72).autoSize(),
    label(ctl::lblOperator7,        fraSolution,     1680, 1680,   105,    195, "X",                                        71).autoSize(),
    label(ctl::lblProduct4,         fraSolution,      720, 1680,   795,    195, "lblProduct4",                              70).rightAligned().autoSize(),
    label(ctl::lblCurrency5,        fraSolution,     1905, 1800,   870,    195, "lblCurrency5",                             69).autoSize(),
    label(ctl::lblProduct1,         fraSolution,     3360,  360,   795,    195, "lblProduct1",                              49).autoSize(),
    line(ctl::LineArrow(3),         fraSolution,     6840, 2040,  7080,   2160, "",                                      noTab),
    line(ctl::LineArrow(4),         fraSolution,     6840, 2040,  7080,   1920, "",                                      noTab),
    line(ctl::LineArrow(2),         fraSolution,     6840, 2040,  7320,   2040, "",                                      noTab),
    line(ctl::LineArrow(1),         fraSolution,     7320, 1080,  7320,   2040, "",                                      noTab),
    line(ctl::LineArrow(0),         fraSolution,     4680, 1080,  7320,   1080, "",                                      noTab),
    label(ctl::lblOperator6,        fraSolution,     4680, 1920,    45,    195, "-",                                        64).autoSize(),
    label(ctl::lblCurrency3,        fraSolution,     5880, 1920,   870,    195, "lblCurrency3",                             63).autoSize(),
    label(ctl::lblCurrency2,        fraSolution,     5880, 1680,   870,    195, "lblCurrency2",                             62).autoSize(),
    label(ctl::lblAnswer,           fraSolution,     5040, 2280,   675,    195, "lblAnswer",                                61).autoSize(),
    line(ctl::Line10,               fraSolution,     4680, 2160,  5760,   2160, "",                                      noTab),
    line(ctl::Line8,                fraSolution,     1920, 1080,  2640,   1080, "",                                      noTab),
    label(ctl::lblAnnualPeriods,    fraSolution,     1920, 1080,   720,    195, "lblAnnPer.",                               58).autoSize(),
    label(ctl::lblDeposit,          fraSolution,     1920,  840,   690,    195, "lblDeposit",                               57).autoSize(),
    label(ctl::lblOperator4,        fraSolution,     3120,  960,    90,    195, "=",                                        56).autoSize(),
    line(ctl::Line7,                fraSolution,     1920,  480,  2640,    480, "",                                      noTab),
    label(ctl::lblOperator3,        fraSolution,     1680,  960,   105,    195, "X",                                        55).autoSize(),
    label(ctl::lblProduct2,         fraSolution,      735,  960,   795,    195, "lblProduct2",                              54).rightAligned().autoSize(),
    label(ctl::lblCurrency1,        fraSolution,     1920,  480,   870,    195, "lblCurrency1",                             53).autoSize(),
    label(ctl::lblPrice,            fraSolution,     1020,  360,   510,    195, "lblPrice",                                 52).rightAligned().autoSize(),
    label(ctl::lblOperator1,        fraSolution,     1680,  360,   105,    195, "X",                                        51).autoSize(),
    label(ctl::lblRate,             fraSolution,     1920,  240,   495,    195, "lblRate",                                  50).autoSize(),
    label(ctl::lblOperator2,        fraSolution,     3120,  360,    90,    195, "=",                                        48).autoSize(),
    // The notes wrap inside their fixed box.
    label(ctl::lblCaption,          fraSolution,      120, 2760,  7095,   1455, "Notes . . .",                              67).border().foreground(darkBlue),
    label(ctl::lblTop,              fraSolution,     5280, 1680,   390,    195, "Label",                                    60).rightAligned().autoSize(),
    label(ctl::lblBottom,           fraSolution,     5280, 1920,   390,    195, "Label",                                    59).rightAligned().autoSize(),
    // Only a border, drawn behind the whole answer block.
    label(ctl::lblAnswerBox,        fraSolution,     4560, 1560,  2655,   1095, "",                                         75).border(),
};
// clang-format on

}  // namespace

std::span<const ControlDesign> formDesign()
{
    return rows;
}

// Asking for a control without a row (a menu, or an index past an array's
// end) is a programming error: it stops the program naming the control
// rather than handing out a made-up design.
const ControlDesign& designOf(Control c)
{
    const auto* row = std::find_if(std::begin(rows), std::end(rows),
                                   [c](const ControlDesign& d) { return d.control == c; });
    if (row == std::end(rows)) {
        std::fprintf(stderr, "designOf: no design row for control %s (index %d)\n",
                     std::string{controlName(c.id)}.c_str(), c.index);
        std::abort();
    }
    return *row;
}

}  // namespace cambrel
