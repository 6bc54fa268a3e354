// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "form_design.h"
#include "solution_panel.h"

namespace cambrel {
namespace {

using enum ControlKind;

// Checks the table of control designs that formDesign() returns: that it is complete, that its
// geometry, tab order and nesting hold together, and that chosen properties and whole rows have
// their designed values. Tests either walk the table or look up a single row with designOf(), and
// compare controls by name so that a failure can be read. The order of the rows matters as well,
// because an earlier row lies in front of a later one. Positions are relative to the control's
// container, so comparing controls of different containers needs a conversion first.
std::string nameOf(Control c)
{
    return objectName(c);
}

// Sorting lets two lists be compared whatever their order. Duplicates are kept, so a control
// listed twice on one side still makes the comparison fail.
std::vector<std::string> names(const std::vector<Control>& controls)
{
    std::vector<std::string> out;
    for (Control c : controls) out.push_back(nameOf(c));
    std::sort(out.begin(), out.end());
    return out;
}

// Gives the controls in table order, front to back; callers that compare the result with a
// hand-written list pass both through names() first.
std::vector<Control> rowsWhere(const std::function<bool(const ControlDesign&)>& pred)
{
    std::vector<Control> out;
    for (const ControlDesign& d : formDesign())
        if (pred(d)) out.push_back(d.control);
    return out;
}

// Every kind but a line is placed by x, y, width and height; a line is placed by its two end
// points x, y and x2, y2.
bool isBoxed(ControlKind k)
{
    return k != Line;
}
// Labels and frames are left out although they carry tab indexes too, which is why the focusable
// controls have gaps in their numbering.
bool isFocusable(ControlKind k)
{
    return k == TextBox || k == List || k == Option || k == Button;
}

// Position of a control's row in the table, which is its stacking order.
std::ptrdiff_t rowIndex(Control c)
{
    // Kept in a variable so that both iterators below come from the same range.
    auto rows = formDesign();
    // A control without a row gives the size of the table, which would compare as lying behind
    // everything.
    return std::find_if(rows.begin(), rows.end(), [c](const ControlDesign& d) { return d.control == c; }) -
           rows.begin();
}

// Builds the expected controls from the ids alone and the present ones from the table, so that a
// row missing on one side or added on the other shows up in the final comparison.
TEST(FormDesign, EveryControlButTheMenusHasExactlyOneRowPerMember)
{
    std::set<Control> expected;
    // The cast needs the ids to run without gaps from 0 to controlIdCount - 1.
    for (int i = 0; i < controlIdCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        if (controlKind(id) == Menu) continue;
        const int n = controlCount(id);
        // A control that stands alone carries index -1, while the members of an array are numbered
        // from 0: six members give the indexes 0 to 5.
        if (n == 1) {
            expected.insert({id, -1});
        } else {
            for (int k = 0; k < n; ++k) expected.insert({id, k});
        }
    }

    // Counts the rows for each control, because a plain set would swallow a second row for the
    // same one.
    std::map<Control, int> seen;
    for (const ControlDesign& d : formDesign()) {
        SCOPED_TRACE(nameOf(d.control));
        ++seen[d.control];
        EXPECT_EQ(d.kind, controlKind(d.control.id));
        // Compares addresses, not contents: designOf() must hand out the table's own row, and with
        // two rows for one control it could match only one of them.
        EXPECT_EQ(&designOf(d.control), &d);
    }
    std::set<Control> present;
    for (const auto& [c, times] : seen) {
        EXPECT_EQ(times, 1) << nameOf(c) << " has more than one row";
        present.insert(c);
    }
    EXPECT_EQ(present, expected);
}

// Death tests need a process to die in: not in the WebAssembly build of
// these tests.
#if GTEST_HAS_DEATH_TEST
TEST(FormDesignDeathTest, AControlWithoutARowStopsTheProgramNamingIt)
{
    // Three ways of having no row: a menu, an index past the end of the array (the questions end
    // at 5), and an array named without an index. The second argument is a pattern searched for in
    // what the dying process writes to its error output.
    EXPECT_DEATH(designOf(Control{ControlId::mnuExit}), "mnuExit");
    EXPECT_DEATH(designOf(ctl::lblQuestion(6)), "lblQuestion");
    EXPECT_DEATH(designOf(Control{ControlId::lblQuestion}), "lblQuestion");
}
#endif

// Works for boxes and lines alike; the fields that a kind does not use have to stay 0, so a width
// given to a line by mistake is caught.
TEST(FormDesign, GeometryIsInWholePixelsAndInsideItsContainer)
{
    for (const ControlDesign& d : formDesign()) {
        SCOPED_TRACE(nameOf(d.control));
        // Unused fields are 0 and pass, so all six can be tested for every kind.
        for (int v : {d.x, d.y, d.width, d.height, d.x2, d.y2}) EXPECT_EQ(v % twipsPerPixel, 0) << v;

        // The limits start as the window's client area and become the frame's own size for a
        // control inside a frame. Since positions count from the container's corner, 0 is the
        // lower limit in both cases.
        int containerWidth = windowDesign.clientWidth;
        int containerHeight = windowDesign.clientHeight;
        if (d.container != windowContainer) {
            const ControlDesign& frame = designOf(Control{d.container});
            containerWidth = frame.width;
            containerHeight = frame.height;
        }
        if (isBoxed(d.kind)) {
            EXPECT_GT(d.width, 0);
            EXPECT_GT(d.height, 0);
            EXPECT_EQ(d.x2, 0);
            EXPECT_EQ(d.y2, 0);
            EXPECT_GE(d.x, 0);
            EXPECT_GE(d.y, 0);
            EXPECT_LE(d.x + d.width, containerWidth);
            EXPECT_LE(d.y + d.height, containerHeight);
        } else {
            EXPECT_EQ(d.width, 0);
            EXPECT_EQ(d.height, 0);
            // The ends of a line are checked one by one and not against each other, as a line may
            // run in any direction: Line1 goes from x 4680 back to 3960.
            for (int x : {d.x, d.x2}) EXPECT_TRUE(x >= 0 && x <= containerWidth) << x;
            for (int y : {d.y, d.y2}) EXPECT_TRUE(y >= 0 && y <= containerHeight) << y;
        }
    }
}

// Both frames lie directly on the window and overlap, so the mode frame must be inside the
// parameters frame, in front of it, and clear of everything the parameters frame holds.
TEST(FormDesign, ModeFrameCoversOnlyTheEmptyCornerOfTheParameters)
{
    const ControlDesign& modes = designOf(ctl::fraProblemType);
    const ControlDesign& params = designOf(ctl::fraParameters1);
    EXPECT_GE(modes.x, params.x);
    EXPECT_GE(modes.y, params.y);
    EXPECT_LE(modes.x + modes.width, params.x + params.width);
    EXPECT_LE(modes.y + modes.height, params.y + params.height);
    // The smaller row index is the one in front; the other way round, the parameters frame would
    // cover the mode buttons.
    EXPECT_LT(rowIndex(ctl::fraProblemType), rowIndex(ctl::fraParameters1));

    for (const ControlDesign& d : formDesign()) {
        if (d.container != ControlId::fraParameters1) continue;
        SCOPED_TRACE(nameOf(d.control));
        // Moves the control from frame to window coordinates, in which the mode frame is given.
        // With the parameters frame at 120, 120, txtDueDate at 2400, 2280 lies at 2520, 2400 on
        // the window.
        const int left = params.x + d.x, top = params.y + d.y;
        // Two boxes are apart when one lies wholly to the right of, below, to the left of or above
        // the other. Touching edges count as apart.
        const bool clear = left >= modes.x + modes.width || top >= modes.y + modes.height ||
                           left + d.width <= modes.x || top + d.height <= modes.y;
        EXPECT_TRUE(clear);
    }
}

TEST(FormDesign, TabIndexesRunOnceThroughZeroToSeventyFiveSkippingLinesAndTheRectangle)
{
    std::vector<int> indexes;
    for (const ControlDesign& d : formDesign()) {
        SCOPED_TRACE(nameOf(d.control));
        if (d.kind == Line || d.kind == Rectangle) {
            // -1 marks a control without a place in the tab order.
            EXPECT_EQ(d.tabIndex, -1);
        } else {
            indexes.push_back(d.tabIndex);
        }
    }
    std::sort(indexes.begin(), indexes.end());
    // The 76 numbers from 0 to 75. Comparing the sorted indexes with them finds a gap, a duplicate
    // and a surplus index at once, so a new control with a tab index needs this size changed too.
    std::vector<int> sequence(76);
    std::iota(sequence.begin(), sequence.end(), 0);
    EXPECT_EQ(indexes, sequence);
}

// Selects by kind and not by tabStop, so txtDueDate appears at 16 although the Tab key is not
// meant to stop there. Note that txtDepositRate2 comes before txtDepositRate1.
TEST(FormDesign, FocusableControlsInTabOrder)
{
    const std::vector<std::pair<int, Control>> expected{
        {0, ctl::optTraders},     {1, ctl::optTreasurers},    {2, ctl::txtTodaysDate},
        {3, ctl::cboPaymentDays}, {4, ctl::txtSpot},          {5, ctl::txtForward},
        {6, ctl::txtExSpot},      {7, ctl::txtPrice},         {8, ctl::cboExporter},
        {9, ctl::cboImporter},    {10, ctl::txtDepositRate2}, {11, ctl::txtDepositRate1},
        {12, ctl::cmdProblem},    {13, ctl::cmdProblem2},     {16, ctl::txtDueDate},
        {36, ctl::cmdQuestion1},  {37, ctl::cmdSolution},     {41, ctl::cmdFormat},
        {47, ctl::cmdQuestion2},  {65, ctl::cmdFormat2},
    };
    std::vector<std::pair<int, std::string>> want, got;
    // This list is not sorted afterwards, unlike the one from the table, so the entries above must
    // stay in rising order of tab index.
    for (auto [tab, c] : expected) want.emplace_back(tab, nameOf(c));
    for (const ControlDesign& d : formDesign())
        if (isFocusable(d.kind)) got.emplace_back(d.tabIndex, nameOf(d.control));
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
}

// Fixes the order of the whole table: first the rows lying directly on the window, then the
// contents of the frames, one frame after another.
TEST(FormDesign, WindowHoldsTheFramesAndTheFramesHoldTheRest)
{
    const std::vector<Control> windowFrontToBack{ctl::cmdFormat2,  ctl::cmdFormat,      ctl::fraProblem,
                                                 ctl::fraQuestion, ctl::fraProblemType, ctl::fraParameters1,
                                                 ctl::fraSolution, ctl::Label8};
    auto rows = formDesign();
    // Ends the test on a short table, as the loop below would index past its end.
    ASSERT_GE(rows.size(), windowFrontToBack.size());
    for (std::size_t i = 0; i < windowFrontToBack.size(); ++i) {
        EXPECT_EQ(nameOf(rows[i].control), nameOf(windowFrontToBack[i])) << "row " << i;
        EXPECT_EQ(rows[i].container, windowContainer);
    }

    // After the window's own rows each frame's members form one block, the
    // blocks in the order of the frames on the window.
    std::vector<ControlId> blocks;
    for (std::size_t i = windowFrontToBack.size(); i < rows.size(); ++i) {
        const ControlDesign& d = rows[i];
        SCOPED_TRACE(nameOf(d.control));
        // A further window row must not turn up among the frames' members; it belongs in the
        // front-to-back list above.
        ASSERT_NE(d.container, windowContainer);
        EXPECT_EQ(controlKind(d.container), Frame);
        EXPECT_NE(d.kind, Frame);  // frames do not nest
        // Notes a frame only when the container changes. If a frame's rows were split by
        // another's, that frame would appear twice in the list and the comparison below would
        // fail.
        if (blocks.empty() || blocks.back() != d.container) blocks.push_back(d.container);
    }
    EXPECT_EQ(blocks, (std::vector<ControlId>{ControlId::fraProblem, ControlId::fraQuestion,
                                              ControlId::fraProblemType, ControlId::fraParameters1,
                                              ControlId::fraSolution}));
}

// Looks only at each row's own flag. The labels of the hidden solution frame, for example, are not
// listed, since they count as shown and merely wait for their frame. The question labels are
// hidden themselves as well as through their frame, so showing the frame alone does not reveal
// them.
TEST(FormDesign, ShownAtStartExceptTheHiddenFramesButtonsQuestionsAndConnector)
{
    const std::vector<Control> hidden{
        ctl::cmdFormat2,     ctl::cmdFormat,      ctl::fraProblem,     ctl::fraQuestion,
        ctl::fraSolution,    ctl::cmdQuestion2,   ctl::cmdProblem2,    ctl::Line1,
        ctl::lblQuestion(0), ctl::lblQuestion(1), ctl::lblQuestion(2), ctl::lblQuestion(3),
        ctl::lblQuestion(4), ctl::lblQuestion(5),
    };
    EXPECT_EQ(names(rowsWhere([](const ControlDesign& d) { return !d.shown; })), names(hidden));
}

// Each property that departs from a kind's default, and exactly where it does.
TEST(FormDesign, PropertiesDifferFromTheDefaultsOnlyWhereDesigned)
{
    using namespace ctl;
    // One property with the complete list of controls that have it.
    struct Case {
        const char* property;
        // True where the row departs from the default, so for a property that is normally on, such
        // as tabStop, the test is negated.
        std::function<bool(const ControlDesign&)> set;
        std::vector<Control> controls;
    };
    const Rgb grey64{64, 64, 64};
    // The lists are exact: a control that gains or loses one of these properties must be added or
    // removed here. An empty list says that no row at all may match.
    const std::vector<Case> cases{
        {"bold", [](auto& d) { return d.bold; }, {fraParameters1, txtDueDate}},
        {"locked", [](auto& d) { return d.locked; }, {txtDueDate}},
        {"not a tab stop", [](auto& d) { return !d.tabStop; }, {txtDueDate}},
        {"sorted", [](auto& d) { return d.sorted; }, {cboExporter, cboImporter}},
        {"border", [](auto& d) { return d.border; }, {lblCaption, lblAnswerBox}},
        {"right-aligned",
         [](auto& d) { return d.rightAligned; },
         {txtSpot, txtForward, txtExSpot, txtPrice, txtDepositRate2, txtDepositRate1, lblProduct4,
          lblProduct2, lblPrice, lblTop, lblBottom}},
        {"label that wraps in its box",
         [](auto& d) { return d.kind == Label && !d.autoSize; },
         {lblProblem(0), lblProblem(1), lblQuestion(0), lblQuestion(1), lblQuestion(2), lblQuestion(3),
          lblQuestion(4), lblQuestion(5), Label4, Label12, lblDepositRate2, lblDepositRate1, lblCaption,
          lblAnswerBox}},
        {"auto-size on something else than a label",
         [](auto& d) { return d.kind != Label && d.autoSize; },
         {}},
        {"typing limit",
         [](auto& d) { return d.maxLength != 0; },
         {txtTodaysDate, txtSpot, txtForward, txtExSpot, txtPrice, txtDepositRate2, txtDepositRate1}},
        {"frame, label or option button without a white background",
         [](auto& d) {
             // A background that is not set also differs from white, so leaving the colour out of
             // such a row is caught here too.
             return (d.kind == Frame || d.kind == Label || d.kind == Option) && d.background != white;
         },
         {}},
        {"other control with a background of its own",
         [](auto& d) { return d.kind != Frame && d.kind != Label && d.kind != Option && d.background; },
         {txtDueDate}},
        {"text colour of its own",
         [](auto& d) { return d.foreground.has_value(); },
         {txtDueDate, cboExporter, cboImporter, lblCaption}},
        {"design-time text on a text box, list, line or rectangle",
         [](auto& d) {
             return (d.kind == TextBox || d.kind == List || d.kind == Line || d.kind == Rectangle) &&
                    !d.caption.empty();
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        // Both sides go through names(), so the order in which a list above is written does not
        // matter.
        EXPECT_EQ(names(rowsWhere(c.set)), names(c.controls));
    }

    // The case above only tells which boxes have a limit; the numbers are pinned here. Eight
    // characters hold "12/31/97" but not a date such as "12/15/2004".
    const std::vector<std::pair<Control, int>> limits{
        {txtTodaysDate, 8}, {txtSpot, 9},         {txtForward, 9},     {txtExSpot, 9},
        {txtPrice, 9},      {txtDepositRate2, 6}, {txtDepositRate1, 6}};
    for (auto [box, limit] : limits) EXPECT_EQ(designOf(box).maxLength, limit) << nameOf(box);
    // The cases above find only that these controls have colours of their own, not which ones, so
    // the values follow here.
    EXPECT_EQ(designOf(txtDueDate).background, (Rgb{192, 192, 192}));
    // The explicit conversions give the braced list a single element type.
    for (Control c : {Control(txtDueDate), Control(cboExporter), Control(cboImporter)})
        EXPECT_EQ(designOf(c).foreground, grey64) << nameOf(c);
    EXPECT_EQ(designOf(lblCaption).foreground, (Rgb{0, 0, 192}));
}

// Compares field by field, and carries on after a difference, so that one run shows everything
// wrong with a row. The control itself is not compared, because the caller finds the row by it. A
// field added to ControlDesign goes unchecked in the sample rows until it gets a line here.
void expectSameRow(const ControlDesign& actual, const ControlDesign& expected)
{
    SCOPED_TRACE(nameOf(expected.control));
    EXPECT_EQ(actual.kind, expected.kind);
    EXPECT_EQ(actual.container, expected.container);
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
    EXPECT_EQ(actual.x2, expected.x2);
    EXPECT_EQ(actual.y2, expected.y2);
    EXPECT_EQ(actual.caption, expected.caption);
    EXPECT_EQ(actual.shown, expected.shown);
    EXPECT_EQ(actual.tabIndex, expected.tabIndex);
    EXPECT_EQ(actual.rightAligned, expected.rightAligned);
    EXPECT_EQ(actual.autoSize, expected.autoSize);
    EXPECT_EQ(actual.border, expected.border);
    EXPECT_EQ(actual.bold, expected.bold);
    EXPECT_EQ(actual.locked, expected.locked);
    EXPECT_EQ(actual.tabStop, expected.tabStop);
    EXPECT_EQ(actual.sorted, expected.sorted);
    EXPECT_EQ(actual.maxLength, expected.maxLength);
    EXPECT_EQ(actual.background, expected.background);
    EXPECT_EQ(actual.foreground, expected.foreground);
}

// Pins complete rows for controls of several kinds, where the other tests look at one property or
// relation at a time.
TEST(FormDesign, SpotRowsMatchTheDesign)
{
    using enum ControlId;
    const Rgb grey64{64, 64, 64};
    // Fields not named take the defaults of ControlDesign and are compared as well, so changing a
    // default can break rows that do not mention it. Designated initialisers have to follow the
    // order in which the members are declared. Empty braces for a colour mean that the row sets
    // none.
    const std::vector<ControlDesign> expected{
        {.control = ctl::txtDueDate,
         .kind = TextBox,
         .container = fraParameters1,
         .x = 2400,
         .y = 2280,
         .width = 855,
         .height = 375,
         .caption = "",
         .tabIndex = 16,
         .bold = true,
         .locked = true,
         .tabStop = false,
         .background = Rgb{192, 192, 192},
         .foreground = grey64},
        {.control = ctl::lblCaption,
         .kind = Label,
         .container = fraSolution,
         .x = 120,
         .y = 2760,
         .width = 7095,
         .height = 1455,
         .caption = "Notes . . .",
         .tabIndex = 67,
         .border = true,
         .background = white,
         .foreground = Rgb{0, 0, 192}},
        {.control = ctl::Line1,
         .kind = Line,
         .container = fraSolution,
         .x = 4680,
         .y = 1080,
         .x2 = 3960,
         .y2 = 1800,
         .caption = "",
         .shown = false,
         .background = {},
         .foreground = {}},
        {.control = ctl::LineArrow(3),
         .kind = Line,
         .container = fraSolution,
         .x = 6840,
         .y = 2040,
         .x2 = 7080,
         .y2 = 2160,
         .caption = "",
         .background = {},
         .foreground = {}},
        {.control = ctl::cmdProblem2,
         .kind = Button,
         .container = fraParameters1,
         .x = 9480,
         .y = 2160,
         .width = 1095,
         .height = 375,
         .caption = "Problem",
         .shown = false,
         .tabIndex = 13,
         .background = {},
         .foreground = {}},
        {.control = ctl::fraQuestion,
         .kind = Frame,
         .container = windowContainer,
         .x = 120,
         .y = 4800,
         .width = 3855,
         .height = 2295,
         .caption = "Question ",
         .shown = false,
         .tabIndex = 23,
         .background = white,
         .foreground = {}},
        {.control = ctl::fraParameters1,
         .kind = Frame,
         .container = windowContainer,
         .x = 120,
         .y = 120,
         .width = 11415,
         .height = 2775,
         .caption = "Parameters",
         .tabIndex = 15,
         .bold = true,
         .background = white,
         .foreground = {}},
        {.control = ctl::lblAnnualPeriods,
         .kind = Label,
         .container = fraSolution,
         .x = 1920,
         .y = 1080,
         .width = 720,
         .height = 195,
         .caption = "lblAnnPer.",
         .tabIndex = 58,
         .autoSize = true,
         .background = white,
         .foreground = {}},
        {.control = ctl::lblBottom,
         .kind = Label,
         .container = fraSolution,
         .x = 5280,
         .y = 1920,
         .width = 390,
         .height = 195,
         .caption = "Label",
         .tabIndex = 59,
         .rightAligned = true,
         .autoSize = true,
         .background = white,
         .foreground = {}},
        {.control = ctl::lblAnswerBox,
         .kind = Label,
         .container = fraSolution,
         .x = 4560,
         .y = 1560,
         .width = 2655,
         .height = 1095,
         .caption = "",
         .tabIndex = 75,
         .border = true,
         .background = white,
         .foreground = {}},
        {.control = ctl::cboImporter,
         .kind = List,
         .container = fraParameters1,
         .x = 9480,
         .y = 600,
         .width = 1695,
         .height = 315,
         .caption = "",
         .tabIndex = 9,
         .sorted = true,
         .background = {},
         .foreground = grey64},
        {.control = ctl::txtDepositRate2,
         .kind = TextBox,
         .container = fraParameters1,
         .x = 7320,
         .y = 1560,
         .width = 855,
         .height = 375,
         .caption = "",
         .tabIndex = 10,
         .rightAligned = true,
         .maxLength = 6,
         .background = {},
         .foreground = {}},
        {.control = ctl::Label4,
         .kind = Label,
         .container = fraParameters1,
         .x = 120,
         .y = 1920,
         .width = 1815,
         .height = 495,
         .caption = "Number of DAYS Before Payment is Due:",
         .tabIndex = 19,
         .background = white,
         .foreground = {}},
        {.control = ctl::optTraders,
         .kind = Option,
         .container = fraProblemType,
         .x = 480,
         .y = 240,
         .width = 1335,
         .height = 375,
         .caption = "for TRADERS",
         .tabIndex = 0,
         .background = white,
         .foreground = {}},
        {.control = ctl::Label8,
         .kind = Label,
         .container = windowContainer,
         .x = 120,
         .y = 7200,
         .width = 1830,
         .height = 195,
         .caption = "Designed by Halvering",
         .tabIndex = 74,
         .autoSize = true,
         .background = white,
         .foreground = {}},
        {.control = ctl::lblQuestion(4),
         .kind = Label,
         .container = fraQuestion,
         .x = 240,
         .y = 240,
         .width = 3375,
         .height = 1575,
         .caption = "Question",
         .shown = false,
         .tabIndex = 45,
         .background = white,
         .foreground = {}},
    };
    // Looks each control up by its identity, so the order of the sample rows is free.
    for (const ControlDesign& row : expected) expectSameRow(designOf(row.control), row);
}

// Controls that the handlers swap lie exactly on top of each other.
TEST(FormDesign, SwappedControlsShareTheirPlaceAndCaption)
{
    // Each inner list is one place on the form that several controls take turns in. If one moved
    // alone, the place would appear to jump on a swap. Tab indexes are left out on purpose, as
    // they must differ: cmdProblem has 12 and cmdProblem2 has 13.
    const std::vector<std::vector<Control>> stacks{
        {ctl::cmdProblem, ctl::cmdProblem2},
        {ctl::cmdQuestion1, ctl::cmdQuestion2},
        {ctl::lblProblem(0), ctl::lblProblem(1)},
        {ctl::lblQuestion(0), ctl::lblQuestion(1), ctl::lblQuestion(2), ctl::lblQuestion(3),
         ctl::lblQuestion(4), ctl::lblQuestion(5)},
    };
    for (const auto& stack : stacks) {
        // The first member is the measure for the others; comparing it with itself as well is
        // harmless.
        const ControlDesign& first = designOf(stack.front());
        for (Control c : stack) {
            SCOPED_TRACE(nameOf(c));
            const ControlDesign& d = designOf(c);
            EXPECT_EQ(d.container, first.container);
            EXPECT_EQ(d.x, first.x);
            EXPECT_EQ(d.y, first.y);
            EXPECT_EQ(d.width, first.width);
            EXPECT_EQ(d.height, first.height);
            EXPECT_EQ(d.caption, first.caption);
        }
    }
}

// Reads the controls through equationRows, so it checks the grouping in solution_panel.h and the
// coordinates in the table against each other: a label put into the wrong group fails just like
// one drawn in the wrong place.
TEST(FormDesign, SolutionEquationRowsLineUpLikeArithmeticOnPaper)
{
    // Where each of the panel's named rows lies: the groups of
    // solution_panel.h must match the drawing.
    struct RowPlace {
        // The y that the operand, the "X", the "=" and the result share.
        int top;
        // The left end of the fraction bar, and the x of the numerator and the denominator.
        int fractionX;
    };
    // In the order of equationRows, whose length sets the array's size. A row added there without
    // an entry here would be filled with zeros and checked against position 0, 0. The third
    // fraction starts 15 further left than the other two.
    const std::array<RowPlace, equationRows.size()> places{{{360, 1920}, {960, 1920}, {1680, 1905}}};
    for (std::size_t i = 0; i < equationRows.size(); ++i) {
        const EquationRow& row = equationRows[i];
        const int top = places[i].top, fractionX = places[i].fractionX;
        SCOPED_TRACE(top);
        for (Control c :
             {Control(row.operand), Control(row.times), Control(row.equals), Control(row.result)}) {
            EXPECT_EQ(designOf(c).y, top) << nameOf(c);
            EXPECT_EQ(designOf(c).container, ControlId::fraSolution) << nameOf(c);
        }
        const ControlDesign& bar = designOf(row.bar);
        EXPECT_EQ(bar.kind, Line);
        // The bar runs 120 below the top of the row's text, with the numerator 240 above the bar
        // and the denominator starting right at it. For the first row, with top 360, the bar is at
        // 480, the numerator at 240 and the denominator at 480.
        EXPECT_EQ(bar.y, top + 120);
        // Equal heights at both ends make the bar horizontal; its length of 720 is checked below
        // from left to right, so the ends must not be swapped.
        EXPECT_EQ(bar.y2, bar.y);
        EXPECT_EQ(bar.x, fractionX);
        EXPECT_EQ(bar.x2 - bar.x, 720);
        EXPECT_EQ(designOf(row.numerator).y, bar.y - 240);
        EXPECT_EQ(designOf(row.denominator).y, bar.y);
        EXPECT_EQ(designOf(row.numerator).x, fractionX);
        EXPECT_EQ(designOf(row.denominator).x, fractionX);

        const ControlDesign& operand = designOf(row.operand);
        EXPECT_TRUE(operand.rightAligned);
        EXPECT_LE(operand.x + operand.width, designOf(row.times).x);  // ends before the "X"
        EXPECT_EQ(designOf(row.times).x, 1680);
        EXPECT_EQ(designOf(row.times).caption, "X");
        EXPECT_EQ(designOf(row.equals).x, 3120);
        EXPECT_EQ(designOf(row.equals).caption, "=");
        EXPECT_EQ(designOf(row.result).x, 3360);
    }
}

// Every control used here except Line8, lblProduct3 and lblCaption is reached through the panel's
// named groups, and all positions compared belong to the solution frame, so they need no
// conversion.
TEST(FormDesign, AnswerBlockSitsInItsBoxWithTheArrowPointingAtTheSecondOperand)
{
    const ControlDesign& box = designOf(answerBlock.box);
    // With the box at 4560, 1560 and a size of 2655 by 1095, the edges are 7215 and 2655. The
    // arrow and the notes are measured against these edges further down.
    const int boxRight = box.x + box.width, boxBottom = box.y + box.height;
    EXPECT_EQ(boxRight, 7215);
    EXPECT_EQ(boxBottom, 2655);

    // The box lies behind everything else of the panel.
    auto rows = formDesign();
    // Searching from the end of the table finds the rearmost row of the frame.
    const auto last = std::find_if(rows.rbegin(), rows.rend(), [](const ControlDesign& d) {
        return d.container == ControlId::fraSolution;
    });
    // Ends the test before the iterator is dereferenced if the frame has no rows.
    ASSERT_NE(last, rows.rend());
    EXPECT_EQ(last->control, Control(answerBlock.box));

    const ControlDesign& top = designOf(answerBlock.top);
    const ControlDesign& bottom = designOf(answerBlock.bottom);
    // The operands and the rule are spaced 240 apart, at 1680, 1920 and 2160, and the answer
    // follows 120 below the rule, like a subtraction on paper.
    EXPECT_EQ(top.y, 1680);
    EXPECT_EQ(bottom.y, 1920);
    EXPECT_EQ(top.x + top.width, bottom.x + bottom.width);  // operands line up on the right
    EXPECT_TRUE(top.rightAligned && bottom.rightAligned);
    EXPECT_EQ(designOf(answerBlock.topUnit).y, top.y);
    EXPECT_EQ(designOf(answerBlock.bottomUnit).y, bottom.y);
    // Both units start at the same x, which keeps them in a column beside the right-aligned
    // numbers.
    EXPECT_EQ(designOf(answerBlock.topUnit).x, 5880);
    EXPECT_EQ(designOf(answerBlock.bottomUnit).x, 5880);
    EXPECT_EQ(designOf(answerBlock.sign).y, bottom.y);
    EXPECT_EQ(designOf(answerBlock.sign).caption, "-");
    const ControlDesign& rule = designOf(answerBlock.rule);
    EXPECT_EQ(rule.y, 2160);
    EXPECT_EQ(rule.y2, rule.y);
    EXPECT_EQ(designOf(answerBlock.answer).y, 2280);
    // The rule is missing from this list because a line has no width or height to measure with.
    for (Control c :
         {Control(answerBlock.top), Control(answerBlock.bottom), Control(answerBlock.topUnit),
          Control(answerBlock.bottomUnit), Control(answerBlock.sign), Control(answerBlock.answer)}) {
        const ControlDesign& d = designOf(c);
        EXPECT_TRUE(d.x >= box.x && d.y >= box.y && d.x + d.width <= boxRight && d.y + d.height <= boxBottom)
            << nameOf(c);
    }

    // The arrow: right from row 2's bar, down outside the box, back left to
    // the tip, and two barbs symmetric about the shaft.
    const ControlDesign& a0 = designOf(solutionArrow[0]);
    const ControlDesign& a1 = designOf(solutionArrow[1]);
    const ControlDesign& a2 = designOf(solutionArrow[2]);
    const ControlDesign& a3 = designOf(solutionArrow[3]);
    const ControlDesign& a4 = designOf(solutionArrow[4]);
    const ControlDesign& bar2 = designOf(ctl::Line8);
    EXPECT_EQ(a0.y, bar2.y);
    EXPECT_EQ(a0.y2, a0.y);
    EXPECT_GT(a0.x2, a0.x);
    // The arrow may start only where the result of row 2 has ended, or it would run through that
    // label.
    EXPECT_GE(a0.x, designOf(ctl::lblProduct3).x + designOf(ctl::lblProduct3).width);  // right of row 2
    // The first two segments join end to start, so the second begins exactly where the first
    // stops.
    EXPECT_EQ(a1.x, a0.x2);
    EXPECT_EQ(a1.y, a0.y2);
    EXPECT_EQ(a1.x2, a1.x);
    // The vertical part passes to the right of the box.
    EXPECT_GT(a1.x, boxRight);
    // The third segment is drawn the other way round, from the tip to the shaft's lower end, so
    // its second point is the one that meets the second segment. Its first point is therefore the
    // tip.
    EXPECT_EQ(a2.x2, a1.x2);
    EXPECT_EQ(a2.y2, a1.y2);
    EXPECT_EQ(a2.y, a2.y2);
    const int tipX = a2.x, tipY = a2.y;
    EXPECT_TRUE(tipX > box.x && tipX < boxRight);
    // The tip must fall within the height of the second operand, so moving that label means moving
    // the arrow too.
    EXPECT_TRUE(tipY >= bottom.y && tipY < bottom.y + bottom.height);
    // Both barbs begin at the tip and lead back to the right, which makes the head point left.
    for (const ControlDesign* barb : {&a3, &a4}) {
        EXPECT_EQ(barb->x, tipX);
        EXPECT_EQ(barb->y, tipY);
        EXPECT_GT(barb->x2, tipX);  // the head points left
    }
    EXPECT_EQ(a3.x2, a4.x2);
    // The barbs end equally far from the shaft on opposite sides: if one ends 120 below the tip,
    // the other must end 120 above it.
    EXPECT_EQ(a3.y2 - tipY, tipY - a4.y2);
    // The tip reaches into the box, so a box lying in front would cover the end of the arrow.
    for (Control line : solutionArrow) EXPECT_LT(rowIndex(line), rowIndex(answerBlock.box));

    // The hidden connector joins the arrow's start to row 3's result, which
    // covers its lower end.
    const ControlDesign& connector = designOf(rowThreeConnector);
    // Index 2 is the third row of the equations.
    const ControlDesign& product5 = designOf(equationRows[2].result);
    EXPECT_EQ(connector.x, a0.x);
    EXPECT_EQ(connector.y, a0.y);
    // The lower end need only fall somewhere within the result label, not on a fixed point,
    // because the label lies in front and covers it. The row order checked below is what keeps
    // that end out of sight.
    EXPECT_TRUE(connector.x2 >= product5.x && connector.x2 <= product5.x + product5.width);
    EXPECT_TRUE(connector.y2 >= product5.y && connector.y2 <= product5.y + product5.height);
    EXPECT_LT(rowIndex(equationRows[2].result), rowIndex(rowThreeConnector));

    // The notes end flush with the answer box on the right, at 120 + 7095 = 7215, and start below
    // it, at 2760 against 2655. Their lower edge is 2760 + 1455 = 4215.
    const ControlDesign& notes = designOf(ctl::lblCaption);
    EXPECT_EQ(notes.x + notes.width, boxRight);
    EXPECT_GT(notes.y, boxBottom);
    EXPECT_EQ(notes.y + notes.height, 4215);
}

}  // namespace
}  // namespace cambrel
