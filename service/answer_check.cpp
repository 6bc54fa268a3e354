// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "answer_check.h"

#include <algorithm>
#include <cmath>

#include "core/scenario.h"
#include "service/answer_reading.h"
#include "service/decimal_text.h"
#include "service/typed_answer.h"

namespace cambrel {
namespace {

// Prepares a practice question from an exercise and judges what a student typed into its answer
// boxes. preparePractice gathers for each box the right figures, name, unit and hint, and for the
// whole question the known mistakes and exact inputs. checkAnswers then runs judge on the boxes in
// order, passing the first box's verdict to the later ones, because a yield may follow from a
// wrong amount. judge reads the text, checks its unit and compares the figure, and checkAnswers
// folds the verdicts into one result. Yields are compared as fractions, though they are typed in
// per cent.
constexpr double closeShare = 0.005;
// Differences within a millionth of a unit are the binary fractions of
// decimal texts, not a difference a student typed.
constexpr double unitSlack = 1 + 1e-6;

// The caption as a figure to show: an amount that rounded to nothing shows
// its currency word alone, which reads as 0.
std::string figureText(const std::string& caption)
{
    // A caption of " DM" has no digit and becomes "0 DM". Leading blanks are dropped so that the
    // figure fits into a sentence.
    const bool hasDigit =
        std::any_of(caption.begin(), caption.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    std::string text = hasDigit ? caption : "0" + caption;
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? text : text.substr(first);
}

// Leaves typed unset. judge fills it in once a number has been read and its unit accepted as an
// attempt, and yieldVerdict relies on that difference.
AnswerVerdict verdict(Verdict kind, std::string sentence, std::string_view mistake = {})
{
    AnswerVerdict v;
    v.verdict = kind;
    v.sentence = std::move(sentence);
    v.mistake = mistake;
    return v;
}

// "Right: 337,500.00 US$s.", and where the window's single-precision steps
// show another figure, that one too.
std::string rightSentence(const AskedAnswer& asked)
{
    const std::string window = figureText(asked.shown.text);
    if (!differsByMoreThanRounding(asked.right)) return "Right: " + window + ".";
    return "Right: " + exactCaption(asked.right, asked.shown) +
           ". The program's single-precision steps show " + window + ".";
}

// True when the value fits any of the mistake's three forms for this box: exact, rounded to cents,
// or as the window shows it. A mistake may have no figure for a box, either because its list is
// shorter or because the entry is empty, and such a form never matches.
bool matchesMistake(const KnownMistake& mistake, std::size_t box, double value, const AskedAnswer& asked)
{
    const auto at = [box](const std::vector<std::optional<double>>& figures) {
        return box < figures.size() ? figures[box] : std::nullopt;
    };
    const auto exact = at(mistake.exactFigures);
    const auto cents = at(mistake.centFigures);
    const auto window = at(mistake.figures);
    if (exact && nearFigure(value, *exact, asked.percent)) return true;
    if (cents && nearFigure(value, *cents, asked.percent)) return true;
    return window && nearShownFigure(value, *window, asked.right);
}

// What the box's unit says before its number is looked at: a yield typed
// with a currency word or an amount with "%" asks again; an amount in
// another currency is a mistake of its own.
std::optional<AnswerVerdict> unitVerdict(const AskedAnswer& asked, const TypedAnswer& typed)
{
    // A bare number passes for either kind of box. An empty result means that the unit raises no
    // objection and the figure itself is to be judged.
    if (asked.percent && !typed.currency.empty())
        return verdict(Verdict::NoAttempt, std::string(yieldInPercentText));
    if (asked.percent) return std::nullopt;
    if (typed.percent)
        return verdict(Verdict::NoAttempt,
                       "This box takes an amount in " + asked.currency + ", not a per cent.");
    if (!typed.currency.empty() && typed.currency != asked.currency) {
        return verdict(
            Verdict::KnownMistake,
            "You gave the amount in " + typed.currency + ": the question asks for " + asked.currency + ".",
            "otherCurrency");
    }
    return std::nullopt;
}

// The yield box: a yield that follows from the student's own amount, or
// one typed as a fraction.
std::optional<AnswerVerdict> yieldVerdict(const PracticeQuestion& question, const AskedAnswer& asked,
                                          const TypedAnswer& typed, const AnswerVerdict* amount)
{
    const double value = typed.value / 100;
    // Recomputes the yield from the student's own amount, so a correct second step is told apart
    // from a new error. This needs an amount that was read as a number and judged other than
    // Correct, and the exercise's exact inputs.
    if (amount != nullptr && amount->typed && amount->verdict != Verdict::Correct && question.inputs &&
        nearFigure(value, yieldFrom(*amount->typed, *question.inputs), true)) {
        const bool home = question.answers.front().shown.what == "interest";
        return verdict(Verdict::KnownMistake,
                       home ? "Your yield follows from your interest; the interest is where it went wrong."
                            : "Your yield follows from your net gain; the gain is where it went wrong.",
                       "yieldFromOwnAmount");
    }
    // Compares the typed number undivided: for a right yield of 0.08, typing 0.08 is answered with
    // "0.08 is 8 %". With a per cent sign the student did mean 0.08 %, so that case is left to the
    // later checks.
    if (!typed.percent && nearFigure(typed.value, asked.right.exact, true)) {
        return verdict(Verdict::KnownMistake,
                       "Type the yield in per cent: " + decimalText(typed.value, 6) + " is " +
                           decimalText(typed.value * 100, 4) + " %.",
                       "yieldAsFraction");
    }
    return std::nullopt;
}

// Judges one box. amount is the verdict on the first box, or null when this is the first box
// itself.
AnswerVerdict judge(const PracticeQuestion& question, std::size_t box, const std::string& text,
                    const AnswerVerdict* amount)
{
    const AskedAnswer& asked = question.answers[box];
    const auto read = readTypedAnswer(text);
    if (const auto* message = std::get_if<std::string_view>(&read))
        return verdict(Verdict::NoAttempt, std::string(*message));
    const TypedAnswer& typed = std::get<TypedAnswer>(read);
    if (auto v = unitVerdict(asked, typed)) {
        // An amount in another currency keeps its number, so a yield computed from it can still be
        // recognised. No division by 100 is needed, because unitVerdict gives this kind of verdict
        // to amounts only.
        if (v->verdict != Verdict::NoAttempt) v->typed = typed.value;
        return *v;
    }
    const double value = typed.value / (asked.percent ? 100 : 1);
    // The order decides the answer. The right figure wins over everything, then the first matching
    // mistake in list order, then the yield checks. Close comes after them, since a mistake's
    // figure can lie within its margin and the specific sentence would be lost.
    auto judged = [&]() -> AnswerVerdict {
        if (isRight(asked.right, value)) return verdict(Verdict::Correct, rightSentence(asked));
        for (const KnownMistake& mistake : question.mistakes) {
            if (matchesMistake(mistake, box, value, asked))
                return verdict(Verdict::KnownMistake, std::string(mistake.sentence), mistake.id);
        }
        if (asked.percent) {
            if (auto v = yieldVerdict(question, asked, typed, amount)) return *v;
        }
        // The margin is relative, half a per cent of the right figure. For 337,500 it is 1,687.50,
        // so 335,812.50 is still Close; for a yield of 8 % it reaches from 7.96 % to 8.04 %, not
        // half a percentage point.
        if (std::abs(value - asked.right.exact) <= closeShare * std::abs(asked.right.exact) * unitSlack)
            return verdict(Verdict::Close, std::string(closeText));
        return verdict(Verdict::NotRightYet, std::string(asked.hint));
    };
    AnswerVerdict v = judged();
    // Set for every verdict on the figure, in the compared form: 8 typed in a yield box is stored
    // as 0.08.
    v.typed = value;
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
    // NoAttempt leaves the switch by break, so this return also serves a value outside the
    // enumeration.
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
    const Entered entered = exercise.entered();
    p.inputs = exactInputs(entered);
    const std::vector<RightFigures> rights = rightFigures(p.mode, question, entered, solution.answers);

    const std::string currency = currencyPluralOf(amountCountry(exercise.scenario()));
    const std::vector<std::string_view> hints = firstStepHints(p.mode, question);
    const AnswerPlaces places = answerPlaces(p.mode, question);
    // rights and places are indexed without a check and must have an entry for each answer of the
    // solution, in the same order. The order matters later too, as checkAnswers takes the first
    // answer for the amount behind a yield.
    for (std::size_t i = 0; i < solution.answers.size(); ++i) {
        const Answer& shown = solution.answers[i];
        AskedAnswer asked;
        asked.shown = shown;
        asked.right = rights[i];
        asked.name = std::string(places[i].name);
        asked.percent = places[i].pattern == Pattern::Percent;
        asked.currency = asked.percent ? std::string() : currency;
        asked.label = asked.name + ", " + (asked.percent ? std::string("%") : currency);
        // Boxes beyond the list of hints share the last one, so hints must not be empty. With two
        // answers and one hint, both boxes show the same hint.
        asked.hint = i < hints.size() ? hints[i] : hints.back();
        p.answers.push_back(std::move(asked));
    }
    return p;
}

std::variant<PracticeQuestion, EntryError> preparePractice(const Scenario& scenario, int question,
                                                           CalendarDate today)
{
    // Kept non-const because the other overload takes the exercise by non-const reference. Entries
    // that are refused come back as the EntryError, and no question is prepared.
    auto entered = Exercise::enter(scenario, today);
    if (auto* error = std::get_if<EntryError>(&entered)) return *error;
    return preparePractice(std::get<Exercise>(entered), question);
}

CheckResult checkAnswers(const PracticeQuestion& question, const std::vector<std::string>& typed)
{
    CheckResult result;
    result.answers.reserve(question.answers.size());
    for (std::size_t box = 0; box < question.answers.size(); ++box) {
        // A yield is judged after the amount it may follow from.
        const AnswerVerdict* amount = box > 0 ? &result.answers.front() : nullptr;
        // A box without a typed text is judged as empty text, and texts beyond the last box are
        // ignored.
        result.answers.push_back(
            judge(question, box, box < typed.size() ? typed[box] : std::string(), amount));
    }

    // One box without an attempt holds back the overall judgement. The result then carries only
    // that box's sentence, the first such box if there are several, while its overall verdict and
    // mistake stay at their defaults. The verdicts of the single boxes are still returned.
    const auto unread = std::find_if(result.answers.begin(), result.answers.end(),
                                     [](const AnswerVerdict& a) { return a.verdict == Verdict::NoAttempt; });
    if (unread != result.answers.end()) {
        result.sentence = unread->sentence;
        return result;
    }
    // The first box that is not Correct decides the overall verdict and mistake, not the most
    // serious one: an amount that is Close followed by a yield with a known mistake gives Close.
    const auto wrong = std::find_if(result.answers.begin(), result.answers.end(),
                                    [](const AnswerVerdict& a) { return a.verdict != Verdict::Correct; });
    result.verdict = wrong == result.answers.end() ? Verdict::Correct : wrong->verdict;
    result.mistake = wrong == result.answers.end() ? std::string_view{} : wrong->mistake;
    if (result.answers.size() == 1) {
        result.sentence = result.answers.front().sentence;
        return result;
    }
    // With several boxes each sentence gets the name of its box and a line of its own, without a
    // line break after the last.
    for (std::size_t box = 0; box < result.answers.size(); ++box) {
        if (box > 0) result.sentence += "\n";
        result.sentence += question.answers[box].name + ": " + result.answers[box].sentence;
    }
    return result;
}

}  // namespace cambrel
