// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "service/cloze.h"
#include "service/data_block.h"
#include "service/exercise_sheet.h"
#include "service/panel_sentences.h"
#include "service/sheet_csv.h"

namespace cambrel {
namespace {

// Checks the path from a sheet setup to what a user gets: scenarios are generated from a seed,
// solved and numbered, then written as CSV rows or as cloze question text. Two helpers drive most
// of it: one solves a scenario or fails the test, the other builds a whole CSV text, which a small
// reader splits up again for comparison. The remaining tests pin the parts that feed those
// outputs, such as reading the inputs, turning captions into numbers, tolerances, data blocks and
// worked solutions. Expected values come from hand-written tables or from the solved exercise
// itself.
SheetExercise solvedExercise(const Scenario& scenario, int number)
{
    auto result = sheetExercise(scenario, number);
    // The entry error is reported here first, because std::get on the next line throws when the
    // result holds an error, and that exception alone would not say which box was refused.
    if (auto* error = std::get_if<EntryError>(&result)) ADD_FAILURE() << error->message();
    return std::get<SheetExercise>(std::move(result));
}

std::string csvOf(const SheetSetup& setup)
{
    // The header comes first and the exercises are numbered from 1 in scenario order, so the text
    // is a complete file whose rows can be matched to the scenarios again.
    std::string csv = csvHeader();
    int number = 1;
    for (const Scenario& s : sheetScenarios(setup)) csv += csvRows(solvedExercise(s, number++), setup.seed);
    return csv;
}

// Splits RFC 4180 text into records of fields, undoing the quoting.
std::vector<std::vector<std::string>> readCsv(const std::string& text)
{
    // Starts with one record holding one empty field, so records.back().back() is valid from the
    // first character on.
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (quoted) {
            // A doubled quote must be tested before a single one, or the first of the pair would
            // end the field. The index skips the second quote, so "say ""hi""" reads back as say
            // "hi".
            if (ch == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                records.back().back() += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                records.back().back() += ch;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            records.back().emplace_back();
        } else if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // The new record begins with one empty field, as at the start. Inside quotes this
            // branch is not reached, so a line break there stays part of the field.
            records.emplace_back(1);
            ++i;
        } else {
            records.back().back() += ch;
        }
    }
    // A text that ends with a line break leaves one record with a single empty field behind it. It
    // is dropped so that the record count equals the lines written.
    if (records.back() == std::vector<std::string>(1)) records.pop_back();
    return records;
}

// One table serves both readers, because they share the strict digit syntax but differ in range: a
// count runs from 1 to 500, a seed over all unsigned 64-bit values including 0. Blanks around the
// digits are accepted; signs, fractions and exponents are not.
TEST(SheetInput, CountSeedAndModeAreReadStrictly)
{
    struct Row {
        const char* text;
        std::optional<int> count;
        std::optional<std::uint64_t> seed;
    };
    // The two long rows straddle the 64-bit limit: 2^64 - 1 is still a seed, and one more must
    // give nothing instead of wrapping round to 0.
    const std::vector<Row> rows{
        {"1", 1, 1},
        {"500", 500, 500},
        {" 42 ", 42, 42},
        {"0", std::nullopt, 0},
        {"501", std::nullopt, 501},
        {"18446744073709551615", std::nullopt, 18446744073709551615u},
        {"18446744073709551616", std::nullopt, std::nullopt},
        {"-1", std::nullopt, std::nullopt},
        {"+3", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"seven", std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(readSheetCount(row.text), row.count) << row.text;
        EXPECT_EQ(readSeed(row.text), row.seed) << row.text;
    }
    // "both" reads as a default SheetMode, which is a valid answer and differs from the empty
    // result that "Both" gives. The words are matched with their case.
    EXPECT_EQ(readSheetMode("both"), SheetMode{});
    EXPECT_EQ(readSheetMode("traders"), SheetMode{Mode::Traders});
    EXPECT_EQ(readSheetMode("treasurers"), SheetMode{Mode::Treasurers});
    EXPECT_EQ(readSheetMode("Both"), std::nullopt);
    // No fixed value can be expected of a fresh seed, so its range is checked: at least 1 and at
    // most nine digits.
    const std::uint64_t fresh = freshSeed();
    EXPECT_GE(fresh, 1u);
    EXPECT_LE(fresh, 999'999'999u);
}

// The number loses its thousands commas but keeps its sign and its decimals, trailing zeros
// included, since those decimals later set the tolerance. A caption that starts at the point gains
// a zero, and one without digits counts as 0.
TEST(SheetInput, TheShownNumberOfACaption)
{
    struct Row {
        const char* caption;
        const char* number;
        const char* unit;
    };
    const std::vector<Row> rows{
        {"253,125 Pounds", "253125", "Pounds"},
        {"-3,676 US$s", "-3676", "US$s"},
        {"12,500.00 US$s", "12500.00", "US$s"},
        {".00 US$s", "0.00", "US$s"},
        {"9.09%", "9.09", "%"},
        {"-2.94%", "-2.94", "%"},
        {" US$s", "0", "US$s"},
        {"", "0", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(shownNumber(row.caption), row.number) << row.caption;
        EXPECT_EQ(shownUnit(row.caption), row.unit) << row.caption;
    }
}

TEST(SheetCsv, FieldsAreQuotedAsRfc4180Asks)
{
    // A field is quoted when it holds a comma, a quote or a line break; plain and empty fields
    // stay bare.
    EXPECT_EQ(csvField("plain"), "plain");
    EXPECT_EQ(csvField("253,125 Pounds"), "\"253,125 Pounds\"");
    EXPECT_EQ(csvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(csvField("two\r\nlines"), "\"two\r\nlines\"");
    EXPECT_EQ(csvField(""), "");
    // Puts all three special cases into one field and reads it back with a second field after it,
    // which shows that the closing quote is found in the right place.
    const std::string odd = "a,\"b\"\r\nc";
    EXPECT_EQ(readCsv(csvField(odd) + ",x\r\n"), (std::vector<std::vector<std::string>>{{odd, "x"}}));
}

// Solves the same scenarios a second time and walks the records beside them, one per question, so
// a wrong order, a missing row or a misplaced value fails at the row concerned.
TEST(SheetCsv, OneRowPerQuestionWithTheInputsAndTheServicesAnswers)
{
    const SheetSetup setup{7, 12345, std::nullopt};
    const auto records = readCsv(csvOf(setup));
    const auto& header = records.front();
    ASSERT_EQ(header.size(), 22u);
    // Columns are looked up by their header name, so the checks below do not depend on the column
    // order.
    auto column = [&header](const std::string& name) {
        const auto it = std::ranges::find(header, name);
        EXPECT_NE(it, header.end()) << name;
        return static_cast<std::size_t>(it - header.begin());
    };
    // Record 0 is the header, so the questions start at 1.
    std::size_t row = 1;
    int number = 1;
    for (const Scenario& scenario : sheetScenarios(setup)) {
        const SheetExercise exercise = solvedExercise(scenario, number);
        for (const QuestionSolution& q : exercise.solution.questions) {
            // Stops the test before a missing row would be read past the end of the records.
            ASSERT_LT(row, records.size());
            const auto& fields = records[row++];
            ASSERT_EQ(fields.size(), header.size());
            EXPECT_EQ(fields[column("seed")], "12345");
            EXPECT_EQ(fields[column("exercise")], std::to_string(number));
            EXPECT_EQ(fields[column("mode")], modeName(scenario.mode));
            EXPECT_EQ(fields[column("question")], std::string(1, q.letter));
            // The column names come from the scenario's own field list, and f.member picks the
            // matching text, so a field added to that list is checked here without a change.
            for (const FieldInfo& f : scenarioFields()) {
                EXPECT_EQ(fields[column(std::string(f.name))], scenario.*f.member);
            }
            for (const Answer& a : q.answers) {
                EXPECT_EQ(fields[column(a.what + "Text")], a.text);
                // Percent answers are held as fractions but written as per cent: 0.0909 stands in
                // the file as 9.09 where that is the exact value. The allowed error grows with the
                // amount, about 0.00025 for 253,125, and is 1e-9 for values up to 1.
                EXPECT_NEAR(std::stod(fields[column(a.what)]), isPercent(a.text) ? a.value * 100 : a.value,
                            1e-9 * std::max(1.0, std::abs(a.value)));
            }
        }
        ++number;
    }
    // Together with the check inside the loop this proves that the file holds no row beyond the
    // last question.
    EXPECT_EQ(row, records.size());
    // Modes alternate, traders first: 4 + 2 + 4 + 2 + 4 + 2 + 4 rows.
    EXPECT_EQ(records.size(), 1u + 22u);
}

TEST(SheetCsv, TheSameSeedGivesTheSameBytesAnotherSeedOtherExercises)
{
    const SheetSetup setup{12, 99, std::nullopt};
    EXPECT_EQ(csvOf(setup), csvOf(setup));
    SheetSetup other = setup;
    other.seed = 100;
    // The scenarios are compared, not the CSV texts: the seed is a column of its own, so the texts
    // would differ even if the exercises were the same.
    EXPECT_NE(sheetScenarios(setup), sheetScenarios(other));
    // A mode set in the setup replaces the alternation, so every scenario must carry it.
    SheetSetup treasurers = setup;
    treasurers.mode = Mode::Treasurers;
    for (const Scenario& s : sheetScenarios(treasurers)) EXPECT_EQ(s.mode, Mode::Treasurers);
}

// Only what Moodle's import decodes is escaped: "/" and "#" stand as they
// are (the quiz's own test reads the file as Moodle does).
TEST(Cloze, AFeedbackEscapesOnlyWhatTheImportDecodes)
{
    // The closing brace and the tilde are part of the cloze syntax and become character
    // references. The backslash becomes one too, but the ampersand of its reference is escaped
    // once more; the quote stays as it is.
    EXPECT_EQ(clozeFeedback(R"(a}b#c~d/e"f\g)"), R"(a&#125;b#c&#126;d/e"f&amp;#92;g)");
    EXPECT_EQ(clozeFeedback("days/360, 12.5%"), "days/360, 12.5%");
    // The ampersand and the less-than sign are escaped twice, once as HTML and once for the
    // import, which takes one layer off again. htmlText below does the first layer alone and turns
    // a newline into a break.
    EXPECT_EQ(clozeFeedback("A & B < C"), "A &amp;amp; B &amp;lt; C");
    EXPECT_EQ(htmlText("A & B < C > D\nE"), "A &amp; B &lt; C &gt; D<br>E");
}

// The decimals of the written number decide: none gives 1, two give 0.01. That is why shownNumber
// must not trim 12500.00 to 12500.
TEST(Cloze, ToleranceIsOneUnitOfTheLastShownDigit)
{
    EXPECT_EQ(answerTolerance("253125"), "1");
    EXPECT_EQ(answerTolerance("-3676"), "1");
    EXPECT_EQ(answerTolerance("12500.00"), "0.01");
    EXPECT_EQ(answerTolerance("9.09"), "0.01");
    EXPECT_EQ(answerTolerance("0.1"), "0.1");
}

// The answer's value is 0 in every row, so the format can come from the caption alone: its
// decimals, and whether it is a percentage.
TEST(Cloze, AMistakesFigureIsWrittenAsTheAnswerShowsItsNumber)
{
    struct Row {
        double figure;
        const char* answer;
        const char* written;
    };
    // For example 0.0909 beside a percent caption with two decimals is multiplied by 100 and
    // written 9.09. Rounding -0.2 to no decimals must give 0 and not -0, and no thousands commas
    // are written.
    const std::vector<Row> rows{
        {0.0909, "10.00%", "9.09"},          {0.1, "9.09%", "10.00"}, {12500, "12,345.00 US$s", "12500.00"},
        {-3676.4, "-1 US$s", "-3676"},       {-0.2, "5 US$s", "0"},   {250000.4, "253,125 Pounds", "250000"},
        {1234.5678, "1.00 Yens", "1234.57"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(figureLike(row.figure, Answer{"interest", 0, row.answer}), row.written) << row.answer;
    }
}

// The right figures of an answer whose exact figure is the one shown.
RightFigures shownIsExact(const Answer& answer, double unit, bool percent = false)
{
    RightFigures r;
    // With all these figures equal, numericalPart has one right figure to offer, so the tests that
    // use this helper see a single full-mark alternative.
    r.exact = r.centRows = r.panelRows = r.shown = answer.value;
    r.worked = Exact(answer.value);
    r.shownUnit = unit;
    r.percent = percent;
    return r;
}

// Follows a list of mistakes through numericalPart twice, as the first and then as the second
// answer of a question, to show which of them become alternatives.
TEST(Cloze, ANumericalPartHoldsTheAnswerAndEachMistakeAtNoMarks)
{
    const Answer answer{"netCost", 253125, "253,125 Pounds"};
    const RightFigures right = shownIsExact(answer, 1);
    EXPECT_EQ(numericalPart(answer, right, 0, {}), "{1:NUMERICAL:=253125:1#Right: 253,125 Pounds.}");
    // For the first answer two of the six survive: 250000 and 12. The second and third lie within
    // one unit of 253,125, the fourth has no figure, and the last rounds to 250000, which is
    // already taken by the first mistake.
    const std::vector<ClozeMistake> mistakes{
        {"Forgot the \"lost\" interest #1", {250000.0, 0.05}},
        {"Gives the right figure", {253125.0, std::nullopt}},
        {"Within one unit of the right figure", {253126.0, 0.0908}},
        {"No figure for the first answer", {std::nullopt, 0.06}},
        {"Rate & days swapped / twice", {12.4, std::nullopt}},
        {"Same figure as the first mistake", {250000.2, std::nullopt}},
    };
    EXPECT_EQ(numericalPart(answer, right, 0, mistakes),
              "{1:NUMERICAL:=253125:1#Right: 253,125 Pounds."
              R"(~%0%250000:1#Forgot the "lost" interest #1)"
              R"(~%0%12:1#Rate &amp;amp; days swapped / twice})");
    // The second answer of the question takes the second figures.
    const Answer yield{"annualizedYield", 0.0909, "9.09%"};
    // Index 1 selects the second figure of each mistake. The unit is 0.0001 because the value is a
    // fraction, while the written tolerance is 0.01 per cent. 0.0908 is one unit from 0.0909 and
    // drops out, leaving 5.00 and 6.00.
    EXPECT_EQ(numericalPart(yield, shownIsExact(yield, 0.0001, true), 1, mistakes),
              "{1:NUMERICAL:=9.09:0.01#Right: 9.09%."
              R"(~%0%5.00:0.01#Forgot the "lost" interest #1)"
              "~%0%6.00:0.01#No figure for the first answer}");
}

// 7,500,000 x 993.6 is exactly 7,452,000,000; the window's single-precision
// steps show 7,451,999,744. Both are full marks; a mistake's exact figure
// is written to the cent, and one within a right answer's tolerance is left out.
TEST(Cloze, TheExactFigureIsRightAndTheWindowsFigureToo)
{
    const Answer answer{"netCost", 7451999744, "7,451,999,744 Yens"};
    // Starts from equal figures and then moves the exact ones, so that shown alone keeps the
    // window's 7,451,999,744. The gap of 256 is far beyond the unit of 1, so both figures need an
    // alternative.
    RightFigures right = shownIsExact(answer, 1);
    right.worked = Exact(7452000000);
    right.exact = right.centRows = right.panelRows = 7452000000;
    // The second list of a mistake holds its exact figures. 7451999999.5 is half a unit from the
    // right answer and would mark a right entry as wrong. 7000000123.456 and 7000000000 are more
    // than a unit apart, so both are written, the exact one first.
    const std::vector<ClozeMistake> mistakes{
        {"Left out", {std::nullopt}, {7451999999.5}},
        {"At the spot rate", {7000000000.0}, {7000000123.456}},
    };
    EXPECT_EQ(numericalPart(answer, right, 0, mistakes),
              "{1:NUMERICAL:=7452000000:1#Right: 7,452,000,000 Yens."
              "~%100%7451999744:1#Right: 7,451,999,744 Yens."
              "~%0%7000000123.46:1#At the spot rate"
              "~%0%7000000000:1#At the spot rate}");
    // The window's figure of a mistake within a unit of its exact one is no second answer.
    const std::vector<ClozeMistake> near{{"A 365-day year", {7451000000.0}, {7451000000.4}}};
    EXPECT_EQ(numericalPart(answer, right, 0, near),
              "{1:NUMERICAL:=7452000000:1#Right: 7,452,000,000 Yens."
              "~%100%7451999744:1#Right: 7,451,999,744 Yens."
              "~%0%7451000000.4:1#A 365-day year}");
}

TEST(Cloze, AQuestionTextAsksEveryAnswerOfEveryQuestion)
{
    const SheetSetup setup{2, 5, std::nullopt};
    int number = 1;
    for (const Scenario& scenario : sheetScenarios(setup)) {
        const SheetExercise exercise = solvedExercise(scenario, number++);
        // Without known mistakes the text holds just the right answers, so each opening mark found
        // below belongs to one answer field.
        const std::string html = clozeQuestionHtml(exercise, noKnownMistakes);
        std::size_t parts = 0;
        for (auto at = html.find("{1:NUMERICAL:="); at != std::string::npos;
             at = html.find("{1:NUMERICAL:=", at + 1)) {
            ++parts;
        }
        std::size_t answers = 0;
        for (const QuestionSolution& q : exercise.solution.questions) {
            answers += q.answers.size();
            EXPECT_NE(html.find(htmlText(q.text)), std::string::npos);
            // The question letter is turned into a zero-based index here: a is 0, b is 1.
            const auto rights =
                rightFigures(exercise.solution.mode, q.letter - 'a', exercise.solution.entered, q.answers);
            for (std::size_t k = 0; k < q.answers.size(); ++k) {
                // The feedback is expected to name the exact figure, not the caption of the
                // window, since the two can differ for large amounts.
                const std::string right = "#Right: " + exactCaption(rights[k], q.answers[k]) + ".";
                EXPECT_NE(html.find(right), std::string::npos) << right;
            }
        }
        // Equal counts rule out both an answer that is not asked for and an extra answer field.
        EXPECT_EQ(parts, answers);
        EXPECT_NE(html.find(htmlText(exercise.solution.problem)), std::string::npos);
    }
}

TEST(DataBlock, ADepositRateInPerCentMovesThePointOfItsText)
{
    // The point is moved in the text, so no rounding of a double can show: 0.0725 gives 7.25.
    // Zeros that carry nothing are dropped, as in 0.00, and text that is not a number comes back
    // unchanged.
    const std::vector<std::pair<std::string, std::string>> rows{
        {"0.0725", "7.25"}, {"0.1", "10"},      {"0.05", "5"},  {".005", "0.5"},  {"1", "100"},
        {"0.15", "15"},     {"0", "0"},         {"0.00", "0"},  {"12.5", "1250"}, {"0.123456", "12.3456"},
        {"", ""},           {"0.5.1", "0.5.1"}, {"abc", "abc"},
    };
    for (const auto& [fraction, percent] : rows) EXPECT_EQ(percentOfFraction(fraction), percent) << fraction;
}

// The data of the start-up scenario, home country first in each mode.
TEST(DataBlock, TheStartUpScenarioInEachMode)
{
    Scenario traders = startScenario(CalendarDate{1997, 4, 24});
    const SheetExercise t = solvedExercise(traders, 1);
    EXPECT_EQ(dataBlock(t.solution), (std::vector<std::string>{
                                         "Importer: Britain",
                                         "Exporter: US",
                                         "Today: 4/24/97",
                                         "Days: 90, due 7/24/97",
                                         "Spot rate: 0.5 Pounds per US$",
                                         "Forward rate: 0.495 Pounds per US$",
                                         "Expected spot rate: 0.51 Pounds per US$",
                                         "Price: 500,000 US$s",
                                         "Deposit rates: Britain: 5 % a year; US: 10 % a year",
                                     }));
    // A copy of the first scenario with the roles changed: the exporter's country is now the home
    // country and leads the block. The importer's rate is left alone, which is why Italy shows 5
    // %.
    Scenario treasurers = traders;
    treasurers.mode = Mode::Treasurers;
    treasurers.exporter = "Japan";
    treasurers.importer = "Italy";
    treasurers.spot = "4.75";
    treasurers.exporterRate = "0.0075";
    const SheetExercise r = solvedExercise(treasurers, 2);
    const std::vector<std::string> block = dataBlock(r.solution);
    // The size is settled first because the lines are then read by index.
    ASSERT_EQ(block.size(), 9u);
    EXPECT_EQ(block[0], "Investor: Japan");
    EXPECT_EQ(block[1], "Target country: Italy");
    EXPECT_EQ(block[4], "Spot rate: 4.75 Liras per Yen");
    EXPECT_EQ(block[7], "Funds: 500,000 Yens");
    EXPECT_EQ(block[8], "Deposit rates: Japan: 0.75 % a year; Italy: 5 % a year");
}

// Every rate, the date and the price of a generated set stand in its
// exercises' data blocks as the boxes hold them.
TEST(DataBlock, HoldsEveryInputOfAGeneratedSet)
{
    int number = 1;
    for (const Scenario& s : sheetScenarios(SheetSetup{40, 8, std::nullopt})) {
        const SheetExercise e = solvedExercise(s, number++);
        std::string block;
        for (const std::string& line : dataBlock(e.solution)) block += line + "\n";
        for (const std::string* text : {&s.date, &s.exporter, &s.importer}) {
            // The text is searched with the colon before it and the line end after it, so a value
            // that is merely part of a longer one does not count.
            EXPECT_NE(block.find(": " + *text + "\n"), std::string::npos) << *text << "\n" << block;
        }
        for (const std::string* rate : {&s.spot, &s.forward, &s.expectedSpot}) {
            EXPECT_NE(block.find(" rate: " + *rate + " "), std::string::npos) << *rate << "\n" << block;
        }
        EXPECT_NE(block.find("Days: " + s.days + ", due " + e.solution.entered.dueDate + "\n"),
                  std::string::npos);
        EXPECT_NE(block.find(percentOfFraction(s.exporterRate) + " % a year"), std::string::npos);
        EXPECT_NE(block.find(percentOfFraction(s.importerRate) + " % a year"), std::string::npos);
        // A figure that could not be computed would be printed as nan.
        EXPECT_EQ(block.find("nan"), std::string::npos);
    }
}

TEST(WorkedSolution, RowsAreNamedByTheirPlaceOnThePanel)
{
    const SheetExercise t = solvedExercise(startScenario(CalendarDate{1997, 4, 24}), 1);
    // Row 1 gives 500,000 x 0.5 = 250,000, row 2 gives 250,000 x 0.05 / (360 / 90) = 3,125, and
    // the answer line adds the two.
    EXPECT_EQ(workedSolutionLines(t.solution.questions[0]),
              (std::vector<std::string>{
                  "Row 1: 500,000 times 0.5 Pounds per US$ equals 250,000 Pounds",
                  "Row 2: 250,000 times 0.05 divided by 360/ 90 equals 3,125 Pounds",
                  "Answer: 250,000 Pounds plus 3125 Pounds equals 253,125 Pounds",
              }));
    // Question c) shows its third row.
    const auto c = workedSolutionLines(t.solution.questions[2]);
    // Three rows and the answer line; the count must hold before the last two are read by index.
    ASSERT_EQ(c.size(), 4u);
    EXPECT_TRUE(c[2].starts_with("Row 3: ")) << c[2];
    EXPECT_TRUE(c[3].starts_with("Answer: ")) << c[3];
}

TEST(WorkedSolution, NotesOffScreenLeaveOutOnlyTheAdvice)
{
    const SheetExercise t = solvedExercise(startScenario(CalendarDate{1997, 4, 24}), 1);
    const std::string& notes = t.solution.questions[0].notes;
    // Makes sure that the raw notes do hold the advice, so that the next check really shows it
    // being removed.
    ASSERT_NE(notes.find("TRY CHANGING"), std::string::npos);
    EXPECT_EQ(notesOffScreen(notes),
              "'Parameters' Affecting Answer:\n> Number of Days Before Payment is Due\n> Sales Price\n"
              "> British Deposit Rate\n> Spot Rate");
    // Treasurer notes hold no advice and stay whole.
    Scenario treasurers = startScenario(CalendarDate{1997, 4, 24});
    treasurers.mode = Mode::Treasurers;
    const SheetExercise r = solvedExercise(treasurers, 1);
    for (const QuestionSolution& q : r.solution.questions) EXPECT_EQ(notesOffScreen(q.notes), q.notes);
    // Blank lines, even one at the start, must survive when there is no advice to cut.
    EXPECT_EQ(notesOffScreen("\nA\n\nB"), "\nA\n\nB");
}

TEST(Cloze, TheQuestionTextHoldsTheDataAndTheTypingLine)
{
    const SheetExercise exercise = solvedExercise(startScenario(CalendarDate{1997, 4, 24}), 1);
    const std::string html = clozeQuestionHtml(exercise, noKnownMistakes);
    std::string data;
    // Joins the lines with breaks as the page does, so the whole block can be searched for as one
    // paragraph.
    for (const std::string& line : dataBlock(exercise.solution))
        data += (data.empty() ? "" : "<br>") + htmlText(line);
    const auto problem = html.find(htmlText(exercise.solution.problem));
    const auto block = html.find("<p>" + data + "</p>");
    const auto typing = html.find(std::string(clozeTypingAdvice));
    const auto first = html.find(htmlText(exercise.solution.questions[0].text));
    ASSERT_NE(block, std::string::npos) << html;
    // The order is problem, data, typing advice, first question. A failed find gives the largest
    // position, so a missing problem or typing advice breaks one of these comparisons too.
    EXPECT_LT(problem, block);
    EXPECT_LT(block, typing);
    EXPECT_LT(typing, first);
}

TEST(Cloze, TheGeneralFeedbackIsTheWorkedSolutionOfEveryQuestion)
{
    const SheetExercise exercise = solvedExercise(startScenario(CalendarDate{1997, 4, 24}), 1);
    const std::string html = clozeGeneralFeedbackHtml(exercise);
    std::size_t at = 0;
    for (const QuestionSolution& q : exercise.solution.questions) {
        // Each search starts where the last one ended up, so headings and lines must appear in the
        // order of the questions, not just somewhere in the text.
        at = html.find(std::string("Solution of ") + q.letter + ")", at);
        ASSERT_NE(at, std::string::npos) << q.letter;
        for (const std::string& line : workedSolutionLines(q)) {
            at = html.find(htmlText(line), at);
            ASSERT_NE(at, std::string::npos) << line;
        }
    }
    // The advice must be gone while the notes themselves stay; the list mark of the last note is
    // looked for in its escaped form.
    EXPECT_EQ(html.find("TRY CHANGING"), std::string::npos);
    EXPECT_NE(html.find("&gt; Spot Rate"), std::string::npos);
}

}  // namespace
}  // namespace cambrel
