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
// chained setters the properties that differ from the defaults.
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
    constexpr Row& background(Rgb c) { return with(&ControlDesign::background, c); }
    constexpr Row& foreground(Rgb c) { return with(&ControlDesign::foreground, c); }
    constexpr Row& white() { return background(cambrel::white); }
};

constexpr Row boxed(Control c, ControlKind kind, ControlId in, int x, int y, int w, int h,
                    std::string_view caption, int tab)
{
    Row r;
    r.d.control = c;
    r.d.kind = kind;
    r.d.container = in;
    r.d.x = x;
    r.d.y = y;
    r.d.width = w;
    r.d.height = h;
    r.d.caption = caption;
    r.d.tabIndex = tab;
    return r;
}

constexpr Row frame(Control c, int x, int y, int w, int h, std::string_view caption, int tab)
{
    return boxed(c, Frame, windowContainer, x, y, w, h, caption, tab);
}
constexpr Row label(Control c, ControlId in, int x, int y, int w, int h, std::string_view caption, int tab)
{
    return boxed(c, Label, in, x, y, w, h, caption, tab);
}
constexpr Row button(Control c, ControlId in, int x, int y, int w, int h, std::string_view caption, int tab)
{
    return boxed(c, Button, in, x, y, w, h, caption, tab);
}
constexpr Row option(Control c, ControlId in, int x, int y, int w, int h, std::string_view caption, int tab)
{
    return boxed(c, Option, in, x, y, w, h, caption, tab);
}
// Text boxes and lists have no design-time text; start-up fills them.
constexpr Row textBox(Control c, ControlId in, int x, int y, int w, int h, int tab)
{
    return boxed(c, TextBox, in, x, y, w, h, {}, tab);
}
constexpr Row list(Control c, ControlId in, int x, int y, int w, int h, int tab)
{
    return boxed(c, List, in, x, y, w, h, {}, tab);
}
constexpr Row rectangle(Control c, ControlId in, int x, int y, int w, int h)
{
    return boxed(c, Rectangle, in, x, y, w, h, {}, -1);
}
constexpr Row line(Control c, ControlId in, int x1, int y1, int x2, int y2)
{
    Row r = boxed(c, Line, in, x1, y1, 0, 0, {}, -1);
    r.d.x2 = x2;
    r.d.y2 = y2;
    return r;
}

// One row per control, array members each on their own row. The window's own
// controls come first, then each frame's members, frames in the window's
// stacking order. Within a frame the rows run from front to back, except in
// fraParameters1, whose rows follow its layout (nothing there overlaps but
// Shape1, which lies behind the labels it surrounds).
constexpr ControlDesign rows[] = {
    // The window itself, front to back.
    button(ctl::cmdFormat2, windowContainer, 8400, 2400, 735, 255, "Format2", 65).hidden().d,
    button(ctl::cmdFormat, windowContainer, 7560, 2400, 735, 255, "Format ?", 41).hidden().d,
    frame(ctl::fraProblem, 120, 3000, 3855, 1695, "Problem", 24).hidden().white().d,
    frame(ctl::fraQuestion, 120, 4800, 3855, 2295, "Question ", 23).hidden().white().d,
    frame(ctl::fraProblemType, 360, 360, 2535, 1215, "Covered Interest Arbitrage:", 14).white().d,
    frame(ctl::fraParameters1, 120, 120, 11415, 2775, "Parameters", 15).white().bold().d,
    frame(ctl::fraSolution, 4080, 3000, 7455, 4335, "Solution", 43).hidden().white().d,
    label(ctl::Label8, windowContainer, 120, 7200, 1830, 195, "Designed by Halvering", 74)
        .autoSize()
        .white()
        .d,

    // fraProblem: the trader and treasurer problems lie on top of each other.
    label(ctl::lblProblem(1), fraProblem, 240, 240, 3375, 1335, "Problem", 44).white().d,
    label(ctl::lblProblem(0), fraProblem, 240, 240, 3375, 1335, "Problem", 25).white().d,

    // fraQuestion: one button of each mode's pair and one question show at a time.
    button(ctl::cmdQuestion2, fraQuestion, 360, 1920, 1335, 255, "New Question", 47).hidden().d,
    button(ctl::cmdSolution, fraQuestion, 1920, 1920, 1335, 255, "See Solution", 37).d,
    button(ctl::cmdQuestion1, fraQuestion, 360, 1920, 1335, 255, "New Question", 36).d,
    label(ctl::lblQuestion(5), fraQuestion, 240, 240, 3375, 1575, "Question", 46).hidden().white().d,
    label(ctl::lblQuestion(4), fraQuestion, 240, 240, 3375, 1575, "Question", 45).hidden().white().d,
    label(ctl::lblQuestion(3), fraQuestion, 240, 240, 3375, 1575, "Question", 40).hidden().white().d,
    label(ctl::lblQuestion(2), fraQuestion, 240, 240, 3375, 1575, "Question", 39).hidden().white().d,
    label(ctl::lblQuestion(1), fraQuestion, 240, 240, 3375, 1575, "Question", 38).hidden().white().d,
    label(ctl::lblQuestion(0), fraQuestion, 240, 240, 3375, 1575, "Question", 26).hidden().white().d,

    // fraProblemType: the mode selector, one option group.
    option(ctl::optTreasurers, fraProblemType, 480, 720, 1695, 375, "for TREASURERS", 1).white().d,
    option(ctl::optTraders, fraProblemType, 480, 240, 1335, 375, "for TRADERS", 0).white().d,

    // fraParameters1, by layout: dates on the left, rates and price in the
    // middle, countries and deposit rates on the right.
    label(ctl::Label2, fraParameters1, 120, 1560, 990, 195, "Today's Date:", 17).autoSize().white().d,
    textBox(ctl::txtTodaysDate, fraParameters1, 1320, 1560, 855, 375, 2).maxLength(8).d,
    label(ctl::Label4, fraParameters1, 120, 1920, 1815, 495, "Number of DAYS Before Payment is Due:", 19)
        .white()
        .d,
    list(ctl::cboPaymentDays, fraParameters1, 1320, 2280, 855, 315, 3).d,
    label(ctl::Label3, fraParameters1, 2400, 2040, 735, 195, "Due Date:", 18).autoSize().white().d,
    // Shows the computed due date: focusable and selectable, never typed into.
    textBox(ctl::txtDueDate, fraParameters1, 2400, 2280, 855, 375, 16)
        .locked()
        .noTabStop()
        .bold()
        .background(lightGrey)
        .foreground(darkGrey)
        .d,
    label(ctl::Label5, fraParameters1, 3000, 360, 765, 195, "Spot Rate:", 20).autoSize().white().d,
    textBox(ctl::txtSpot, fraParameters1, 4200, 360, 855, 375, 4).rightAligned().maxLength(9).d,
    label(ctl::lblCurrency(0), fraParameters1, 5160, 360, 1110, 195, "Currency Types", 32)
        .autoSize()
        .white()
        .d,
    label(ctl::Label6, fraParameters1, 3000, 840, 1005, 195, "Forward Rate:", 21).autoSize().white().d,
    textBox(ctl::txtForward, fraParameters1, 4200, 840, 855, 375, 5).rightAligned().maxLength(9).d,
    label(ctl::lblCurrency(1), fraParameters1, 5160, 840, 1110, 195, "Currency Types", 33)
        .autoSize()
        .white()
        .d,
    label(ctl::Label12, fraParameters1, 3000, 1320, 1215, 255, "Expected Spot:", 34).white().d,
    textBox(ctl::txtExSpot, fraParameters1, 4200, 1320, 855, 375, 6).rightAligned().maxLength(9).d,
    label(ctl::lblCurrency(2), fraParameters1, 5160, 1320, 1110, 195, "Currency Types", 35)
        .autoSize()
        .white()
        .d,
    label(ctl::lblSalePrice, fraParameters1, 3240, 1800, 765, 195, "Sale Price:", 31).autoSize().white().d,
    textBox(ctl::txtPrice, fraParameters1, 4200, 1800, 855, 375, 7).rightAligned().maxLength(9).d,
    label(ctl::lblExporterCurrency, fraParameters1, 5160, 1800, 1260, 195, "Exporter Currency", 42)
        .autoSize()
        .white()
        .d,
    rectangle(ctl::Shape1, fraParameters1, 7080, 240, 4215, 1815).d,
    label(ctl::lblExporter, fraParameters1, 7320, 360, 630, 195, "Exporter:", 28).autoSize().white().d,
    list(ctl::cboExporter, fraParameters1, 7320, 600, 1695, 315, 8).sorted().foreground(darkGrey).d,
    label(ctl::lblImporter, fraParameters1, 9480, 360, 615, 195, "Importer:", 27).autoSize().white().d,
    list(ctl::cboImporter, fraParameters1, 9480, 600, 1695, 315, 9).sorted().foreground(darkGrey).d,
    label(ctl::Label7, fraParameters1, 8040, 1080, 1590, 195, "Annual Deposit Rates:", 22)
        .autoSize()
        .white()
        .d,
    label(ctl::lblDepositRate2, fraParameters1, 7320, 1320, 1095, 255, "Export Country", 30).white().d,
    textBox(ctl::txtDepositRate2, fraParameters1, 7320, 1560, 855, 375, 10).rightAligned().maxLength(6).d,
    label(ctl::lblDepositRate1, fraParameters1, 9480, 1320, 1095, 255, "Import Country", 29).white().d,
    textBox(ctl::txtDepositRate1, fraParameters1, 9480, 1560, 855, 375, 11).rightAligned().maxLength(6).d,
    button(ctl::cmdProblem, fraParameters1, 9480, 2160, 1095, 375, "Problem", 12).d,
    button(ctl::cmdProblem2, fraParameters1, 9480, 2160, 1095, 375, "Problem", 13).hidden().d,

    // fraSolution, front to back: equation rows on the left, the answer block
    // in its box on the right, the arrow between them, the notes below.
    label(ctl::lblProduct5, fraSolution, 3360, 1680, 795, 195, "lblProduct5", 68).autoSize().white().d,
    line(ctl::Line1, fraSolution, 4680, 1080, 3960, 1800).hidden().d,
    label(ctl::lblProduct3, fraSolution, 3360, 960, 795, 195, "lblProduct3", 66).autoSize().white().d,
    line(ctl::Line2, fraSolution, 1905, 1800, 2625, 1800).d,
    label(ctl::lblOperator8, fraSolution, 3120, 1680, 90, 195, "=", 73).autoSize().white().d,
    label(ctl::lblRate3, fraSolution, 1905, 1560, 585, 195, "lblRate3", 72).autoSize().white().d,
    label(ctl::lblOperator7, fraSolution, 1680, 1680, 105, 195, "X", 71).autoSize().white().d,
    label(ctl::lblProduct4, fraSolution, 720, 1680, 795, 195, "lblProduct4", 70)
        .rightAligned()
        .autoSize()
        .white()
        .d,
    label(ctl::lblCurrency5, fraSolution, 1905, 1800, 870, 195, "lblCurrency5", 69).autoSize().white().d,
    label(ctl::lblProduct1, fraSolution, 3360, 360, 795, 195, "lblProduct1", 49).autoSize().white().d,
    line(ctl::LineArrow(3), fraSolution, 6840, 2040, 7080, 2160).d,
    line(ctl::LineArrow(4), fraSolution, 6840, 2040, 7080, 1920).d,
    line(ctl::LineArrow(2), fraSolution, 6840, 2040, 7320, 2040).d,
    line(ctl::LineArrow(1), fraSolution, 7320, 1080, 7320, 2040).d,
    line(ctl::LineArrow(0), fraSolution, 4680, 1080, 7320, 1080).d,
    label(ctl::lblOperator6, fraSolution, 4680, 1920, 45, 195, "-", 64).autoSize().white().d,
    label(ctl::lblCurrency3, fraSolution, 5880, 1920, 870, 195, "lblCurrency3", 63).autoSize().white().d,
    label(ctl::lblCurrency2, fraSolution, 5880, 1680, 870, 195, "lblCurrency2", 62).autoSize().white().d,
    label(ctl::lblAnswer, fraSolution, 5040, 2280, 675, 195, "lblAnswer", 61).autoSize().white().d,
    line(ctl::Line10, fraSolution, 4680, 2160, 5760, 2160).d,
    line(ctl::Line8, fraSolution, 1920, 1080, 2640, 1080).d,
    label(ctl::lblAnnualPeriods, fraSolution, 1920, 1080, 720, 195, "lblAnnPer.", 58).autoSize().white().d,
    label(ctl::lblDeposit, fraSolution, 1920, 840, 690, 195, "lblDeposit", 57).autoSize().white().d,
    label(ctl::lblOperator4, fraSolution, 3120, 960, 90, 195, "=", 56).autoSize().white().d,
    line(ctl::Line7, fraSolution, 1920, 480, 2640, 480).d,
    label(ctl::lblOperator3, fraSolution, 1680, 960, 105, 195, "X", 55).autoSize().white().d,
    label(ctl::lblProduct2, fraSolution, 735, 960, 795, 195, "lblProduct2", 54)
        .rightAligned()
        .autoSize()
        .white()
        .d,
    label(ctl::lblCurrency1, fraSolution, 1920, 480, 870, 195, "lblCurrency1", 53).autoSize().white().d,
    label(ctl::lblPrice, fraSolution, 1020, 360, 510, 195, "lblPrice", 52)
        .rightAligned()
        .autoSize()
        .white()
        .d,
    label(ctl::lblOperator1, fraSolution, 1680, 360, 105, 195, "X", 51).autoSize().white().d,
    label(ctl::lblRate, fraSolution, 1920, 240, 495, 195, "lblRate", 50).autoSize().white().d,
    label(ctl::lblOperator2, fraSolution, 3120, 360, 90, 195, "=", 48).autoSize().white().d,
    // The notes wrap inside their fixed box.
    label(ctl::lblCaption, fraSolution, 120, 2760, 7095, 1455, "Notes . . .", 67)
        .border()
        .white()
        .foreground(darkBlue)
        .d,
    label(ctl::lblTop, fraSolution, 5280, 1680, 390, 195, "Label", 60).rightAligned().autoSize().white().d,
    label(ctl::lblBottom, fraSolution, 5280, 1920, 390, 195, "Label", 59).rightAligned().autoSize().white().d,
    // Only a border, drawn behind the whole answer block.
    label(ctl::lblAnswerBox, fraSolution, 4560, 1560, 2655, 1095, "", 75).border().white().d,
};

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
