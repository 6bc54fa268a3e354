// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cli/subcommand.h"

namespace cambrel {
namespace {

constexpr const char* program = "cambrel";

bool isHelp(const char* argument)
{
    return std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0 ||
           std::strcmp(argument, "--help-all") == 0 || std::strcmp(argument, "-?") == 0;
}

bool isVersion(const char* argument)
{
    return std::strcmp(argument, "-v") == 0 || std::strcmp(argument, "--version") == 0;
}

const ApplicationSubcommand* findMore(std::span<const ApplicationSubcommand> more, const QString& name)
{
    const auto it = std::ranges::find_if(
        more, [&](const ApplicationSubcommand& s) { return name == QLatin1String(s.command.name); });
    return it == more.end() ? nullptr : &*it;
}

const Subcommand* findSubcommand(const QString& name, std::span<const ApplicationSubcommand> more)
{
    const auto table = subcommands();
    const auto it =
        std::ranges::find_if(table, [&](const Subcommand& s) { return name == QLatin1String(s.name); });
    if (it != table.end()) return &*it;
    const ApplicationSubcommand* other = findMore(more, name);
    return other ? &other->command : nullptr;
}

QString overview(std::span<const ApplicationSubcommand> more)
{
    QString text = QStringLiteral(
        "Usage: cambrel [SUBCOMMAND [options]]\n"
        "Covered interest arbitrage exercises for traders and treasurers.\n"
        "\n"
        "With no subcommand, cambrel opens its window. A subcommand runs the same\n"
        "exercises without a display and prints JSON (or text for people).\n"
        "\n"
        "Subcommands:\n");
    auto list = [&text](const Subcommand& s) {
        text += QStringLiteral("  %1  %2\n")
                    .arg(QString::fromLatin1(s.name).leftJustified(10), QLatin1String(s.summary));
    };
    for (const Subcommand& s : subcommands()) list(s);
    for (const ApplicationSubcommand& s : more) list(s.command);
    text += QStringLiteral(
        "\n"
        "Options:\n"
        "  -h, --help     Displays this help; 'cambrel SUBCOMMAND --help' shows the\n"
        "                 options of one subcommand.\n"
        "  -v, --version  Displays version information.\n"
        "\n"
        "Exit status:\n"
        "  0  success\n"
        "  2  bad input: one message on standard error names the field\n"
        "  1  any other failure\n"
        "\n"
        "Examples:\n"
        "  cambrel solve --spot 0.5 --days 90 --exporter US --importer Britain\n"
        "  echo '{\"mode\": \"treasurers\", \"price\": \"250000\"}' | cambrel solve --format text\n"
        "  cambrel sweep --parameter spot --from 0.4 --to 0.6 --points 21 --format csv\n"
        "  cambrel generate --seed 7 --count 10 | cambrel solve\n"
        "  cambrel sheets --count 20 --seed 42 --mode both --out ~/Documents/week3\n"
        "  cambrel check --question a --answer 250,000 --format text\n"
        "  cambrel parity --forward 0.48 --format text\n");
    return text;
}

// Words wrapped at the width of Qt's option lists.
QString wrapped(const QString& paragraph, qsizetype width = 79)
{
    QString text;
    qsizetype lineLength = 0;
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            text += QLatin1Char('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            text += QLatin1Char(' ');
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
    }
    return text;
}

// Qt's help names the program by the path it was started with; the help of a
// subcommand names the program and the subcommand.
QString subcommandHelp(const QCommandLineParser& parser, const Subcommand& command)
{
    QString help = parser.helpText();
    const qsizetype endOfUsage = help.indexOf(QLatin1Char('\n'));
    return QStringLiteral("Usage: cambrel %1 [options]").arg(QLatin1String(command.name)) +
           help.mid(endOfUsage);
}

void writeTo(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

int runSubcommand(const Subcommand& command, const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(wrapped(QLatin1String(command.description)));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on this subcommand."));
    parser.addOption(help);
    command.addOptions(parser);
    if (!parser.parse(arguments)) {
        writeTo(stderr, parser.errorText() + QStringLiteral("\n"));
        return exitBadInput;
    }
    if (parser.isSet(help)) {
        writeTo(stdout, subcommandHelp(parser, command));
        return exitSuccess;
    }
    if (!parser.positionalArguments().isEmpty()) {
        writeTo(stderr, QStringLiteral("Unexpected argument '%1'; see 'cambrel %2 --help'.\n")
                            .arg(parser.positionalArguments().constFirst(), QLatin1String(command.name)));
        return exitBadInput;
    }
    QFile standardOutput;
    if (!standardOutput.open(stdout, QIODevice::WriteOnly)) return exitFailure;
    QByteArray result;
    QTextStream out(&result);
    try {
        const int code = command.run(parser, out);
        out.flush();
        // Nothing is written before the whole result is ready: a bad
        // scenario late in an array leaves no partial output.
        if (standardOutput.write(result) != result.size() || !standardOutput.flush()) return exitFailure;
        return code;
    } catch (const BadInput& bad) {
        writeTo(stderr, bad.message + QStringLiteral("\n"));
        return exitBadInput;
    }
}

}  // namespace

bool wantsCommandLine(int argc, char** argv)
{
    if (argc < 2) return false;
    const char* first = argv[1];
    return first[0] != '-' || isHelp(first) || isVersion(first);
}

int runCommandLine(int argc, char** argv, std::span<const ApplicationSubcommand> more)
{
    const ApplicationSubcommand* other = argc > 1 ? findMore(more, QString::fromLocal8Bit(argv[1])) : nullptr;
    const std::unique_ptr<QCoreApplication> app =
        other ? other->application(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QLatin1String(program));
    QCoreApplication::setApplicationVersion(QStringLiteral(CAMBREL_VERSION));

    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) return exitBadInput;
    const QString first = arguments.at(1);
    const QByteArray firstBytes = first.toUtf8();
    if (isHelp(firstBytes.constData())) {
        writeTo(stdout, overview(more));
        return exitSuccess;
    }
    if (isVersion(firstBytes.constData())) {
        writeTo(stdout, QStringLiteral("cambrel %1\n").arg(QCoreApplication::applicationVersion()));
        return exitSuccess;
    }
    const Subcommand* command = findSubcommand(first, more);
    if (!command) {
        writeTo(stderr,
                QStringLiteral("'%1' is not a cambrel subcommand; see 'cambrel --help'.\n").arg(first));
        return exitBadInput;
    }
    arguments.removeAt(1);
    return runSubcommand(*command, arguments);
}

}  // namespace cambrel
