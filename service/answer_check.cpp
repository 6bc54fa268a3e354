// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "answer_check.h"

#include <algorithm>
#include <cmath>

#include "core/scenario.h"
#include "service/answer_reading.h"
#include "service/typed_answer.h"

namespace cambrel {
namespace {

// Differences within a millionth of a unit are the binary fractions of
// decimal texts, not a difference a student typed.
constexpr double unitSlack = 1e-6;
constexpr double closeShare = 0.005;

struct BoxKind {
    std::string_view what;  // the answer's name in the service
    std::string_view name;  // "Net cost"
};

BoxKind boxKind(std::string_view what)
{
    if (what == "netCost") return {what, "Net cost"};
    if (what == "interest") return {what, "Interest"};
    if (what == "netGain") return {what, "Net gain"};
    return {what, "Annualized yield"};
}

// One unit of the caption's last digit: "253,125 Pounds" 1, "12,500.00" 0.01,
// "9.09%" 0.0001 of the fraction it shows.
double unitOf(std::string_view caption, bool percent)
{
    return std::pow(10.0, -decimalPlaces(caption)) / (percent ? 100 : 1);
}

bool within(double typed, double figure, double unit)
{
    return std::abs(typed - figure) <= unit * (1 + unitSlack);
}

// The caption as a figure to show: an amount that rounded to nothing shows
// its currency word alone, which reads as 0.
std::string figureText(const std::string& caption)
{
    const bool hasDigit =
        std::any_of(caption.begin(), caption.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    std::string text = hasDigit ? caption : "0" + caption;
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? text : text.substr(first);
}

AnswerVerdict judge(const PracticeQuestion& question, std::size_t box, const std::string& typed)
{
    const AskedAnswer& asked = question.answers[box];
    AnswerVerdict v;
    const auto read = readTypedAnswer(typed);
    if (const auto* message = std::get_if<std::string_view>(&read)) {
        v.sentence = std::string(*message);
        return v;
    }
    const double value = std::get<double>(read) / (asked.percent ? 100 : 1);
    v.typed = value;
    if (within(value, asked.shown.value, asked.unit)) {
        v.verdict = Verdict::Correct;
        v.sentence = "Right: " + figureText(asked.shown.text) + ".";
        return v;
    }
    for (const KnownMistake& mistake : question.mistakes) {
        if (box >= mistake.figures.size() || !mistake.figures[box]) continue;
        if (!within(value, *mistake.figures[box], asked.unit)) continue;
        v.verdict = Verdict::KnownMistake;
        v.sentence = std::string(mistake.sentence);
        v.mistake = mistake.id;
        return v;
    }
    if (std::abs(value - asked.shown.value) <= closeShare * std::abs(asked.shown.value) * (1 + unitSlack)) {
        v.verdict = Verdict::Close;
        v.sentence = std::string(closeText);
        return v;
    }
    v.verdict = Verdict::NotRightYet;
    v.sentence = std::string(asked.hint);
    return v;
}

}  // namespace

std::string_view verdictName(Verdict verdict)
{
    switch (verdict) {
        case Verdict::Correct:
            return "correct";
        case Verdict::KnownMistake:
            return "knownMistake";
        case Verdict::Close:
            return "close";
        case Verdict::NotRightYet:
            return "notRightYet";
        case Verdict::NoAttempt:
            break;
    }
    return "noAttempt";
}

PracticeQuestion preparePractice(Exercise& exercise, int question)
{
    PracticeQuestion p;
    p.mode = exercise.mode();
    p.question = question;
    p.mistakes = knownMistakes(exercise, question);
    QuestionSolution solution = exercise.solution(question);
    p.text = solution.text;

    const Scenario scenario = exercise.scenario();
    const std::string currency =
        currencyPluralOf(p.mode == Mode::Traders ? scenario.importer : scenario.exporter);
    const std::vector<std::string_view> hints = firstStepHints(p.mode, question);
    for (std::size_t i = 0; i < solution.answers.size(); ++i) {
        const Answer& shown = solution.answers[i];
        const BoxKind kind = boxKind(shown.what);
        AskedAnswer asked;
        asked.shown = shown;
        asked.name = std::string(kind.name);
        asked.percent = shown.what == "annualizedYield";
        asked.label = asked.name + ", " + (asked.percent ? std::string("%") : currency);
        asked.unit = unitOf(shown.text, asked.percent);
        asked.hint = i < hints.size() ? hints[i] : hints.back();
        p.answers.push_back(std::move(asked));
    }
    return p;
}

std::variant<PracticeQuestion, EntryError> preparePractice(const Scenario& scenario, int question,
                                                           CalendarDate today)
{
    auto entered = Exercise::enter(scenario, today);
    if (auto* error = std::get_if<EntryError>(&entered)) return *error;
    return preparePractice(std::get<Exercise>(entered), question);
}

CheckResult checkAnswers(const PracticeQuestion& question, const std::vector<std::string>& typed)
{
    CheckResult result;
    for (std::size_t box = 0; box < question.answers.size(); ++box)
        result.answers.push_back(judge(question, box, box < typed.size() ? typed[box] : std::string()));

    const auto unread = std::find_if(result.answers.begin(), result.answers.end(),
                                     [](const AnswerVerdict& a) { return a.verdict == Verdict::NoAttempt; });
    if (unread != result.answers.end()) {
        result.sentence = unread->sentence;
        return result;
    }
    const auto wrong = std::find_if(result.answers.begin(), result.answers.end(),
                                    [](const AnswerVerdict& a) { return a.verdict != Verdict::Correct; });
    result.verdict = wrong == result.answers.end() ? Verdict::Correct : wrong->verdict;
    result.mistake = wrong == result.answers.end() ? std::string_view{} : wrong->mistake;
    if (result.answers.size() == 1) {
        result.sentence = result.answers.front().sentence;
        return result;
    }
    for (std::size_t box = 0; box < result.answers.size(); ++box) {
        if (box > 0) result.sentence += "\n";
        result.sentence += question.answers[box].name + ": " + result.answers[box].sentence;
    }
    return result;
}

}  // namespace cambrel
