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

#include "cli/qt_text.h"
#include "cloze_grammar.h"
#include "service/sheet_csv.h"
#include "sheets/moodle_quiz.h"
#include "sheets/sheet_job.h"
#include "ui/solution_panel_picture.h"
#include "ui/window_look.h"

namespace cambrel {
namespace {

const std::vector<SheetFile> allFiles{SheetFile::Exercises, SheetFile::AnswerKey, SheetFile::Quiz,
                                      SheetFile::Table};

QByteArray contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Every name in the folder: links (dangling ones too), folders, hidden files.
QStringList everything(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

SheetJobSetup setupFor(const QString& folder, SheetSetup set, std::vector<SheetFile> files = allFiles)
{
    return {
        set, folder, std::move(files), false, QDate(2026, 1, 5), makeSolutionPanelPicture(), noKnownMistakes};
}

std::optional<SheetProblem> writeWhole(SheetJobSetup setup)
{
    SheetJob job(std::move(setup));
    if (auto problem = job.open()) return problem;
    while (!job.allWritten()) {
        if (auto problem = job.writeNext()) return problem;
    }
    return job.commit();
}

struct Run {
    int code = -1;
    QByteArray out;
    QString err;
};

Run runProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {},
               std::function<void()> inChild = {})
{
    QProcess process;
    if (inChild) process.setChildProcessModifier(inChild);
    process.start(program, arguments);
    if (!process.waitForStarted()) return {};
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

Run cambrel(const QStringList& arguments, const QByteArray& input = {}, std::function<void()> inChild = {})
{
    return runProgram(QStringLiteral(CAMBREL_PROGRAM), arguments, input, std::move(inChild));
}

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
    QStringList names;
    QStringList texts;
    QString error;
};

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
            type = reader.attributes().value(QLatin1String("type")).toString();
        } else if (name == QLatin1String("category")) {
            reader.readNextStartElement();
            quiz.category = reader.readElementText();
        } else if (name == QLatin1String("name") && type == QLatin1String("cloze")) {
            reader.readNextStartElement();
            quiz.names << reader.readElementText();
        } else if (name == QLatin1String("questiontext") && type == QLatin1String("cloze")) {
            reader.readNextStartElement();
            quiz.texts << reader.readElementText();
        }
    }
    if (reader.hasError()) quiz.error = reader.errorString();
    return quiz;
}

QString htmlDecoded(QString html)
{
    html.replace(QLatin1String("<br>"), QLatin1String("\n"));
    html.replace(QLatin1String("&lt;"), QLatin1String("<"));
    html.replace(QLatin1String("&gt;"), QLatin1String(">"));
    html.replace(QLatin1String("&#123;"), QLatin1String("{"));
    html.replace(QLatin1String("&#125;"), QLatin1String("}"));
    html.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html;
}

// One unit of the number's last digit, worked out here on its own.
double unitOfLastDigit(const QString& number)
{
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(number.size() - point - 1);
    return std::pow(10.0, -decimals);
}

std::vector<std::vector<QString>> csvRecords(const QByteArray& csv)
{
    std::vector<std::vector<QString>> records;
    for (const QByteArray& line : csv.split('\n')) {
        if (line.isEmpty()) continue;
        // Every line ends in CRLF; a bare LF leaves a field ending in CR.
        if (!line.endsWith('\r')) QTest::qFail("a line without CRLF", __FILE__, __LINE__);
        std::vector<QString> fields(1);
        bool quoted = false;
        const QString text = QString::fromUtf8(line.chopped(1));
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text[i];
            if (ch == QLatin1Char('"')) {
                if (quoted && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    fields.back() += ch;
                    ++i;
                } else {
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

class SheetFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        substituteMissingWindowFont();
        useClassicStyle();
        QApplication::setFont(windowFont());
    }

    void theSameSeedGivesTheSameTableAndQuizAnotherSeedOthers()
    {
        QTemporaryDir first, second, third;
        const SheetSetup set{12, 77, std::nullopt};
        QVERIFY(!writeWhole(setupFor(first.path(), set)));
        QVERIFY(!writeWhole(setupFor(second.path(), set, {SheetFile::Quiz, SheetFile::Table})));
        SheetSetup other = set;
        other.seed = 78;
        QVERIFY(!writeWhole(setupFor(third.path(), other, {SheetFile::Quiz, SheetFile::Table})));
        QCOMPARE(listing(first.path()),
                 (QStringList{"answers.csv", "answers.pdf", "exercises.pdf", "quiz.xml"}));
        for (const char* name : {"answers.csv", "quiz.xml"}) {
            const QByteArray bytes = contents(first.filePath(QLatin1String(name)));
            QVERIFY(bytes.size() > 1000);
            QCOMPARE(contents(second.filePath(QLatin1String(name))), bytes);
            QVERIFY(contents(third.filePath(QLatin1String(name))) != bytes);
        }
        // The PDFs hold the same pages: their text is the same.
        QTemporaryDir again;
        QVERIFY(!writeWhole(setupFor(again.path(), set, {SheetFile::Exercises, SheetFile::AnswerKey})));
        for (const char* name : {"exercises.pdf", "answers.pdf"}) {
            const QString text = pdfText(first.filePath(QLatin1String(name)));
            QVERIFY(text.contains(QLatin1String("Exercise 12 (for TREASURERS)")));
            QCOMPARE(pdfText(again.filePath(QLatin1String(name))), text);
        }
    }

    // The table and the answer key say what `cambrel solve` says of the
    // same scenarios; the student sheet says none of it.
    void tableAndKeyEqualTheCommandLinesSolveTheSheetHoldsNoAnswer()
    {
        QTemporaryDir folder;
        const SheetSetup set{6, 31, std::nullopt};
        QVERIFY(!writeWhole(setupFor(folder.path(), set)));

        const Run generated = cambrel({"generate", "--seed", "31", "--count", "6"});
        QCOMPARE(generated.code, 0);
        const Run solved = cambrel({"solve"}, generated.out);
        QCOMPARE(solved.code, 0);
        const QJsonArray solutions = QJsonDocument::fromJson(solved.out).array();
        QCOMPARE(solutions.size(), 6);

        const auto records = csvRecords(contents(folder.filePath("answers.csv")));
        const std::vector<QString>& header = records.front();
        auto column = [&](const QString& name) {
            return std::size_t(std::find(header.begin(), header.end(), name) - header.begin());
        };
        const QString key = pdfText(folder.filePath("answers.pdf"));
        const QString sheet = pdfText(folder.filePath("exercises.pdf"));
        QVERIFY(!sheet.contains(QLatin1String("Answer")));
        QVERIFY(!sheet.contains(QLatin1String("Solution")));
        std::size_t row = 1;
        qsizetype keyAt = 0;
        for (qsizetype e = 0; e < solutions.size(); ++e) {
            const QJsonObject solution = solutions[e].toObject();
            const QJsonObject scenario = solution["scenario"].toObject();
            for (const QJsonValue question : solution["questions"].toArray()) {
                QVERIFY(row < records.size());
                const auto& fields = records[row++];
                QCOMPARE(fields[column("exercise")], QString::number(e + 1));
                QCOMPARE(fields[column("question")], question["letter"].toString());
                for (const FieldInfo& f : scenarioFields()) {
                    QCOMPARE(fields[column(qt(f.name))], scenario[qt(f.name)].toString());
                }
                QStringList answerLine;
                for (const QJsonValue answer : question["answers"].toArray()) {
                    const QString what = answer["what"].toString();
                    const QString text = answer["text"].toString();
                    QCOMPARE(fields[column(what + "Text")], text);
                    const double shown = fields[column(what)].toDouble();
                    const double value = answer["value"].toDouble();
                    QCOMPARE(shown, text.endsWith('%') ? std::round(value * 10000) / 100 : value);
                    answerLine << qt(answerTitle(what.toStdString())) + ": " + text;
                    QVERIFY2(!sheet.contains(text), qPrintable(text));
                }
                // In the key in order, and each answer on the panel above it too.
                const QString line = "Answer: " + answerLine.join("; ");
                const qsizetype at = key.indexOf(line, keyAt);
                QVERIFY2(at >= 0, qPrintable(line));
                const QString panel = key.mid(keyAt, at - keyAt);
                for (const QJsonValue answer : question["answers"].toArray()) {
                    QVERIFY2(panel.contains(answer["text"].toString()),
                             qPrintable(answer["text"].toString()));
                }
                const QJsonObject captions = question["captions"].toObject();
                for (const QJsonValue shownName : question["shown"].toArray()) {
                    const QString caption = captions[shownName.toString()].toString();
                    if (caption.isEmpty() || caption.contains('\n')) continue;
                    QVERIFY2(panel.contains(caption.simplified()),
                             qPrintable(shownName.toString() + ": " + caption));
                }
                keyAt = at + line.size();
                QVERIFY(sheet.contains(question["text"].toString().section('\n', 0, 0).left(40)));
            }
        }
        QCOMPARE(row, records.size());
    }

    void theQuizParsesAndEveryPartIsWellFormed()
    {
        QTemporaryDir folder;
        const SheetSetup set{8, 2024, std::nullopt};
        QVERIFY(!writeWhole(setupFor(folder.path(), set, {SheetFile::Quiz, SheetFile::Table})));
        const Quiz quiz = readQuiz(contents(folder.filePath("quiz.xml")));
        QVERIFY2(quiz.error.isEmpty(), qPrintable(quiz.error));
        QCOMPARE(quiz.category, QStringLiteral("$course$/top/Cambrel exercises, seed 2024"));
        QCOMPARE(quiz.texts.size(), 8);
        QCOMPARE(quiz.names.first(), QStringLiteral("Exercise 1 (for TRADERS)"));
        QCOMPARE(quiz.names.last(), QStringLiteral("Exercise 8 (for TREASURERS)"));

        const auto records = csvRecords(contents(folder.filePath("answers.csv")));
        std::size_t row = 1;
        for (const QString& text : quiz.texts) {
            const test::ClozeText cloze = test::readCloze(text);
            QVERIFY2(cloze.error.isEmpty(), qPrintable(cloze.error + "\n" + text));
            const auto& exercise = records[row];
            const int questions = exercise[2] == "traders" ? 4 : 2;
            const int perQuestion = exercise[2] == "traders" ? 1 : 2;
            QCOMPARE(cloze.parts.size(), questions * perQuestion);
            // The parts in the order of the table's answers.
            int p = 0;
            for (int q = 0; q < questions; ++q, ++row) {
                for (std::size_t field = 14; field < records[row].size(); field += 2) {
                    if (records[row][field].isEmpty()) continue;
                    const test::ClozeAnswer& right = cloze.parts[p++].answers.first();
                    QCOMPARE(right.percent, 100);
                    QCOMPARE(right.number, records[row][field]);
                    QCOMPARE(right.tolerance.toDouble(), unitOfLastDigit(right.number));
                    QCOMPARE(right.feedback, "Right: " + records[row][field + 1] + ".");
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
        setup.mistakes = practiceMistakes();
        QVERIFY(!writeWhole(std::move(setup)));
        const Quiz quiz = readQuiz(contents(folder.filePath("quiz.xml")));
        QCOMPARE(quiz.texts.size(), 4);
        const MistakeSource mistakes = practiceMistakes();
        int number = 1;
        int wrongAnswers = 0;
        for (const Scenario& scenario : sheetScenarios(set)) {
            const test::ClozeText cloze = test::readCloze(quiz.texts[number - 1]);
            QVERIFY2(cloze.error.isEmpty(), qPrintable(cloze.error));
            auto solved = sheetExercise(scenario, number++);
            const SheetExercise& exercise = std::get<SheetExercise>(solved);
            int p = 0;
            for (int q = 0; q < int(exercise.solution.questions.size()); ++q) {
                const auto known = mistakes(exercise, q);
                QVERIFY(!known.empty());
                const auto& answers = exercise.solution.questions[q].answers;
                for (std::size_t a = 0; a < answers.size(); ++a, ++p) {
                    const auto& part = cloze.parts[p].answers;
                    QCOMPARE(part.first().percent, 100);
                    for (qsizetype w = 1; w < part.size(); ++w) {
                        QCOMPARE(part[w].percent, 0);
                        QVERIFY(std::abs(part[w].number.toDouble() - part.first().number.toDouble()) >
                                part.first().tolerance.toDouble());
                        QCOMPARE(part[w].tolerance, part.first().tolerance);
                        const auto it = std::ranges::find_if(known, [&](const ClozeMistake& m) {
                            return qt(m.sentence) == htmlDecoded(part[w].feedback);
                        });
                        QVERIFY2(it != known.end(), qPrintable(part[w].feedback));
                        QVERIFY(it->figures[a]);
                        QCOMPARE(part[w].number, qt(figureLike(*it->figures[a], answers[a])));
                        ++wrongAnswers;
                    }
                }
            }
        }
        QVERIFY(wrongAnswers > 0);
    }

    // A text with every mark that XML, HTML or Cloze give a meaning to
    // comes back unchanged, and the known mistakes are there at 0 %.
    void escapingHoldsAndMistakesAreWorthNothing()
    {
        const QString marks = QStringLiteral("& < > { } # ~ / \" \\");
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
        QCOMPARE(htmlDecoded(answers[0].feedback), "Right: 1,234 " + qt(odd) + ".");
        QCOMPARE(answers[1].percent, 0);
        QCOMPARE(answers[1].number, QStringLiteral("1000"));
        QCOMPARE(answers[1].tolerance, QStringLiteral("1"));
        QCOMPARE(htmlDecoded(answers[1].feedback),
                 "Question 1: used the spot rate \"/\" not the forward #2 for 1,234 " + qt(odd));
        // Around the part the texts read as written.
        const QString decoded = htmlDecoded(html);
        QVERIFY(decoded.contains("1) Costs " + marks + "\nsecond line"));
        QVERIFY(decoded.contains("a) How many " + qt(odd) + "?"));
    }

    void filesAlreadyThereAreNeverReplacedUnasked()
    {
        QTemporaryDir folder;
        put(folder.filePath("answers.csv"), "old table");
        const auto problem = writeWhole(setupFor(folder.path(), SheetSetup{3, 1, std::nullopt}));
        QVERIFY(problem);
        QCOMPARE(problem->kind, SheetProblem::Kind::FileExists);
        QVERIFY2(problem->message.contains("answers.csv"), qPrintable(problem->message));
        QCOMPARE(listing(folder.path()), QStringList{"answers.csv"});
        QCOMPARE(contents(folder.filePath("answers.csv")), QByteArray("old table"));

        // Agreed to, the whole set replaces it.
        SheetJobSetup agreed = setupFor(folder.path(), SheetSetup{3, 1, std::nullopt});
        agreed.replace = true;
        QVERIFY(!writeWhole(std::move(agreed)));
        QVERIFY(contents(folder.filePath("answers.csv")).startsWith("seed,exercise,mode,question,"));
        QCOMPARE(listing(folder.path()).size(), 4);
    }

    void aCancelMidWayLeavesTheFolderAsItWas()
    {
        QTemporaryDir folder;
        put(folder.filePath("quiz.xml"), "old quiz");
        SheetJobSetup setup = setupFor(folder.path(), SheetSetup{40, 9, std::nullopt});
        setup.replace = true;
        SheetJob job(std::move(setup));
        QVERIFY(!job.open());
        for (int i = 0; i < 5; ++i) QVERIFY(!job.writeNext());
        QCOMPARE(job.written(), 5);
        job.cancel();
        QCOMPARE(listing(folder.path()), QStringList{"quiz.xml"});
        QCOMPARE(contents(folder.filePath("quiz.xml")), QByteArray("old quiz"));
    }

    void aFolderThatIsMissingOrCannotBeWrittenIsSaidSo_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("says");
        QTest::newRow("missing") << "/nonexistent-cambrel/sheets" << int(SheetProblem::Kind::MissingFolder)
                                 << "does not exist";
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
        if (geteuid() == 0) QSKIP("root writes into read-only folders; /proc stands in above");
        QTemporaryDir folder;
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        const auto problem = writeWhole(setupFor(folder.path(), SheetSetup{2, 1, std::nullopt}));
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(problem);
        QCOMPARE(problem->kind, SheetProblem::Kind::UnwritableFolder);
        QVERIFY(listing(folder.path()).isEmpty());
    }

    void theCommandLineRefusesBadInputWithExitTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        QTest::newRow("count 0") << QStringList{"--count", "0"} << "count: '0' is not a count from 1 to 500";
        QTest::newRow("count 501") << QStringList{"--count", "501"} << "count: '501'";
        QTest::newRow("count word") << QStringList{"--count", "ten"} << "count: 'ten'";
        QTest::newRow("seed fraction") << QStringList{"--seed", "1.5"}
                                       << "seed: '1.5' is not a whole number from 0 to 18446744073709551615";
        QTest::newRow("seed negative") << QStringList{"--seed", "-4"} << "seed: '-4'";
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
        QStringList all{"sheets", "--count", "2", "--out", folder.path()};
        all += arguments;  // a later option wins
        const Run run = cambrel(all);
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QVERIFY(listing(folder.path()).isEmpty());
    }

    void theCommandLineNamesAFileItWillNotReplaceUnlessForced()
    {
        QTemporaryDir folder;
        put(folder.filePath("exercises.pdf"), "old sheet");
        const QStringList arguments{"sheets", "--count", "2", "--seed", "8", "--out", folder.path()};
        const Run refused = cambrel(arguments);
        QCOMPARE(refused.code, 2);
        QVERIFY2(
            refused.err.contains(folder.filePath("exercises.pdf") + " already exists; --force replaces it"),
            qPrintable(refused.err));
        QCOMPARE(contents(folder.filePath("exercises.pdf")), QByteArray("old sheet"));
        QCOMPARE(listing(folder.path()).size(), 1);

        const Run forced = cambrel(arguments + QStringList{"--force", "--files", "pdf,csv"});
        QCOMPARE(forced.code, 0);
        QVERIFY(forced.out.startsWith("Seed 8, 2 exercises, both, in "));
        QCOMPARE(listing(folder.path()), (QStringList{"answers.csv", "exercises.pdf"}));
        QVERIFY(contents(folder.filePath("exercises.pdf")).startsWith("%PDF"));
    }

    void theCommandLinePrintsAFreshSeedThatGivesTheSameSetAgain()
    {
        QTemporaryDir first, second;
        const Run fresh = cambrel({"sheets", "--count", "3", "--files", "csv", "--out", first.path()});
        QCOMPARE(fresh.code, 0);
        const QString seed = QString::fromUtf8(fresh.out).section(',', 0, 0).section(' ', 1);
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
        QCOMPARE(plain.err, QString());
        if (QStandardPaths::findExecutable("script").isEmpty()) QSKIP("script(1) is not installed");
        const QString command =
            QStringLiteral(CAMBREL_PROGRAM) + " sheets --count 3 --files csv --out " + terminalFolder.path();
        const Run terminal = runProgram("script", {"-qec", command, "/dev/null"});
        QCOMPARE(terminal.code, 0);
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
        const QString dangling = elsewhere.filePath("created-outside.xml");
        if (kind == "link to a file") QVERIFY(QFile::link(outside, name));
        if (kind == "link to a device") QVERIFY(QFile::link("/dev/null", name));
        if (kind == "dangling link") QVERIFY(QFile::link(dangling, name));
        if (kind == "pipe") QCOMPARE(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        if (kind == "folder") QVERIFY(QDir(folder.path()).mkdir("quiz.xml"));

        QStringList arguments{"sheets", "--count", "2", "--seed", "4", "--out", folder.path()};
        if (force) arguments << "--force";
        const Run run = cambrel(arguments);
        QCOMPARE(run.code, 2);
        QCOMPARE(run.err, name + " is a link or not a regular file; only regular files are written.\n");
        QVERIFY(run.out.isEmpty());
        QCOMPARE(everything(folder.path()), QStringList{"quiz.xml"});
        QCOMPARE(contents(outside), QByteArray("precious"));
        QVERIFY(!QFileInfo::exists(dangling));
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
        SheetJob first(setupFor(folder.path(), SheetSetup{4, 21, std::nullopt}, {SheetFile::Table}));
        QVERIFY(!first.open());
        QVERIFY(!first.writeNext());

        const Run second = cambrel({"sheets", "--count", "3", "--seed", "22", "--out", folder.path()});
        QCOMPARE(second.code, 2);
        QCOMPARE(second.err, "Another set is being written into the folder " + folder.path() +
                                 "; try again when it is done.\n");
        SheetJob third(setupFor(folder.path(), SheetSetup{2, 23, std::nullopt}, {SheetFile::Table}));
        const auto busy = third.open();
        QVERIFY(busy);
        QCOMPARE(busy->kind, SheetProblem::Kind::Busy);

        while (!first.allWritten()) QVERIFY(!first.writeNext());
        QVERIFY(!first.commit());
        QVERIFY(!writeWhole(setupFor(reference.path(), SheetSetup{4, 21, std::nullopt}, {SheetFile::Table})));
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
        const Run killed =
            runProgram("strace", QStringList{"-f", "-o", "/dev/null", "-e", "trace=renameat", "-e",
                                             "inject=renameat:signal=SIGKILL:when=2", CAMBREL_PROGRAM} +
                                     set + QStringList{folder.path()});
        QVERIFY2(killed.code != 0, qPrintable(killed.err));
        QCOMPARE(
            everything(folder.path()),
            (QStringList{".answers.csv.cambrel-part", ".answers.pdf.cambrel-part", ".cambrel-set-complete",
                         ".quiz.xml.cambrel-part", "answers.csv", "exercises.pdf"}));
        QCOMPARE(contents(folder.filePath("answers.csv")), QByteArray("old table"));

        const Run next = cambrel({"sheets", "--count", "2", "--seed", "6", "--out", folder.path()});
        QCOMPARE(next.code, 2);
        QVERIFY2(next.err.endsWith("already exists; --force replaces it\n"), qPrintable(next.err));
        QCOMPARE(everything(folder.path()),
                 (QStringList{"answers.csv", "answers.pdf", "exercises.pdf", "quiz.xml"}));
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
        put(folder.filePath(".quiz.xml.cambrel-part"), "half a quiz");
        put(folder.filePath(".answers.pdf.cambrel-part"), "half a key");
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
            const int full = ::open("/dev/full", O_WRONLY);
            ::dup2(full, STDOUT_FILENO);
            ::close(full);
        });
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
        const Run run =
            cambrel({"sheets", "--count", "60", "--seed", "3", "--force", "--out", folder.path()}, {}, [] {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{64 * 1024, 64 * 1024};
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        QCOMPARE(run.code, 2);
        QCOMPARE(run.err, "Could not write answers.pdf in " + folder.path() +
                              ": the disk is full. No file of this set was kept.\n");
        QCOMPARE(everything(folder.path()), QStringList{"quiz.xml"});
        QCOMPARE(contents(folder.filePath("quiz.xml")), QByteArray("old quiz"));
    }
};

}  // namespace cambrel

QTEST_MAIN(cambrel::SheetFilesTest)
#include "test_sheet_files.moc"
