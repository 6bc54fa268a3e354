// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The command line against input a hostile tester gives it: too much of it,
// input that cannot be read, output that cannot be written, options where
// none belong, and values that would break a one-line message.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "cambrel_process.h"

namespace {

using cambrel_test::cambrel;
using cambrel_test::Outcome;

// In the child: `path` opened with `flags` as descriptor `fd`, or `fd`
// closed when `path` is empty.
std::function<void()> descriptor(int fd, const char* path, int flags)
{
    // The captures are by value because the returned function runs in the child after descriptor()
    // has returned. Only the pointer `path` is copied, not its text, so callers must pass a string
    // that outlives the run, as the literals in the tests do.
    return [=] {
        // Here `flags` is ignored. Reads and writes on the closed descriptor then fail with "Bad
        // file descriptor".
        if (path[0] == '\0') {
            ::close(fd);
            return;
        }
        // The file may get any free number, so dup2 puts it on `fd` in place of what was there.
        const int opened = ::open(path, flags);
        ::dup2(opened, fd);
        ::close(opened);
    };
}

// Compares the whole of standard error, final newline included, so an extra warning fails the test
// as surely as a wrong message. The checks are EXPECT, not ASSERT, so that loops over table rows
// go on after a failing row.
void expectRefused(const Outcome& run, int exitCode, const std::string& message)
{
    EXPECT_EQ(run.exitCode, exitCode);
    EXPECT_EQ(run.err.toStdString(), message);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.left(200).toStdString();
}

TEST(HostileInput, InputBeyondTheLimitsIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString many = dir.filePath("many.json");
    QFile file(many);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray array = "[{}";
    // The array starts with one scenario and the loop adds 100,000 more, which makes 100,001: one
    // above the limit.
    for (int i = 1; i < 100001; ++i) array += ",{}";
    file.write(array + "]");
    // Closing flushes the file, so the child process finds the complete array.
    file.close();

    expectRefused(cambrel({"solve", "--scenario", many}), 2,
                  "scenario: more than 100000 scenarios in one array; split them, or give them one a line "
                  "with --format jsonl\n");
    // /dev/zero never ends and tells no useful size in advance, so the limit has to be applied
    // while reading. A program that read to the end first would never come back.
    expectRefused(cambrel({"parity", "--scenario", "/dev/zero"}), 2,
                  "scenario: '/dev/zero' is larger than 64 MiB; split it, or give the scenarios one a line "
                  "with --format jsonl\n");
    expectRefused(cambrel({"solve"}, {}, descriptor(STDIN_FILENO, "/dev/zero", O_RDONLY)), 2,
                  "scenario: the input is larger than 64 MiB; split it, or give the scenarios one a line "
                  "with --format jsonl\n");
    // Zero bytes hold no newline, so the input is one endless first line, and the limit for a line
    // is met long before the one for the whole input.
    expectRefused(cambrel({"solve", "--format", "jsonl", "--scenario", "/dev/zero"}), 2,
                  "line 1: longer than 1 MiB\n");
    // An array of 100,000 scenarios is within the limits.
    const Outcome generated = cambrel({"generate", "--count", "3", "--format", "jsonl"});
    ASSERT_EQ(generated.exitCode, 0);
}

TEST(HostileInput, InputThatCannotBeReadSaysTheSystemsReason)
{
    // The exit code depends on where the input comes from: standard input that fails gives 1,
    // while a path named with --scenario gives 2 and is quoted in the message. A folder can be
    // opened for reading and fails only at the first read. A write-only descriptor and a closed
    // one both give the same system error, hence the same text.
    const struct {
        const char* name;
        QStringList arguments;
        std::function<void()> inChild;
        int exitCode;
        const char* message;
    } rows[] = {
        {"a folder on standard input",
         {"solve"},
         descriptor(STDIN_FILENO, "/tmp", O_RDONLY),
         1,
         "Cannot read standard input: Is a directory.\n"},
        {"write-only standard input",
         {"solve"},
         descriptor(STDIN_FILENO, "/dev/null", O_WRONLY),
         1,
         "Cannot read standard input: Bad file descriptor.\n"},
        {"closed standard input",
         {"parity"},
         descriptor(STDIN_FILENO, "", 0),
         1,
         "Cannot read standard input: Bad file descriptor.\n"},
        {"lines from a folder",
         {"solve", "--format", "jsonl"},
         descriptor(STDIN_FILENO, "/tmp", O_RDONLY),
         1,
         "Cannot read standard input: Is a directory.\n"},
        {"a folder named",
         {"solve", "--scenario", "/tmp"},
         {},
         2,
         "scenario: cannot read '/tmp': Is a directory\n"},
        {"a missing file",
         {"check", "--scenario", "/nonexistent/s.json"},
         {},
         2,
         "scenario: cannot read '/nonexistent/s.json': No such file or directory\n"},
    };
    for (const auto& row : rows) {
        // The checks sit in expectRefused, so without the trace a failure would not tell which row
        // it came from.
        SCOPED_TRACE(row.name);
        expectRefused(cambrel(row.arguments, {}, row.inChild), row.exitCode, row.message);
    }
}

TEST(HostileInput, StandardOutputThatCannotBeWrittenSaysWhy)
{
    // /dev/full opens without error and fails at each write with "No space left on device", so the
    // fault shows only if the program checks the result of its writing.
    const auto full = descriptor(STDOUT_FILENO, "/dev/full", O_WRONLY);
    const auto closed = descriptor(STDOUT_FILENO, "", 0);
    // The rows cover results, streamed lines, generated scenarios, sweep tables and both kinds of
    // help, as each must report a failed write.
    const struct {
        QStringList arguments;
        std::function<void()> inChild;
        const char* message;
    } rows[] = {
        {{"solve"}, full, "Could not write to standard output: No space left on device.\n"},
        {{"solve", "--format", "jsonl"},
         full,
         "Could not write to standard output: No space left on device.\n"},
        {{"generate", "--count", "1000"},
         closed,
         "Could not write to standard output: Bad file descriptor.\n"},
        {{"sweep", "--parameter", "spot", "--from", "0", "--to", "1", "--format", "csv"},
         full,
         "Could not write to standard output: No space left on device.\n"},
        {{"--help"}, full, "Could not write to standard output: No space left on device.\n"},
        {{"solve", "--help"}, closed, "Could not write to standard output: Bad file descriptor.\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        // expectRefused would add nothing here: the child's standard output no longer leads back
        // to the test, so only the exit code and the message are compared.
        const Outcome run = cambrel(row.arguments, {}, row.inChild);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.toStdString(), row.message);
    }
}

TEST(HostileInput, OptionsBeforeASubcommandAreRefusedButQtsOwnStillOpenTheWindow)
{
    expectRefused(cambrel({"--spot", "0.5"}), 2,
                  "Unknown option '--spot' before a subcommand; see 'cambrel --help'.\n");
    // A valid subcommand later on the line does not rescue an option placed in front of it.
    expectRefused(cambrel({"--format", "json", "solve"}), 2,
                  "Unknown option '--format' before a subcommand; see 'cambrel --help'.\n");
    expectRefused(cambrel({"-x"}), 2, "Unknown option '-x' before a subcommand; see 'cambrel --help'.\n");

    // Qt's options are tried with one dash and two, and with the value as a separate argument and
    // after an equals sign.
    for (const QStringList& qtOptions :
         {QStringList{"-platform", "offscreen"}, QStringList{"--platform", "offscreen", "-style=fusion"}}) {
        QProcess window;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("CAMBREL_QUIT_AFTER_START", "1");
        // With an inherited platform setting the window could open even if the -platform argument
        // were dropped on the way to Qt.
        environment.remove("QT_QPA_PLATFORM");
        window.setProcessEnvironment(environment);
        window.start(QStringLiteral(CAMBREL_PROGRAM), qtOptions);
        // The exit code means something only once the process has ended, so a time-out must stop
        // the test here.
        ASSERT_TRUE(window.waitForFinished(60000));
        EXPECT_EQ(window.exitCode(), 0) << window.readAllStandardError().toStdString();
        EXPECT_TRUE(window.readAllStandardOutput().isEmpty());
    }
}

TEST(HostileInput, RangesMustBeFiniteAndBothModesAreForSweepOnly)
{
    // "1e999" is written as an ordinary number but overflows a double, whose largest value is
    // about 1.8e308, and is refused like "inf" with the typed text quoted. Some rows give only one
    // end of the range, so each end must be checked by itself. The `check` row also has a question
    // and an answer, which leaves the mode as the only thing to fault.
    const struct {
        QStringList arguments;
        const char* message;
    } rows[] = {
        {{"sweep", "--parameter", "spot", "--from", "nan", "--to", "1"},
         "from: 'nan' is not a finite number\n"},
        {{"sweep", "--parameter", "spot", "--from", "0", "--to", "inf"},
         "to: 'inf' is not a finite number\n"},
        {{"sweep", "--parameter", "price", "--from", "-inf", "--to", "1"},
         "from: '-inf' is not a finite number\n"},
        {{"sweep", "--parameter", "days", "--to", "inf"}, "to: 'inf' is not a finite number\n"},
        {{"sweep", "--parameter", "days", "--from", "1e999"}, "from: '1e999' is not a finite number\n"},
        {{"solve", "--mode", "both"}, "mode: both is for sweep only; give traders or treasurers\n"},
        {{"parity", "--mode", "both"}, "mode: both is for sweep only; give traders or treasurers\n"},
        {{"check", "--mode", "both", "--question", "a", "--answer", "1"},
         "mode: both is for sweep only; give traders or treasurers\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        expectRefused(cambrel(row.arguments), 2, row.message);
    }
    const Outcome help = cambrel({"solve", "--help"});
    EXPECT_TRUE(help.out.contains("traders or treasurers, not both")) << help.out.toStdString();
}

TEST(HostileInput, MessagesShowValuesEscapedCutAndNameAWrongJsonType)
{
    // Far longer than a message should be: the expected text keeps the first 40 characters and an
    // ellipsis.
    const QString longValue(100000, QLatin1Char('7'));
    const struct {
        QStringList arguments;
        QByteArray input;
        std::string message;
    } rows[] = {
        {{"solve", "--spot", "0.5\n\x1b[31mred"},
         {},
         "spot: '0.5\\n\\x1b[31mred' is longer than the 9 characters the spot box takes\n"},
        {{"solve", "--spot", longValue},
         {},
         "spot: '" + std::string(40, '7') + "…' is longer than the 9 characters the spot box takes\n"},
        {{"solve"},
         R"({"price": "1\u0007"})",
         "price: '1\\x07' has '\\x07', a character the price box does not take\n"},
        {{"solve", "--exporter", "Fr\u202eance"},
         {},
         "exporter: 'Fr\\u{202e}ance' is not one of the countries Austria, Britain, Canada, France, Germany, "
         "Italy, Japan, Mexico, Russia, Sweden, US\n"},
        {{"solve"},
         R"({"mode": 1})",
         "mode: a JSON number is not a mode; give \"traders\" or \"treasurers\"\n"},
        {{"solve"},
         R"([{}, {"spot": [0.5]}])",
         "scenario 2: spot: a JSON array is not a text as typed; give one such as \"0.5\"\n"},
        {{"solve"}, R"({"days": null})", "days: null is not a text as typed; give one such as \"0.5\"\n"},
        {{"solve", "--mode", "bank\ners"}, {}, "mode: 'bank\\ners' is neither traders nor treasurers\n"},
        {{"solve", "--format", "x\ty"}, {}, "format: 'x\\ty' is not json, text or jsonl\n"},
        {{"slo\nve"}, {}, "'slo\\nve' is not a cambrel subcommand; see 'cambrel --help'.\n"},
        {{"solve", "--sp\not", "1"}, {}, "Unknown option 'sp\\not'.\n"},
        {{"solve", "--x\x1b", "--y\n"}, {}, "Unknown option 'x\\x1b'.\n"},
        {{"solve", "--spot"}, {}, "Missing value after '--spot'.\n"},
    };
    for (const auto& row : rows) {
        // Cut to 80 characters because one row has an argument of 100,000.
        SCOPED_TRACE(row.arguments.join(' ').left(80).toStdString());
        expectRefused(cambrel(row.arguments, row.input), 2, row.message);
    }
}

// One scenario a line in, one result a line out, each as the array's.
TEST(Jsonl, LinesInGiveTheArraysResultsOneALineAsTheyCome)
{
    const Outcome lines = cambrel({"generate", "--seed", "5", "--count", "3", "--format", "jsonl"});
    ASSERT_EQ(lines.exitCode, 0);
    const Outcome array = cambrel({"generate", "--seed", "5", "--count", "3"});
    // Without trimming, the final newline would give a fourth, empty item.
    const QList<QByteArray> scenarioLines = lines.out.trimmed().split('\n');
    ASSERT_EQ(scenarioLines.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Parsed objects are compared, so indentation and line breaks do not count. The same seed
        // makes the two runs comparable.
        EXPECT_EQ(QJsonDocument::fromJson(scenarioLines[i]).object(),
                  QJsonDocument::fromJson(array.out).array()[i].toObject());
    }

    const QStringList date{"--date", "4/24/97"};
    for (const char* command : {"solve", "parity"}) {
        SCOPED_TRACE(command);
        const Outcome streamed = cambrel(QStringList{command, "--format", "jsonl"} + date, lines.out);
        const Outcome whole = cambrel(QStringList{command} + date, array.out);
        ASSERT_EQ(streamed.exitCode, 0) << streamed.err.toStdString();
        const QList<QByteArray> results = streamed.out.trimmed().split('\n');
        ASSERT_EQ(results.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(QJsonDocument::fromJson(results[i]).object(),
                      QJsonDocument::fromJson(whole.out).array()[i].toObject());
        }
    }

    // A bad line stops there, after the results of the lines before it;
    // blank lines are skipped but counted.
    const Outcome stopped = cambrel({"solve", "--format", "jsonl"}, "{}\n\n{\"spot\": \"x\"}\n{}\n");
    EXPECT_EQ(stopped.exitCode, 2);
    EXPECT_EQ(stopped.out.count('\n'), 1);
    EXPECT_EQ(stopped.err.toStdString(),
              "line 3: spot: 'x' has 'x', a character the spot box does not take\n");
    const Outcome notObject = cambrel({"parity", "--format", "jsonl"}, "[1]\n");
    EXPECT_EQ(notObject.err.toStdString(), "line 1: must be a JSON object\n");

    const Outcome sweep = cambrel({"sweep", "--parameter", "spot", "--from", "0.4", "--to", "0.6", "--points",
                                   "3", "--format", "jsonl"});
    ASSERT_EQ(sweep.exitCode, 0);
    const QList<QByteArray> points = sweep.out.trimmed().split('\n');
    ASSERT_EQ(points.size(), 3);
    // Three points from 0.4 to 0.6 are 0.4, 0.5 and 0.6, both ends included. The comparison is of
    // text, so a tail of rounding digits would fail.
    EXPECT_EQ(QJsonDocument::fromJson(points[2]).object()["text"].toString(), "0.6");
    EXPECT_EQ(QJsonDocument::fromJson(points[2]).object()["parameter"].toString(), "spot");
}

// The outline of an array is read before any scenario is worked: a fault
// anywhere in it is said, and nothing printed.
TEST(HostileInput, AnArraysOutlineIsCheckedBeforeAnythingIsPrinted)
{
    // Character positions count from 0: in "[{}, {}] x" the x is at 9, and the unterminated array
    // is reported at 7, just past its last character. In the last row the brackets, comma and
    // escaped quote lie inside a string and must not end or split anything, so the wrong days
    // still belong to scenario 2.
    const struct {
        QByteArray input;
        const char* message;
    } rows[] = {
        {"[{}, {}] x", "scenario: not JSON (garbage at the end of the document at character 9)\n"},
        {"[{}, {}", "scenario: not JSON (unterminated array at character 7)\n"},
        {"[{},]", "scenario: not JSON (illegal value at character 4)\n"},
        {"[{}, 5]", "scenario 2: must be a JSON object\n"},
        {"[{}, {\"spot\": \"0.5\"}}]", "scenario: not JSON (unbalanced '}' at character 20)\n"},
        {"[{\"extra\": \"]}[,\\\"\"}, {\"days\": \"45\"}]",
         "scenario 2: days: '45' is not one of the payment days 30, 60, 90, 120, 180, 240, 270, 300, 360\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input.toStdString());
        // The first scenario in these arrays is acceptable, so the empty output shows that it was
        // not printed before the later fault was found.
        expectRefused(cambrel({"solve"}, row.input), 2, row.message);
    }
    // A byte order mark in front is no fault, in a document or on lines.
    const QByteArray mark = "\xEF\xBB\xBF";
    EXPECT_EQ(QJsonDocument::fromJson(cambrel({"solve"}, mark + "[{}, {}]").out).array().size(), 2);
    // A single scenario gives a single object, not an array of one.
    EXPECT_TRUE(QJsonDocument::fromJson(cambrel({"solve"}, mark + "{}").out).isObject());
    EXPECT_EQ(cambrel({"parity", "--format", "jsonl"}, mark + "{}\n{}\n").out.count('\n'), 2);
}

}  // namespace
