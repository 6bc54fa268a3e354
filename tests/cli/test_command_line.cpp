// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "cambrel_process.h"

namespace {

using cambrel_test::cambrel;
using cambrel_test::Outcome;

// A parse error is only an EXPECT, as ASSERT cannot be used in a function that returns a value.
// The test then goes on with an empty document, whose missing fields fail its own checks.
QJsonDocument json(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << bytes.toStdString();
    return document;
}

// The due date expected is the same day three months on: counting 90 days from 4/24/97 would give
// 7/23/97. The cost is 250,000 Pounds and 3,125 of interest, 253,125 in all.
TEST(CommandLine, SolvesTheWorkedExampleEndToEnd)
{
    const Outcome run = cambrel({"solve", "--date", "4/24/97", "--days", "90", "--spot", "0.5"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    const QJsonObject result = json(run.out).object();
    EXPECT_EQ(result["dueDate"].toString(), "7/24/97");
    EXPECT_EQ(result["entered"]["txtSpot"].toString(), "0.5");
    EXPECT_TRUE(result["messages"].toArray().isEmpty());
    const QJsonArray questions = result["questions"].toArray();
    // Stops the test here if the count is wrong, before the questions are read by index.
    ASSERT_EQ(questions.size(), 4);
    const QJsonObject a = questions[0].toObject();
    EXPECT_EQ(a["letter"].toString(), "a");
    EXPECT_EQ(a["captions"]["lblProduct1"].toString(), "250,000 Pounds");
    EXPECT_EQ(a["captions"]["lblBottom"].toString(), "3125");
    EXPECT_TRUE(a["shown"].toArray().contains(QStringLiteral("lblAnswer")));
    const QJsonObject answer = a["answers"][0].toObject();
    EXPECT_EQ(answer["what"].toString(), "netCost");
    // The value is a plain number for programs, the text the same figure with its comma and unit.
    EXPECT_EQ(answer["value"].toDouble(), 253125);
    EXPECT_EQ(answer["text"].toString(), "253,125 Pounds");
}

// The input leaves out most fields and has one called "extra", and the run must still succeed. The
// figure expected agrees with 253,125 / 0.51 - 500,000 = -3,676.47, rounded to whole dollars.
TEST(CommandLine, ScenarioJsonOnStandardInputAndArraysInAndOut)
{
    Outcome run =
        cambrel({"solve"}, R"({"mode": "treasurers", "date": "4/24/97", "forward": "0.51", "extra": 1})");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject b = json(run.out).object()["questions"][1].toObject();
    EXPECT_EQ(b["answers"][0]["text"].toString(), "-3,676 US$s");
    EXPECT_EQ(b["answers"][0]["value"].toDouble(), -3676);

    // What generate prints must be accepted by solve as it stands: an array of four goes in and an
    // array of four results comes out.
    run = cambrel({"generate", "--seed", "3", "--count", "4"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_EQ(json(run.out).array().size(), 4);
    run = cambrel({"solve"}, run.out);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray results = json(run.out).array();
    ASSERT_EQ(results.size(), 4);
    EXPECT_EQ(results[1]["mode"].toString(), "treasurers");
}

// A null message means that the wording is not compared; the exit code, the empty standard output
// and the single line of error are checked all the same.
struct BadCall {
    const char* name;
    QStringList arguments;
    QByteArray input;
    int exitCode;
    const char* message;  // the whole of standard error
};

// The field is named at the start of the message, and for an array the scenario's place comes
// before it, counted from 1: in [{}, {"days": "45"}] the bad one is scenario 2. An empty object is
// no error, as the first item there shows.
TEST(CommandLine, BadInputExitsWithTwoAndOneMessageNamingTheField)
{
    const std::vector<BadCall> calls{
        {"spot", {"solve", "--spot", "0.5.1"}, {}, 2, "spot: '0.5.1' is not a number the spot box takes\n"},
        {"array_item",
         {"solve"},
         R"([{}, {"days": "45"}])",
         2,
         "scenario 2: days: '45' is not one of the payment days 30, 60, 90, 120, 180, 240, 270, 300, 360\n"},
        {"not_json", {"solve"}, "{spot", 2, nullptr},
        {"field_type",
         {"solve"},
         R"({"spot": true})",
         2,
         "spot: a JSON boolean is not a text as typed; give one such as \"0.5\"\n"},
        {"mode",
         {"solve", "--mode", "bankers"},
         {},
         2,
         "mode: 'bankers' is neither traders nor treasurers\n"},
        {"unknown_option", {"solve", "--spit", "1"}, {}, 2, "Unknown option 'spit'.\n"},
        {"unknown_subcommand",
         {"slove"},
         {},
         2,
         "'slove' is not a cambrel subcommand; see 'cambrel --help'.\n"},
        {"sweep_parameter", {"sweep", "--parameter", "exporter", "--from", "0", "--to", "1"}, {}, 2, nullptr},
        {"json_mode",
         {"solve"},
         R"([{"mode": "bankers"}])",
         2,
         "scenario 1: mode: 'bankers' is neither traders nor treasurers\n"},
        {"count", {"generate", "--count", "0"}, {}, 2, "count: '0' is not a count from 1 to 100000\n"},
        {"missing_file", {"solve", "--scenario", "/nonexistent/scenario.json"}, {}, 2, nullptr},
    };
    for (const BadCall& call : calls) {
        const Outcome run = cambrel(call.arguments, call.input);
        EXPECT_EQ(run.exitCode, call.exitCode) << call.name;
        // Holds for the array too, whose first scenario is good: no result is printed when a later
        // one is refused.
        EXPECT_TRUE(run.out.isEmpty()) << call.name;
        EXPECT_EQ(run.err.count('\n'), 1) << call.name << ": " << run.err.toStdString();
        if (call.message) {
            EXPECT_EQ(run.err.toStdString(), call.message) << call.name;
        }
    }
}

// The first question is compared to the letter, spaces included, and the rest only by one line of
// the next. The figures follow from 360 / 90 = 4: 500,000 x 0.1 / 4 is 12,500, and 12,500 x 4 /
// 500,000 is 10%.
TEST(CommandLine, TextFormatReadsAsThePanelsSentences)
{
    const Outcome run = cambrel({"solve", "--format", "text", "--date", "4/24/97", "--mode", "treasurers"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = QString::fromUtf8(run.out);
    const QString expected = QStringLiteral(
        "Due date: 7/24/97\n"
        "\n"
        "1) A US treasurer has 500,000 US$s to invest for 90 days.\n"
        "\n"
        "a) If the US treasurer keeps his money at home (in US), how much INTEREST will he EARN and what "
        "will be "
        "his ANNUALIZED YIELD?\n"
        "  500,000 US$s times 0.1 divided by 360/ 90 equals 12,500.00 US$s\n"
        "  12,500.00 times 360/ 90 divided by 500,000 equals 10.00%\n"
        "  Interest: 12,500.00 US$s\n"
        "  Annualized yield: 10.00%\n"
        "  Notes:\n"
        "    - Put 500,000 US$s in a US Bank and earn interest for 90 days.\n"
        "    - His interest gains for 90 days is 12,500.00 US$s.\n"
        "    - Annualized Yield is 10.00%.\n");
    EXPECT_TRUE(text.startsWith(expected)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("  Net gain: 11,364 US$s\n")));
}

TEST(CommandLine, SweepPrintsCsvAndJson)
{
    // Both ends are part of the sweep, so three points from 0.4 to 0.6 lie 0.1 apart. In the first
    // column the cost grows in step with the spot: 202,500 / 0.4 and 303,750 / 0.6 are both
    // 506,250. Columns b and d stay the same in every row.
    Outcome run = cambrel({"sweep", "--parameter", "spot", "--from", "0.4", "--to", "0.6", "--points", "3",
                           "--format", "csv", "--date", "4/24/97"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(),
              "spot,traders_a_netCost,traders_b_netCost,traders_c_netCost,traders_d_netCost\n"
              "0.4,202500,251812,193812,244406\n"
              "0.5,253125,251812,243812,244406\n"
              "0.6,303750,251812,293812,244406\n");
    // No number of points is given: 90 and 120 are neighbours among the payment days, so just two
    // points come out. With both modes each has the four trader questions and the two treasurer
    // ones.
    run = cambrel({"sweep", "--parameter", "days", "--from", "90", "--to", "120", "--mode", "both"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray points = json(run.out).object()["points"].toArray();
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[1]["text"].toString(), "120");
    EXPECT_EQ(points[1]["questions"].toArray().size(), 6);
}

// Looks for words that must appear, not for the full text, so the help can be reworded and the
// version can change without breaking this test.
TEST(CommandLine, HelpAndVersion)
{
    Outcome run = cambrel({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith("cambrel ")) << run.out.toStdString();
    run = cambrel({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* word : {"solve", "sweep", "generate", "check", "Exit status"})
        EXPECT_TRUE(run.out.contains(word)) << word;
    run = cambrel({"solve", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--expected-spot", "--exporter-rate", "--scenario", "--format"})
        EXPECT_TRUE(run.out.contains(option)) << option;
}

// ---- cambrel check ----------------------------------------------------------

// The start-up scenario: trader a) is 253,125 Pounds; without the lost
// interest of 250,000 x 0.05 / 4 it is 250,000.
TEST(CommandLine, CheckPrintsTheVerdictItsSentenceAndTheMistake)
{
    Outcome run = cambrel({"check", "--date", "4/24/97", "--question", "a", "--answer", "250,000"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonObject result = json(run.out).object();
    EXPECT_EQ(result["verdict"].toString(), "knownMistake");
    EXPECT_EQ(result["mistake"].toString(), "lostInterestLeftOut");
    EXPECT_EQ(result["sentence"].toString(),
              "You left out the interest he loses by paying today: row 2 of the solution.");
    EXPECT_EQ(result["answers"][0]["answer"].toString(), "253,125 Pounds");

    // One Pound away from 253,125 still counts as correct, and the reply gives the exact figure.
    // The text format is these two lines and nothing more.
    run = cambrel({"check", "--question", "a", "--answer", "253126", "--format", "text"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "Verdict: correct\nRight: 253,125 Pounds.\n");

    // Treasurer b) from JSON on standard input: 11,364 US$s and 9.09 %.
    run = cambrel({"check", "--question", "b", "--answer", "11,364 US$s", "--answer2", "10%"},
                  R"({"mode": "treasurers"})");
    // The first answer is right even with its comma and unit typed in. The second is not: 11,364 x
    // 4 / 500,000 is 9.09%, not 10%. One wrong answer is enough to make the whole verdict
    // notRightYet, and a mistake that is not recognised is null in the JSON.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    result = json(run.out).object();
    EXPECT_EQ(result["verdict"].toString(), "notRightYet");
    EXPECT_TRUE(result["mistake"].isNull());
    EXPECT_EQ(result["answers"][0]["verdict"].toString(), "correct");
    EXPECT_EQ(result["answers"][1]["verdict"].toString(), "notRightYet");

    // An answer that is no number is the check's own outcome, not bad input.
    run = cambrel({"check", "--question", "c", "--answer", "12,34"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(json(run.out).object()["verdict"].toString(), "noAttempt");
}

TEST(CommandLine, CheckRefusesBadInputWithTwo)
{
    // Each row breaks one rule, and the text is the part of the message that names the field.
    // Traders have questions a to d and treasurers only a and b, so "e" and a treasurer's "c" are
    // refused. A second answer must be given where the question asks for two, and must not be
    // where it asks for one.
    const struct {
        QStringList arguments;
        const char* says;
    } rows[] = {
        {{"check", "--answer", "1"}, "question:"},
        {{"check", "--question", "e", "--answer", "1"}, "question: 'e'"},
        {{"check", "--mode", "treasurers", "--question", "c", "--answer", "1"}, "question: 'c'"},
        {{"check", "--question", "a"}, "answer:"},
        {{"check", "--mode", "treasurers", "--question", "a", "--answer", "1"}, "answer2:"},
        {{"check", "--question", "a", "--answer", "1", "--answer2", "5"}, "answer2:"},
        {{"check", "--question", "a", "--answer", "1", "--spot", "0.5.1"}, "spot:"},
        {{"check", "--question", "a", "--answer", "1", "--format", "xml"}, "format:"},
    };
    for (const auto& row : rows) {
        // Adds the arguments to any failure below, which would otherwise not tell which row it
        // came from.
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const Outcome run = cambrel(row.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(row.says)) << run.err.toStdString();
    }
    // Being an array is enough to be refused, whatever its length: the empty one gets the same
    // message as the one with two scenarios. Check and sweep each name themselves in theirs.
    for (const QByteArray& several : {QByteArray("[{}, {}]"), QByteArray("[]")}) {
        const Outcome array = cambrel({"check", "--question", "a", "--answer", "1"}, several);
        EXPECT_EQ(array.exitCode, 2);
        EXPECT_EQ(array.err.toStdString(), "scenario: check takes one scenario, not an array\n");
        const Outcome sweep = cambrel({"sweep", "--parameter", "spot", "--from", "0", "--to", "1"}, several);
        EXPECT_EQ(sweep.err.toStdString(), "scenario: a sweep takes one scenario, not an array\n");
    }
}

}  // namespace
