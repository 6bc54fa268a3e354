// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "handler_fixture.h"

namespace cambrel {
namespace {

using testing::HandlerFixture;
using testing::Message;

// One key press and what must become of it. `code` is the character code handed to keyPress, so
// control keys appear as their numbers (8 for Backspace). `name` ends up in the test's name, which
// GoogleTest limits to letters, digits and underscores, and must be unique among the rows.
struct KeyCase {
    std::string name;
    Control input;
    int code;
    bool accepted;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in KeyCase's own
// namespace; a failing row then prints its name instead of its raw bytes.
void PrintTo(const KeyCase& k, std::ostream* os)
{
    *os << k.name;
}

class KeyFilter : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyFilter, AcceptsOrBeepsAndDiscards)
{
    HandlerFixture f;
    const KeyCase& k = GetParam();
    // keyPress answers with the code to let through, or 0 to discard the key: '7' in txtSpot comes
    // back as '7' without a beep, '/' comes back as 0 with exactly one.
    const int result = f.h.keyPress(k.input, k.code);
    EXPECT_EQ(result, k.accepted ? k.code : 0);
    EXPECT_EQ(f.platform.beeps, k.accepted ? 0 : 1);
}

// The point is tried on txtPrice because txtSpot starts as "0.5", where another point would be
// refused as a second one. The date box takes the slash in place of the point, and the three lists
// let letters through so that a key can still pick an entry.
INSTANTIATE_TEST_SUITE_P(Keys, KeyFilter,
                         ::testing::Values(KeyCase{"spot_digit", ctl::txtSpot, '7', true},
                                           KeyCase{"price_point", ctl::txtPrice, '.', true},
                                           KeyCase{"spot_backspace", ctl::txtSpot, 8, true},
                                           KeyCase{"spot_slash", ctl::txtSpot, '/', false},
                                           KeyCase{"spot_letter", ctl::txtSpot, 'a', false},
                                           KeyCase{"forward_minus", ctl::txtForward, '-', false},
                                           KeyCase{"exspot_comma", ctl::txtExSpot, ',', false},
                                           KeyCase{"price_blank", ctl::txtPrice, ' ', false},
                                           KeyCase{"price_paste", ctl::txtPrice, 22, false},
                                           KeyCase{"rate1_escape", ctl::txtDepositRate1, 27, false},
                                           KeyCase{"rate2_plus", ctl::txtDepositRate2, '+', false},
                                           KeyCase{"date_slash", ctl::txtTodaysDate, '/', true},
                                           KeyCase{"date_digit", ctl::txtTodaysDate, '0', true},
                                           KeyCase{"date_point", ctl::txtTodaysDate, '.', false},
                                           KeyCase{"date_dash", ctl::txtTodaysDate, '-', false},
                                           KeyCase{"days_letter_passes", ctl::cboPaymentDays, 'x', true},
                                           KeyCase{"exporter_letter_passes", ctl::cboExporter, 'G', true},
                                           KeyCase{"importer_letter_passes", ctl::cboImporter, 'j', true}),
                         [](const auto& row) { return row.param.name; });

// Enter (13) returns 0 like a refused key but must not beep; the missing beep is what tells moving
// on from refusing.
TEST(EnterChain, MovesTheFocusAndDiscardsTheKey)
{
    // The chain has no end: the two deposit rate boxes hand the focus to each other,
    // txtDepositRate2 to txtDepositRate1 and back.
    const std::vector<std::pair<Control, Control>> chain{
        {ctl::txtTodaysDate, ctl::cboPaymentDays},
        {ctl::cboPaymentDays, ctl::txtSpot},
        {ctl::txtSpot, ctl::txtForward},
        {ctl::txtForward, ctl::txtExSpot},
        {ctl::txtExSpot, ctl::txtPrice},
        {ctl::txtPrice, ctl::cboExporter},
        {ctl::cboExporter, ctl::cboImporter},
        {ctl::cboImporter, ctl::txtDepositRate2},
        {ctl::txtDepositRate2, ctl::txtDepositRate1},
        {ctl::txtDepositRate1, ctl::txtDepositRate2},
    };
    for (const auto& [from, to] : chain) {
        // A new window for each link, so neither the focus nor a beep carries over. The focus is
        // not put on `from` first: the next control follows from the argument of keyPress alone.
        HandlerFixture f;
        const int selected = f.controls.listIndex(ctl::cboExporter);
        EXPECT_EQ(f.h.keyPress(from, 13), 0) << objectName(from);
        EXPECT_EQ(f.controls.focus(), to) << objectName(from);
        EXPECT_EQ(f.controls.listIndex(ctl::cboExporter), selected);
        EXPECT_EQ(f.platform.beeps, 0);
    }
}

// The price is mended by the change rule, during the edit itself; no test step leaves the box.
TEST(PriceChange, EmptyOrZeroBecomesOneWithAMessage)
{
    for (const std::string text : {"", "0", "0.00", "000"}) {
        HandlerFixture f;
        // Problem and solution are opened before the edit because the checks read the rebuilt
        // exercise from lblProblem(0) and the price from lblPrice.
        f.h.click(ctl::cmdProblem);
        f.h.click(ctl::cmdSolution);
        std::string problemWhileOpen;
        // Runs inside showMessage, before it returns, so it catches the caption as it stands at
        // that moment. Reading it after the edit could not tell a rebuild before the message from
        // one after it.
        f.platform.whileShown = [&] { problemWhileOpen = f.cap(ctl::lblProblem(0)); };
        f.type(ctl::txtPrice, text);
        EXPECT_EQ(f.text(ctl::txtPrice), "1") << text;
        EXPECT_EQ(f.platform.messages,
                  (std::vector<Message>{{"Price must be at LEAST One Unit of Currency!", MessageIcon::Stop}}))
            << text;
        // The exercise already uses the fallback while the message is open.
        EXPECT_NE(problemWhileOpen.find("The price is 1 US$s"), std::string::npos) << text;
        EXPECT_EQ(f.cap(ctl::lblPrice), "1");
    }
}

TEST(PriceChange, ALonePointIsNoPriceAndGetsTheFallbackToo)
{
    // The price box has no focus-loss rule: a "." left in it would stop
    // every later rebuild, so it is mended at once like a zero.
    HandlerFixture f;
    f.h.click(ctl::cmdProblem);
    f.type(ctl::txtPrice, ".");
    EXPECT_EQ(f.text(ctl::txtPrice), "1");
    EXPECT_EQ(f.platform.messages,
              (std::vector<Message>{{"Price must be at LEAST One Unit of Currency!", MessageIcon::Stop}}));
    EXPECT_NE(f.cap(ctl::lblProblem(0)).find("The price is 1 US$s"), std::string::npos);
    // A point followed by a digit other than zero is a price and stays as typed, not tidied to
    // "0.5". The count of one message below is still the one from the lone point.
    f.type(ctl::txtPrice, ".5");
    EXPECT_EQ(f.text(ctl::txtPrice), ".5");
    EXPECT_EQ(f.platform.messages.size(), 1U);
}

// Entries that may be the start of a small rate, such as "." or ".0", must not rebuild the
// exercise on each key; an emptied box is filled at once, and silently, unlike the price.
TEST(DepositRateChange, PartialEntriesWaitAndEmptyBecomesTheFallback)
{
    HandlerFixture f;
    f.h.click(ctl::cmdProblem);
    f.h.click(ctl::cmdSolution);  // question a): lblDeposit shows the importer's rate
    for (const std::string partial : {".", ".0"}) {
        f.type(ctl::txtDepositRate1, partial);
        EXPECT_EQ(f.cap(ctl::lblDeposit), "0.05") << partial << " rebuilt the exercise";
    }
    f.type(ctl::txtDepositRate1, ".05");
    EXPECT_EQ(f.cap(ctl::lblDeposit), "0.05");
    // A finished entry rebuilds while the box still has the focus. Only the text waits: ".07"
    // becomes "0.07" when the box is left.
    f.type(ctl::txtDepositRate1, ".07");
    EXPECT_EQ(f.cap(ctl::lblDeposit), "0.07");
    f.leave(ctl::txtDepositRate1);
    EXPECT_EQ(f.text(ctl::txtDepositRate1), "0.07");

    // "0.0" could still grow into 0.05, so the exercise keeps 0.07; a plain "0" is taken as a rate
    // and rebuilds with 0.
    f.type(ctl::txtDepositRate1, "0.0");
    EXPECT_EQ(f.cap(ctl::lblDeposit), "0.07");
    f.type(ctl::txtDepositRate1, "0");
    EXPECT_EQ(f.cap(ctl::lblDeposit), "0");

    f.type(ctl::txtDepositRate1, "");
    EXPECT_EQ(f.text(ctl::txtDepositRate1), "0.0001");
    EXPECT_EQ(f.cap(ctl::lblDeposit), "0.0001");
    EXPECT_TRUE(f.platform.messages.empty());
}

TEST(DepositRateFocusLoss, ZeroBecomesTheFallbackAndTheTextIsTidied)
{
    // Leaving the box rounds to four decimals: 0.12345 becomes 0.1235. The fallback is for entries
    // that are zero before rounding, so .00001 ends as "0", not 0.0001. The empty text is not
    // listed because the change rule has already filled the box by then.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"0.0", "0.0001"}, {".0", "0.0001"}, {"0", "0.0001"},       {"0.", "0.0001"}, {".", "0.0001"},
        {".00001", "0"},   {".05", "0.05"},  {"0.12345", "0.1235"}, {"5", "5"},       {"05.50", "5.5"},
    };
    for (const auto& [typed, left] : cases) {
        for (TextBoxRef box : {ctl::txtDepositRate1, ctl::txtDepositRate2}) {
            HandlerFixture f;
            f.type(box, typed);
            f.leave(box);
            EXPECT_EQ(f.text(box), left) << objectName(box) << " " << typed;
            EXPECT_TRUE(f.platform.messages.empty());
        }
    }
}

TEST(RateFocusLoss, EmptyZeroOrNoNumberGetsTheFallbackAndCannotBeZero)
{
    // Each box has its own fallback, and it need not be the starting text: txtForward starts at
    // 0.495 but falls back to 0.45.
    const std::vector<std::pair<TextBoxRef, std::string>> fallbacks{
        {ctl::txtSpot, "0.5"}, {ctl::txtForward, "0.45"}, {ctl::txtExSpot, "0.55"}};
    for (const auto& [box, fallback] : fallbacks) {
        for (const std::string typed : {"", "0", "0.000", "."}) {
            HandlerFixture f;
            f.type(box, typed);
            f.leave(box);
            EXPECT_EQ(f.text(box), fallback) << objectName(box) << " '" << typed << "'";
            // Comparing the whole list also shows that typing brought no message of its own; the
            // single one comes from leaving the box.
            EXPECT_EQ(f.platform.messages, (std::vector<Message>{{"Cannot Be Zero!", MessageIcon::Stop}}));
        }
        HandlerFixture f;
        f.type(box, "0.7");
        f.leave(box);
        EXPECT_EQ(f.text(box), "0.7");
        EXPECT_TRUE(f.platform.messages.empty());
    }
}

TEST(RateFocusLoss, RebuildsOnlyWhenTheBoxIsLeft)
{
    HandlerFixture f;
    f.h.click(ctl::cmdProblem);
    f.h.click(ctl::cmdSolution);
    // Unlike the price and the deposit rates, an exchange rate typed here reaches the exercise
    // only through the focus-loss rule, so the caption stays at 0.5 until leave().
    f.type(ctl::txtSpot, "0.6");
    EXPECT_EQ(f.cap(ctl::lblRate), "0.5 Pounds");
    f.leave(ctl::txtSpot);
    EXPECT_EQ(f.cap(ctl::lblRate), "0.6 Pounds");
    EXPECT_EQ(f.cap(ctl::lblAnswer), "303,750 Pounds");
}

TEST(CountryLists, SameCountryIsRefusedAndTheListMovesOn)
{
    HandlerFixture f;
    // Setting the index runs the list's rule through the fixture's callbacks, as choosing an entry
    // does. The labels and state checked below must follow the country moved on to, not the
    // refused one.
    f.controls.setListIndex(ctl::cboImporter, 10);  // US, as the exporter
    EXPECT_EQ(
        f.platform.messages,
        (std::vector<Message>{{"Importer & Exporter must be from different countries!", MessageIcon::None}}));
    EXPECT_EQ(f.controls.listText(ctl::cboImporter), "Austria");
    EXPECT_EQ(f.h.state().importerCountry, "Austria");
    EXPECT_EQ(f.cap(ctl::lblDepositRate1), "Austria:");
    EXPECT_EQ(f.cap(ctl::lblCurrency(1)), "Schillings/ US$");

    // The exporter moves to Germany without a message, as the importer is Austria by now. Choosing
    // Germany for the importer too is the second refusal, and the list steps from entry 4 to 5,
    // Italy.
    f.controls.setListIndex(ctl::cboExporter, 4);  // Germany
    f.controls.setListIndex(ctl::cboImporter, 4);
    EXPECT_EQ(f.controls.listText(ctl::cboImporter), "Italy");
    EXPECT_EQ(f.platform.messages.size(), 2U);

    // The list just used is the one that gives way: the exporter steps on to Japan while the
    // importer keeps Italy, hence "Liras/ Yen" in all three currency captions.
    f.controls.setListIndex(ctl::cboExporter, 5);  // Italy again, from the exporter side
    EXPECT_EQ(f.controls.listText(ctl::cboExporter), "Japan");
    EXPECT_EQ(f.h.state().exporterCurrency, "Yen");
    EXPECT_EQ(f.cap(ctl::lblExporterCurrency), "Yens");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.cap(ctl::lblCurrency(i)), "Liras/ Yen");
    EXPECT_EQ(f.cap(ctl::lblDepositRate2), "Japan:");
}

TEST(CountryLists, AChosenCountryEntersTheExerciseAtOnce)
{
    HandlerFixture f;
    f.h.click(ctl::cmdProblem);
    // No further click on cmdProblem: the open problem text is rewritten by the choice itself.
    f.controls.setListIndex(ctl::cboImporter, 6);  // Japan
    EXPECT_NE(f.cap(ctl::lblProblem(0)).find("A Japanese importer"), std::string::npos);
    EXPECT_EQ(f.h.state().importerAdjective, "Japanese");
}

TEST(DueDate, FollowsTheDateOnLeavingTheBoxAndThePaymentDaysAtOnce)
{
    HandlerFixture f;
    f.h.click(ctl::cmdProblem);
    // The problem text takes the typed date with each change, while the due date waits for the
    // focus loss.
    f.type(ctl::txtTodaysDate, "1/31/97");
    EXPECT_EQ(f.text(ctl::txtDueDate), "7/24/97");  // typing does not move it
    EXPECT_NE(f.cap(ctl::lblProblem(0)).find("exporter on 1/31/97."), std::string::npos);
    f.leave(ctl::txtTodaysDate);
    // The term counts in calendar months, not days: three months from 1/31/97 would be 4/31, cut
    // back to 4/30. One month gives 2/28 in the same way, where thirty days would reach 3/2.
    EXPECT_EQ(f.text(ctl::txtDueDate), "4/30/97");    // no April 31st
    f.controls.setListIndex(ctl::cboPaymentDays, 0);  // 30 days
    EXPECT_EQ(f.text(ctl::txtDueDate), "2/28/97");
    EXPECT_NE(f.cap(ctl::lblQuestion(1)).find("pays at the 2/28/97 expected"), std::string::npos);
    EXPECT_TRUE(f.platform.messages.empty());
}

TEST(DueDate, EmptyDateIsRefusedAndKeepsTheFocus)
{
    HandlerFixture f;
    f.type(ctl::txtTodaysDate, "");
    // The focus has already reached the list when the loss rule runs, so the rule has to fetch it
    // back. The box stays empty and the due date keeps its old value.
    f.controls.setFocus(ctl::cboPaymentDays);
    f.leave(ctl::txtTodaysDate);
    EXPECT_EQ(f.platform.messages, (std::vector<Message>{{"You must enter a date!", MessageIcon::None}}));
    EXPECT_EQ(f.controls.focus(), Control{ctl::txtTodaysDate});
    EXPECT_EQ(f.text(ctl::txtTodaysDate), "");
    EXPECT_EQ(f.text(ctl::txtDueDate), "7/24/97");

    // The list guards itself as well: if it gets the focus while the date is empty, it shows its
    // own message and sends the focus back.
    f.h.gotFocus(ctl::cboPaymentDays);
    EXPECT_EQ(f.platform.messages.back(), (Message{"Must enter 'Today's Date' first!", MessageIcon::None}));
    EXPECT_EQ(f.controls.focus(), Control{ctl::txtTodaysDate});
}

TEST(DueDate, UnreadableDateIsResetToTodayWithAStopMessage)
{
    for (const std::string typed : {"13/45/97", "2/30/97", "4/24", "//", "1/2/345"}) {
        HandlerFixture f;
        // Set after the fixture has started the window, so the starting texts are untouched and
        // only the reset reads this day. A December date also takes the due date across the year's
        // end.
        f.platform.date = {2026, 12, 20};
        f.type(ctl::txtTodaysDate, typed);
        f.leave(ctl::txtTodaysDate);
        EXPECT_EQ(f.platform.messages,
                  (std::vector<Message>{
                      {"Your entry is Invalid!\r\nPlease Observe Proper Formatting:", MessageIcon::Stop}}))
            << typed;
        EXPECT_EQ(f.text(ctl::txtTodaysDate), "12/20/26") << typed;
        EXPECT_EQ(f.text(ctl::txtDueDate), "7/24/97") << typed;  // until the box is left again
        EXPECT_EQ(f.controls.focus(), Control{ctl::txtTodaysDate});
        // The reset text is a valid date, so leaving once more passes the check and sets the due
        // date three months on, from 12/20/26 to 3/20/27.
        f.leave(ctl::txtTodaysDate);
        EXPECT_EQ(f.text(ctl::txtDueDate), "3/20/27");
    }
}

// The counterpart of the empty date: the list's guard stays silent when the date box holds text.
TEST(DueDate, PaymentDaysListWithAFilledDateAsksNothing)
{
    HandlerFixture f;
    f.h.gotFocus(ctl::cboPaymentDays);
    EXPECT_TRUE(f.platform.messages.empty());
}

}  // namespace
}  // namespace cambrel

namespace cambrel {
namespace {

// A typed point replaces the selection, so what counts is the text that remains: with ".5"
// selected in "0.5" the result is "0.", with only "5" selected it would be "0..".
TEST(KeyFilterPoints, ASecondPointIsRefusedUnlessTheSelectionHoldsTheFirst)
{
    struct Case {
        TextBoxRef box;
        std::string text, selected;
        bool accepted;
    };
    const std::vector<Case> cases{
        {ctl::txtSpot, "0.5", "", false},
        {ctl::txtSpot, "05", "", true},
        {ctl::txtSpot, "0.5", "0.5", true},
        {ctl::txtSpot, "0.5", ".5", true},
        {ctl::txtSpot, "0.5", "5", false},
        {ctl::txtForward, ".", "", false},
        {ctl::txtExSpot, "1.", "", false},
        {ctl::txtPrice, "1.2", "", false},
        {ctl::txtPrice, "12", "", true},
        {ctl::txtDepositRate1, "0.05", "", false},
        {ctl::txtDepositRate2, "0.1", "0.1", true},
    };
    for (const Case& k : cases) {
        testing::HandlerFixture f;
        f.controls.setText(k.box, k.text);
        f.controls.setSelectedText(k.box, k.selected);
        // Clears beeps the setup may have caused, so the count below belongs to the key press
        // alone.
        f.platform.beeps = 0;
        EXPECT_EQ(f.h.keyPress(k.box, '.'), k.accepted ? '.' : 0) << objectName(k.box) << " " << k.text;
        EXPECT_EQ(f.platform.beeps, k.accepted ? 0 : 1) << objectName(k.box) << " " << k.text;
    }
}

}  // namespace
}  // namespace cambrel
