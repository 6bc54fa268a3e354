// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>
#include <csignal>

#include "cloze_grammar.h"
#include "qt_bridge/qt_text.h"
#include "service/data_block.h"
#include "service/judge.h"
#include "service/panel_sentences.h"
#include "service/sheet_csv.h"
#include "sheets/moodle_quiz.h"
#include "sheets/pdf_date_stamp.h"
#include "sheets/set_code.h"
#include "sheets/sheet_job.h"
#include "ui/window/solution_panel_picture.h"
#include "ui/window/window_look.h"

namespace cambrel {
namespace {

// Writes sets of exercises into temporary folders and reads the files back to check them. A test
// drives SheetJob in this process through setupFor and writeWhole, or starts the built program
// through cambrel and checks its exit code, output and folder. The files come back through small
// readers: pdftotext for the PDFs, an XML reader plus a Cloze reader for the quiz, and a CSV
// reader for the table. Expected values are mostly worked out again from the same seed, so the
// tests rest on a seed fixing the set. setupFor falls back on this list when a test names no
// files.
const std::vector<SheetFile> allFiles{SheetFile::Exercises, SheetFile::AnswerKey, SheetFile::Quiz,
                                      SheetFile::Table};

// A file that cannot be opened reads as empty bytes, just like an empty file. Two missing files
// would therefore compare equal, so a test that compares contents needs a check elsewhere that
// something is there.
QByteArray contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Creates the file or cuts an existing one to nothing first. It has to return void because QVERIFY
// leaves the function with a bare return. The bytes are on disk once the QFile goes out of scope
// here, before the test goes on.
void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Hidden names are included, so a leftover part file makes a comparison with the expected names
// fail. The names come sorted, which lets tests compare against a fixed list.
QStringList listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Every name in the folder: links (dangling ones too), folders, hidden files.
QStringList everything(const QString& folder)
{
    // NoDotAndDotDot keeps "." and ".." out; with them in the list no expected set of names would
    // match.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The date is fixed at 5 January 2026, so two jobs on different days still write the same stamp.
// No existing file is replaced until a test sets replace, and noKnownMistakes stays in place until
// a test assigns another source to mistakes.
SheetJobSetup setupFor(const QString& folder, SheetSetup set, std::vector<SheetFile> files = allFiles)
{
    return {
        set, folder, std::move(files), false, QDate(2026, 1, 5), makeSolutionPanelPicture(), noKnownMistakes};
}

// Runs a job in the order it needs: open, one writeNext per step until allWritten, then commit.
// The first problem ends it, and the job is then destroyed without a commit. An empty result means
// success, which is why tests write QVERIFY(!writeWhole(...)).
std::optional<SheetProblem> writeWhole(SheetJobSetup setup)
{
    SheetJob job(std::move(setup));
    if (auto problem = job.open()) return problem;
    while (!job.allWritten()) {
        if (auto problem = job.writeNext()) return problem;
    }
    return job.commit();
}

// What a finished program left behind. The code stays -1 when the program could not start or was
// ended by a signal, a value no normal exit gives. Output is kept as raw bytes so that it can be
// fed to another run or compared exactly.
struct Run {
    int code = -1;
    QByteArray out;
    QString err;
};

// Starts the program, hands it the whole input and waits for its end. inChild runs in the child
// after the fork and before the program is loaded, so a changed environment, limit or descriptor
// reaches the program and leaves the test process alone.
Run runProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {},
               std::function<void()> inChild = {})
{
    QProcess process;
    if (inChild) process.setChildProcessModifier(inChild);
    process.start(program, arguments);
    // A program that does not start gives a default Run, whose -1 fails any check for an expected
    // exit code.
    if (!process.waitForStarted()) return {};
    process.write(input);
    // Closing the channel gives the program its end of input; one that reads standard input to the
    // end, as solve is used here, would otherwise wait for more.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    // An exit code means nothing after a crash or a kill, so that case is turned into -1 instead
    // of being read as a real code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

// CAMBREL_PROGRAM comes from the build and must expand to a string literal, because QStringLiteral
// takes nothing else.
Run cambrel(const QStringList& arguments, const QByteArray& input = {}, std::function<void()> inChild = {})
{
    return runProgram(QStringLiteral(CAMBREL_PROGRAM), arguments, input, std::move(inChild));
}

// The -raw option keeps the text in the order in which it stands in the page's content, and "-"
// sends it to standard output. Without pdftotext installed the text is empty, so checks that a
// text is present fail.
QString pdfText(const QString& path)
{
    const Run run =
        runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    return QString::fromUtf8(run.out);
}

// The question texts of the quiz's Cloze questions, in order, and its
// category.
struct Quiz {
    QString category;
    // names, texts and feedbacks run in parallel: entry i of each belongs to the same Cloze
    // question, counted from 0, so exercise 1 is at index 0.
    QStringList names;
    QStringList texts;
    QStringList feedbacks;  // the general feedback of each question
    // Stays empty as long as the XML is well formed.
    QString error;
};

// Walks the start elements and picks texts by element name and by the type of the question they
// stand in. Anything else is passed over, so extra elements in the quiz do not disturb it.
Quiz readQuiz(const QByteArray& xml)
{
    Quiz quiz;
    QXmlStreamReader reader(xml);
    QString type;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        const auto name = reader.name();
        if (name == QLatin1String("question")) {
            // Kept until the next question starts. It keeps a name or text of a question that is
            // not Cloze, such as the one that sets the category, out of the lists.
            type = reader.attributes().value(QLatin1String("type")).toString();
        } else if (name == QLatin1String("category")) {
            // The text sits in a child element. Reading it straight from the outer element would
            // raise an error, since readElementText by default accepts no child elements; the same
            // step comes before each read below.
            reader.readNextStartElement();
            quiz.category = reader.readElementText();
        } else if (name == QLatin1String("name") && type == QLatin1String("cloze")) {
            reader.readNextStartElement();
            quiz.names << reader.readElementText();
        } else if (name == QLatin1String("questiontext") && type == QLatin1String("cloze")) {
            reader.readNextStartElement();
            quiz.texts << reader.readElementText();
        } else if (name == QLatin1String("generalfeedback") && type == QLatin1String("cloze")) {
            reader.readNextStartElement();
            quiz.feedbacks << reader.readElementText();
        }
    }
    // The loop ends on an error as well as at the end of the document, so this is where broken XML
    // becomes visible. What was read before the error is kept.
    if (reader.hasError()) quiz.error = reader.errorString();
    return quiz;
}

using test::shownText;

// The pages of a PDF's text, as pdftotext parts them.
QStringList pdfPages(const QString& path)
{
    // pdftotext puts a form feed after each page, the last one too. Two pages come as "A\fB\f" and
    // split into "A", "B" and an empty piece, which the next line drops so that the list has one
    // entry for each page.
    QStringList pages = pdfText(path).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// Whether `page` holds `text`, whatever the line breaks of either.
bool holds(const QString& page, const std::string& text)
{
    // Both sides have each run of white space cut to one space, so a sentence that the page wraps
    // over two lines still matches the unwrapped text.
    return page.simplified().contains(qs(text).simplified());
}

// The exercises of a set, solved as the job solves them.
std::vector<SheetExercise> solvedSet(const SheetSetup& set)
{
    // Works the set out afresh from its count, seed and mode, with numbers from 1, so that a test
    // has the expected texts without reading them from the files under test.
    std::vector<SheetExercise> exercises;
    int number = 1;
    for (const Scenario& scenario : sheetScenarios(set)) {
        // std::get throws if sheetExercise gave its other alternative, so a scenario that cannot
        // be solved stops the test here.
        exercises.push_back(std::get<SheetExercise>(sheetExercise(scenario, number++)));
    }
    return exercises;
}

// One unit of the number's last digit, worked out here on its own.
std::vector<std::vector<QString>> csvRecords(const QByteArray& csv)
{
    // Lines are split before quotes are looked at, so this reader expects no field that holds a
    // line break. A field may hold commas and quotes.
    std::vector<std::vector<QString>> records;
    for (const QByteArray& line : csv.split('\n')) {
        // The text after the last line end is an empty piece, not a record.
        if (line.isEmpty()) continue;
        // Every line ends in CRLF; a bare LF leaves a field ending in CR.
        if (!line.endsWith('\r')) QTest::qFail("a line without CRLF", __FILE__, __LINE__);
        // A record starts with one empty field and each comma outside quotes opens another, so
        // "a,,b" gives three fields with the middle one empty.
        std::vector<QString> fields(1);
        bool quoted = false;
        // Takes off the CR, which would otherwise end up in the last field.
        const QString text = QString::fromUtf8(line.chopped(1));
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text[i];
            if (ch == QLatin1Char('"')) {
                // Two quotes inside a quoted field stand for one. For "a""b" the first quote opens
                // the field, the pair in the middle adds one quote and is skipped as a pair, and
                // the last closes it, which leaves a"b.
                if (quoted && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    fields.back() += ch;
                    ++i;
                } else {
                    // A single quote only switches the quoted state and is not part of the field.
                    quoted = !quoted;
                }
            } else if (ch == QLatin1Char(',') && !quoted) {
                fields.emplace_back();
            } else {
                fields.back() += ch;
            }
        }
        records.push_back(fields);
    }
    return records;
}

}  // namespace

// Qt Test calls each private slot as a test of its own. A slot whose name ends in _data fills the
// table for the slot of the same name without it, which then runs once for each row. The tests
// make their own temporary folders, so they do not depend on each other's files.
class SheetFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the other slots. Font and style have to be settled before the
    // first setupFor, which makes a solution panel picture; a change between two jobs could make
    // their PDFs differ.
    void initTestCase()
    {
        substituteMissingWindowFont();
        useClassicStyle();
        QApplication::setFont(windowFont());
    }

    void theSameSeedGivesTheSameTableAndQuizAnotherSeedOthers()
    {
        QTemporaryDir first, second, third;
        // Count, seed and mode, in that order; an empty mode gives a set with exercises for both
        // traders and treasurers.
        const SheetSetup set{12, 77, std::nullopt};
        QVERIFY(!writeWhole(setupFor(first.path(), set)));
        // Writes two of the four files only, which shows that their bytes do not depend on which
        // other files are written beside them.
        QVERIFY(!writeWhole(setupFor(second.path(), set, {SheetFile::Quiz, SheetFile::Table})));
        SheetSetup other = set;
        other.seed = 78;
        QVERIFY(!writeWhole(setupFor(third.path(), other, {SheetFile::Quiz, SheetFile::Table})));
        // An exact list, so a hidden file left after the commit would fail here too.
        QCOMPARE(listing(first.path()),
                 (QStringList{"answers.csv", "answers.pdf", "exercises.pdf", "quiz.xml"}));
        for (const char* name : {"answers.csv", "quiz.xml"}) {
            const QByteArray bytes = contents(first.filePath(QLatin1String(name)));
            // Rules out that two missing or nearly empty files pass as equal.
            QVERIFY(bytes.size() > 1000);
            QCOMPARE(contents(second.filePath(QLatin1String(name))), bytes);
            QVERIFY(contents(third.filePath(QLatin1String(name))) != bytes);
        }
        // The PDFs are the same bytes too.
        QTemporaryDir again;
        // A second job with the same set and the same fixed date, so nothing that goes into the
        // PDFs differs.
        QVERIFY(!writeWhole(setupFor(again.path(), set, {SheetFile::Exercises, SheetFile::AnswerKey})));
        for (const char* name : {"exercises.pdf", "answers.pdf"}) {
            // The heading of the twelfth and last exercise shows that the document reaches its end
            // before its bytes are compared.
            QVERIFY(pdfText(first.filePath(QLatin1String(name))).contains("Exercise 12 (for TREASURERS)"));
            QCOMPARE(contents(again.filePath(QLatin1String(name))),
                     contents(first.filePath(QLatin1String(name))));
        }
    }

    // Separate runs of the program: the fonts in the same order every time
    // (the order once varied from run to run) and the creation date that
    // SOURCE_DATE_EPOCH gives.
    void everyRunWritesTheSameBytesStampedWithSourceDateEpoch()
    {
        // Hold the files of the first run, against which the three later ones are compared.
        QByteArray sheet, key;
        for (int run = 0; run < 4; ++run) {
            QTemporaryDir folder;
            // A new process each time, because an order that varies from one process to the next,
            // such as that of a seeded hash, would not show within one process.
            const Run written = cambrel(
                {"sheets", "--count", "4", "--seed", "42", "--files", "pdf,key", "--out", folder.path()}, {},
                [] { setenv("SOURCE_DATE_EPOCH", "861840000", 1); });
            QCOMPARE(written.code, 0);
            if (run == 0) {
                sheet = contents(folder.filePath("exercises.pdf"));
                key = contents(folder.filePath("answers.pdf"));
                // 861840000 seconds are 9975 days of 86400 seconds, which leads to 24 April 1997
                // at midnight UTC, hence the zeros after the date. The entry can be searched for
                // in the raw bytes because it stands there uncompressed.
                QVERIFY(sheet.contains("/CreationDate (D:19970424000000"));
                // The variable sets the day printed on the sheet as well as the date in the file's
                // properties.
                QVERIFY(pdfText(folder.filePath("exercises.pdf")).contains("24 April 1997"));
                continue;
            }
            QCOMPARE(contents(folder.filePath("exercises.pdf")), sheet);
            QCOMPARE(contents(folder.filePath("answers.pdf")), key);
        }
    }

    void sourceDateEpochGivesTheStampAndTheDayOnlyWhenItIsATime_data()
    {
        QTest::addColumn<QByteArray>("epoch");
        QTest::addColumn<QDateTime>("stamp");
        // What sheetTimestamp falls back to: the day it is given, at midnight UTC.
        const QDateTime midnight(QDate(2026, 1, 5), QTime(0, 0), Qt::UTC);
        // An empty value is the mark for not setting the variable at all.
        QTest::newRow("unset") << QByteArray() << midnight;
        QTest::newRow("seconds") << QByteArray("861840000")
                                 << QDateTime(QDate(1997, 4, 24), QTime(0, 0), Qt::UTC);
        QTest::newRow("not a number") << QByteArray("yesterday") << midnight;
        // Reads as a number, but lies before the epoch, so the fallback is expected.
        QTest::newRow("negative") << QByteArray("-5") << midnight;
        // The first second of the year 10000. A PDF date has four digits for the year, so this is
        // the smallest value that no longer fits.
        QTest::newRow("past the year 9999") << QByteArray("253402300800") << midnight;
    }

    void sourceDateEpochGivesTheStampAndTheDayOnlyWhenItIsATime()
    {
        QFETCH(QByteArray, epoch);
        QFETCH(QDateTime, stamp);
        if (epoch.isEmpty()) {
            qunsetenv("SOURCE_DATE_EPOCH");
        } else {
            qputenv("SOURCE_DATE_EPOCH", epoch);
        }
        // Both functions read the environment, so they are called while the variable is set and
        // their results kept.
        const QDateTime given = sheetTimestamp(QDate(2026, 1, 5));
        const QDate day = sheetDay();
        // Comes before the comparisons because a failed QCOMPARE returns at once, and the variable
        // would then stay set for the tests that follow.
        qunsetenv("SOURCE_DATE_EPOCH");
        QCOMPARE(given, stamp);
        // The two fallbacks differ: sheetTimestamp goes back to the day it was given, sheetDay to
        // today. Midnight on 5 January 2026 stands for "fallback" here, so a row whose variable
        // really gives that time would be judged wrongly.
        QCOMPARE(day, stamp == QDateTime(QDate(2026, 1, 5), QTime(0, 0), Qt::UTC) ? QDate::currentDate()
                                                                                  : stamp.date());
    }

    void aCreationDateIsRewrittenInTheSameNumberOfBytes()
    {
        // Hour 13, minute 5 and second 9 must come out as 130509, so a lost leading zero would
        // show.
        const QDateTime stamp(QDate(1997, 4, 24), QTime(13, 5, 9), Qt::UTC);
        // The length must not change, because the cross-reference table of a PDF points to its
        // objects by byte offset. Here it stays at 15 characters.
        QCOMPARE(stampedPdfDate("20261220211620Z", stamp), QByteArray("19970424130509Z"));
        // The stamp is in UTC, so the offset becomes zero but keeps its form: 14 digits and 7
        // characters of offset before and after.
        QCOMPARE(stampedPdfDate("20261220211620+01'00'", stamp), QByteArray("19970424130509+00'00'"));
        QCOMPARE(stampedPdfDate("20261220211620-05'30'", stamp), QByteArray("19970424130509+00'00'"));
        // A text that is not a date of a known form is given back as it was.
        QCOMPARE(stampedPdfDate("odd", stamp), QByteArray("odd"));
        // Written in pieces, as the PDF writer writes: the head is held back
        // until the entry is whole.
        QBuffer file;
        QVERIFY(file.open(QIODevice::WriteOnly));
        {
            PdfDateStamp device(file, stamp);
            // The pieces cut the entry inside the date and before its closing bracket, so the
            // device has to put it together over several writes.
            for (const char* piece : {"%PDF-1.4\n1 0 obj\n<<\n/CreationDate (D:", "20261220", "211620",
                                      "Z)\n", ">>\nendobj\n", "2 0 obj"}) {
                // The device reports the whole piece as written even while it holds bytes back; a
                // smaller count would look like a failed write to the PDF writer.
                QCOMPARE(device.write(piece), qint64(qstrlen(piece)));
            }
            // Called before the buffer is looked at, so that nothing is still held back when the
            // result is compared.
            QVERIFY(device.release());
        }
        QCOMPARE(file.data(),
                 QByteArray("%PDF-1.4\n1 0 obj\n<<\n/CreationDate (D:19970424130509Z)\n>>\nendobj\n2 0 obj"));
    }

    // What a class is handed: every exercise whole on one page with its data,
    // a line for the name and date, an answer line with its unit under each
    // question, the set's code and never its seed.
    void theStudentSheetHoldsTheDataKeepsEachExerciseOnAPageAndNoSeed()
    {
        QTemporaryDir folder;
        // A long seed, so that finding its digits in a file means the seed was written and not
        // that a figure happens to match.
        const SheetSetup set{12, 918273645, std::nullopt};
        QVERIFY(!writeWhole(setupFor(folder.path(), set, {SheetFile::Exercises, SheetFile::AnswerKey})));
        const QStringList pages = pdfPages(folder.filePath("exercises.pdf"));
        const QString code = setCode(set);
        // Only the first page is asked for the lines for name and date.
        QVERIFY(pages.first().contains(QLatin1String("Name:")));
        QVERIFY(pages.first().contains(QLatin1String("Date:")));
        // Not in its properties either (the title stands there uncompressed).
        QVERIFY(!contents(folder.filePath("exercises.pdf")).contains("918273645"));
        for (const QString& page : pages) {
            // The code stands on each page, so a loose sheet can still be matched to its set.
            QVERIFY(page.contains("set " + code));
            QVERIFY(!page.contains(QLatin1String("918273645")));
            QVERIFY(!page.contains(QLatin1String("seed"), Qt::CaseInsensitive));
        }
        for (const SheetExercise& e : solvedSet(set)) {
            const QString heading = QStringLiteral("Exercise %1 (").arg(e.number);
            // The opening bracket ends the search text on purpose: "Exercise 1" alone would also
            // be found in "Exercise 12".
            const auto on =
                std::ranges::count_if(pages, [&](const QString& p) { return p.contains(heading); });
            // Exactly one page has the heading. The checks below then look for the whole exercise
            // on that same page, so one that ran over to the next page would fail them.
            QCOMPARE(on, 1);
            const QString page =
                *std::ranges::find_if(pages, [&](const QString& p) { return p.contains(heading); });
            QVERIFY(holds(page, e.solution.problem));
            for (const std::string& line : dataBlock(e.solution))
                QVERIFY2(holds(page, line), qPrintable(qs(line)));
            for (const QuestionSolution& q : e.solution.questions) {
                QVERIFY(holds(page, q.text));
                for (const Answer& a : q.answers) {
                    // The student gets the name of the answer and its unit to write against; the
                    // figure itself is not expected here.
                    QVERIFY(holds(page, answerTitle(a.what) + ":"));
                    QVERIFY(holds(page, shownUnit(a.text)));
                }
            }
        }
        // The key names seed and code; an exercise longer than a page goes on
        // with its problem and data again.
        const QStringList key = pdfPages(folder.filePath("answers.pdf"));
        // The teacher's copy gives both, so the set can be found from the code on a student's
        // sheet and written again from the seed.
        QVERIFY(key.first().contains("set " + code + ", seed 918273645"));
        // The checks below run only on pages with a continued heading and would pass if there were
        // none; the count proves that at least one was seen.
        int continued = 0;
        for (const SheetExercise& e : solvedSet(set)) {
            const QString heading = QStringLiteral("Exercise %1 (%2), continued")
                                        .arg(e.number)
                                        .arg(qs(modeLabel(e.solution.mode)));
            for (const QString& page : key) {
                if (!page.contains(heading)) continue;
                ++continued;
                QVERIFY(holds(page, e.solution.problem));
                for (const std::string& line : dataBlock(e.solution)) QVERIFY(holds(page, line));
            }
        }
        QVERIFY(continued > 0);
        // On paper the notes leave out the window's advice.
        for (const QString& page : key) QVERIFY(!page.contains(QLatin1String("TRY CHANGING")));
    }

    // The table and the answer key say what `cambrel solve` says of the
    // same scenarios; the student sheet says none of it.
    void tableAndKeyEqualTheCommandLinesSolveTheSheetHoldsNoAnswer()
    {
        // Generates and solves the set with the program, solves it again in this process, and
        // walks both together through the table and the key, one question at a time.
        QTemporaryDir folder;
        const SheetSetup set{6, 31, std::nullopt};
        QVERIFY(!writeWhole(setupFor(folder.path(), set)));

        // The same seed and count as the job's set and no mode, so the program gives the same six
        // scenarios.
        const Run generated = cambrel({"generate", "--seed", "31", "--count", "6"});
        QCOMPARE(generated.code, 0);
        // The scenarios go from one run to the other as the raw bytes that generate printed.
        const Run solved = cambrel({"solve"}, generated.out);
        QCOMPARE(solved.code, 0);
        const QJsonArray solutions = QJsonDocument::fromJson(solved.out).array();
        QCOMPARE(solutions.size(), 6);

        const auto records = csvRecords(contents(folder.filePath("answers.csv")));
        const std::vector<QString>& header = records.front();
        // Finds a column by its name, so the test does not depend on the order of the columns it
        // asks for. The name has to be one of those in the header.
        auto column = [&](const QString& name) {
            return std::size_t(std::find(header.begin(), header.end(), name) - header.begin());
        };
        const QString key = pdfText(folder.filePath("answers.pdf"));
        const QString sheet = pdfText(folder.filePath("exercises.pdf"));
        // The student sheet must not even hold the words that head the results in the key.
        QVERIFY(!sheet.contains(QLatin1String("Answer")));
        QVERIFY(!sheet.contains(QLatin1String("Solution")));
        // Row 0 is the header. The row goes up once for each question, across the borders between
        // exercises.
        std::size_t row = 1;
        // Where the search in the key goes on. It moves past each answer line once found, so the
        // same line cannot serve two questions and a wrong order fails.
        qsizetype keyAt = 0;
        for (qsizetype e = 0; e < solutions.size(); ++e) {
            const QJsonObject solution = solutions[e].toObject();
            const QJsonObject scenario = solution["scenario"].toObject();
            // Solved once more in this process, because the exact figures and their notes are
            // needed as objects and not as the program's JSON.
            auto entered = sheetExercise(sheetScenarios(set)[std::size_t(e)], int(e) + 1);
            QVERIFY(std::holds_alternative<SheetExercise>(entered));
            const SheetExercise& exercise = std::get<SheetExercise>(entered);
            int q = 0;
            for (const QJsonValue question : solution["questions"].toArray()) {
                QVERIFY(row < records.size());
                const auto& fields = records[row++];
                QCOMPARE(fields[column("exercise")], QString::number(e + 1));
                QCOMPARE(fields[column("question")], question["letter"].toString());
                for (const FieldInfo& f : scenarioFields()) {
                    QCOMPARE(fields[column(qs(f.name))], scenario[qs(f.name)].toString());
                }
                QStringList answerLine;
                const QuestionSolution& solvedQuestion = exercise.solution.questions[std::size_t(q)];
                // q goes up inside this call, so solvedQuestion has to be taken before it. The
                // call itself still gets the old index.
                const auto rights = rightFigures(exercise.solution.mode, q++, exercise.solution.entered,
                                                 solvedQuestion.answers);
                std::size_t k = 0;
                for (const QJsonValue answer : question["answers"].toArray()) {
                    const QString what = answer["what"].toString();
                    const QString text = answer["text"].toString();
                    QCOMPARE(fields[column(what + "Text")], text);
                    const double shown = fields[column(what)].toDouble();
                    const double value = answer["value"].toDouble();
                    // A percentage stands in the table as shown, with two decimals, while the JSON
                    // has the plain fraction: 0.05254 gives round(525.4) = 525 and then 5.25.
                    // Other values are the same in both.
                    QCOMPARE(shown, text.endsWith('%') ? std::round(value * 10000) / 100 : value);
                    // The key gives the exact figure where the panel's is not it
                    // to its last digit, and says so.
                    const RightFigures& right = rights[k];
                    const Answer& shownAnswer = solvedQuestion.answers[k++];
                    QCOMPARE(qs(shownAnswer.text), text);
                    const bool exactDiffers = differsByMoreThanRounding(right);
                    // Builds the answer line as the key should print it: the exact figure's
                    // caption where the panel's figure is off by more than rounding, and the
                    // panel's own text otherwise.
                    answerLine << qs(answerTitle(what.toStdString())) + ": " +
                                      (exactDiffers ? qs(exactCaption(right, shownAnswer)) : text);
                    // Only the first 40 characters are looked for, since the key's text keeps its
                    // line breaks and a longer note may run over one.
                    if (exactDiffers) QVERIFY(key.contains(qs(exactNote(right, shownAnswer)).left(40)));
                    // The figure with its unit must not be anywhere on the student sheet, not only
                    // not beside its question.
                    QVERIFY2(!sheet.contains(text), qPrintable(text));
                }
                // In the key in order, and each answer on the panel above it too.
                const QString line = "Answer: " + answerLine.join("; ");
                // Searches on from the end of the previous answer line. A result of -1 means the
                // line is missing or stands too early.
                const qsizetype at = key.indexOf(line, keyAt);
                QVERIFY2(at >= 0, qPrintable(line));
                // The text between the previous answer line and this one, which holds this
                // question's panel. Searching the whole key could find a figure that belongs to
                // another question.
                const QString panel = key.mid(keyAt, at - keyAt);
                for (const QJsonValue answer : question["answers"].toArray()) {
                    QVERIFY2(panel.contains(answer["text"].toString()),
                             qPrintable(answer["text"].toString()));
                }
                const QJsonObject captions = question["captions"].toObject();
                for (const QJsonValue shownName : question["shown"].toArray()) {
                    const QString caption = captions[shownName.toString()].toString();
                    // An empty caption would match anywhere, and one of several lines need not
                    // stand in one piece in the PDF's text, so both are passed over.
                    if (caption.isEmpty() || caption.contains('\n')) continue;
                    QVERIFY2(panel.contains(caption.simplified()),
                             qPrintable(shownName.toString() + ": " + caption));
                }
                keyAt = at + line.size();
                // The first line of the question, cut to 40 characters so that a wrap further on
                // does not matter.
                QVERIFY(sheet.contains(question["text"].toString().section('\n', 0, 0).left(40)));
            }
        }
        // Each record was used once and none is left over, so the table has no rows beyond the
        // questions solved.
        QCOMPARE(row, records.size());
    }

    void theQuizParsesAndEveryPartIsWellFormed()
    {
        QTemporaryDir folder;
        const SheetSetup set{8, 2024, std::nullopt};
        QVERIFY(!writeWhole(setupFor(folder.path(), set, {SheetFile::Quiz, SheetFile::Table})));
        const Quiz quiz = readQuiz(contents(folder.filePath("quiz.xml")));
        QVERIFY2(quiz.error.isEmpty(), qPrintable(quiz.error));
        // The set's code names the category and the questions, never the seed.
        const QString code = setCode(set);
        // Two groups of four capital hexadecimal digits, such as 1A2B-3C4D.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{4}-[0-9A-F]{4}$")).match(code).hasMatch());
        QCOMPARE(quiz.category, "$course$/top/Cambrel exercises, set " + code);
        QCOMPARE(quiz.texts.size(), 8);
        // In a set for both, the first exercise is for traders and the eighth for treasurers.
        QCOMPARE(quiz.names.first(), "Exercise 1 (for TRADERS), set " + code);
        QCOMPARE(quiz.names.last(), "Exercise 8 (for TREASURERS), set " + code);
        // Searches the whole file, figures included. A new seed for this test must therefore be
        // one whose digits do not turn up in the set's own numbers.
        QVERIFY(!contents(folder.filePath("quiz.xml")).contains("2024"));

        // Each question text holds its exercise's data and the line on typing.
        const std::vector<SheetExercise> exercises = solvedSet(set);
        for (std::size_t e = 0; e < exercises.size(); ++e) {
            // Decoded as a student would see it, because the data lines may hold marks that are
            // escaped in the file.
            const QString shown = shownText(quiz.texts[qsizetype(e)]);
            for (const std::string& line : dataBlock(exercises[e].solution)) {
                QVERIFY2(shown.contains(qs(line)), qPrintable(qs(line) + "\n" + shown));
            }
            QVERIFY(shown.contains(qs(clozeTypingAdvice)));
        }

        const auto records = csvRecords(contents(folder.filePath("answers.csv")));
        // Runs on over the exercises, since the table has one row for each question and the quiz
        // one text for each exercise.
        std::size_t row = 1;
        for (const QString& text : quiz.texts) {
            const test::ClozeText cloze = test::readCloze(text);
            QVERIFY2(cloze.error.isEmpty(), qPrintable(cloze.error + "\n" + text));
            const auto& exercise = records[row];
            // Traders have four questions with one answer each, treasurers two with two each. Both
            // make four parts, 4 x 1 and 2 x 2, but they are spread over a different number of
            // rows.
            const int questions = exercise[2] == "traders" ? 4 : 2;
            const int perQuestion = exercise[2] == "traders" ? 1 : 2;
            QCOMPARE(cloze.parts.size(), questions * perQuestion);
            // The parts in the order of the table's answers.
            int p = 0;
            for (int q = 0; q < questions; ++q, ++row) {
                // From column 14 on the answers come in pairs, the figure and then its text, so
                // steps of two land on figures. An empty figure means that the question does not
                // ask for that answer. A new column before these moves the 14.
                for (std::size_t field = 14; field < records[row].size(); field += 2) {
                    if (records[row][field].isEmpty()) continue;
                    // The exact figure comes first; the window's, as the
                    // table shows it, is full marks too.
                    const auto& answers = cloze.parts[p++].answers;
                    QCOMPARE(answers.first().percent, 100);
                    QVERIFY(answers.first().feedback.startsWith("Right: "));
                    const double shown = records[row][field].toDouble();
                    // Any answer worth full marks may accept the table's figure. The tolerance is
                    // widened by one part in a thousand million, so a difference exactly at its
                    // edge is not refused because of binary rounding.
                    const bool accepted = std::ranges::any_of(answers, [&](const test::ClozeAnswer& a) {
                        return a.percent == 100 &&
                               std::abs(a.number.toDouble() - shown) <= a.tolerance.toDouble() * (1 + 1e-9);
                    });
                    QVERIFY2(accepted, qPrintable(records[row][field] + " in " + text));
                }
            }
        }
    }

    // The wrong answers of the practice check's mistakes, each at 0 % with
    // the mistake's sentence, after the right answer of its part.
    void theQuizCarriesThePracticeChecksMistakes()
    {
        QTemporaryDir folder;
        const SheetSetup set{4, 606, std::nullopt};
        SheetJobSetup setup = setupFor(folder.path(), set, {SheetFile::Quiz});
        // Replaces the empty source that setupFor puts in, before the job is built from the setup.
        setup.mistakes = practiceMistakes();
        QVERIFY(!writeWhole(std::move(setup)));
        const Quiz quiz = readQuiz(contents(folder.filePath("quiz.xml")));
        QCOMPARE(quiz.texts.size(), 4);
        const MistakeSource mistakes = practiceMistakes();
        int number = 1;
        // These two counts show at the end that the checks inside the loops and after their
        // continue lines really ran.
        int wrongAnswers = 0;
        int rowsNamed = 0;
        // Finds a mistake's mention of a row by a single digit, so "row 2 of the solution" gives
        // 2.
        static const QRegularExpression namedRow(QStringLiteral("row ([0-9]) of the solution"));
        for (const Scenario& scenario : sheetScenarios(set)) {
            const test::ClozeText cloze = test::readCloze(quiz.texts[number - 1]);
            QVERIFY2(cloze.error.isEmpty(), qPrintable(cloze.error));
            const QString general = shownText(quiz.feedbacks[number - 1]);
            // The number goes up here, so the reads of texts and feedbacks at number - 1 have to
            // come before it.
            auto solved = sheetExercise(scenario, number++);
            const SheetExercise& exercise = std::get<SheetExercise>(solved);
            // Counts the parts through the whole exercise, across its questions, in the order of
            // questions and then answers.
            int p = 0;
            for (int q = 0; q < int(exercise.solution.questions.size()); ++q) {
                const auto known = mistakes(exercise, q);
                QVERIFY(!known.empty());
                // The general feedback reads the worked solution row by row,
                // so a mistake that names a row names one the student sees.
                const std::vector<std::string> worked = workedSolutionLines(exercise.solution.questions[q]);
                QVERIFY(general.contains(
                    QStringLiteral("Solution of %1)").arg(QChar(exercise.solution.questions[q].letter))));
                for (const std::string& line : worked)
                    QVERIFY2(general.contains(qs(line)), qPrintable(general));
                for (const ClozeMistake& m : known) {
                    const auto match = namedRow.match(qs(m.sentence));
                    if (!match.hasMatch()) continue;
                    // A mistake that speaks of row 2 needs a worked line that starts with "Row 2:
                    // ". The colon and space keep a longer number from matching.
                    const std::string row = "Row " + match.captured(1).toStdString() + ": ";
                    QVERIFY2(std::ranges::any_of(
                                 worked, [&](const std::string& line) { return line.starts_with(row); }),
                             qPrintable(qs(m.sentence)));
                    ++rowsNamed;
                }
                const auto& answers = exercise.solution.questions[q].answers;
                for (std::size_t a = 0; a < answers.size(); ++a, ++p) {
                    const auto& part = cloze.parts[p].answers;
                    QCOMPARE(part.first().percent, 100);
                    // Starts at 1 because the first answer of a part is the exact right one,
                    // checked just above.
                    for (qsizetype w = 1; w < part.size(); ++w) {
                        // The window's rounded figure can be a second answer with full marks; it
                        // is not a mistake.
                        if (part[w].percent == 100) continue;
                        QCOMPARE(part[w].percent, 0);
                        // No wrong answer lies within a right answer's tolerance.
                        for (qsizetype r = 0; r < w; ++r) {
                            if (part[r].percent != 100) continue;
                            // A figure that lay within the tolerance would be a right answer and a
                            // wrong one at once, and a student could be marked on either. The
                            // difference must be strictly larger.
                            QVERIFY(std::abs(part[w].number.toDouble() - part[r].number.toDouble()) >
                                    part[r].tolerance.toDouble());
                        }
                        // The feedback sentence is what ties an answer in the quiz to its mistake,
                        // so it is compared after decoding.
                        const auto it = std::ranges::find_if(known, [&](const ClozeMistake& m) {
                            return qs(m.sentence) == shownText(part[w].feedback);
                        });
                        QVERIFY2(it != known.end(), qPrintable(part[w].feedback));
                        // A mistake may give a figure for some of the answers only, so both the
                        // length and the entry are tested before it is read. The quiz may carry
                        // the figure worked out the window's way or exactly, and either is
                        // accepted in the form in which the answer shows its own.
                        const bool windows = it->figures.size() > a && it->figures[a] &&
                                             part[w].number == qs(figureLike(*it->figures[a], answers[a]));
                        const bool exact =
                            it->exactFigures.size() > a && it->exactFigures[a] &&
                            part[w].number == qs(figureLike(*it->exactFigures[a], answers[a], true));
                        QVERIFY2(windows || exact, qPrintable(part[w].number));
                        ++wrongAnswers;
                    }
                }
            }
        }
        // Without these a quiz with no wrong answers, or mistakes that name no row, would pass
        // unnoticed.
        QVERIFY(wrongAnswers > 0);
        QVERIFY(rowsNamed > 0);
    }

    // Every text with marks that Cloze, HTML or XML give a meaning to, as the
    // feedback of an answer: read as Moodle's import reads it, it shows as
    // written, with no backslash added or lost.
    void whatMoodleShowsIsWhatWeWrote_data()
    {
        // Among the rows are single marks, backslashes before them and at the end, entities that
        // are meant literally, such as "&lt;", and a text that is itself a complete Cloze part.
        QTest::addColumn<QString>("text");
        for (const char* text : {"days/360",
                                 "a}b",
                                 "a{b}c",
                                 "#1 and #2",
                                 "a~b",
                                 "~",
                                 "}",
                                 "back\\slash",
                                 "\\}",
                                 "\\#",
                                 "\\~",
                                 "ends in \\",
                                 "\\\\ two",
                                 "\"quoted\"",
                                 "x & y",
                                 "a < b > c",
                                 "&lt; as typed",
                                 "&#126; as typed",
                                 "&amp;",
                                 "{1:NUMERICAL:=1:0}",
                                 "100 %",
                                 "%50%",
                                 "=",
                                 "a:b",
                                 "line\nbreak"}) {
            QTest::newRow(text) << QString::fromUtf8(text);
        }
    }

    // Puts the same text in the problem, the question, the right answer and the mistake of an
    // exercise built by hand, then reads it back from each kind of place: inside a part and
    // outside it.
    void whatMoodleShowsIsWhatWeWrote()
    {
        QFETCH(QString, text);
        SheetExercise exercise;
        exercise.scenario.mode = exercise.solution.mode = Mode::Traders;
        exercise.solution.problem = text.toStdString();
        QuestionSolution q;
        q.text = text.toStdString();
        q.answers = {{"netCost", 1234, "1,234 " + text.toStdString()}};
        exercise.solution.questions = {q};
        const MistakeSource mistakes = [&](const SheetExercise&, int) {
            // The figure 1000 is far enough from 1234 to be kept as a wrong answer of its own, so
            // the part gets two answers.
            return std::vector<ClozeMistake>{{text.toStdString(), {1000.0}}};
        };
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        MoodleQuiz quiz(buffer, SheetSetup{1, 5, Mode::Traders}, mistakes);
        quiz.add(exercise);
        // The quiz is read back only after finish, since the XML is not whole before it.
        QVERIFY(quiz.finish());
        const Quiz read = readQuiz(buffer.data());
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        const test::ClozeText cloze = test::readCloze(read.texts.first());
        QVERIFY2(cloze.error.isEmpty(), qPrintable(cloze.error + "\n" + read.texts.first()));
        // One part only, also for the row whose text looks like a part; a second would mean that
        // the text was taken for Cloze.
        QCOMPARE(cloze.parts.size(), 1);
        const auto& answers = cloze.parts.first().answers;
        QCOMPARE(answers.size(), 2);
        QCOMPARE(answers[1].number, QStringLiteral("1000"));
        QCOMPARE(shownText(answers[0].feedback), "Right: 1,234 " + text + ".");
        QCOMPARE(shownText(answers[1].feedback), text);
        // Outside the parts the text reads as written too.
        QVERIFY(shownText(read.texts.first()).startsWith(text));
    }

    // A text with every mark that XML, HTML or Cloze give a meaning to
    // comes back unchanged, and the known mistakes are there at 0 %.
    void escapingHoldsAndMistakesAreWorthNothing()
    {
        const QString marks = QStringLiteral("& < > { } # ~ / \" \\");
        // Marks in the middle of a word, with no spaces around them, so an escape that only works
        // between words would show.
        const std::string odd = "Sp}#~/\"\\&<ecials";
        SheetExercise exercise;
        exercise.number = 3;
        exercise.scenario.mode = exercise.solution.mode = Mode::Traders;
        exercise.solution.problem = "1) Costs " + marks.toStdString() + "\nsecond line";
        QuestionSolution q;
        q.letter = 'a';
        q.text = "a) How many " + odd + "?";
        q.answers = {{"netCost", 1234, "1,234 " + odd}};
        exercise.solution.questions = {q};
        const MistakeSource mistakes = [](const SheetExercise& e, int question) {
            // The question comes as an index from 0, so index 0 gives "Question 1". The sentence
            // also repeats the answer's text, which brings the odd marks into a wrong answer's
            // feedback.
            return std::vector<ClozeMistake>{{"Question " + std::to_string(question + 1) +
                                                  ": used the spot rate \"/\" not the forward #2 for " +
                                                  e.solution.questions[0].answers[0].text,
                                              {1000.0}}};
        };
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        MoodleQuiz quiz(buffer, SheetSetup{1, 5, Mode::Traders}, mistakes);
        quiz.add(exercise);
        QVERIFY(quiz.finish());

        const Quiz read = readQuiz(buffer.data());
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.texts.size(), 1);
        const QString html = read.texts.first();
        const test::ClozeText cloze = test::readCloze(html);
        QVERIFY2(cloze.error.isEmpty(), qPrintable(cloze.error + "\n" + html));
        QCOMPARE(cloze.parts.size(), 1);
        const auto& answers = cloze.parts.first().answers;
        QCOMPARE(answers.size(), 2);
        QCOMPARE(answers[0].percent, 100);
        QCOMPARE(answers[0].number, QStringLiteral("1234"));
        QCOMPARE(shownText(answers[0].feedback), "Right: 1,234 " + qs(odd) + ".");
        QCOMPARE(answers[1].percent, 0);
        QCOMPARE(answers[1].number, QStringLiteral("1000"));
        // A tolerance of 1 around 1000 takes 999 to 1001, well clear of the right answer 1234.
        QCOMPARE(answers[1].tolerance, QStringLiteral("1"));
        QCOMPARE(shownText(answers[1].feedback),
                 "Question 1: used the spot rate \"/\" not the forward #2 for 1,234 " + qs(odd));
        // Around the part the texts read as written.
        const QString decoded = shownText(html);
        // The line break of the problem must come back as a line break too.
        QVERIFY(decoded.contains("1) Costs " + marks + "\nsecond line"));
        QVERIFY(decoded.contains("a) How many " + qs(odd) + "?"));
    }

    void filesAlreadyThereAreNeverReplacedUnasked()
    {
        QTemporaryDir folder;
        put(folder.filePath("answers.csv"), "old table");
        // One of the four names is taken, and that is enough to refuse the whole set: the three
        // other files must not appear either.
        const auto problem = writeWhole(setupFor(folder.path(), SheetSetup{3, 1, std::nullopt}));
        QVERIFY(problem);
        QCOMPARE(problem->kind, SheetProblem::Kind::FileExists);
        QVERIFY2(problem->message.contains("answers.csv"), qPrintable(problem->message));
        QCOMPARE(listing(folder.path()), QStringList{"answers.csv"});
        QCOMPARE(contents(folder.filePath("answers.csv")), QByteArray("old table"));

        // Agreed to, the whole set replaces it.
        SheetJobSetup agreed = setupFor(folder.path(), SheetSetup{3, 1, std::nullopt});
        // Set on the setup before the job is made; it is the only difference from the refused
        // attempt.
        agreed.replace = true;
        QVERIFY(!writeWhole(std::move(agreed)));
        QVERIFY(contents(folder.filePath("answers.csv")).startsWith("seed,exercise,mode,question,"));
        // Four names and not five, so no hidden file stays after the replacement.
        QCOMPARE(listing(folder.path()).size(), 4);
    }

    void aCancelMidWayLeavesTheFolderAsItWas()
    {
        QTemporaryDir folder;
        put(folder.filePath("quiz.xml"), "old quiz");
        // Forty exercises, so that the cancel after five falls well inside the writing. replace is
        // set because the old quiz would otherwise make open refuse.
        SheetJobSetup setup = setupFor(folder.path(), SheetSetup{40, 9, std::nullopt});
        setup.replace = true;
        SheetJob job(std::move(setup));
        QVERIFY(!job.open());
        for (int i = 0; i < 5; ++i) QVERIFY(!job.writeNext());
        QCOMPARE(job.written(), 5);
        job.cancel();
        // Neither a new file nor a hidden part file may be left, and the old quiz must still have
        // its own contents, since nothing takes a final name before the commit.
        QCOMPARE(listing(folder.path()), QStringList{"quiz.xml"});
        QCOMPARE(contents(folder.filePath("quiz.xml")), QByteArray("old quiz"));
    }

    void aFolderThatIsMissingOrCannotBeWrittenIsSaidSo_data()
    {
        QTest::addColumn<QString>("folder");
        // The kind goes through the table as an int, a type whose values Qt Test can print when a
        // row fails.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("says");
        QTest::newRow("missing") << "/nonexistent-cambrel/sheets" << int(SheetProblem::Kind::MissingFolder)
                                 << "does not exist";
        // The path exists but is a file. It gives the same kind as a missing folder, and only the
        // message tells the two apart.
        QTest::newRow("a file") << "/etc/hostname" << int(SheetProblem::Kind::MissingFolder)
                                << "not a folder";
        // Not even root may make files there.
        QTest::newRow("proc") << "/proc" << int(SheetProblem::Kind::UnwritableFolder)
                              << "Cannot write in the folder";
    }

    void aFolderThatIsMissingOrCannotBeWrittenIsSaidSo()
    {
        QFETCH(QString, folder);
        QFETCH(int, kind);
        QFETCH(QString, says);
        const auto problem = writeWhole(setupFor(folder, SheetSetup{2, 1, std::nullopt}));
        QVERIFY(problem);
        QCOMPARE(int(problem->kind), kind);
        QVERIFY2(problem->message.contains(says), qPrintable(problem->message));
    }

    void aReadOnlyFolderIsSaidSo()
    {
        // The superuser is not held back by permission bits, so the folder below would be writable
        // after all.
        if (geteuid() == 0) QSKIP("root writes into read-only folders; /proc stands in above");
        QTemporaryDir folder;
        // Reading and entering stay allowed, so only the making of files fails, and the folder can
        // still be listed.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        const auto problem = writeWhole(setupFor(folder.path(), SheetSetup{2, 1, std::nullopt}));
        // Given back before the checks, because a failed check returns at once and would leave the
        // folder read-only.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(problem);
        QCOMPARE(problem->kind, SheetProblem::Kind::UnwritableFolder);
        QVERIFY(listing(folder.path()).isEmpty());
    }

    void theCommandLineRefusesBadInputWithExitTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        // 0 and 501 are the first values outside the range on either side.
        QTest::newRow("count 0") << QStringList{"--count", "0"} << "count: '0' is not a count from 1 to 500";
        QTest::newRow("count 501") << QStringList{"--count", "501"} << "count: '501'";
        QTest::newRow("count word") << QStringList{"--count", "ten"} << "count: 'ten'";
        QTest::newRow("seed fraction") << QStringList{"--seed", "1.5"}
                                       << "seed: '1.5' is not a whole number from 0 to 18446744073709551615";
        QTest::newRow("seed negative") << QStringList{"--seed", "-4"} << "seed: '-4'";
        // This is 2 to the power 64, one more than the largest seed. The expected text holds only
        // its first ten digits, enough to show that the value is quoted as typed.
        QTest::newRow("seed too big") << QStringList{"--seed", "18446744073709551616"} << "seed: '1844674407";
        QTest::newRow("mode") << QStringList{"--mode", "bankers"}
                              << "mode: must be traders, treasurers or both";
        QTest::newRow("files") << QStringList{"--files", "pdf,doc"} << "files: 'pdf,doc'";
        QTest::newRow("no folder") << QStringList{"--out", "/nonexistent-cambrel"} << "does not exist";
        QTest::newRow("unwritable") << QStringList{"--out", "/proc"} << "Cannot write in the folder /proc";
    }

    void theCommandLineRefusesBadInputWithExitTwo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        QTemporaryDir folder;
        // A valid command on its own, so the refusal can only come from the arguments that the row
        // adds.
        QStringList all{"sheets", "--count", "2", "--out", folder.path()};
        all += arguments;  // a later option wins
        const Run run = cambrel(all);
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
        // Nothing on standard output, so a script that reads the summary does not take a refused
        // run for a written set.
        QVERIFY(run.out.isEmpty());
        QVERIFY(listing(folder.path()).isEmpty());
    }

    void theCommandLineNamesAFileItWillNotReplaceUnlessForced()
    {
        QTemporaryDir folder;
        put(folder.filePath("exercises.pdf"), "old sheet");
        // Names no files, so all four are wanted and the one old sheet stands in the way.
        const QStringList arguments{"sheets", "--count", "2", "--seed", "8", "--out", folder.path()};
        const Run refused = cambrel(arguments);
        QCOMPARE(refused.code, 2);
        QVERIFY2(
            refused.err.contains(folder.filePath("exercises.pdf") + " already exists; --force replaces it"),
            qPrintable(refused.err));
        QCOMPARE(contents(folder.filePath("exercises.pdf")), QByteArray("old sheet"));
        QCOMPARE(listing(folder.path()).size(), 1);

        // Forced and with fewer files: only the two that are asked for may appear.
        const Run forced = cambrel(arguments + QStringList{"--force", "--files", "pdf,csv"});
        QCOMPARE(forced.code, 0);
        QVERIFY(forced.out.startsWith("Seed 8, 2 exercises, both, in "));
        // The code depends on count, seed and mode alone, so it can be worked out here from the
        // same three values.
        QVERIFY(forced.out.contains("Set code " + setCode(SheetSetup{2, 8, std::nullopt}).toUtf8() + ","));
        QCOMPARE(listing(folder.path()), (QStringList{"answers.csv", "exercises.pdf"}));
        QVERIFY(contents(folder.filePath("exercises.pdf")).startsWith("%PDF"));
    }

    void theCommandLinePrintsAFreshSeedThatGivesTheSameSetAgain()
    {
        QTemporaryDir first, second;
        const Run fresh = cambrel({"sheets", "--count", "3", "--files", "csv", "--out", first.path()});
        QCOMPARE(fresh.code, 0);
        // The summary starts like "Seed 123, 3 exercises": the part before the first comma is
        // "Seed 123", and what follows its first space is the seed.
        const QString seed = QString::fromUtf8(fresh.out).section(',', 0, 0).section(' ', 1);
        // The printed seed has to be one that the program itself accepts as input.
        QVERIFY(readSeed(seed.toStdString()));
        const Run again =
            cambrel({"sheets", "--count", "3", "--files", "csv", "--seed", seed, "--out", second.path()});
        QCOMPARE(again.code, 0);
        QCOMPARE(contents(second.filePath("answers.csv")), contents(first.filePath("answers.csv")));
    }

    // Progress lines go to standard error only when it is a terminal: a
    // pseudo-terminal of script(1) stands in for one.
    void progressGoesToATerminalOnly()
    {
        QTemporaryDir plainFolder, terminalFolder;
        const Run plain = cambrel({"sheets", "--count", "3", "--files", "csv", "--out", plainFolder.path()});
        QCOMPARE(plain.code, 0);
        // Standard error is a pipe here, not a terminal, so it must stay empty.
        QCOMPARE(plain.err, QString());
        if (QStandardPaths::findExecutable("script").isEmpty()) QSKIP("script(1) is not installed");
        // script hands its command to a shell as one string, so the paths must not hold spaces.
        const QString command =
            QStringLiteral(CAMBREL_PROGRAM) + " sheets --count 3 --files csv --out " + terminalFolder.path();
        // -q leaves out script's own messages, -e passes on the exit code of the command, -c gives
        // the command, and /dev/null takes the record of the session.
        const Run terminal = runProgram("script", {"-qec", command, "/dev/null"});
        QCOMPARE(terminal.code, 0);
        // Each line starts with a carriage return and so overwrites the one before. The last
        // newline comes out as CR LF because the terminal adds the CR.
        QVERIFY2(terminal.out.contains("\rExercise 1 of 3\rExercise 2 of 3\rExercise 3 of 3\r\n"),
                 terminal.out.constData());
        QCOMPARE(listing(terminalFolder.path()), QStringList{"answers.csv"});
    }

    // A name in the folder that is not a regular file is never written, not
    // even with --force: not through a link to a file outside, not onto a
    // device, not where a dangling link points, not a pipe, not a folder.
    void aLinkOrOtherNonRegularNameIsNeverWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("force");
        // Each kind is tried without and with --force, so ten rows in all; the result must be the
        // same in both.
        for (const char* kind : {"link to a file", "link to a device", "dangling link", "pipe", "folder"}) {
            QTest::addRow("%s", kind) << QString::fromLatin1(kind) << false;
            QTest::addRow("%s, forced", kind) << QString::fromLatin1(kind) << true;
        }
    }

    void aLinkOrOtherNonRegularNameIsNeverWritten()
    {
        QFETCH(QString, kind);
        QFETCH(bool, force);
        QTemporaryDir folder, elsewhere;
        const QString outside = elsewhere.filePath("precious.xml");
        put(outside, "precious");
        const QString name = folder.filePath("quiz.xml");
        // Never created by the test. If it exists afterwards, the program wrote through the
        // dangling link.
        const QString dangling = elsewhere.filePath("created-outside.xml");
        if (kind == "link to a file") QVERIFY(QFile::link(outside, name));
        if (kind == "link to a device") QVERIFY(QFile::link("/dev/null", name));
        if (kind == "dangling link") QVERIFY(QFile::link(dangling, name));
        // Nothing reads this pipe. A program that opened it for writing in the usual way would
        // hang instead of refusing.
        if (kind == "pipe") QCOMPARE(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        if (kind == "folder") QVERIFY(QDir(folder.path()).mkdir("quiz.xml"));

        QStringList arguments{"sheets", "--count", "2", "--seed", "4", "--out", folder.path()};
        if (force) arguments << "--force";
        const Run run = cambrel(arguments);
        QCOMPARE(run.code, 2);
        // The whole of standard error is compared, so no second message may come with it, and
        // --force must not change the wording.
        QCOMPARE(run.err, name + " is a link or not a regular file; only regular files are written.\n");
        QVERIFY(run.out.isEmpty());
        // Uses everything and not listing, because the name may be a folder and a link may point
        // nowhere.
        QCOMPARE(everything(folder.path()), QStringList{"quiz.xml"});
        QCOMPARE(contents(outside), QByteArray("precious"));
        QVERIFY(!QFileInfo::exists(dangling));
        // The name is still what it was: a link for the three kinds with "link" in their name, and
        // no link for the pipe and the folder.
        QCOMPARE(QFileInfo(name).isSymLink(), kind.contains("link"));

        // The window's job says the same, even when replacing was agreed.
        SheetJobSetup setup = setupFor(folder.path(), SheetSetup{2, 4, std::nullopt});
        setup.replace = true;
        const auto problem = writeWhole(std::move(setup));
        QVERIFY(problem);
        QCOMPARE(problem->kind, SheetProblem::Kind::NotRegularFile);
        QCOMPARE(everything(folder.path()), QStringList{"quiz.xml"});
        QCOMPARE(contents(outside), QByteArray("precious"));
    }

    // While one set is being written into a folder, a second run into it is
    // refused; the first set then goes in whole, one seed's.
    void aSecondRunIntoAFolderBeingWrittenIsRefused()
    {
        QTemporaryDir folder, reference;
        // Opened and with one exercise written but not committed, so the folder counts as taken
        // until the commit below.
        SheetJob first(setupFor(folder.path(), SheetSetup{4, 21, std::nullopt}, {SheetFile::Table}));
        QVERIFY(!first.open());
        QVERIFY(!first.writeNext());

        // Tried from another process.
        const Run second = cambrel({"sheets", "--count", "3", "--seed", "22", "--out", folder.path()});
        QCOMPARE(second.code, 2);
        QCOMPARE(second.err, "Another set is being written into the folder " + folder.path() +
                                 "; try again when it is done.\n");
        // Tried from this same process as well; a lock that belongs to the process as a whole
        // would let this one in.
        SheetJob third(setupFor(folder.path(), SheetSetup{2, 23, std::nullopt}, {SheetFile::Table}));
        const auto busy = third.open();
        QVERIFY(busy);
        QCOMPARE(busy->kind, SheetProblem::Kind::Busy);

        while (!first.allWritten()) QVERIFY(!first.writeNext());
        // The commit ends the first job's hold on the folder.
        QVERIFY(!first.commit());
        QVERIFY(!writeWhole(setupFor(reference.path(), SheetSetup{4, 21, std::nullopt}, {SheetFile::Table})));
        // Shows that neither of the refused runs left a file and that the first job cleared its
        // own hidden ones.
        QCOMPARE(everything(folder.path()), QStringList{"answers.csv"});
        QCOMPARE(contents(folder.filePath("answers.csv")), contents(reference.filePath("answers.csv")));

        // Once the first is done the folder is free again.
        QCOMPARE(cambrel({"sheets", "--count", "1", "--files", "xml", "--out", folder.path()}).code, 0);
    }

    // A kill while the files are moved in (here at the second move, by
    // strace's fault injection) leaves the set partly moved; the next run
    // into the folder moves the rest of that set in first, and no hidden
    // file stays.
    void aSetLeftHalfMovedByACrashIsCompletedByTheNextRun()
    {
        if (QStandardPaths::findExecutable("strace").isEmpty()) QSKIP("strace is not installed");
        QTemporaryDir folder, reference;
        put(folder.filePath("answers.csv"), "old table");
        const QStringList set{"sheets", "--count", "3", "--seed", "5", "--force", "--out"};
        // strace follows the children, throws its record away and sends SIGKILL at the second
        // renameat. So exactly one file has been moved when the program dies. This rests on the
        // program moving its files with that system call.
        const Run killed =
            runProgram("strace", QStringList{"-f", "-o", "/dev/null", "-e", "trace=renameat", "-e",
                                             "inject=renameat:signal=SIGKILL:when=2", CAMBREL_PROGRAM} +
                                     set + QStringList{folder.path()});
        QVERIFY2(killed.code != 0, qPrintable(killed.err));
        // exercises.pdf was the file moved first. The other three wait under hidden names, and
        // .cambrel-set-complete tells the next run that they belong to a whole set that may be
        // moved in.
        QCOMPARE(
            everything(folder.path()),
            (QStringList{".answers.csv.cambrel-part", ".answers.pdf.cambrel-part", ".cambrel-set-complete",
                         ".quiz.xml.cambrel-part", "answers.csv", "exercises.pdf"}));
        QCOMPARE(contents(folder.filePath("answers.csv")), QByteArray("old table"));

        // Another seed, another count and no --force. The run first completes the old set and then
        // finds its own names taken, so it is refused with exit code 2 although it has repaired
        // the folder.
        const Run next = cambrel({"sheets", "--count", "2", "--seed", "6", "--out", folder.path()});
        QCOMPARE(next.code, 2);
        QVERIFY2(next.err.endsWith("already exists; --force replaces it\n"), qPrintable(next.err));
        QCOMPARE(everything(folder.path()),
                 (QStringList{"answers.csv", "answers.pdf", "exercises.pdf", "quiz.xml"}));
        // The killed set written without a break, as the measure for what the completed one must
        // hold. Seed 6 would give other bytes.
        QCOMPARE(cambrel(set + QStringList{reference.path()}).code, 0);
        for (const char* name : {"answers.csv", "quiz.xml"})
            QCOMPARE(contents(folder.filePath(name)), contents(reference.filePath(name)));
    }

    // Files of a run that stopped before its set was complete are removed by
    // the next run; what was there before stays.
    void theHiddenFilesOfAnUnfinishedRunAreRemovedByTheNextRun()
    {
        QTemporaryDir folder;
        put(folder.filePath("quiz.xml"), "old quiz");
        // Part files without .cambrel-set-complete beside them, so they belong to a set that was
        // never finished and cannot be used.
        put(folder.filePath(".quiz.xml.cambrel-part"), "half a quiz");
        put(folder.filePath(".answers.pdf.cambrel-part"), "half a key");
        // Asks for the table only, so the old quiz is not in its way, and the part files to be
        // removed are ones that this run does not write itself.
        const Run run = cambrel({"sheets", "--count", "2", "--files", "csv", "--out", folder.path()});
        QCOMPARE(run.code, 0);
        QCOMPARE(everything(folder.path()), (QStringList{"answers.csv", "quiz.xml"}));
        QCOMPARE(contents(folder.filePath("quiz.xml")), QByteArray("old quiz"));
    }

    // Standard output that cannot be written once the set is: the set is
    // there whole, the run says so and succeeds.
    void aSetWrittenWhoseSummaryCannotBePrintedStillSucceeds()
    {
        QTemporaryDir folder;
        const Run run = cambrel({"sheets", "--count", "2", "--seed", "3", "--out", folder.path()}, {}, [] {
            // Writing to /dev/full always fails with "no space left on device". It replaces
            // standard output in the child only, before the program is loaded.
            const int full = ::open("/dev/full", O_WRONLY);
            ::dup2(full, STDOUT_FILENO);
            ::close(full);
        });
        // The files are what was asked for and they are in place, so a summary that cannot be
        // printed does not turn the run into a failure.
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err,
                 QString("Done, but standard output could not be written: No space left on device.\n"));
        QCOMPARE(everything(folder.path()),
                 (QStringList{"answers.csv", "answers.pdf", "exercises.pdf", "quiz.xml"}));
    }

    // A full disk, as the writing sees it: a write that the system refuses.
    // The child may write files of at most 64 KiB (RLIMIT_FSIZE); a longer
    // write fails with EFBIG through the same path as ENOSPC would, and
    // SIGXFSZ is ignored so the failure comes back as an error.
    void aFullDiskKeepsTheOldFilesAndWritesNoNewOne()
    {
        QTemporaryDir folder;
        put(folder.filePath("quiz.xml"), "old quiz");
        // Sixty exercises make at least one of the files longer than the limit. --force lets the
        // run get past the old quiz, so the failure comes from the writing.
        const Run run =
            cambrel({"sheets", "--count", "60", "--seed", "3", "--force", "--out", folder.path()}, {}, [] {
                // An ignored signal stays ignored when the program is loaded, whereas a handler
                // would be reset. Without this the signal would end the program before it could
                // report anything.
                std::signal(SIGXFSZ, SIG_IGN);
                // The soft and the hard limit are both 65536 bytes, so the program cannot raise
                // its own limit again.
                const rlimit limit{64 * 1024, 64 * 1024};
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        QCOMPARE(run.code, 2);
        // Which file hits the limit first is left open; only the text before and after its name is
        // fixed.
        QVERIFY2(run.err.startsWith("Could not write "), qPrintable(run.err));
        QVERIFY2(
            run.err.endsWith(" in " + folder.path() + ": the disk is full. No file of this set was kept.\n"),
            qPrintable(run.err));
        // Neither a hidden part file nor a finished smaller file of the set may remain: a set goes
        // in whole or not at all.
        QCOMPARE(everything(folder.path()), QStringList{"quiz.xml"});
        QCOMPARE(contents(folder.filePath("quiz.xml")), QByteArray("old quiz"));
    }
};

}  // namespace cambrel

// Makes the main function, which creates the application object before the slots run; setting the
// font and drawing need one. The include after it brings in the code that moc generates, needed
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(cambrel::SheetFilesTest)
#include "test_sheet_files.moc"
