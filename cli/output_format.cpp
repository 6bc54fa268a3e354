// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "output_format.h"

#include <QStringList>
#include <algorithm>

#include "cli/shown_value.h"
#include "cli/subcommand.h"

namespace cambrel {
namespace {

// Offers and reads the --format option. addFormatOption builds the help text from the formats a
// subcommand supports besides json, and outputFormat turns the value given back into the enum.
// Both take the same list, and nameOf supplies the spelling for help, matching and error message
// alike.
const QString formatOption = QStringLiteral("format");

QString nameOf(OutputFormat format)
{
    switch (format) {
        case OutputFormat::Json:
            return QStringLiteral("json");
        case OutputFormat::Text:
            return QStringLiteral("text");
        case OutputFormat::Csv:
            return QStringLiteral("csv");
        case OutputFormat::Jsonl:
            return QStringLiteral("jsonl");
    }
    return {};
}

// "json or text", "json, text or jsonl"
QString choices(const std::vector<OutputFormat>& others)
{
    QStringList names{nameOf(OutputFormat::Json)};
    for (OutputFormat f : others) names << nameOf(f);
    // `others` needs at least one entry: with none, json itself would be taken off as the last
    // name and the text would begin with " or ".
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

}  // namespace

void addFormatOption(QCommandLineParser& parser, const std::vector<OutputFormat>& others)
{
    QString help = QStringLiteral("Print %1 (default json).").arg(choices(others));
    if (std::ranges::find(others, OutputFormat::Jsonl) != others.end())
        help += QStringLiteral(" jsonl: one JSON object a line, each written as soon as it is ready.");
    // The default makes value() return "json" when the option is absent, so outputFormat needs no
    // case for that.
    parser.addOption({formatOption, help, QStringLiteral("format"), nameOf(OutputFormat::Json)});
}

OutputFormat outputFormat(const QCommandLineParser& parser, const std::vector<OutputFormat>& others)
{
    const QString value = parser.value(formatOption);
    // Names are matched exactly, so "JSON" is refused.
    if (value == nameOf(OutputFormat::Json)) return OutputFormat::Json;
    for (OutputFormat f : others)
        if (value == nameOf(f)) return f;
    throw BadInput{QStringLiteral("format: '%1' is not %2").arg(shownValue(value), choices(others))};
}

}  // namespace cambrel
