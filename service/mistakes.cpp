// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "mistakes.h"

#include <algorithm>

#include "core/numbers.h"
#include "service/answer_reading.h"
#include "service/exact_steps.h"

namespace cambrel {
namespace {

using Figures = std::vector<std::optional<double>>;

// The real solution of the question as the panel shows it, and the boxes.
struct Shown {
    const QuestionSolution& solution;
    const Scenario& scenario;

    const std::string& caption(const char* label) const
    {
        static const std::string none;
        const auto it = solution.captions.find(label);
        return it == solution.captions.end() ? none : it->second;
    }
    // A caption read back as the run reads it: digits and "." only, a single.
    float value(const char* label) const { return formatCurrency(caption(label)).value_or(0.0f); }
    float input(const std::string Scenario::*box) const
    {
        return formatCurrency(scenario.*box).value_or(0.0f);
    }
    float funds() const { return readSingle(scenario.price).value_or(0.0f); }
    // The periods of a year of `yearDays` days, divided in double and stored
    // as a single like the run's AnnualPeriods.
    float periods(double yearDays) const
    {
        const double days = readDouble(scenario.days).value_or(yearDays);
        return static_cast<float>(yearDays / days);
    }
};

// The amount a single shows once formatted with the panel's pattern, the way
// the panel's answers are read.
double shownAs(float value, Pattern pattern)
{
    return shownAmount(formatWithPattern(value, pattern));
}

// A single after the panel has shown it and the run has read it back.
float readBack(float value, Pattern pattern)
{
    return formatCurrency(formatWithPattern(value, pattern)).value_or(0.0f);
}

// Interest for the period, Price × DepositRate ÷ AnnualPeriods, left to right.
float periodInterest(float amount, float rate, float periods)
{
    const float yearly = amount * rate;
    return yearly / periods;
}

// ---- Worked from the captions with one step changed -----------------------
// Each repeats the run's steps from the captions it reads, in its single
// precision and order, with the one step the mistake changes.

Figures answerTopOnly(const Shown& s)  // the bottom of the answer box left out
{
    return {shownAs(s.value("lblTop"), Pattern::Grouped)};
}

Figures answerAddsBottom(const Shown& s)  // "+" where the run has "-"
{
    return {shownAs(s.value("lblTop") + s.value("lblBottom"), Pattern::Grouped)};
}

Figures answerSubtractsBottom(const Shown& s)  // "-" where the run has "+"
{
    return {shownAs(s.value("lblTop") - s.value("lblBottom"), Pattern::Grouped)};
}

// Question a): the lost interest over 365 days; the bottom shows as plain
// text and is read back as the run does.
Figures payTodayYear365(const Shown& s)
{
    const float interest = periodInterest(s.value("lblProduct2"), s.value("lblDeposit"), s.periods(365));
    const float bottom = formatCurrency(plainText(interest)).value_or(0.0f);
    return {shownAs(s.value("lblTop") + bottom, Pattern::Grouped)};
}

// Question a): the price divided by the spot rate in row 1, then the run's
// own steps on that amount.
Figures payTodayQuoteInverted(const Shown& s)
{
    const float paid = readBack(s.value("lblPrice") / s.input(&Scenario::spot), Pattern::Grouped);
    const float interest = periodInterest(paid, s.value("lblDeposit"), s.periods(360));
    const float bottom = formatCurrency(plainText(interest)).value_or(0.0f);
    return {shownAs(paid + bottom, Pattern::Grouped)};
}

// Questions b) and d): the interest on the amount of `product` over 365 days.
Figures interestGainsYear365(const Shown& s, const char* product)
{
    const float interest = periodInterest(s.value(product), s.value("lblDeposit"), s.periods(365));
    return {shownAs(s.value("lblTop") - readBack(interest, Pattern::Grouped), Pattern::Grouped)};
}

Figures waitYear365(const Shown& s)
{
    return interestGainsYear365(s, "lblProduct1");
}

Figures forwardYear365(const Shown& s)
{
    return interestGainsYear365(s, "lblProduct2");
}

// Question c): the interest sold forward over 365 days.
Figures moneyMarketYear365(const Shown& s)
{
    const float forwardValue = s.value("lblPrice") * s.input(&Scenario::forward);
    const float interest = periodInterest(forwardValue, s.value("lblDeposit"), s.periods(365));
    return {shownAs(s.value("lblTop") - readBack(interest, Pattern::Grouped), Pattern::Grouped)};
}

// Question c): the interest in the exporter's currency (row 2) subtracted
// without row 3.
Figures moneyMarketNotConverted(const Shown& s)
{
    return {shownAs(s.value("lblTop") - s.value("lblProduct4"), Pattern::Grouped)};
}

// Treasurer a): the interest over 365 days, quotient first as in the run.
Figures homeYear365(const Shown& s)
{
    const float perPeriod = s.value("lblRate") / s.periods(365);
    return {shownAs(s.funds() * perPeriod, Pattern::GroupedCents), std::nullopt};
}

// Treasurer a): the funds added to the interest of row 1.
Figures homePrincipalAdded(const Shown& s)
{
    return {shownAs(s.funds() + s.value("lblProduct2"), Pattern::GroupedCents), std::nullopt};
}

// Treasurer a): row 2 without 360/days.
Figures homeNotAnnualized(const Shown& s)
{
    return {std::nullopt, shownAs(s.value("lblProduct2") / s.funds(), Pattern::Percent)};
}

// Treasurer b): the proceeds at home (the answer box's top) as the gain.
Figures abroadProceeds(const Shown& s)
{
    return {shownAmount(s.caption("lblTop")), std::nullopt};
}

// Treasurer b): principal plus interest abroad less the converted funds,
// both in the target currency: row 2 never done.
Figures abroadGainInTargetCurrency(const Shown& s)
{
    return {shownAs(s.value("lblProduct2") - s.value("lblPrice"), Pattern::Grouped), std::nullopt};
}

// Treasurer b): row 3 without 360/days; the gain as shown, with its sign.
Figures abroadNotAnnualized(const Shown& s)
{
    const double funds = readDouble(s.scenario.price).value_or(0);
    if (funds == 0) return {std::nullopt, std::nullopt};
    return {std::nullopt,
            shownAmount(formatWithPattern(shownAmount(s.caption("lblProduct4")) / funds, Pattern::Percent))};
}

// ---- The catalogue ---------------------------------------------------------

// A scenario that is the mistake: one box holds another box's text, or a
// fixed text.
struct ScenarioChange {
    Field field;
    std::string Scenario::*from = nullptr;  // the box whose text is typed
    std::string_view text;                  // else this text
};

struct MistakeRule {
    MistakeInfo info;
    StepChange steps;  // the exact steps with the one step changed
    // The window's figure of the mistake, where it has one: a scenario, or
    // worked from the captions.
    std::optional<ScenarioChange> change = std::nullopt;
    Figures (*work)(const Shown&) = nullptr;
};

constexpr std::string_view fullYearText = "360";

// ---- The inputs a mistake takes for others ----------------------------------

void importerRateFromExporter(ExactInputs& in)
{
    in.importerRate = in.exporterRate;
}
void exporterRateFromImporter(ExactInputs& in)
{
    in.exporterRate = in.importerRate;
}
void daysOfFullYear(ExactInputs& in)
{
    in.days = 360;
}
void forwardFromSpot(ExactInputs& in)
{
    in.forward = in.spot;
}
void spotFromForward(ExactInputs& in)
{
    in.spot = in.forward;
}
void spotFromExpectedSpot(ExactInputs& in)
{
    in.spot = in.expectedSpot;
}
void expectedSpotFromSpot(ExactInputs& in)
{
    in.expectedSpot = in.spot;
}
void expectedSpotFromForward(ExactInputs& in)
{
    in.expectedSpot = in.forward;
}
void forwardFromExpectedSpot(ExactInputs& in)
{
    in.forward = in.expectedSpot;
}
void ratesInPercent(ExactInputs& in)
{
    in.importerRate *= 100;
    in.exporterRate *= 100;
}

std::vector<MistakeRule> buildRules()
{
    using M = Mode;
    using S = StepShape;
    const auto rateFromExporter = ScenarioChange{Field::importerRate, &Scenario::exporterRate, {}};
    const auto rateFromImporter = ScenarioChange{Field::exporterRate, &Scenario::importerRate, {}};
    const auto fullYear = ScenarioChange{Field::days, nullptr, fullYearText};
    const auto forwardIsSpot = ScenarioChange{Field::forward, &Scenario::spot, {}};
    const StepChange asWorkedIn365{nullptr, S::asWorked, 365};
    const char* const traderRateInPercent =
        "You took the rate in per cent: the steps use it as a fraction, 0.05 for 5 % (row 2 of the "
        "solution).";
    const char* const traderSignTurned =
        "You turned the sign: the net cost is what he pays (the answer box of the solution).";
    return {
        // Trader a): pay today.
        {{M::Traders, 0, "lostInterestLeftOut",
          "You left out the interest he loses by paying today: row 2 of the solution."},
         {nullptr, S::bottomLeftOut},
         {},
         answerTopOnly},
        {{M::Traders, 0, "exporterRate",
          "You used the exporter's deposit rate: the money he pays today would have earned the importer's "
          "rate at home (row 2 of the solution)."},
         {importerRateFromExporter},
         rateFromExporter},
        {{M::Traders, 0, "fullYear",
          "You took a full year of interest: he loses it for the days until payment only, the rate times "
          "days/360 (row 2 of the solution)."},
         {daysOfFullYear},
         fullYear},
        {{M::Traders, 0, "year365",
          "You used a 365-day year: interest here counts 360 days to the year (row 2 of the solution)."},
         asWorkedIn365,
         {},
         payTodayYear365},
        {{M::Traders, 0, "quoteInverted",
          "You divided by the spot rate: it gives the importer's currency for one unit of the exporter's, "
          "so multiply the price by it (row 1 of the solution)."},
         {nullptr, S::quoteInverted},
         {},
         payTodayQuoteInverted},
        {{M::Traders, 0, "lostInterestSubtracted",
          "You subtracted the lost interest: paying today costs the amount and the interest he gives up, "
          "so add them (the answer box of the solution)."},
         {nullptr, S::bottomSubtracted},
         {},
         answerSubtractsBottom},
        {{M::Traders, 0, "forwardForSpot",
          "You used the forward rate: paying today, he buys at today's spot rate (row 1 of the solution)."},
         {spotFromForward},
         ScenarioChange{Field::spot, &Scenario::forward, {}}},
        {{M::Traders, 0, "expectedSpotForSpot",
          "You used the expected spot rate: paying today, he buys at today's spot rate (row 1 of the "
          "solution)."},
         {spotFromExpectedSpot}},
        {{M::Traders, 0, "rateInPercent", traderRateInPercent}, {ratesInPercent}},
        {{M::Traders, 0, "signTurned", traderSignTurned}, {nullptr, S::signTurned}},

        // Trader b): wait and pay at the expected spot rate.
        {{M::Traders, 1, "interestGainsLeftOut",
          "You left out the interest he earns while he waits: row 2 of the solution."},
         {nullptr, S::bottomLeftOut},
         {},
         answerTopOnly},
        {{M::Traders, 1, "interestGainsAdded",
          "You added the interest gains: he earns them while he waits, so subtract them (the answer box "
          "of the solution)."},
         {nullptr, S::bottomAdded},
         {},
         answerAddsBottom},
        {{M::Traders, 1, "spotForExpectedSpot",
          "You used today's spot rate: he pays on the due date, at the expected spot rate (row 1 of the "
          "solution)."},
         {expectedSpotFromSpot},
         ScenarioChange{Field::expectedSpot, &Scenario::spot, {}}},
        {{M::Traders, 1, "exporterRate",
          "You used the exporter's deposit rate: his money waits at home and earns the importer's rate "
          "(row 2 of the solution)."},
         {importerRateFromExporter},
         rateFromExporter},
        {{M::Traders, 1, "fullYear",
          "You took a full year of interest: he earns it for the days until payment only, the rate times "
          "days/360 (row 2 of the solution)."},
         {daysOfFullYear},
         fullYear},
        {{M::Traders, 1, "year365",
          "You used a 365-day year: interest here counts 360 days to the year (row 2 of the solution)."},
         asWorkedIn365,
         {},
         waitYear365},
        {{M::Traders, 1, "quoteInverted",
          "You divided by the expected spot rate: it gives the importer's currency for one unit of the "
          "exporter's, so multiply the price by it (row 1 of the solution)."},
         {nullptr, S::quoteInverted}},
        {{M::Traders, 1, "forwardForExpectedSpot",
          "You used the forward rate: waiting without a contract, he pays at the expected spot rate (row 1 "
          "of the solution)."},
         {expectedSpotFromForward}},
        {{M::Traders, 1, "discounted",
          "You discounted the amount at his deposit rate: his money earns interest while he waits, so "
          "subtract the interest on the amount of row 1 (row 2 of the solution)."},
         {nullptr, S::discounted}},
        {{M::Traders, 1, "rateInPercent", traderRateInPercent}, {ratesInPercent}},
        {{M::Traders, 1, "signTurned", traderSignTurned}, {nullptr, S::signTurned}},

        // Trader c): buy today, deposit abroad, sell the interest forward.
        {{M::Traders, 2, "importerRateAbroad",
          "You used the importer's deposit rate: the money is deposited in the exporter's country and "
          "earns its rate (row 2 of the solution)."},
         {exporterRateFromImporter},
         rateFromImporter},
        {{M::Traders, 2, "interestAtSpot",
          "You converted the interest at the spot rate: it is sold forward, at the forward rate (row 3 of "
          "the solution)."},
         {forwardFromSpot},
         forwardIsSpot},
        {{M::Traders, 2, "interestNotConverted",
          "You subtracted the interest in the exporter's currency: convert it at the forward rate first "
          "(row 3 of the solution)."},
         {nullptr, S::interestNotConverted},
         {},
         moneyMarketNotConverted},
        {{M::Traders, 2, "interestLeftOut",
          "You left out the interest the deposit abroad earns: rows 2 and 3 of the solution."},
         {nullptr, S::bottomLeftOut},
         {},
         answerTopOnly},
        {{M::Traders, 2, "fullYear",
          "You took a full year of interest: the deposit earns it for the days until payment only, the "
          "rate times days/360 (row 2 of the solution)."},
         {daysOfFullYear},
         fullYear},
        {{M::Traders, 2, "year365",
          "You used a 365-day year: interest here counts 360 days to the year (row 2 of the solution)."},
         asWorkedIn365,
         {},
         moneyMarketYear365},
        {{M::Traders, 2, "textbookHedge",
          "You worked the textbook money-market hedge, the price discounted at the exporter's rate and "
          "bought at spot: here he buys the whole price today and sells its interest forward (rows 2 and 3 "
          "of the solution)."},
         {nullptr, S::textbookHedge}},
        {{M::Traders, 2, "quoteInverted",
          "You divided by the spot and forward rates: each gives the importer's currency for one unit of "
          "the exporter's, so multiply by them (rows 1 and 3 of the solution)."},
         {nullptr, S::quoteInverted}},
        {{M::Traders, 2, "rateInPercent", traderRateInPercent}, {ratesInPercent}},
        {{M::Traders, 2, "signTurned", traderSignTurned}, {nullptr, S::signTurned}},

        // Trader d): forward cover.
        {{M::Traders, 3, "spotForForward",
          "You used the spot rate: with a forward contract he buys at the forward rate (row 1 of the "
          "solution)."},
         {forwardFromSpot},
         forwardIsSpot},
        {{M::Traders, 3, "interestGainsLeftOut",
          "You left out the interest he earns until payment: row 2 of the solution."},
         {nullptr, S::bottomLeftOut},
         {},
         answerTopOnly},
        {{M::Traders, 3, "interestGainsAdded",
          "You added the interest gains: he earns them until payment, so subtract them (the answer box of "
          "the solution)."},
         {nullptr, S::bottomAdded},
         {},
         answerAddsBottom},
        {{M::Traders, 3, "exporterRate",
          "You used the exporter's deposit rate: his money stays at home and earns the importer's rate "
          "(row 2 of the solution)."},
         {importerRateFromExporter},
         rateFromExporter},
        {{M::Traders, 3, "fullYear",
          "You took a full year of interest: he earns it for the days until payment only, the rate times "
          "days/360 (row 2 of the solution)."},
         {daysOfFullYear},
         fullYear},
        {{M::Traders, 3, "year365",
          "You used a 365-day year: interest here counts 360 days to the year (row 2 of the solution)."},
         asWorkedIn365,
         {},
         forwardYear365},
        {{M::Traders, 3, "expectedSpotForForward",
          "You used the expected spot rate: with a forward contract he buys at the forward rate (row 1 of "
          "the solution)."},
         {forwardFromExpectedSpot}},
        {{M::Traders, 3, "quoteInverted",
          "You divided by the forward rate: it gives the importer's currency for one unit of the "
          "exporter's, so multiply the price by it (row 1 of the solution)."},
         {nullptr, S::quoteInverted}},
        {{M::Traders, 3, "discounted",
          "You discounted the amount at his deposit rate: his money earns interest until payment, so "
          "subtract the interest on the amount of row 1 (row 2 of the solution)."},
         {nullptr, S::discounted}},
        {{M::Traders, 3, "rateInPercent", traderRateInPercent}, {ratesInPercent}},
        {{M::Traders, 3, "signTurned", traderSignTurned}, {nullptr, S::signTurned}},

        // Treasurer a): interest and yield at home.
        {{M::Treasurers, 0, "fullYear",
          "You took a full year of interest: the money earns it for the days chosen only, the rate times "
          "days/360 (row 1 of the solution)."},
         {daysOfFullYear},
         fullYear},
        {{M::Treasurers, 0, "targetRate",
          "You used the target country's deposit rate: kept at home, the money earns the home rate (row 1 "
          "of the solution)."},
         {exporterRateFromImporter},
         rateFromImporter},
        {{M::Treasurers, 0, "yieldNotAnnualized",
          "You did not annualize the yield: scale the interest to a year, times 360/days, before dividing "
          "by the funds (row 2 of the solution)."},
         {nullptr, S::yieldNotAnnualized},
         {},
         homeNotAnnualized},
        {{M::Treasurers, 0, "year365",
          "You used a 365-day year: interest here counts 360 days to the year (row 1 of the solution)."},
         asWorkedIn365,
         {},
         homeYear365},
        {{M::Treasurers, 0, "principalAdded",
          "You gave the funds plus interest: the question asks for the interest alone (row 1 of the "
          "solution)."},
         {nullptr, S::principalAdded},
         {},
         homePrincipalAdded},
        {{M::Treasurers, 0, "yield365",
          "You annualized the yield with a 365-day year: it counts 360 days to the year, times 360/days "
          "(row 2 of the solution)."},
         {nullptr, S::yield365}},
        {{M::Treasurers, 0, "rateInPercent",
          "You took the rate in per cent: the steps use it as a fraction, 0.05 for 5 % (row 1 of the "
          "solution)."},
         {ratesInPercent}},

        // Treasurer b): covered investment abroad.
        {{M::Treasurers, 1, "spotForForward",
          "You converted back at the spot rate: principal and interest are sold forward, at the forward "
          "rate (row 2 of the solution)."},
         {forwardFromSpot},
         forwardIsSpot},
        {{M::Treasurers, 1, "homeRateAbroad",
          "You used the home deposit rate: abroad the money earns the target country's rate (row 1 of the "
          "solution)."},
         {importerRateFromExporter},
         rateFromExporter},
        {{M::Treasurers, 1, "proceedsForNetGain",
          "You gave the proceeds: the net gain is what comes back less the funds (the answer box of the "
          "solution)."},
         {nullptr, S::proceedsAsGain},
         {},
         abroadProceeds},
        {{M::Treasurers, 1, "yieldNotAnnualized",
          "You did not annualize the yield: scale the net gain to a year, times 360/days, before dividing "
          "by the funds (row 3 of the solution)."},
         {nullptr, S::yieldNotAnnualized},
         {},
         abroadNotAnnualized},
        {{M::Treasurers, 1, "gainInTargetCurrency",
          "You took the gain in the target currency: sell principal and interest forward into the home "
          "currency first (row 2 of the solution)."},
         {nullptr, S::gainInTargetCurrency},
         {},
         abroadGainInTargetCurrency},
        {{M::Treasurers, 1, "fullYear",
          "You took a full year of interest: the money earns it abroad for the days chosen only, the rate "
          "times days/360 (row 1 of the solution)."},
         {daysOfFullYear},
         fullYear},
        {{M::Treasurers, 1, "gainAgainstHome",
          "You measured the gain against the money kept at home: the net gain is what comes back less the "
          "funds alone (the answer box of the solution)."},
         {nullptr, S::gainAgainstHome}},
        {{M::Treasurers, 1, "quoteInverted",
          "You divided by the spot rate and multiplied by the forward rate: each gives the target currency "
          "for one unit of the home currency, so multiply by the spot and divide by the forward (rows 1 and "
          "2 of the solution)."},
         {nullptr, S::quoteInverted}},
        {{M::Treasurers, 1, "yield365",
          "You annualized the yield with a 365-day year: it counts 360 days to the year, times 360/days "
          "(row 3 of the solution)."},
         {nullptr, S::yield365}},
        {{M::Treasurers, 1, "rateInPercent",
          "You took the rate in per cent: the steps use it as a fraction, 0.05 for 5 % (row 1 of the "
          "solution)."},
         {ratesInPercent}},
        {{M::Treasurers, 1, "signTurned",
          "You turned the sign: the net gain is what comes back less the funds, below zero for a loss (the "
          "answer box of the solution)."},
         {nullptr, S::signTurned}},
    };
}

const std::vector<MistakeRule>& rules()
{
    static const std::vector<MistakeRule> all = buildRules();
    return all;
}

Figures asDoubles(const std::vector<std::optional<Exact>>& figures)
{
    Figures doubles;
    for (const auto& f : figures) doubles.push_back(f ? std::optional<double>(f->get_d()) : std::nullopt);
    return doubles;
}

std::vector<double> values(const std::vector<Answer>& answers)
{
    std::vector<double> v;
    for (const Answer& a : answers) v.push_back(a.value);
    return v;
}

}  // namespace

const std::vector<MistakeInfo>& mistakeCatalogue()
{
    static const std::vector<MistakeInfo> catalogue = [] {
        std::vector<MistakeInfo> infos;
        for (const MistakeRule& rule : rules()) infos.push_back(rule.info);
        return infos;
    }();
    return catalogue;
}

std::vector<std::string_view> firstStepHints(Mode mode, int question)
{
    if (mode == Mode::Traders) {
        switch (question) {
            case 0:
                return {
                    "Not right yet. Check row 1 first: the price times today's spot rate; then the interest "
                    "he loses on that amount."};
            case 1:
                return {
                    "Not right yet. Check row 1 first: the price times the expected spot rate; then the "
                    "interest he earns on that amount."};
            case 2:
                return {
                    "Not right yet. Check row 1 first: the price times today's spot rate; then the interest "
                    "the price earns abroad, sold forward."};
            default:
                return {
                    "Not right yet. Check row 1 first: the price times the forward rate; then the interest "
                    "he earns on that amount."};
        }
    }
    if (question == 0) {
        return {"Not right yet. Check row 1 first: the funds times the home rate, over 360/days.",
                "Not right yet. Check row 2 first: the interest times 360/days, over the funds."};
    }
    return {
        "Not right yet. Check row 1 first: the funds at the spot rate earn the target rate for the days; "
        "then principal and interest are sold forward.",
        "Not right yet. Check row 3 first: the net gain times 360/days, over the funds."};
}

std::vector<KnownMistake> knownMistakes(Exercise& exercise, int question)
{
    const Mode mode = exercise.mode();
    const Scenario original = exercise.scenario();
    const QuestionSolution solution = exercise.solution(question);
    const Shown shown{solution, original};
    const std::optional<ExactInputs> inputs = exactInputs(exercise.entered());

    std::vector<KnownMistake> found;
    for (const MistakeRule& rule : rules()) {
        if (rule.info.mode != mode || rule.info.question != question) continue;
        KnownMistake mistake{rule.info.id, rule.info.sentence, {}, {}, {}};
        if (rule.work != nullptr) {
            mistake.figures = rule.work(shown);
        } else if (rule.change) {
            const ScenarioChange& change = *rule.change;
            const std::string& kept = original.*fieldInfo(change.field).member;
            const std::string typed = change.from ? original.*change.from : std::string(change.text);
            if (typed == kept) continue;
            if (!exercise.type(change.field, typed)) {
                for (double v : values(exercise.answers(question))) mistake.figures.push_back(v);
                exercise.type(change.field, kept);
            }
        }
        if (inputs) {
            mistake.exactFigures = asDoubles(workExactly(mode, question, *inputs, rule.steps));
            mistake.centFigures = asDoubles(workExactly(mode, question, *inputs, rule.steps, Rows::cents));
        }
        found.push_back(std::move(mistake));
    }
    exercise.answers(question);
    return found;
}

}  // namespace cambrel
