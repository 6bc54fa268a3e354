// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT

#include "cli/commands.h"
#include "cli/output_format.h"
#include "cli/result_writer.h"
#include "cli/scenario_json.h"
#include "cli/scenario_reader.h"
#include "cli/shown_value.h"
#include "qt_bridge/qt_text.h"
#include "service/answer_check.h"

namespace cambrel {
namespace {

// Carries out the check subcommand: it reads one scenario, works the chosen question, judges the
// typed answers and prints the outcome as text or JSON. checkCommand hands addOptions and run to
// its caller, and run then works in a fixed order. The scenario comes first because its mode
// decides which question letters are valid, and the question is prepared before the answers are
// read because only then is it known how many it asks for. Bad input leaves by throwing BadInput,
// and run writes to out only once the verdict is known.
const QString questionOption = QStringLiteral("question");
const QString answerOption = QStringLiteral("answer");
const QString answer2Option = QStringLiteral("answer2");

void addOptions(QCommandLineParser& parser)
{
    addScenarioOptions(parser);
    parser.addOption(
        {questionOption,
         QStringLiteral("The question answered: a, b, c or d in trader mode, a or b in treasurer mode."),
         QStringLiteral("letter")});
    parser.addOption(
        {answerOption,
         QStringLiteral("The answer as typed: the net cost, the interest (treasurer a) or the net "
                        "gain (treasurer b), such as 253,125 or \"253125 Pounds\"."),
         QStringLiteral("amount")});
    parser.addOption({answer2Option,
                      QStringLiteral("The annualized yield of a treasurer question, in per cent: 10 or 10%."),
                      QStringLiteral("percent")});
    // run passes the same list to outputFormat, so a format added here has to be added there too.
    addFormatOption(parser, {OutputFormat::Text});
}

// Turns the letter into a zero-based index within the mode, ignoring case and surrounding spaces:
// " C " becomes 'c' - 'a' = 2, accepted only if the mode has at least three questions.
int questionIndex(const QCommandLineParser& parser, Mode mode)
{
    if (!parser.isSet(questionOption))
        throw BadInput{QStringLiteral("question: give --question a, b, c or d")};
    const QString letter = parser.value(questionOption).trimmed().toLower();
    const int count = questionCount(mode);
    // An empty value or one longer than a single character becomes -1, and a character below 'a'
    // also comes out negative ('1' gives 49 - 97 = -48), so the one range check below rejects them
    // all.
    const int index = letter.size() == 1 ? letter.at(0).unicode() - 'a' : -1;
    if (index < 0 || index >= count) {
        throw BadInput{
            QStringLiteral("question: '%1' is not a question of %2 mode (a to %3)")
                .arg(shownValue(parser.value(questionOption)), qs(modeName(mode)), QChar('a' + count - 1))};
    }
    return index;
}

// Returns the answers as raw text in the order the question asks for them, amount first, then
// yield. Their number has to match the question's, since writeJson reads typed by the same index
// as the verdicts.
std::vector<std::string> typedAnswers(const QCommandLineParser& parser, std::size_t asked)
{
    if (!parser.isSet(answerOption)) throw BadInput{QStringLiteral("answer: give the answer with --answer")};
    std::vector<std::string> typed{parser.value(answerOption).toStdString()};
    if (asked == 2 && !parser.isSet(answer2Option)) {
        throw BadInput{
            QStringLiteral("answer2: this question also asks for the annualized yield: give --answer2")};
    }
    // A surplus yield is refused rather than dropped, so the user is not left thinking it was
    // judged.
    if (asked == 1 && parser.isSet(answer2Option)) {
        throw BadInput{QStringLiteral("answer2: this question asks for one amount only")};
    }
    if (asked == 2) typed.push_back(parser.value(answer2Option).toStdString());
    return typed;
}

// The key is written in either case, with null for an empty name, so a reader of the JSON can rely
// on finding it.
void writeMistake(JsonWriter& w, std::string_view id)
{
    w.key("mistake");
    if (id.empty()) {
        w.null();
    } else {
        w.string(id);
    }
}

// One index walks result.answers, question.answers and typed together, so the three must run
// parallel. The fields after the array describe the question and the verdict as a whole.
void writeJson(JsonWriter& w, const PracticeQuestion& question, const std::vector<std::string>& typed,
               const CheckResult& result)
{
    w.beginObject();
    w.key("answers");
    w.beginArray();
    for (std::size_t i = 0; i < result.answers.size(); ++i) {
        const AnswerVerdict& a = result.answers[i];
        w.beginObject();
        w.text("what", question.answers[i].shown.what);
        w.text("label", question.answers[i].label);
        w.text("typed", typed[i]);
        w.text("verdict", verdictName(a.verdict));
        w.text("sentence", a.sentence);
        writeMistake(w, a.mistake);
        w.text("answer", question.answers[i].shown.text);
        w.text("exact", exactCaption(question.answers[i].right, question.answers[i].shown));
        w.endObject();
    }
    w.endArray();
    w.text("mode", modeName(question.mode));
    // The reverse of questionIndex: index 2 is written as "c".
    w.text("question", std::string(1, static_cast<char>('a' + question.question)));
    w.text("text", question.text);
    w.text("verdict", verdictName(result.verdict));
    w.text("sentence", result.sentence);
    writeMistake(w, result.mistake);
    w.endObject();
}

int run(const QCommandLineParser& parser, QTextStream& out)
{
    const bool textFormat = outputFormat(parser, {OutputFormat::Text}) == OutputFormat::Text;
    const CalendarDate today = todayOnThisMachine();
    ScenarioReader reader(parser, today, false);
    // Has to come before next(), which takes just one scenario from the reader.
    if (reader.isSeveral())
        throw BadInput{QStringLiteral("scenario: check takes one scenario, not an array")};
    const Scenario scenario = *reader.next();
    const int index = questionIndex(parser, scenario.mode);

    auto prepared = preparePractice(scenario, index, today);
    if (auto* error = std::get_if<EntryError>(&prepared)) throw BadInput{entryMessage(*error, scenario)};
    // This reference points into prepared, which must therefore stay alive and unchanged until the
    // output is written.
    const PracticeQuestion& question = std::get<PracticeQuestion>(prepared);
    const std::vector<std::string> typed = typedAnswers(parser, question.answers.size());
    const CheckResult result = checkAnswers(question, typed);

    if (textFormat) {
        out << "Verdict: " << qs(verdictName(result.verdict)) << '\n' << qs(result.sentence) << '\n';
        if (!result.mistake.empty()) out << "Mistake: " << qs(result.mistake) << '\n';
        return exitSuccess;
    }
    ResultWriter(out, OutputFormat::Json, false).add([&](JsonWriter& w) {
        writeJson(w, question, typed, result);
    });
    return exitSuccess;
}

}  // namespace

// The long help spells out tolerances that this code does not apply itself: run leaves the judging
// to checkAnswers, so a change to the rules there needs the wording here changed as well.
Subcommand checkCommand()
{
    return {
        "check", "Check a student's answer to one question: right, a known mistake, close or not right yet.",
        "Checks the answer to one question of a scenario as the practice window does. The scenario is given "
        "as "
        "for solve (JSON on standard input or in the file of --scenario, each option below setting one "
        "field). "
        "An amount is right within one cent of the figure the steps give worked exactly (or with each row "
        "rounded to the cent, or as the solution rounds it), within one whole unit where that figure is "
        "1,000 or more, or within one unit "
        "of the last digit the solution shows; a yield within 0.01 percentage points of the exact yield or "
        "of the solution's. A known mistake (a step left out, the other country's rate, the spot rate in "
        "place of the forward, a 365-day year, an amount in another currency, ...) within the same tolerance "
        "is named with the step of the solution to look at; close is within 0.5 % of the exact figure. "
        "An answer that is no number gives the verdict noAttempt. Prints the verdict, its sentence and the "
        "mistake's name; the exit code is 0 whatever the verdict, 2 on bad input.",
        addOptions, run};
}

}  // namespace cambrel
