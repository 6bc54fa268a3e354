// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The browser edition's page model without a browser: the focus rules the
// page keeps for the handlers, text arriving through the key rules, and the
// update the page draws from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/form_design.h"
#include "page.h"

using namespace cambrel;
using namespace cambrel::web;

namespace {

struct StartedPage {
    Page page{[] { return CalendarDate{1997, 4, 24}; }};
    StartedPage()
    {
        page.start();
        page.takeUpdate();
    }
    std::string text(TextBoxRef box) const { return page.controls().text(box); }
    std::string focus() const { return objectName(page.controls().focus()); }
    // Empties a box as the browser reports a deletion.
    void empty(const std::string& box)
    {
        page.focusMoved(box, false);
        page.edited(box, "");
    }
};

std::vector<std::string> texts(const std::vector<Message>& messages)
{
    std::vector<std::string> out;
    for (const Message& m : messages) out.push_back(m.text);
    return out;
}

TEST(PageFocus, LeavingAnEmptyRateShowsItsMessageAndTheControlReachedKeepsTheFocus)
{
    StartedPage p;
    p.empty("txtSpot");
    p.page.takeUpdate();
    p.page.focusMoved("txtForward", false);
    const PageUpdate u = p.page.takeUpdate();
    EXPECT_EQ(texts(u.messages), std::vector<std::string>{"Cannot Be Zero!"});
    EXPECT_EQ(u.messages.at(0).icon, MessageIcon::Stop);
    EXPECT_EQ(p.text(ctl::txtSpot), "0.5");
    EXPECT_EQ(u.focus, "txtForward");
}

// The focus-loss rule of the date box sends the focus back: the list that
// was about to be reached never gets it, so its own rule stays silent.
TEST(PageFocus, AFocusLossRuleDecidesWhereTheFocusEndsUp)
{
    struct Case {
        std::string date;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases{
        {"", {"You must enter a date!"}},
        {"13/45/97", {"Your entry is Invalid!\nPlease Observe Proper Formatting:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        StartedPage p;
        const std::string due = p.text(ctl::txtDueDate);
        p.page.focusMoved("txtTodaysDate", false);
        p.page.edited("txtTodaysDate", c.date);
        p.page.takeUpdate();
        p.page.focusMoved("cboPaymentDays", false);
        const PageUpdate u = p.page.takeUpdate();
        EXPECT_EQ(texts(u.messages), c.messages);
        EXPECT_EQ(u.focus, "txtTodaysDate");
        EXPECT_EQ(p.text(ctl::txtDueDate), due);
    }
}

TEST(PageFocus, TheEnterChainRunsTheRuleOfTheBoxLeft)
{
    StartedPage p;
    p.empty("txtExSpot");
    EXPECT_EQ(p.page.typeKey("txtExSpot", 13, 0, 0), 0);
    const PageUpdate u = p.page.takeUpdate();
    EXPECT_EQ(texts(u.messages), std::vector<std::string>{"Cannot Be Zero!"});
    EXPECT_EQ(u.focus, "txtPrice");
    EXPECT_EQ(p.text(ctl::txtExSpot), "0.55");
}

TEST(PageFocus, AnOptionThatTakesTheFocusIsSelected)
{
    StartedPage p;
    p.page.focusMoved("optTreasurers", false);
    EXPECT_TRUE(p.page.controls().isSelected(ctl::optTreasurers));
    EXPECT_FALSE(p.page.controls().isSelected(ctl::optTraders));
    EXPECT_EQ(p.page.controls().caption(ctl::lblSalePrice), "Funds:");
}

// A click that arrives after a focus-loss rule sent the focus elsewhere
// presses nothing.
TEST(PageClick, AButtonPressesOnlyWhenItHasTheFocus)
{
    StartedPage p;
    p.page.focusMoved("txtTodaysDate", false);
    p.page.edited("txtTodaysDate", "");
    p.page.focusMoved("cmdProblem", false);
    p.page.click("cmdProblem");
    EXPECT_FALSE(p.page.controls().isShown(ctl::fraProblem));
    p.page.edited("txtTodaysDate", "4/24/97");
    p.page.focusMoved("cmdProblem", false);
    p.page.click("cmdProblem");
    EXPECT_TRUE(p.page.controls().isShown(ctl::fraProblem));
}

// A press that the box left answers with a message is not carried out; the
// same press made by the keyboard, or a second press, is.
TEST(PageClick, APressAnsweredWithAMessageIsNotCarriedOut)
{
    struct Case {
        const char* control;
        bool byPointer;
        bool carriedOut;
    };
    const Case cases[] = {
        {"cmdProblem", true, false},
        {"cmdProblem", false, true},
        {"optTreasurers", true, false},
        {"optTreasurers", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + (c.byPointer ? " by the pointer" : " by the keyboard"));
        StartedPage p;
        p.empty("txtSpot");
        p.page.focusMoved(c.control, c.byPointer);
        p.page.click(c.control);
        const PageUpdate u = p.page.takeUpdate();
        EXPECT_EQ(texts(u.messages), std::vector<std::string>{"Cannot Be Zero!"});
        // Problem, carried out, disables itself and hands the focus on.
        const bool handedOn = c.carriedOut && std::string(c.control) == "cmdProblem";
        EXPECT_EQ(u.focus, handedOn ? "optTraders" : c.control);
        auto done = [&p, &c] {
            return std::string(c.control) == "cmdProblem" ? p.page.controls().isShown(ctl::fraProblem)
                                                          : p.page.controls().isSelected(ctl::optTreasurers);
        };
        EXPECT_EQ(done(), c.carriedOut);
        if (!c.carriedOut) {
            // The student reads the message, closes it and presses again.
            p.page.messageClosed();
            p.page.click(c.control);
            EXPECT_TRUE(done());
        }
    }
}

TEST(PageText, ArrivingTextMeetsTheKeyRules)
{
    struct Case {
        const char* box;
        const char* before;
        int start, end;
        const char* arriving;
        const char* after;
        int beeps;
        int caret;
    };
    const Case cases[] = {
        {"txtSpot", "0.5", 0, 3, "12a.3.4", "12.34", 2, 5},
        // The point of the selection replaced does not count.
        {"txtSpot", "0.5", 1, 2, ".7", "0.75", 0, 3},
        {"txtSpot", "0.5", 3, 3, ".7", "0.57", 1, 4},
        // Line breaks and tabs are layout, not typing: no beep.
        {"txtPrice", "500000", 0, 6, "1\r\n2\t3", "123", 0, 3},
        // The typing limit stops the text where the box is full.
        {"txtDepositRate1", "0.05", 0, 4, "123456789", "123456", 0, 6},
        {"txtTodaysDate", "4/24/97", 0, 7, "5.1.98", "5198", 2, 4},
        // Nothing taken: the box stays as it was, with no change.
        {"txtSpot", "0.5", 0, 3, "abc", "0.5", 3, -1},
        {"txtSpot", "0.5", 0, 3, "\xc3\xa9\xe2\x82\xac", "0.5", 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- " + c.arriving);
        StartedPage p;
        p.page.focusMoved(c.box, false);
        p.page.edited(c.box, c.before);
        p.page.takeUpdate();
        EXPECT_EQ(p.page.receive(c.box, c.arriving, c.start, c.end), c.caret);
        EXPECT_EQ(p.text(TextBoxRef{p.page.controls().focus().id}), c.after);
        EXPECT_EQ(p.page.takeUpdate().beeps, c.beeps);
    }
}

TEST(PageText, TheLockedDueDateTakesNothing)
{
    StartedPage p;
    const std::string due = p.text(ctl::txtDueDate);
    p.page.focusMoved("txtDueDate", false);
    EXPECT_EQ(p.page.receive("txtDueDate", "1/1/99", 0, 0), -1);
    p.page.edited("txtDueDate", "1/1/99");
    EXPECT_EQ(p.text(ctl::txtDueDate), due);
}

TEST(PageText, TheTypingLimitAppliesAfterTheKeyRules)
{
    StartedPage p;
    p.page.focusMoved("txtDepositRate1", false);
    p.page.edited("txtDepositRate1", "123456");
    p.page.takeUpdate();
    EXPECT_EQ(p.page.typeKey("txtDepositRate1", '7', 6, 6), 0);
    EXPECT_EQ(p.page.takeUpdate().beeps, 0);
    EXPECT_EQ(p.page.typeKey("txtDepositRate1", 'x', 6, 6), 0);
    EXPECT_EQ(p.page.takeUpdate().beeps, 1);
    // A selection that the key replaces makes room.
    EXPECT_EQ(p.page.typeKey("txtDepositRate1", '7', 5, 6), '7');
}

TEST(PageUpdate, TheFirstUpdateHasEveryControlThenOnlyWhatChanged)
{
    Page page{[] { return CalendarDate{1997, 4, 24}; }};
    page.start();
    const PageUpdate first = page.takeUpdate();
    EXPECT_EQ(first.controls.size(), formDesign().size());
    EXPECT_EQ(first.focus, "optTraders");
    EXPECT_TRUE(page.takeUpdate().controls.empty());

    page.focusMoved("cmdProblem", false);
    page.click("cmdProblem");
    page.focusMoved("cmdSolution", false);
    page.click("cmdSolution");
    const PageUpdate shown = page.takeUpdate();
    bool sawAnswer = false;
    for (const ControlState& s : shown.controls) {
        EXPECT_EQ(s.caption.find('\r'), std::string::npos) << s.name;
        if (s.name == "lblAnswer") {
            sawAnswer = true;
            EXPECT_EQ(s.caption, "253,125 Pounds");
            EXPECT_EQ(s.description, "250,000 Pounds plus 3125 Pounds equals 253,125 Pounds");
        }
    }
    EXPECT_TRUE(sawAnswer);
}

const ControlState* stateIn(const PageUpdate& u, const std::string& name)
{
    for (const ControlState& s : u.controls) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// Problem disables itself while it has the focus: the focus moves on along
// the tab order as the window's toolkit moves it, to the selected mode.
TEST(PageFocus, ProblemHandsTheFocusOnToTheSelectedMode)
{
    for (const std::string mode : {"optTraders", "optTreasurers"}) {
        SCOPED_TRACE(mode);
        StartedPage p;
        p.page.focusMoved(mode, true);
        p.page.click(mode);
        const std::string problem = mode == "optTraders" ? "cmdProblem" : "cmdProblem2";
        p.page.focusMoved(problem, true);
        p.page.click(problem);
        const PageUpdate u = p.page.takeUpdate();
        EXPECT_FALSE(p.page.controls().isEnabled(mode == "optTraders" ? ctl::cmdProblem : ctl::cmdProblem2));
        EXPECT_EQ(u.focus, mode);
        EXPECT_TRUE(u.messages.empty());
    }
}

// What the page announces after each button, as the window does: the
// texts on view after the click, nothing after any other event.
TEST(PageAnnouncement, ProblemQuestionAndSolutionAreAnnouncedFromWhatIsOnView)
{
    StartedPage p;
    p.page.focusMoved("cmdProblem", true);
    p.page.click("cmdProblem");
    const PageUpdate problem = p.page.takeUpdate();
    ASSERT_EQ(problem.announcement.size(), 2U);
    EXPECT_EQ(problem.announcement[0], p.page.controls().caption(ctl::lblProblem(0)));
    EXPECT_EQ(problem.announcement[1], p.page.controls().caption(ctl::lblQuestion(0)));
    EXPECT_NE(problem.announcement[0].find("importer"), std::string::npos);

    p.page.focusMoved("cmdSolution", true);
    p.page.click("cmdSolution");
    const PageUpdate solution = p.page.takeUpdate();
    ASSERT_FALSE(solution.announcement.empty());
    EXPECT_EQ(solution.announcement.back(), "250,000 Pounds plus 3125 Pounds equals 253,125 Pounds");
    for (const std::string& sentence : solution.announcement)
        EXPECT_EQ(sentence.find('\r'), std::string::npos);
    EXPECT_EQ(solution.announcement.front(), "500,000 times 0.5 Pounds per US$ equals 250,000 Pounds");

    p.page.focusMoved("cmdQuestion1", true);
    p.page.click("cmdQuestion1");
    const PageUpdate question = p.page.takeUpdate();
    EXPECT_EQ(question.announcement,
              std::vector<std::string>{p.page.controls().caption(ctl::lblQuestion(1))});

    p.page.focusMoved("txtSpot", true);
    EXPECT_TRUE(p.page.takeUpdate().announcement.empty());
}

// Boxes are described by their unit as it is said, the payment days by the
// due date; both follow the change that moves them.
TEST(PageDescription, UnitsAndTheDueDateDescribeTheirInputs)
{
    Page page{[] { return CalendarDate{1997, 4, 24}; }};
    page.start();
    const PageUpdate first = page.takeUpdate();
    struct Case {
        std::string name;
        std::string description;
    };
    for (const Case& c : std::vector<Case>{{"txtSpot", "Pounds per US$"},
                                           {"txtForward", "Pounds per US$"},
                                           {"cboPaymentDays", "due 7/24/97"},
                                           {"txtDepositRate1", ""}}) {
        SCOPED_TRACE(c.name);
        const ControlState* s = stateIn(first, c.name);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->described);
        EXPECT_EQ(s->description, c.description);
    }
    EXPECT_FALSE(stateIn(first, "lblProblem_0")->described);

    page.focusMoved("txtTodaysDate", false);
    page.edited("txtTodaysDate", "1/31/97");
    page.focusMoved("cboPaymentDays", false);
    const PageUpdate moved = page.takeUpdate();
    ASSERT_NE(stateIn(moved, "cboPaymentDays"), nullptr);
    EXPECT_EQ(stateIn(moved, "cboPaymentDays")->description, "due 4/30/97");
}

// The page measures in its own pixels: with text twice as large the panel
// and every figure are twice as wide, and the same figures are drawn at the
// same share of their size, lowered twice as far.
TEST(PageFit, LargerTextGivesTheSameFitInTheWindowsPixels)
{
    StartedPage p;
    p.page.focusMoved("cmdProblem", true);
    p.page.click("cmdProblem");
    p.page.focusMoved("cmdSolution", true);
    p.page.click("cmdSolution");
    // Two figures of one row, the first running far into the second.
    const ControlDesign& product = designOf(ctl::lblProduct1);
    const ControlDesign& rate = designOf(ctl::lblRate);
    const PixelBox first{pixelsOf(product.x) - 200, pixelsOf(product.y), pixelsOf(product.width) + 200, 13};
    const PixelBox second{pixelsOf(rate.x), pixelsOf(rate.y), pixelsOf(rate.width), 13};
    auto twice = [](PixelBox b) { return PixelBox{2 * b.x, 2 * b.y, 2 * b.width, 2 * b.height}; };
    const double panel = pixelsOf(designOf(ctl::fraSolution).width);

    const auto normal = p.page.fitPanel({{"lblProduct1", first}, {"lblRate", second}}, panel);
    const auto larger =
        p.page.fitPanel({{"lblProduct1", twice(first)}, {"lblRate", twice(second)}}, 2 * panel);
    ASSERT_FALSE(normal.empty());
    ASSERT_EQ(larger.size(), normal.size());
    for (std::size_t i = 0; i < normal.size(); ++i) {
        SCOPED_TRACE(normal[i].name);
        EXPECT_EQ(larger[i].name, normal[i].name);
        EXPECT_DOUBLE_EQ(larger[i].scale, normal[i].scale);
        EXPECT_DOUBLE_EQ(larger[i].lowered, 2 * normal[i].lowered);
        EXPECT_LT(normal[i].scale, 1);
    }
}

}  // namespace

// Tab and Shift+Tab as the window's focus chain walks them: the tab order,
// round from the last stop to the first, past what takes no focus (the mode
// not selected, a disabled button, the locked due date).
TEST(PageFocus, TabWalksTheFocusChainBothWaysAndWrapsRound)
{
    StartedPage p;
    const std::vector<std::string> walk = {"optTraders",  "txtTodaysDate",   "cboPaymentDays",  "txtSpot",
                                           "txtForward",  "txtExSpot",       "txtPrice",        "cboExporter",
                                           "cboImporter", "txtDepositRate2", "txtDepositRate1", "cmdProblem",
                                           "optTraders"};
    for (std::size_t i = 0; i + 1 < walk.size(); ++i) {
        EXPECT_EQ(p.page.tabStopFrom(walk[i], false), walk[i + 1]) << walk[i];
        EXPECT_EQ(p.page.tabStopFrom(walk[i + 1], true), walk[i]) << walk[i + 1];
    }
    // Problem disabled after its click: the chain passes over it.
    p.page.focusMoved("cmdProblem", true);
    p.page.click("cmdProblem");
    EXPECT_EQ(p.page.tabStopFrom("txtDepositRate1", false), "cmdQuestion1");
    // From a control off the chain it starts at the first stop.
    EXPECT_EQ(p.page.tabStopFrom("lblAnswer", false), "optTraders");
    EXPECT_EQ(p.page.tabStopFrom("nothing", true), "");
}
