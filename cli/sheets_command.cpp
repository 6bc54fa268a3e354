// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "sheets_command.h"

#include <unistd.h>

#include <QDir>
#include <cstdio>

#include "cli/command_line.h"
#include "qt_bridge/qt_text.h"
#include "sheets/set_code.h"
#include "sheets/sheet_job.h"

namespace cambrel {
namespace {

// Reads the options of the sheets command, has a SheetJob write the exercise set into a folder and
// prints a summary. Control goes from sheetsCommand, which supplies the options and the action, to
// run, which takes count, seed and mode from readSetup and checks the rest before the job opens.
// The job must then go through its steps in order: open, writeNext until everything is written,
// commit. The first problem stops the steps that follow and ends the call with BadInput, so the
// summary appears just for a committed set.
const QString countOption = QStringLiteral("count");
const QString seedOption = QStringLiteral("seed");
const QString modeOption = QStringLiteral("mode");
const QString outOption = QStringLiteral("out");
const QString filesOption = QStringLiteral("files");
const QString forceOption = QStringLiteral("force");

void addOptions(QCommandLineParser& parser)
{
    // With a default registered, parser.value gives "10" when the option is missing, so readSetup
    // can read count without asking whether it was set.
    parser.addOption({countOption, QStringLiteral("How many exercises, 1 to 500 (default 10)."),
                      QStringLiteral("N"), QStringLiteral("10")});
    // No default here: readSetup tells a given seed from a missing one with isSet.
    parser.addOption({seedOption,
                      QStringLiteral("The seed, a whole number from 0 to 18446744073709551615 (default: a "
                                     "fresh one). The same seed, count and mode give the same set."),
                      QStringLiteral("S")});
    parser.addOption(
        {modeOption,
         QStringLiteral("traders, treasurers, or both alternating, traders first (default both)."),
         QStringLiteral("mode"), QStringLiteral("both")});
    parser.addOption(
        {outOption, QStringLiteral("The folder to write into; it must exist."), QStringLiteral("directory")});
    parser.addOption({filesOption,
                      QStringLiteral("Which files, separated by commas: pdf (exercises.pdf, the student "
                                     "sheet), key (answers.pdf, the answer key), xml (quiz.xml, a Moodle "
                                     "XML quiz), csv (answers.csv). Default: all four."),
                      QStringLiteral("list"), QStringLiteral("pdf,key,xml,csv")});
    parser.addOption({forceOption, QStringLiteral("Replace files of an earlier set in the folder.")});
}

SheetSetup readSetup(const QCommandLineParser& parser)
{
    SheetSetup setup;
    const auto count = readSheetCount(parser.value(countOption).toStdString());
    // An empty result stands for text that was refused, and the message quotes it with the same
    // limits that the sheets code defines.
    if (!count) {
        throw BadInput{QStringLiteral("count: '%1' is not a count from %2 to %3")
                           .arg(parser.value(countOption))
                           .arg(minSheetCount)
                           .arg(maxSheetCount)};
    }
    setup.count = *count;
    if (parser.isSet(seedOption)) {
        const auto seed = readSeed(parser.value(seedOption).toStdString());
        if (!seed) {
            throw BadInput{QStringLiteral("seed: '%1' is not a whole number from 0 to 18446744073709551615")
                               .arg(parser.value(seedOption))};
        }
        setup.seed = *seed;
    } else {
        // The summary in run prints the seed from this setup, so a set made with a fresh seed can
        // be made again.
        setup.seed = freshSeed();
    }
    const auto mode = readSheetMode(parser.value(modeOption).toStdString());
    if (!mode) throw BadInput{QStringLiteral("mode: must be traders, treasurers or both")};
    setup.mode = mode->mode;
    return setup;
}

void showProgress(int done, int count)
{
    // The carriage return goes back to the start of the line, so each count overwrites the last.
    // `done` grows, so no digits of a longer line are left behind.
    std::fprintf(stderr, "\rExercise %d of %d", done, count);
    // The line ends just at the last exercise; the flush below shows the unfinished ones at once.
    if (done == count) std::fputc('\n', stderr);
    std::fflush(stderr);
}

int run(const QCommandLineParser& parser, QTextStream& out, const std::function<PanelPicture()>& panel)
{
    const SheetSetup set = readSetup(parser);
    if (!parser.isSet(outOption)) throw BadInput{QStringLiteral("out: the folder to write into is missing")};
    const auto files = readSheetFiles(parser.value(filesOption));
    if (!files) {
        throw BadInput{QStringLiteral("files: '%1' is not a list of pdf, key, xml and csv")
                           .arg(parser.value(filesOption))};
    }
    // Tidies the path by its text alone, so that "sets//a/../b" becomes "sets/b" in the job and in
    // the messages.
    const QString folder = QDir::cleanPath(parser.value(outOption));
    const bool force = parser.isSet(forceOption);

    // The values follow the order of SheetJobSetup's members; the empty braces hold the place of
    // the panel picture set below.
    SheetJobSetup setup{set, folder, *files, force, sheetDay(), {}, practiceMistakes()};
    // The picture is asked for only when the answer key is among the files, so a call for other
    // files never runs panel().
    if (std::ranges::find(*files, SheetFile::AnswerKey) != files->end()) setup.panel = panel();
    // Just the setup is moved away; set, folder and files are separate objects and are still
    // needed for the messages and the summary.
    SheetJob job(std::move(setup));
    const bool progress = isatty(fileno(stderr)) != 0;
    auto problem = job.open();
    // This one problem gets its own message, as the remedy is an option of this command. The
    // others keep the job's own words and are thrown after the steps.
    if (problem && problem->kind == SheetProblem::Kind::FileExists) {
        const QStringList existing = existingSheetFiles(folder, *files);
        // value(0) gives an empty text instead of failing if the list turns out to be empty, for
        // instance when the file has gone in the meantime.
        throw BadInput{QStringLiteral("%1 already exists; --force replaces it")
                           .arg(QDir::toNativeSeparators(QDir(folder).filePath(existing.value(0))))};
    }
    // A problem from open() skips the loop and the commit alike, since both test it first.
    while (!problem && !job.allWritten()) {
        problem = job.writeNext();
        if (progress && !problem) showProgress(job.written(), job.count());
    }
    if (!problem) problem = job.commit();
    if (problem) throw BadInput{problem->message};

    out << "Seed " << set.seed << ", " << set.count << (set.count == 1 ? " exercise, " : " exercises, ")
        << qs(sheetModeName(set.mode)) << ", in " << QDir::toNativeSeparators(folder) << ":\n";
    for (SheetFile file : *files) {
        const SheetFileInfo& info = sheetFileInfo(file);
        // Pads the name to 14 characters so that the descriptions line up: exercises.pdf has 13
        // and gets one space more. A longer name is not cut.
        out << "  " << QString::fromLatin1(info.name).leftJustified(14) << info.what << '\n';
    }
    out << "Set code " << setCode(set) << ", on the sheets and in the quiz in place of the seed.\n";
    return exitSuccess;
}

}  // namespace

Subcommand sheetsCommand(std::function<PanelPicture()> panel)
{
    // The action owns the panel function, moved into it, so it stays usable after sheetsCommand
    // has returned.
    Subcommand command{
        "sheets", "Write an exercise set: student sheet, answer key, Moodle quiz and a table of answers.",
        "Writes --count exercises drawn from --seed into the folder --out: exercises.pdf (the student "
        "sheet), answers.pdf (the answer key with every worked solution as the window's solution "
        "panel shows it), quiz.xml (a Moodle XML file of embedded-answers questions, one per "
        "exercise) and answers.csv (one row per question). The same count, seed and mode give the "
        "same exercises and byte-identical quiz.xml and answers.csv on every machine. Files already "
        "in the folder are never replaced without --force; the set is written whole or not at all. "
        "The seed is always printed, and the set code that the student sheet and the quiz show in its place. "
        "SOURCE_DATE_EPOCH, when set, gives the date printed on the sheets and stamped in the PDFs. Progress "
        "goes to standard error when it is a terminal.",
        addOptions, [panel = std::move(panel)](const QCommandLineParser& parser, QTextStream& out) {
            return run(parser, out, panel);
        }};
    // What goes to `out` is the seed, the list of files and the set code; the set itself goes into
    // the folder.
    command.printsOnlyASummary = true;
    return command;
}

}  // namespace cambrel
