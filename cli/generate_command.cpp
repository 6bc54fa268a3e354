// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT

#include "cli/commands.h"
#include "cli/output_format.h"
#include "cli/result_writer.h"
#include "cli/scenario_json.h"
#include "cli/shown_value.h"
#include "service/generator.h"

namespace cambrel {
namespace {

// Draws scenarios from a seed and prints them as JSON. The options are checked one after another,
// format, seed, count and mode, before anything is written, so a bad value throws BadInput with no
// partial output. Each scenario then goes through one ResultWriter, which is finished after the
// last.
const QString seedOption = QStringLiteral("seed");
const QString countOption = QStringLiteral("count");
const QString modeOption = QStringLiteral("mode");

// Both the range check and its message use this bound.
constexpr int maxCount = 100000;

void addOptions(QCommandLineParser& parser)
{
    parser.addOption({seedOption,
                      QStringLiteral("The seed, a whole number from 0 to 18446744073709551615 (default 1)."),
                      QStringLiteral("seed"), QStringLiteral("1")});
    parser.addOption({countOption, QStringLiteral("How many scenarios (default 1)."), QStringLiteral("count"),
                      QStringLiteral("1")});
    parser.addOption({modeOption,
                      QStringLiteral("traders or treasurers (default: the two alternating, traders first)."),
                      QStringLiteral("mode")});
    addFormatOption(parser, {OutputFormat::Jsonl});
}

int run(const QCommandLineParser& parser, QTextStream& out)
{
    // The list has to match the one given to addFormatOption, or the help would promise other
    // formats than are accepted.
    const OutputFormat format = outputFormat(parser, {OutputFormat::Jsonl});
    bool ok = false;
    const std::uint64_t seed = parser.value(seedOption).toULongLong(&ok);
    // Letters, an empty value, a minus sign and anything above the 64-bit maximum all clear `ok`.
    // Without the option the default "1" takes the same path.
    if (!ok)
        throw BadInput{QStringLiteral("seed: '%1' is not a whole number from 0 to 18446744073709551615")
                           .arg(shownValue(parser.value(seedOption)))};
    const int count = parser.value(countOption).toInt(&ok);
    if (!ok || count < 1 || count > maxCount) {
        throw BadInput{QStringLiteral("count: '%1' is not a count from 1 to %2")
                           .arg(shownValue(parser.value(countOption)))
                           .arg(maxCount)};
    }
    // Stays empty when --mode is not given, which asks the generator for both modes in turn.
    std::optional<Mode> mode;
    if (parser.isSet(modeOption)) mode = modeNamed(parser.value(modeOption));
    ResultWriter writer(out, format, true);
    for (const Scenario& s : generateScenarios(seed, count, mode))
        writer.add([&](JsonWriter& w) { writeJson(w, s); });
    writer.finish();
    // Covers errors the stream has noticed so far; runSubcommand flushes the rest and checks the
    // device itself.
    return out.status() == QTextStream::Ok ? exitSuccess : exitFailure;
}

}  // namespace

Subcommand generateCommand()
{
    return {
        "generate", "Generate seeded, well-posed scenarios as JSON, ready for solve.",
        "Prints --count scenarios drawn from --seed: the same seed gives the same scenarios on every "
        "machine. "
        "Quotes are plausible for the country pair, deposit rates lie from 0.5 % to 15 %, forwards lie on "
        "either side of interest parity, and prices are round. --format jsonl prints one scenario a line, "
        "ready for solve --format jsonl.",
        addOptions, run};
}

}  // namespace cambrel
