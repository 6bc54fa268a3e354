// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "mistakes.h"

#include <array>
#include <tuple>
#include <utility>

#include "core/numbers.h"
#include "service/answer_reading.h"
#include "service/exact_steps.h"
#include "service/question_answers.h"

namespace cambrel {
namespace {

using Figures = std::vector<std::optional<double>>;

// The views point at string literals, which last as long as the program, so the copies handed out
// in MistakeInfo and KnownMistake need no owner.
struct RuleText {
    int question;  // 0 = a
    std::string_view id;
    std::string_view sentence;
};

// A rule usually names one change only: an InputChange swaps a value before the steps run, a
// StepShape alters how a step is done. Members left out of the braces keep the defaults of
// StepChange, and an InputChange of none tells knownMistakes that there are no swapped inputs to
// compare.
struct MistakeRule {
    RuleText text;
    StepChange steps;  // the question's steps with the one step changed
};

// What practice knows of one mode's questions: the known mistakes in
// catalogue order, and for each question the hint of the first step to
// check, one per answer.
struct ModeMistakes {
    // This order is the one mistakeCatalogue and knownMistakes hand on, so moving an entry changes
    // what callers see first.
    std::vector<MistakeRule> rules;
    // The outer index is the question, the inner one the answer box: a trader's question has one
    // hint, a treasurer's has two, for the amount and for the yield.
    std::vector<std::vector<std::string_view>> hints;
};

// The boxes as the runs read them, for the window's own figures of a
// mistake; nothing where a box holds no number.
struct WindowInputs {
    // The price and the rates are kept in single precision here, so that a mistake's figure picks
    // up the same kind of rounding as the window's own; funds holds the price box once more in
    // double precision, for WindowArithmetic.
    StepInputs<float> steps;
    double funds = 0;
};

// The price box is read twice, as a float for the steps and as a double for the funds. All boxes
// must be readable, even those the question at hand does not use, because one set of inputs serves
// every rule.
std::optional<WindowInputs> windowInputs(const Scenario& boxes)
{
    const auto price = readSingle(boxes.price);
    const auto funds = readDouble(boxes.price);
    const auto days = readDouble(boxes.days);
    const auto spot = formatCurrency(boxes.spot);
    const auto forward = formatCurrency(boxes.forward);
    const auto expectedSpot = formatCurrency(boxes.expectedSpot);
    const auto importerRate = formatCurrency(boxes.importerRate);
    const auto exporterRate = formatCurrency(boxes.exporterRate);
    if (!price || !funds || !days || !spot || !forward || !expectedSpot || !importerRate || !exporterRate)
        return std::nullopt;
    // The steps divide by these values: a yield by the funds, its annualizing by the days, and the
    // treasurer's return home by the forward rate. The float and the double are tested separately,
    // as a price such as 1e-50 is above zero in double precision but too small for a float.
    if (*price == 0 || *funds == 0 || *days <= 0 || *forward == 0) return std::nullopt;
    // The braces fill StepInputs by position, so the order here must follow its fields: price,
    // spot, forward, expected spot, the importer's rate, the exporter's rate, days. Two rates
    // swapped would still compile.
    return WindowInputs{
        {*price, *spot, *forward, *expectedSpot, *importerRate, *exporterRate, static_cast<float>(*days)},
        *funds};
}

// A figure as the panel shows that answer and reads it: whole units, the
// interest at home to the cent, a yield in per cent to two places.
double asShown(double value, Mode mode, int question, std::size_t box)
{
    // The value is written with the pattern of its answer box and the text is read back, so the
    // result carries the rounding of the display: a yield of 0.101349 shown as 10.13% comes back
    // as 0.1013. The question and box must exist in answerPlaces, for the index is not checked.
    return shownAmount(formatWithPattern(value, answerPlaces(mode, question)[box].pattern));
}

Figures asDoubles(const std::vector<std::optional<Exact>>& figures)
{
    Figures doubles;
    // An answer without a figure stays in the list as an empty entry; dropping it would shift the
    // later ones to the wrong answer box.
    for (const auto& f : figures) doubles.push_back(f ? std::optional<double>(toDouble(*f)) : std::nullopt);
    return doubles;
}

// ---- The catalogue ---------------------------------------------------------

ModeMistakes traderMistakes()
{
    using S = StepShape;
    // Only the length of the year changes; the inputs and the shape of the steps stay as they are.
    // On 1,000,000 at 5% for 90 days the interest is 12,328.77 in place of 12,500.
    const StepChange asWorkedIn365{InputChange::none, S::asWorked, 365};
    const char* const traderRateInPercent =
        "You took the rate in per cent: the steps use it as a fraction, 0.05 for 5 % (row 2 of the "
        "solution).";
    const char* const traderSignTurned =
        "You turned the sign: the net cost is what he pays (the answer box of the solution).";
    // An id is unique only within its question, as fullYear and signTurned come back in each, so
    // look a rule up by mode, question and id together. For question a, take a price of 100,000, a
    // spot rate of 2, an importer's rate of 5% and 90 days: row 1 is 200,000, row 2 is 2,500 and
    // the answer 202,500. Leaving the interest out gives 200,000, subtracting it 197,500, a full
    // year 210,000, and an inverted quote 50,000 + 625 = 50,625.
    std::vector<MistakeRule> rules{
        // Trader a): pay today.
        {{0, "lostInterestLeftOut",
          "You left out the interest he loses by paying today: row 2 of the solution."},
         {InputChange::none, S::bottomLeftOut}},
        {{0, "exporterRate",
          "You used the exporter's deposit rate: the money he pays today would have earned the importer's "
          "rate at home (row 2 of the solution)."},
         {InputChange::importerRateFromExporter}},
        {{0, "fullYear",
          "You took a full year of interest: he loses it for the days until payment only, the rate times "
          "days/360 (row 2 of the solution)."},
         {InputChange::daysOfFullYear}},
        {{0, "year365",
          "You used a 365-day year: interest here counts 360 days to the year (row 2 of the solution)."},
         asWorkedIn365},
        {{0, "quoteInverted",
          "You divided by the spot rate: it gives the importer's currency for one unit of the exporter's, "
          "so multiply the price by it (row 1 of the solution)."},
         {InputChange::none, S::quoteInverted}},
        {{0, "lostInterestSubtracted",
          "You subtracted the lost interest: paying today costs the amount and the interest he gives up, "
          "so add them (the answer box of the solution)."},
         {InputChange::none, S::bottomSubtracted}},
        {{0, "forwardForSpot",
          "You used the forward rate: paying today, he buys at today's spot rate (row 1 of the solution)."},
         {InputChange::spotFromForward}},
        {{0, "expectedSpotForSpot",
          "You used the expected spot rate: paying today, he buys at today's spot rate (row 1 of the "
          "solution)."},
         {InputChange::spotFromExpectedSpot}},
        {{0, "rateInPercent", traderRateInPercent}, {InputChange::ratesInPercent}},
        {{0, "signTurned", traderSignTurned}, {InputChange::none, S::signTurned}},

        // Trader b): wait and pay at the expected spot rate.
        {{1, "interestGainsLeftOut",
          "You left out the interest he earns while he waits: row 2 of the solution."},
         {InputChange::none, S::bottomLeftOut}},
        {{1, "interestGainsAdded",
          "You added the interest gains: he earns them while he waits, so subtract them (the answer box "
          "of the solution)."},
         {InputChange::none, S::bottomAdded}},
        {{1, "spotForExpectedSpot",
          "You used today's spot rate: he pays on the due date, at the expected spot rate (row 1 of the "
          "solution)."},
         {InputChange::expectedSpotFromSpot}},
        {{1, "exporterRate",
          "You used the exporter's deposit rate: his money waits at home and earns the importer's rate "
          "(row 2 of the solution)."},
         {InputChange::importerRateFromExporter}},
        {{1, "fullYear",
          "You took a full year of interest: he earns it for the days until payment only, the rate times "
          "days/360 (row 2 of the solution)."},
         {InputChange::daysOfFullYear}},
        {{1, "year365",
          "You used a 365-day year: interest here counts 360 days to the year (row 2 of the solution)."},
         asWorkedIn365},
        {{1, "quoteInverted",
          "You divided by the expected spot rate: it gives the importer's currency for one unit of the "
          "exporter's, so multiply the price by it (row 1 of the solution)."},
         {InputChange::none, S::quoteInverted}},
        {{1, "forwardForExpectedSpot",
          "You used the forward rate: waiting without a contract, he pays at the expected spot rate (row 1 "
          "of the solution)."},
         {InputChange::expectedSpotFromForward}},
        {{1, "discounted",
          "You discounted the amount at his deposit rate: his money earns interest while he waits, so "
          "subtract the interest on the amount of row 1 (row 2 of the solution)."},
         {InputChange::none, S::discounted}},
        {{1, "rateInPercent", traderRateInPercent}, {InputChange::ratesInPercent}},
        {{1, "signTurned", traderSignTurned}, {InputChange::none, S::signTurned}},

        // Trader c): buy today, deposit abroad, sell the interest forward.
        {{2, "importerRateAbroad",
          "You used the importer's deposit rate: the money is deposited in the exporter's country and "
          "earns its rate (row 2 of the solution)."},
         {InputChange::exporterRateFromImporter}},
        {{2, "interestAtSpot",
          "You converted the interest at the spot rate: it is sold forward, at the forward rate (row 3 of "
          "the solution)."},
         {InputChange::forwardFromSpot}},
        {{2, "interestNotConverted",
          "You subtracted the interest in the exporter's currency: convert it at the forward rate first "
          "(row 3 of the solution)."},
         {InputChange::none, S::interestNotConverted}},
        {{2, "interestLeftOut",
          "You left out the interest the deposit abroad earns: rows 2 and 3 of the solution."},
         {InputChange::none, S::bottomLeftOut}},
        {{2, "fullYear",
          "You took a full year of interest: the deposit earns it for the days until payment only, the "
          "rate times days/360 (row 2 of the solution)."},
         {InputChange::daysOfFullYear}},
        {{2, "year365",
          "You used a 365-day year: interest here counts 360 days to the year (row 2 of the solution)."},
         asWorkedIn365},
        {{2, "textbookHedge",
          "You worked the textbook money-market hedge, the price discounted at the exporter's rate and "
          "bought at spot: here he buys the whole price today and sells its interest forward (rows 2 and 3 "
          "of the solution)."},
         {InputChange::none, S::textbookHedge}},
        {{2, "quoteInverted",
          "You divided by the spot and forward rates: each gives the importer's currency for one unit of "
          "the exporter's, so multiply by them (rows 1 and 3 of the solution)."},
         {InputChange::none, S::quoteInverted}},
        {{2, "rateInPercent", traderRateInPercent}, {InputChange::ratesInPercent}},
        {{2, "signTurned", traderSignTurned}, {InputChange::none, S::signTurned}},

        // Trader d): forward cover.
        {{3, "spotForForward",
          "You used the spot rate: with a forward contract he buys at the forward rate (row 1 of the "
          "solution)."},
         {InputChange::forwardFromSpot}},
        {{3, "interestGainsLeftOut",
          "You left out the interest he earns until payment: row 2 of the solution."},
         {InputChange::none, S::bottomLeftOut}},
        {{3, "interestGainsAdded",
          "You added the interest gains: he earns them until payment, so subtract them (the answer box of "
          "the solution)."},
         {InputChange::none, S::bottomAdded}},
        {{3, "exporterRate",
          "You used the exporter's deposit rate: his money stays at home and earns the importer's rate "
          "(row 2 of the solution)."},
         {InputChange::importerRateFromExporter}},
        {{3, "fullYear",
          "You took a full year of interest: he earns it for the days until payment only, the rate times "
          "days/360 (row 2 of the solution)."},
         {InputChange::daysOfFullYear}},
        {{3, "year365",
          "You used a 365-day year: interest here counts 360 days to the year (row 2 of the solution)."},
         asWorkedIn365},
        {{3, "expectedSpotForForward",
          "You used the expected spot rate: with a forward contract he buys at the forward rate (row 1 of "
          "the solution)."},
         {InputChange::forwardFromExpectedSpot}},
        {{3, "quoteInverted",
          "You divided by the forward rate: it gives the importer's currency for one unit of the "
          "exporter's, so multiply the price by it (row 1 of the solution)."},
         {InputChange::none, S::quoteInverted}},
        {{3, "discounted",
          "You discounted the amount at his deposit rate: his money earns interest until payment, so "
          "subtract the interest on the amount of row 1 (row 2 of the solution)."},
         {InputChange::none, S::discounted}},
        {{3, "rateInPercent", traderRateInPercent}, {InputChange::ratesInPercent}},
        {{3, "signTurned", traderSignTurned}, {InputChange::none, S::signTurned}},
    };
    // The entries stand in the order of the questions, a to d, and firstStepHints finds them by
    // that position alone. Each trader question has a single answer, hence one hint in each inner
    // list.
    std::vector<std::vector<std::string_view>> hints{
        {"Not right yet. Check row 1 first: the price times today's spot rate; then the interest he loses on "
         "that amount."},
        {"Not right yet. Check row 1 first: the price times the expected spot rate; then the interest he "
         "earns on that amount."},
        {"Not right yet. Check row 1 first: the price times today's spot rate; then the interest the price "
         "earns abroad, sold forward."},
        {"Not right yet. Check row 1 first: the price times the forward rate; then the interest he earns on "
         "that amount."},
    };
    return {std::move(rules), std::move(hints)};
}

// The treasurer's questions run on the trader's input names: the exporter's rate holds the home
// rate and the importer's rate that of the target country. So the targetRate mistake, earning the
// foreign rate at home, is exporterRateFromImporter, and homeRateAbroad is the reverse. The quotes
// follow suit, giving the target currency for one unit of the home currency.
ModeMistakes treasurerMistakes()
{
    using S = StepShape;
    // This counts the interest itself in a 365-day year. The yield365 rules are a different
    // mistake: there the interest is right and only the scaling to a year uses 365, so 12,500 on
    // 1,000,000 in 90 days yields 5.07% and not 5%.
    const StepChange asWorkedIn365{InputChange::none, S::asWorked, 365};
    // For question b, take funds of 1,000,000, a spot rate of 2, a forward rate of 2.02, a target
    // rate of 8% and 90 days. Row 1 is 2,000,000 plus 40,000 of interest, row 2 is 2,040,000 /
    // 2.02 = 1,009,900.99, the net gain 9,900.99 and the yield 3.96%. Giving the proceeds shows
    // 1,009,900.99, converting back at spot a gain of 20,000, and a yield not annualized 0.99%.
    std::vector<MistakeRule> rules{
        // Treasurer a): interest and yield at home.
        {{0, "fullYear",
          "You took a full year of interest: the money earns it for the days chosen only, the rate times "
          "days/360 (row 1 of the solution)."},
         {InputChange::daysOfFullYear}},
        {{0, "targetRate",
          "You used the target country's deposit rate: kept at home, the money earns the home rate (row 1 "
          "of the solution)."},
         {InputChange::exporterRateFromImporter}},
        {{0, "yieldNotAnnualized",
          "You did not annualize the yield: scale the interest to a year, times 360/days, before dividing "
          "by the funds (row 2 of the solution)."},
         {InputChange::none, S::yieldNotAnnualized}},
        {{0, "year365",
          "You used a 365-day year: interest here counts 360 days to the year (row 1 of the solution)."},
         asWorkedIn365},
        {{0, "principalAdded",
          "You gave the funds plus interest: the question asks for the interest alone (row 1 of the "
          "solution)."},
         {InputChange::none, S::principalAdded}},
        {{0, "yield365",
          "You annualized the yield with a 365-day year: it counts 360 days to the year, times 360/days "
          "(row 2 of the solution)."},
         {InputChange::none, S::yield365}},
        {{0, "rateInPercent",
          "You took the rate in per cent: the steps use it as a fraction, 0.05 for 5 % (row 1 of the "
          "solution)."},
         {InputChange::ratesInPercent}},
        {{0, "signTurned",
          "You turned the sign: the interest is what the deposit earns, above zero (row 1 of the "
          "solution)."},
         {InputChange::none, S::signTurned}},

        // Treasurer b): covered investment abroad.
        {{1, "spotForForward",
          "You converted back at the spot rate: principal and interest are sold forward, at the forward "
          "rate (row 2 of the solution)."},
         {InputChange::forwardFromSpot}},
        {{1, "homeRateAbroad",
          "You used the home deposit rate: abroad the money earns the target country's rate (row 1 of the "
          "solution)."},
         {InputChange::importerRateFromExporter}},
        {{1, "proceedsForNetGain",
          "You gave the proceeds: the net gain is what comes back less the funds (the answer box of the "
          "solution)."},
         {InputChange::none, S::proceedsAsGain}},
        {{1, "yieldNotAnnualized",
          "You did not annualize the yield: scale the net gain to a year, times 360/days, before dividing "
          "by the funds (row 3 of the solution)."},
         {InputChange::none, S::yieldNotAnnualized}},
        {{1, "gainInTargetCurrency",
          "You took the gain in the target currency: sell principal and interest forward into the home "
          "currency first (row 2 of the solution)."},
         {InputChange::none, S::gainInTargetCurrency}},
        {{1, "fullYear",
          "You took a full year of interest: the money earns it abroad for the days chosen only, the rate "
          "times days/360 (row 1 of the solution)."},
         {InputChange::daysOfFullYear}},
        {{1, "gainAgainstHome",
          "You measured the gain against the money kept at home: the net gain is what comes back less the "
          "funds alone (the answer box of the solution)."},
         {InputChange::none, S::gainAgainstHome}},
        {{1, "quoteInverted",
          "You divided by the spot rate and multiplied by the forward rate: each gives the target currency "
          "for one unit of the home currency, so multiply by the spot and divide by the forward (rows 1 and "
          "2 of the solution)."},
         {InputChange::none, S::quoteInverted}},
        {{1, "yield365",
          "You annualized the yield with a 365-day year: it counts 360 days to the year, times 360/days "
          "(row 3 of the solution)."},
         {InputChange::none, S::yield365}},
        {{1, "rateInPercent",
          "You took the rate in per cent: the steps use it as a fraction, 0.05 for 5 % (row 1 of the "
          "solution)."},
         {InputChange::ratesInPercent}},
        {{1, "signTurned",
          "You turned the sign: the net gain is what comes back less the funds, below zero for a loss (the "
          "answer box of the solution)."},
         {InputChange::none, S::signTurned}},
    };
    // Each question has two hints, in the order of its answers: first the interest or net gain,
    // then the yield. The second one points at a later row because the yield is worked from the
    // amount.
    std::vector<std::vector<std::string_view>> hints{
        {"Not right yet. Check row 1 first: the funds times the home rate, over 360/days.",
         "Not right yet. Check row 2 first: the interest times 360/days, over the funds."},
        {"Not right yet. Check row 1 first: the funds at the spot rate earn the target rate for the days; "
         "then principal and interest are sold forward.",
         "Not right yet. Check row 3 first: the net gain times 360/days, over the funds."},
    };
    return {std::move(rules), std::move(hints)};
}

// The tables are built at the first call and then kept, so the returned reference and the
// references into its rules and hints stay valid until the program ends.
const ModeMistakes& mistakesOf(Mode mode)
{
    // The position in this array must equal modeIndex of the mode, traders first. The assertion
    // below stops the build when modeTable gains a mode without a table here, but it compares the
    // counts only, so the order has to be kept by hand.
    static const std::array byMode{traderMistakes(), treasurerMistakes()};
    static_assert(std::tuple_size_v<decltype(byMode)> == modeTable.size());
    return byMode[modeIndex(mode)];
}

}  // namespace

const std::vector<MistakeInfo>& mistakeCatalogue()
{
    // Built once, on the first call, by flattening the tables of both modes; later calls return
    // the same list, so callers may hold on to the reference.
    static const std::vector<MistakeInfo> catalogue = [] {
        std::vector<MistakeInfo> infos;
        // Modes come in the order of modeTable and rules in the order of their table, so a
        // question's mistakes stand here in the same order as in knownMistakes.
        for (const ModeRow& row : modeTable) {
            const Mode mode = modeOf(row);
            for (const MistakeRule& rule : mistakesOf(mode).rules)
                infos.push_back({mode, rule.text.question, rule.text.id, rule.text.sentence});
        }
        return infos;
    }();
    return catalogue;
}

// A question out of the mode's range has its last question's hints.
std::vector<std::string_view> firstStepHints(Mode mode, int question)
{
    const auto& hints = mistakesOf(mode).hints;
    // The test for a negative question comes first, and the conversion to an unsigned index
    // happens only after both tests. For a trader, questions 4 and -1 both get the hints of
    // question d.
    const bool inRange = question >= 0 && question < static_cast<int>(hints.size());
    return inRange ? hints[static_cast<std::size_t>(question)] : hints.back();
}

std::vector<KnownMistake> knownMistakes(Exercise& exercise, int question)
{
    const Mode mode = exercise.mode();
    // Called for its effect on the exercise, its result unused: the boxes are read from the
    // exercise below, after this question has been solved, and the exercise is left on this
    // solution.
    exercise.solution(question);
    // The two sets of inputs come from different places, the entered values and the scenario's
    // texts, and either may be missing without the other. With both missing, the mistakes are
    // still returned, with their sentences but with empty lists of figures.
    const std::optional<ExactInputs> exact = exactInputs(exercise.entered());
    const std::optional<WindowInputs> window = windowInputs(exercise.scenario());

    std::vector<KnownMistake> found;
    for (const MistakeRule& rule : mistakesOf(mode).rules) {
        // A question outside the mode's range matches no rule, so the result is an empty list,
        // unlike firstStepHints, which falls back on the last question.
        if (rule.text.question != question) continue;
        // A mistake whose inputs are the scenario's own says nothing.
        if (exact && rule.steps.inputs != InputChange::none &&
            changedInputs(*exact, rule.steps.inputs) == *exact)
            continue;
        // The test above compares inputs only. A rule that changes the shape of a step always gets
        // here, even where its figure equals the right one, as leaving out the interest does at a
        // rate of 0. Without exact inputs there is nothing to compare, and no rule is skipped.
        KnownMistake mistake{rule.text.id, rule.text.sentence, {}, {}, {}};
        if (window) {
            const WindowArithmetic arithmetic{window->funds};
            // The same steps as for a right answer are run with this rule's change, on the
            // single-precision inputs. The results come back unrounded, and asShown then brings
            // them to what the panel would display.
            const Figures figures =
                questionAnswers<double>(arithmetic, mode, question, window->steps, rule.steps);
            // The index is needed twice: it picks the display pattern of the answer and keeps each
            // figure at the place of its answer, with an empty entry where the mistake gives none.
            for (std::size_t box = 0; box < figures.size(); ++box) {
                const auto& f = figures[box];
                mistake.figures.push_back(f ? std::optional<double>(asShown(*f, mode, question, box))
                                            : std::nullopt);
            }
        }
        if (exact) {
            // These figures are not passed through asShown, so they keep digits the panel would
            // not display; whoever compares a typed answer with them has to allow a tolerance.
            mistake.exactFigures = asDoubles(workExactly(mode, question, *exact, rule.steps));
            // The same change with each row rounded to the cent before the next one uses it, for a
            // student who writes every row down in cents and works on from there.
            mistake.centFigures = asDoubles(workExactly(mode, question, *exact, rule.steps, Rows::cents));
        }
        found.push_back(std::move(mistake));
    }
    return found;
}

}  // namespace cambrel
