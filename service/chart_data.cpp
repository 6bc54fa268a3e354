// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "chart_data.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <utility>

#include "core/numbers.h"
#include "core/scenario.h"
#include "service/decimal_text.h"
#include "service/parity.h"
#include "service/sweep.h"

namespace cambrel {
namespace {

// Enough halvings to reach the last digit of any box from any range.
constexpr int maxHalvings = 200;

// Where each line's figure is read: the question's exercise and the answer
// of that question.
struct LineSource {
    int question;
    int answer;
    std::string_view name;
    int axis;
};

const std::vector<LineSource>& lineSources(Mode mode)
{
    static const std::vector<LineSource> traders{{0, 0, "Pay today", 0},
                                                 {1, 0, "Wait, pay at the expected spot", 0},
                                                 {2, 0, "Money-market cover", 0},
                                                 {3, 0, "Forward cover", 0}};
    static const std::vector<LineSource> treasurers{
        {0, 1, "Keep at home", 0}, {1, 1, "Covered abroad", 0}, {1, 0, "Net gain abroad", 1}};
    return mode == Mode::Traders ? traders : treasurers;
}

bool refusesZero(Field field)
{
    return field == Field::spot || field == Field::forward || field == Field::expectedSpot ||
           field == Field::price;
}

bool isDepositRate(Field field)
{
    return field == Field::exporterRate || field == Field::importerRate;
}

int signOf(double value)
{
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

std::string currencyPlural(const std::string& country)
{
    for (const CountryRow& row : countryTable)
        if (row.name == country) return std::string(row.currency) + "s";
    return "";
}

std::string lowerFirst(std::string text)
{
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

}  // namespace

const std::vector<Field>& chartParameters()
{
    static const std::vector<Field> fields{Field::spot,         Field::forward,      Field::expectedSpot,
                                           Field::exporterRate, Field::importerRate, Field::price,
                                           Field::days};
    return fields;
}

std::string chartParameterName(Field field, Mode mode)
{
    const bool traders = mode == Mode::Traders;
    switch (field) {
        case Field::spot:
            return "Spot rate";
        case Field::forward:
            return "Forward rate";
        case Field::expectedSpot:
            return "Expected spot rate";
        case Field::exporterRate:
            return traders ? "Exporter's deposit rate" : "Investor's deposit rate";
        case Field::importerRate:
            return traders ? "Importer's deposit rate" : "Deposit rate abroad";
        case Field::price:
            return traders ? "Sale price" : "Funds";
        case Field::days:
            return "Payment days";
        default:
            return std::string(fieldInfo(field).name);
    }
}

std::optional<std::string> boxText(Field field, double value)
{
    if (!std::isfinite(value) || value < 0) return std::nullopt;
    if (field == Field::days) return plainText(static_cast<int>(std::lround(value)));
    return sweepText(field, value);
}

std::variant<ChartRange, EntryError> defaultRange(const Scenario& scenario, Field field)
{
    if (field == Field::days) {
        return ChartRange{static_cast<double>(paymentDayItems.front()),
                          static_cast<double>(paymentDayItems.back())};
    }
    const FieldInfo& info = fieldInfo(field);
    const auto value = readDouble(scenario.*info.member);
    if (!value || *value < 0) {
        return EntryError{std::string(info.name),
                          "'" + scenario.*info.member + "' in " + std::string(info.box) + " is not a number"};
    }
    if (isDepositRate(field)) return ChartRange{0, *value > 0 ? 3 * *value : 0.1};
    return ChartRange{*value / 2, *value * 1.5};
}

std::variant<ChartRange, std::string> readRange(Field field, std::string_view low, std::string_view high)
{
    const std::string box(fieldInfo(field).box);
    ChartRange range;
    for (auto [text, end, which] :
         {std::tuple{low, &range.low, "low"}, std::tuple{high, &range.high, "high"}}) {
        const auto value = readDouble(text);
        if (!value || !std::isfinite(*value)) {
            return "The " + std::string(which) + " end '" + std::string(text) + "' is not a number.";
        }
        if (*value < 0) return "The " + std::string(which) + " end cannot be below zero.";
        if (*value == 0 && refusesZero(field)) {
            return "The " + std::string(which) + " end cannot be zero: " + box + " does not take zero.";
        }
        if (!boxText(field, *value)) {
            return "The " + std::string(which) + " end " + std::string(text) + " is too long for " + box +
                   ".";
        }
        *end = *value;
    }
    if (range.low >= range.high) return "The low end must be below the high end.";
    if (field == Field::days && std::none_of(paymentDayItems.begin(), paymentDayItems.end(),
                                             [&](int d) { return d >= range.low && d <= range.high; })) {
        return "No payment days lie between the two ends.";
    }
    return range;
}

ChartModel::ChartModel(std::vector<Exercise> exercises, Scenario scenario, CalendarDate today)
    : exercises_(std::move(exercises)), scenario_(std::move(scenario)), today_(today)
{
}

std::variant<ChartModel, EntryError> ChartModel::open(const Scenario& scenario, CalendarDate today)
{
    std::vector<Exercise> exercises;
    for (int q = 0; q < questionCount(scenario.mode); ++q) {
        auto entered = Exercise::enter(scenario, today);
        if (auto* error = std::get_if<EntryError>(&entered)) return *error;
        exercises.push_back(std::move(std::get<Exercise>(entered)));
        exercises.back().answers(q);  // puts the question's solution on show
    }
    Scenario now = exercises.front().scenario();
    return ChartModel(std::move(exercises), std::move(now), today);
}

std::optional<EntryError> ChartModel::follow(const Scenario& wanted)
{
    const bool afresh = wanted.mode != scenario_.mode || wanted.exporter != scenario_.exporter ||
                        wanted.importer != scenario_.importer;
    if (afresh) {
        auto opened = open(wanted, today_);
        if (auto* error = std::get_if<EntryError>(&opened)) return *error;
        *this = std::move(std::get<ChartModel>(opened));
        return std::nullopt;
    }
    for (const FieldInfo& f : scenarioFields()) {
        if (wanted.*f.member == scenario_.*f.member) continue;
        if (auto error = typeAll(f.field, wanted.*f.member)) return error;
    }
    scenario_ = exercises_.front().scenario();
    return std::nullopt;
}

std::optional<EntryError> ChartModel::typeAll(Field field, const std::string& text)
{
    for (Exercise& exercise : exercises_)
        if (auto error = exercise.type(field, text)) return error;
    return std::nullopt;
}

std::vector<Answer> ChartModel::lineValues(std::size_t question)
{
    std::vector<Answer> values;
    const auto q = static_cast<int>(question);
    for (const LineSource& source : lineSources(scenario_.mode)) {
        if (source.question != q) continue;
        values.push_back(exercises_[question].answers(q).at(static_cast<std::size_t>(source.answer)));
    }
    return values;
}

std::vector<Answer> ChartModel::lineValuesAll()
{
    std::vector<Answer> values;
    for (const LineSource& source : lineSources(scenario_.mode)) {
        Exercise& exercise = exercises_[static_cast<std::size_t>(source.question)];
        values.push_back(exercise.answers(source.question).at(static_cast<std::size_t>(source.answer)));
    }
    return values;
}

std::variant<ChartData, EntryError> ChartModel::chart(const ChartRequest& request)
{
    const Field field = request.parameter;
    const FieldInfo& info = fieldInfo(field);
    if (std::find(chartParameters().begin(), chartParameters().end(), field) == chartParameters().end()) {
        return EntryError{"parameter", "'" + std::string(info.name) + "' cannot be charted"};
    }
    ChartData data;
    data.mode = scenario_.mode;
    data.parameter = field;
    data.parameterName = chartParameterName(field, data.mode);
    if (request.range) {
        data.range = *request.range;
    } else {
        auto range = defaultRange(scenario_, field);
        if (auto* error = std::get_if<EntryError>(&range)) return *error;
        data.range = std::get<ChartRange>(range);
    }
    const std::string home = currencyPlural(scenario_.exporter);
    const std::string abroad = currencyPlural(scenario_.importer);
    if (data.mode == Mode::Traders) {
        data.axisTitles[0] = "Net cost (" + abroad + ")";
    } else {
        data.axisTitles[0] = "Annualized yield";
        data.axisTitles[1] = "Net gain (" + home + ")";
    }

    // The texts typed at each point.
    std::vector<std::string> texts;
    if (field == Field::days) {
        for (int days : paymentDayItems)
            if (days >= data.range.low && days <= data.range.high) texts.push_back(plainText(days));
    } else {
        const int count = std::max(request.points, 2);
        for (int i = 0; i < count; ++i) {
            const double value = data.range.low + (data.range.high - data.range.low) * i / (count - 1);
            auto text = boxText(field, value);
            if (!text)
                return EntryError{std::string(info.name),
                                  "'" + plainText(value) + "' is too long for " + std::string(info.box)};
            texts.push_back(std::move(*text));
        }
    }
    if (texts.empty()) return EntryError{"range", "no payment days lie between the two ends"};

    for (const LineSource& source : lineSources(data.mode)) {
        ChartLine line;
        line.name = source.name;
        line.letter = static_cast<char>('a' + source.question);
        line.axis = source.axis;
        data.lines.push_back(std::move(line));
    }

    // Each question's exercise walks the points on its own, one rebuild of
    // its own solution per point; the exercises share nothing, so they walk
    // side by side.
    const std::string present = scenario_.*info.member;
    data.points.resize(texts.size());
    auto walk = [&](std::size_t q) -> std::optional<EntryError> {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (auto error = exercises_[q].type(field, texts[i])) return error;
            if (q == 0) {
                const std::string held = exercises_[q].scenario().*info.member;
                data.points[i] = {held, readDouble(held).value_or(0)};
            }
            std::vector<Answer> values = lineValues(q);
            std::size_t next = 0;
            for (std::size_t l = 0; l < data.lines.size(); ++l) {
                if (lineSources(data.mode)[l].question != static_cast<int>(q)) continue;
                data.lines[l].values.push_back(std::move(values[next++]));
            }
        }
        return std::nullopt;
    };
    std::vector<std::future<std::optional<EntryError>>> walks;
    for (std::size_t q = 1; q < exercises_.size(); ++q)
        walks.push_back(std::async(std::launch::async, walk, q));
    std::optional<EntryError> failed = walk(0);
    for (auto& w : walks) {
        auto error = w.get();
        if (!failed) failed = std::move(error);
    }
    if (failed) return *failed;

    // Crossings of the main axis' lines, narrowed between two points until
    // the box can hold no value between them.
    auto differenceAt = [&](std::size_t a, std::size_t b, const std::string& text, Answer* firstOut,
                            Answer* secondOut) -> std::variant<int, EntryError> {
        const auto qa = static_cast<std::size_t>(lineSources(data.mode)[a].question);
        const auto qb = static_cast<std::size_t>(lineSources(data.mode)[b].question);
        if (auto error = exercises_[qa].type(field, text)) return *error;
        if (qb != qa)
            if (auto error = exercises_[qb].type(field, text)) return *error;
        const Answer first = exercises_[qa]
                                 .answers(static_cast<int>(qa))
                                 .at(static_cast<std::size_t>(lineSources(data.mode)[a].answer));
        const Answer second = exercises_[qb]
                                  .answers(static_cast<int>(qb))
                                  .at(static_cast<std::size_t>(lineSources(data.mode)[b].answer));
        if (firstOut) *firstOut = first;
        if (secondOut) *secondOut = second;
        return signOf(first.value - second.value);
    };
    for (std::size_t a = 0; a < data.lines.size(); ++a) {
        for (std::size_t b = a + 1; b < data.lines.size(); ++b) {
            if (data.lines[a].axis != 0 || data.lines[b].axis != 0) continue;
            const auto sign = [&](std::size_t i) {
                return signOf(data.lines[a].values[i].value - data.lines[b].values[i].value);
            };
            const auto meetingAt = [&](std::size_t i) {
                ChartCrossing meeting;
                meeting.first = static_cast<int>(a);
                meeting.second = static_cast<int>(b);
                meeting.before = meeting.at = data.points[i];
                meeting.firstValue = data.lines[a].values[i];
                meeting.secondValue = data.lines[b].values[i];
                meeting.exact = true;
                return meeting;
            };
            // Lines that meet at the low end and part there: a meeting at
            // the first point (lines that never part are one line, no
            // crossing).
            if (sign(0) == 0) {
                std::size_t j = 1;
                while (j < data.points.size() && sign(j) == 0) ++j;
                if (j < data.points.size()) data.crossings.push_back(meetingAt(0));
            }
            for (std::size_t i = 0; i + 1 < data.points.size(); ++i) {
                const int start = sign(i);
                if (start == 0 || sign(i + 1) == start) continue;
                // A touch is no crossing: the order after the meeting must be
                // the other one, or the lines meet up to the high end, where
                // the range cannot tell.
                std::size_t j = i + 1;
                while (j < data.points.size() && sign(j) == 0) ++j;
                if (j < data.points.size() && sign(j) == start) continue;

                ChartCrossing crossing;
                crossing.first = static_cast<int>(a);
                crossing.second = static_cast<int>(b);
                crossing.before = data.points[i];
                crossing.at = data.points[i + 1];
                crossing.firstValue = data.lines[a].values[i + 1];
                crossing.secondValue = data.lines[b].values[i + 1];
                crossing.exact = sign(i + 1) == 0;
                if (field != Field::days) {
                    for (int halving = 0; halving < maxHalvings; ++halving) {
                        auto midText = boxText(field, (crossing.before.value + crossing.at.value) / 2);
                        if (!midText || *midText == crossing.before.text || *midText == crossing.at.text)
                            break;
                        Answer first, second;
                        auto midSign = differenceAt(a, b, *midText, &first, &second);
                        if (auto* error = std::get_if<EntryError>(&midSign)) return *error;
                        const std::string held =
                            exercises_[static_cast<std::size_t>(lineSources(data.mode)[a].question)]
                                .scenario().*
                            info.member;
                        const ChartPoint mid{held, readDouble(held).value_or(0)};
                        if (mid.value <= crossing.before.value || mid.value >= crossing.at.value) break;
                        if (std::get<int>(midSign) == start) {
                            crossing.before = mid;
                        } else {
                            crossing.at = mid;
                            crossing.firstValue = first;
                            crossing.secondValue = second;
                            crossing.exact = std::get<int>(midSign) == 0;
                        }
                    }
                }
                data.crossings.push_back(std::move(crossing));
            }
        }
    }

    // Back to the value in the box, where the marker's figures are read.
    if (auto error = typeAll(field, present)) return *error;
    data.current.at = {present, readDouble(present).value_or(0)};
    data.current.values = lineValuesAll();
    std::sort(data.crossings.begin(), data.crossings.end(),
              [](const ChartCrossing& x, const ChartCrossing& y) { return x.at.value < y.at.value; });

    if (field == Field::forward) {
        auto parity = parityOf(scenario_);
        if (auto* p = std::get_if<Parity>(&parity)) data.parityForward = p->parityForward;
    }
    return data;
}

std::vector<std::string> chartSentences(const ChartData& data)
{
    std::vector<std::string> sentences;
    const std::string input = lowerFirst(data.parameterName);
    const std::string& first = data.points.front().text;
    const std::string& last = data.points.back().text;
    std::string plotted;
    for (std::size_t l = 0; l < data.lines.size(); ++l) {
        plotted += (l == 0 ? "" : l + 1 == data.lines.size() ? " and " : ", ") + data.lines[l].name;
    }
    sentences.push_back(
        std::string(data.mode == Mode::Traders ? "Net cost" : "Annualized yield and net gain") +
        " against the " + input + ", from " + first + " to " + last + " (" +
        std::to_string(data.points.size()) + " points): " + plotted + ".");
    std::string now = "At the current " + input + " of " + data.current.at.text + ": ";
    for (std::size_t l = 0; l < data.lines.size(); ++l) {
        now += (l == 0 ? "" : "; ") + data.lines[l].name + " " + data.current.values[l].text;
    }
    sentences.push_back(now + ".");
    if (data.crossings.empty()) sentences.push_back("No two lines cross in this range.");
    for (const ChartCrossing& c : data.crossings) {
        const std::string pair = data.lines[static_cast<std::size_t>(c.first)].name + " and " +
                                 lowerFirst(data.lines[static_cast<std::size_t>(c.second)].name);
        if (data.parameter == Field::days && c.exact) {
            sentences.push_back(pair + " meet at " + c.at.text + " days: " + c.firstValue.text + ".");
        } else if (data.parameter == Field::days) {
            sentences.push_back(pair + " change places between " + c.before.text + " and " + c.at.text +
                                " days.");
        } else if (c.exact) {
            sentences.push_back(pair + " meet at a " + input + " of " + c.at.text + ": " + c.firstValue.text +
                                ".");
        } else {
            sentences.push_back(pair + " change places between a " + input + " of " + c.before.text +
                                " and " + c.at.text + ": " + c.firstValue.text + " against " +
                                c.secondValue.text + ".");
        }
    }
    if (data.parityForward) {
        sentences.push_back("The parity forward rate is " +
                            significantText(*data.parityForward, 7, 40).value_or("0") + ".");
    }
    return sentences;
}

}  // namespace cambrel
