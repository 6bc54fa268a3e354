// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "cli/shown_value.h"
#include "cli/standard_streams.h"
#include "cli/subcommand.h"

namespace cambrel {
namespace {

// Turns the program's arguments into one action and an exit code. runCommandLine builds the
// application object, answers help or version itself, and otherwise looks the first argument up,
// in the built-in table and then among the subcommands the caller adds. runSubcommand takes over
// from there: it has parseSubcommand fill a parser, then runs the table entry with a text stream
// over standard output, turning the exceptions BadInput and Failure into a message and a code.
// Results go to standard output and messages to standard error, so a pipeline reading the output
// does not meet a message in it.
constexpr const char* program = "cambrel";

// Compares the whole argument and is asked about the first one alone. After a subcommand the
// `help` option below decides, and that knows just -h and --help.
bool isHelp(const char* argument)
{
    return std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0 ||
           std::strcmp(argument, "--help-all") == 0 || std::strcmp(argument, "-?") == 0;
}

bool isVersion(const char* argument)
{
    return std::strcmp(argument, "-v") == 0 || std::strcmp(argument, "--version") == 0;
}

// The options Qt's own applications take (QGuiApplication, QApplication and
// the X11 platform), with one dash or two, "-style=fusion" as "-style".
bool isQtOption(const char* argument)
{
    // Names stand here without dashes and are matched whole, so "-styles" is not taken for
    // "style". The search compares characters, not pointers, because the value sought is a
    // string_view.
    static const std::array names{"platform",
                                  "platformpluginpath",
                                  "platformtheme",
                                  "plugin",
                                  "qmljsdebugger",
                                  "qwindowgeometry",
                                  "geometry",
                                  "qwindowicon",
                                  "icon",
                                  "qwindowtitle",
                                  "title",
                                  "reverse",
                                  "session",
                                  "display",
                                  "name",
                                  "dialogs",
                                  "nograb",
                                  "dograb",
                                  "sync",
                                  "visual",
                                  "ncols",
                                  "cmap",
                                  "fn",
                                  "font",
                                  "bg",
                                  "background",
                                  "fg",
                                  "foreground",
                                  "btn",
                                  "button",
                                  "im",
                                  "inputstyle",
                                  "style",
                                  "stylesheet",
                                  "widgetcount",
                                  "testability"};
    std::string_view name(argument);
    if (!name.starts_with('-')) return false;
    // "--style=fusion" loses two dashes and then everything from '=', leaving "style". Without '='
    // find gives npos and substr keeps the whole name. A lone "-" leaves an empty name, which
    // matches nothing.
    name.remove_prefix(name.starts_with("--") ? 2 : 1);
    name = name.substr(0, name.find('='));
    return std::ranges::find(names, name) != names.end();
}

// The pointer returned leads into the caller's array behind `more`, so it is good for as long as
// that array is. Null means no such name; case counts.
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
    // The table is searched first, so a name found in both places means the table's entry. The
    // pointer is used after `table` is gone, which requires subcommands() to give a view of
    // lasting storage.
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
    // Names are padded to 10 characters so that the summaries line up: "solve" gets five spaces
    // and "generate" two, before the two in the pattern. A longer name is not cut but pushes its
    // summary to the right. Both values go into one arg call, so a '%' sign in a summary is not
    // taken for a place to fill.
    auto list = [&text](const Subcommand& s) {
        text += QStringLiteral("  %1  %2\n")
                    .arg(QString::fromLatin1(s.name).leftJustified(10), QLatin1String(s.summary));
    };
    for (const Subcommand& s : subcommands()) list(s);
    for (const ApplicationSubcommand& s : more) list(s.command);
    // The exit statuses listed here repeat exitSuccess, exitBadInput and exitFailure from the
    // header; change them together.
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
        // The 1 is the space that would go before the word. With 74 characters on the line a word
        // of 4 just fits (79), while one of 5 would make 80 and starts a new line. A word longer
        // than the width gets a line to itself, unbroken, since an empty line accepts whatever
        // comes.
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
    // The usage line is found by its line break, not by its words. The rest is taken from that
    // break onwards, which is why the new first line has none of its own.
    const qsizetype endOfUsage = help.indexOf(QLatin1Char('\n'));
    return QStringLiteral("Usage: cambrel %1 [options]").arg(QLatin1String(command.name)) +
           help.mid(endOfUsage);
}

// Drops the result of the write. It carries the messages of tell, whose callers return their exit
// code whether or not the text arrived.
void writeTo(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// One line on standard error, whatever the input put into it.
void tell(const QString& message)
{
    // The line break is added after the escaping, since it is a control character itself.
    writeTo(stderr, withEscapedControls(message) + QLatin1Char('\n'));
}

// Help or version on standard output; exit 1 with the reason if it fails.
int print(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Both calls have to succeed: fwrite may merely fill the buffer, and a full disk then shows up
    // at fflush. A short write skips the flush, so errno still belongs to the call that failed,
    // and it is read before tell writes anything.
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
            static_cast<std::size_t>(bytes.size()) &&
        std::fflush(stdout) == 0) {
        return exitSuccess;
    }
    tell(QStringLiteral("Could not write to standard output: %1.").arg(systemWords(errno)));
    return exitFailure;
}

// One object for two uses: parseSubcommand adds it to the parser and runSubcommand asks whether it
// was set.
const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                              QStringLiteral("Displays help on this subcommand."));

// The checks run in a fixed order: refused options, then help, then stray arguments, then the work
// itself. So "solve extra --help" shows the help, while an unknown option beside --help is still
// refused.
int runSubcommand(const Subcommand& command, const QStringList& arguments)
{
    QCommandLineParser parser;
    if (const auto error = parseSubcommand(parser, command, arguments)) {
        tell(*error);
        return exitBadInput;
    }
    StandardOutput standardOutput;
    // Declared after the device it writes to, so it is destroyed first; a QTextStream flushes what
    // it holds when it goes.
    QTextStream out(&standardOutput);
    if (parser.isSet(help)) {
        out << subcommandHelp(parser, command);
        // The stream buffers, so failed() can tell the truth about this text only after the flush.
        out.flush();
        if (!standardOutput.failed()) return exitSuccess;
        tell(QStringLiteral("Could not write to standard output: %1.").arg(standardOutput.reason()));
        return exitFailure;
    }
    if (!parser.positionalArguments().isEmpty()) {
        tell(QStringLiteral("Unexpected argument '%1'; see 'cambrel %2 --help'.")
                 .arg(shownValue(parser.positionalArguments().constFirst()), QLatin1String(command.name)));
        return exitBadInput;
    }
    try {
        int code = command.run(parser, out);
        out.flush();
        if (standardOutput.failed()) {
            // Here the exit code of the work stands, because what was lost is a summary and not
            // the result. For the other subcommands the output is the result, and losing it turns
            // even a success into exitFailure.
            if (command.printsOnlyASummary) {
                tell(QStringLiteral("Done, but standard output could not be written: %1.")
                         .arg(standardOutput.reason()));
                return code;
            }
            tell(QStringLiteral("Could not write to standard output: %1.").arg(standardOutput.reason()));
            code = exitFailure;
        }
        return code;
    } catch (const BadInput& bad) {
        // Lines of jsonl already worked stay printed, before the message.
        out.flush();
        tell(bad.message);
        return exitBadInput;
    } catch (const Failure& failure) {
        // Flushed first, so that finished output comes out ahead of the message. Whether this
        // flush worked is not asked: the exception already settles the message and the code.
        out.flush();
        tell(failure.message);
        return exitFailure;
    }
}

}  // namespace

std::optional<QString> parseSubcommand(QCommandLineParser& parser, const Subcommand& command,
                                       const QStringList& arguments)
{
    // Makes "-spot" mean "--spot". Qt's default would read it as the four short options s, p, o
    // and t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(wrapped(QLatin1String(command.description)));
    parser.addOption(help);
    command.addOptions(parser);
    // parse() reports back to the caller, where process() would print and end the program by
    // itself. A plain --help counts as success here, and the caller looks for it.
    if (parser.parse(arguments)) return std::nullopt;
    // One unknown option is named, however many there are.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("Unknown option '%1'.").arg(shownValue(unknown.constFirst()));
    // Qt's other messages quote the option given: "Missing value after 'spot'."
    const QString text = parser.errorText();
    const qsizetype open = text.indexOf(QLatin1Char('\''));
    const qsizetype close = text.lastIndexOf(QLatin1Char('\''));
    // In "Missing value after 'spot'." the quotes stand at 20 and 25, so the 4 characters from 21
    // are the option. Searching from both ends keeps an apostrophe typed inside the option within
    // the quoted part. No quote at all, or a single one, leaves no such part, and the whole text
    // is escaped as it is.
    if (open < 0 || close <= open) return withEscapedControls(text);
    return withEscapedControls(text.left(open + 1)) + shownValue(text.mid(open + 1, close - open - 1)) +
           withEscapedControls(text.mid(close));
}

bool wantsCommandLine(int argc, char** argv)
{
    // Looks at the first argument alone: "-style fusion solve" opens the window. An empty first
    // argument counts as a command line and is refused there as an unknown subcommand.
    return argc >= 2 && !isQtOption(argv[1]);
}

int runCommandLine(int argc, char** argv, std::span<const ApplicationSubcommand> more)
{
    holdStandardDescriptors();
    // This look at the raw argv has to come before the application exists, because its answer
    // decides which kind to build. Everything but an added subcommand, help and version included,
    // gets a plain QCoreApplication and so needs no display. Qt keeps a reference to argc; the
    // parameter outlives `app`, which is declared after it.
    const ApplicationSubcommand* other = argc > 1 ? findMore(more, QString::fromLocal8Bit(argv[1])) : nullptr;
    const std::unique_ptr<QCoreApplication> app =
        other ? other->application(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QLatin1String(program));
    QCoreApplication::setApplicationVersion(QStringLiteral(CAMBREL_VERSION));

    QStringList arguments = QCoreApplication::arguments();
    // Counted again after construction, since an application object removes the options it
    // recognizes from the list.
    if (arguments.size() < 2) return exitBadInput;
    const QString first = arguments.at(1);
    // Kept in a variable because isHelp and isVersion read through a pointer into these bytes.
    const QByteArray firstBytes = first.toUtf8();
    if (isHelp(firstBytes.constData())) {
        return print(overview(more));
    }
    if (isVersion(firstBytes.constData())) {
        return print(QStringLiteral("cambrel %1\n").arg(QCoreApplication::applicationVersion()));
    }
    // Has to follow the help and version checks, whose arguments begin with a dash too.
    if (first.startsWith(QLatin1Char('-'))) {
        tell(QStringLiteral("Unknown option '%1' before a subcommand; see 'cambrel --help'.")
                 .arg(shownValue(first)));
        return exitBadInput;
    }
    const Subcommand* command = findSubcommand(first, more);
    if (!command) {
        tell(
            QStringLiteral("'%1' is not a cambrel subcommand; see 'cambrel --help'.").arg(shownValue(first)));
        return exitBadInput;
    }
    // The parser skips the first element as the program's name, so that one stays: "cambrel solve
    // --days 90" becomes "cambrel --days 90". Left in, "solve" would be a positional argument and
    // be refused as unexpected.
    arguments.removeAt(1);
    return runSubcommand(*command, arguments);
}

}  // namespace cambrel
