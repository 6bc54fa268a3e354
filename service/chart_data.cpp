// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "chart_data.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <thread>
#include <tuple>
#include <utility>

#include "core/modes.h"
#include "core/numbers.h"
#include "core/scenario.h"
#include "service/decimal_text.h"
#include "service/parity.h"
#include "service/sweep.h"
#include "service/worker_pool.h"

namespace cambrel {
namespace {

// Enough halvings to reach the last digit of any box from any range.
constexpr int maxHalvings = 200;

// How many exercises share each question's points: as many as the
// machine's cores allow, up to six.
int lanesPerQuestion(Mode mode)
{
    // hardware_concurrency() may give 0 when the count is unknown, hence the 1. With 8 cores and 3
    // questions each question gets 8 / 3 = 2 lanes; fewer cores than questions would give 0, which
    // the clamp lifts to 1.
    const int cores = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    return std::clamp(cores / questionCount(mode), 1, 6);
}

using Task = std::function<std::optional<EntryError>()>;

// Runs the tasks side by side and gives the first error in task order.
std::optional<EntryError> runTasks(const std::vector<Task>& tasks)
{
    // One slot per task, sized beforehand: each job writes its own slot and no other, so no lock
    // is needed, and the scan below finds the first error by task order and not by finishing time.
    std::vector<std::optional<EntryError>> errors(tasks.size());
    std::vector<std::function<void()>> jobs;
    // The index is captured by value because it changes with the loop; the rest can go by
    // reference, as it outlives the run.
    for (std::size_t t = 0; t < tasks.size(); ++t) jobs.push_back([&, t] { errors[t] = tasks[t](); });
    runSideBySide(jobs);
    for (auto& error : errors)
        if (error) return error;
    return std::nullopt;
}

// readRange() turns down a zero end for these fields; the deposit rates and the days pass this
// test.
bool refusesZero(Field field)
{
    return field == Field::spot || field == Field::forward || field == Field::expectedSpot ||
           field == Field::price;
}

// These fields get a default range that starts at zero instead of one around their value.
bool isDepositRate(Field field)
{
    return field == Field::exporterRate || field == Field::importerRate;
}

// Reduces the difference of two lines to their order at a point: 1, 0 when they meet, or -1.
int signOf(double value)
{
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// Fits a name into the middle of a sentence. Only a plain A to Z is changed, and an empty text
// passes through.
std::string lowerFirst(std::string text)
{
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

}  // namespace

// chart() refuses a field that is not in this list, so a new parameter has to be added here as
// well as named below.
const std::vector<Field>& chartParameters()
{
    static const std::vector<Field> fields{Field::spot,         Field::forward,      Field::expectedSpot,
                                           Field::exporterRate, Field::importerRate, Field::price,
                                           Field::days};
    return fields;
}

// The words for the two deposit rates and the price come from the mode's row; the other names are
// the same in every mode.
std::string chartParameterName(Field field, Mode mode)
{
    const ModeRow& row = modeRow(mode);
    switch (field) {
        case Field::spot:
            return "Spot rate";
        case Field::forward:
            return "Forward rate";
        case Field::expectedSpot:
            return "Expected spot rate";
        case Field::exporterRate:
            return std::string(row.exporterRateName);
        case Field::importerRate:
            return std::string(row.importerRateName);
        case Field::price:
            return std::string(row.priceName);
        case Field::days:
            return "Payment days";
        default:
            return std::string(fieldInfo(field).name);
    }
}

std::optional<std::string> boxText(Field field, double value)
{
    // Checked first because lround() has no defined result for a value that is not finite.
    if (!std::isfinite(value) || value < 0) return std::nullopt;
    // Days go by the nearest whole number, so 89.6 becomes "90".
    if (field == Field::days) return plainText(static_cast<int>(std::lround(value)));
    return sweepText(field, value);
}

std::variant<ChartRange, EntryError> defaultRange(const Scenario& scenario, Field field)
{
    if (field == Field::days) {
        // First and last item, which span the whole list as long as it runs from shortest to
        // longest.
        return ChartRange{static_cast<double>(paymentDayItems.front()),
                          static_cast<double>(paymentDayItems.back())};
    }
    const FieldInfo& info = fieldInfo(field);
    const auto value = readDouble(scenario.*info.member);
    if (!value || *value < 0) {
        return EntryError{std::string(info.name),
                          "'" + scenario.*info.member + "' in " + std::string(info.box) + " is not a number"};
    }
    // A rate of 8 gives 0 to 24. A rate of 0 would give two equal ends, so 0.1 stands in as the
    // high end.
    if (isDepositRate(field)) return ChartRange{0, *value > 0 ? 3 * *value : 0.1};
    // Half the value to one and a half times it: 2 gives 1 to 3, with the present value in the
    // middle.
    return ChartRange{*value / 2, *value * 1.5};
}

std::variant<ChartRange, std::string> readRange(Field field, std::string_view low, std::string_view high)
{
    const std::string box(fieldInfo(field).box);
    ChartRange range;
    // Both ends go through the same checks, the low one first, so its refusal is the one reported
    // when both are bad.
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
        // Only whether the box can hold the value matters here; the range keeps the number as
        // read, not the box's text.
        if (!boxText(field, *value)) {
            return "The " + std::string(which) + " end " + std::string(text) + " is too long for " + box +
                   ".";
        }
        *end = *value;
    }
    // Equal ends are refused too, since the points are spread over the distance between them.
    if (range.low >= range.high) return "The low end must be below the high end.";
    // Two ends can both be valid and still fall between neighbouring items, which would leave
    // nothing to plot.
    if (field == Field::days && std::none_of(paymentDayItems.begin(), paymentDayItems.end(),
                                             [&](int d) { return d >= range.low && d <= range.high; })) {
        return "No payment days lie between the two ends.";
    }
    return range;
}

ChartModel::ChartModel(std::vector<Lane> lanes, Scenario scenario, CalendarDate today)
    : lanes_(std::move(lanes)), scenario_(std::move(scenario)), today_(today)
{
}

// Enters the scenario once per lane, side by side. Lanes of one question sit next to each other:
// with two per question, lanes 0 and 1 serve question 0, lanes 2 and 3 question 1. One failed
// entry and no model is made.
std::variant<ChartModel, EntryError> ChartModel::open(const Scenario& scenario, CalendarDate today)
{
    const int perQuestion = lanesPerQuestion(scenario.mode);
    const auto count = static_cast<std::size_t>(questionCount(scenario.mode) * perQuestion);
    const auto questionOfLane = [&](std::size_t lane) { return static_cast<int>(lane) / perQuestion; };
    std::vector<std::optional<Exercise>> entered(count);
    std::vector<Task> entries;
    for (std::size_t k = 0; k < count; ++k) {
        entries.push_back([&, k]() -> std::optional<EntryError> {
            auto made = Exercise::enter(scenario, today);
            if (auto* error = std::get_if<EntryError>(&made)) return *error;
            // Each task fills the slot of its own index, so the lanes keep their order whichever
            // task ends first.
            entered[k].emplace(std::move(std::get<Exercise>(made)));
            entered[k]->answers(questionOfLane(k));  // puts the question's solution on show
            return std::nullopt;
        });
    }
    if (auto error = runTasks(entries)) return *error;
    std::vector<Lane> lanes;
    for (std::size_t k = 0; k < count; ++k) lanes.push_back({questionOfLane(k), std::move(*entered[k]), 0});
    // Read back from an exercise and not copied from the caller, so that follow() compares with
    // what the boxes really hold.
    Scenario now = lanes.front().exercise.scenario();
    return ChartModel(std::move(lanes), std::move(now), today);
}

// Brings the model to the wanted scenario by typing only the boxes that differ, which spares
// entering every lane again.
std::optional<EntryError> ChartModel::follow(const Scenario& wanted)
{
    // The number of lanes and their questions hang on the mode, so a new mode needs new lanes; a
    // change of either country is handled the same way.
    const bool afresh = wanted.mode != scenario_.mode || wanted.exporter != scenario_.exporter ||
                        wanted.importer != scenario_.importer;
    if (afresh) {
        // The new model is complete before it replaces this one, so a refusal leaves the present
        // lanes as they were.
        auto opened = open(wanted, today_);
        if (auto* error = std::get_if<EntryError>(&opened)) return *error;
        *this = std::move(std::get<ChartModel>(opened));
        return std::nullopt;
    }
    // The first lane takes the boxes now, so that a refusal is known at
    // once; the other lanes are given them when they next work.
    Lane& first = lanes_.front();
    for (const FieldInfo& f : scenarioFields()) {
        if (wanted.*f.member == scenario_.*f.member) continue;
        if (auto error = first.exercise.type(f.field, wanted.*f.member)) return error;
        // The log the other lanes replay. Its order is the order of typing, and each lane's
        // caughtUp counts how many of its entries that lane has taken.
        typed_.emplace_back(f.field, wanted.*f.member);
        first.caughtUp = typed_.size();
    }
    // Taken from the exercise again, because a box may hold its text in another form than the one
    // typed.
    scenario_ = first.exercise.scenario();
    return std::nullopt;
}

// Replays the log from where this lane stopped. caughtUp moves on only after an entry is accepted,
// so a refused one is still due at the next call. Lanes may do this side by side: the log is only
// read, and each lane changes its own count.
std::optional<EntryError> ChartModel::catchUp(Lane& lane)
{
    for (; lane.caughtUp < typed_.size(); ++lane.caughtUp) {
        const auto& [field, text] = typed_[lane.caughtUp];
        if (auto error = lane.exercise.type(field, text)) return error;
    }
    return std::nullopt;
}

// The pointers lead into lanes_, so they hold only until follow() replaces the model's lanes.
std::vector<ChartModel::Lane*> ChartModel::lanesOf(int question)
{
    std::vector<Lane*> lanes;
    for (Lane& lane : lanes_)
        if (lane.question == question) lanes.push_back(&lane);
    return lanes;
}

// Works in stages: settle the range, make the texts to type, let the lanes walk the points, find
// where main-axis lines change order, narrow those places, then read the present figures. Between
// stages every lane must be back at the box's present value, because the later stages and the next
// follow() start from there. An error from any lane ends the chart.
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
    const std::string currency = currencyPluralOf(amountCountry(scenario_));
    for (std::size_t a = 0; a < modeRow(data.mode).chartAxes.size(); ++a) {
        const ChartAxis& axis = modeRow(data.mode).chartAxes[a];
        // Only an axis that carries amounts names the currency; a title without amounts stands
        // alone.
        data.axisTitles[a] = std::string(axis.title) + (axis.amounts ? " (" + currency + ")" : "");
    }

    // The texts typed at each point.
    std::vector<std::string> texts;
    if (field == Field::days) {
        for (int days : paymentDayItems)
            if (days >= data.range.low && days <= data.range.high) texts.push_back(plainText(days));
    } else {
        // At least two points, or the division by count - 1 below would be by zero.
        const int count = std::max(request.points, 2);
        for (int i = 0; i < count; ++i) {
            // Both ends are included: 5 points from 1 to 3 give 1, 1.5, 2, 2.5 and 3.
            const double value = data.range.low + (data.range.high - data.range.low) * i / (count - 1);
            auto text = boxText(field, value);
            if (!text)
                return EntryError{std::string(info.name),
                                  "'" + plainText(value) + "' is too long for " + std::string(info.box)};
            texts.push_back(std::move(*text));
        }
    }
    // Only the days can come out empty here, as the other branch adds at least two texts. The code
    // below reads the first point without asking.
    if (texts.empty()) return EntryError{"range", "no payment days lie between the two ends"};

    const std::span<const ChartLineSource> sources = modeRow(data.mode).chartLines;
    // Lines are made in the order of their sources, so one index serves both lists in the walk and
    // in the narrowing.
    for (const ChartLineSource& source : sources) {
        ChartLine line;
        line.name = source.name;
        line.letter = static_cast<char>('a' + source.question);
        line.axis = source.axis;
        // Sized before the walk, so that the lanes can write their own elements while nothing
        // moves in memory.
        line.values.resize(texts.size());
        data.lines.push_back(std::move(line));
    }
    data.points.resize(texts.size());

    // Each lane walks its share of the points, one rebuild of its question's
    // solution per point, and then takes the present value again; the lanes
    // share nothing, so they walk side by side.
    const std::string present = scenario_.*info.member;
    std::vector<Task> walks;
    for (int q = 0; q < questionCount(data.mode); ++q) {
        const std::vector<Lane*> lanes = lanesOf(q);
        for (std::size_t k = 0; k < lanes.size(); ++k) {
            // Multiplying before dividing leaves no gap or overlap: 10 points on 3 lanes go as 0
            // to 3, 3 to 6 and 6 to 10, the end left out. With more lanes than points some shares
            // are empty.
            const std::size_t from = texts.size() * k / lanes.size();
            const std::size_t to = texts.size() * (k + 1) / lanes.size();
            // Lane and bounds are copied in because they change with the loops; the tasks run only
            // after both loops have ended.
            walks.push_back([&, lane = lanes[k], from, to]() -> std::optional<EntryError> {
                // Boxes changed by follow() must be in place before the first point, or this lane
                // would work its answers from older inputs.
                if (auto error = catchUp(*lane)) return error;
                for (std::size_t i = from; i < to; ++i) {
                    if (auto error = lane->exercise.type(field, texts[i])) return error;
                    // The lanes of question 0 together cover every point, so leaving the points to
                    // them has each one written exactly once.
                    if (lane->question == 0) {
                        // The point lies where the box says it is, which may differ from the typed
                        // value once the box has put it in its own form.
                        const std::string held = lane->exercise.scenario().*info.member;
                        data.points[i] = {held, readDouble(held).value_or(0)};
                    }
                    const std::vector<Answer> answers = lane->exercise.answers(lane->question);
                    for (std::size_t l = 0; l < sources.size(); ++l) {
                        if (sources[l].question != lane->question) continue;
                        data.lines[l].values[i] = answers.at(static_cast<std::size_t>(sources[l].answer));
                    }
                }
                // Puts the lane back for the narrowing, the marker's figures and the next chart.
                return lane->exercise.type(field, present);
            });
        }
    }
    // The log may be emptied only after this check: success means every lane has replayed it.
    // After an error it stays, so that lanes left behind can still catch up.
    if (auto error = runTasks(walks)) return *error;
    typed_.clear();
    for (Lane& lane : lanes_) lane.caughtUp = 0;

    // Crossings of the main axis' lines: where the order of two lines
    // changes between two points; narrowed below.
    struct Bracket {
        std::size_t a, b;  // the lines
        int start;         // the sign of a - b below the crossing
        ChartCrossing crossing;
    };
    std::vector<Bracket> brackets;
    for (std::size_t a = 0; a < data.lines.size(); ++a) {
        for (std::size_t b = a + 1; b < data.lines.size(); ++b) {
            // Only lines on the main axis are compared; a figure on another axis has a different
            // scale.
            if (data.lines[a].axis != 0 || data.lines[b].axis != 0) continue;
            // Works on the values the captions show, so two lines count as meeting when their
            // shown figures are equal.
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
                // Looks for the first point where the lines part. If none exists, j runs to the
                // end and no meeting is recorded.
                std::size_t j = 1;
                while (j < data.points.size() && sign(j) == 0) ++j;
                if (j < data.points.size()) data.crossings.push_back(meetingAt(0));
            }
            for (std::size_t i = 0; i + 1 < data.points.size(); ++i) {
                const int start = sign(i);
                // A pair is taken up only from its last point before the change. With signs 1, 0,
                // 0, -1 the first step finds the crossing, and the steps that start at 0 are
                // passed over, so it is counted once.
                if (start == 0 || sign(i + 1) == start) continue;
                // A touch is no crossing: the order after the meeting must be
                // the other one, or the lines meet up to the high end, where
                // the range cannot tell.
                std::size_t j = i + 1;
                while (j < data.points.size() && sign(j) == 0) ++j;
                // Signs 1, 0, 1 are a touch and are dropped; 1, 0, -1 and 1, 0 at the high end are
                // kept.
                if (j < data.points.size() && sign(j) == start) continue;

                ChartCrossing crossing;
                crossing.first = static_cast<int>(a);
                crossing.second = static_cast<int>(b);
                crossing.before = data.points[i];
                crossing.at = data.points[i + 1];
                crossing.firstValue = data.lines[a].values[i + 1];
                crossing.secondValue = data.lines[b].values[i + 1];
                crossing.exact = sign(i + 1) == 0;
                if (field == Field::days) {
                    data.crossings.push_back(std::move(crossing));  // no item lies between
                } else {
                    brackets.push_back({a, b, start, std::move(crossing)});
                }
            }
        }
    }

    // A bracket narrowed on a lane of each line's question, `first` for line
    // a and `second` for line b (one lane when both lines are of one
    // question), halved until the box can hold no value between its ends;
    // then both lanes take the box's value again.
    const auto narrow = [&](Bracket& bracket, Lane& first, Lane& second) -> std::optional<EntryError> {
        // Throughout the halving the order at `before` is the starting one, while at `at` it is
        // reversed or the lines meet. Both ends therefore always enclose the change.
        ChartCrossing& c = bracket.crossing;
        const ChartLineSource& sa = sources[bracket.a];
        const ChartLineSource& sb = sources[bracket.b];
        for (int halving = 0; halving < maxHalvings; ++halving) {
            const auto mid = boxText(field, (c.before.value + c.at.value) / 2);
            // The box has no text left strictly between the ends, or none at all for the middle.
            if (!mid || *mid == c.before.text || *mid == c.at.text) break;
            if (auto error = first.exercise.type(field, *mid)) return error;
            // When both lines belong to one question the two references are the same lane, and
            // typing once is enough.
            if (&second != &first)
                if (auto error = second.exercise.type(field, *mid)) return error;
            const Answer x = first.exercise.answers(sa.question).at(static_cast<std::size_t>(sa.answer));
            const Answer y = second.exercise.answers(sb.question).at(static_cast<std::size_t>(sb.answer));
            const std::string held = first.exercise.scenario().*info.member;
            const ChartPoint point{held, readDouble(held).value_or(0)};
            // The value held may have landed on an end or beyond it. Going on would then not
            // shrink the bracket, so the halving stops.
            if (point.value <= c.before.value || point.value >= c.at.value) break;
            const int sign = signOf(x.value - y.value);
            // With ends 1 and 2 and the old order still at 1.5, the search goes on between 1.5 and
            // 2; otherwise between 1 and 1.5. A meeting also moves the upper end, so the search
            // continues towards the lowest value where the lines meet.
            if (sign == bracket.start) {
                c.before = point;
            } else {
                c.at = point;
                // The two figures belong to the upper end and must move with it, because the
                // sentences quote them for that point.
                c.firstValue = x;
                c.secondValue = y;
                c.exact = sign == 0;
            }
        }
        // Reached by each way out of the loop other than an error, so later rounds find the lane
        // at the present value.
        if (auto error = first.exercise.type(field, present)) return error;
        if (&second != &first) return second.exercise.type(field, present);
        return std::nullopt;
    };
    // Rounds of brackets that need no lane in common, each round side by side.
    std::vector<Bracket*> waiting;
    // The pointers lead into `brackets`, which must not grow from here on.
    for (Bracket& bracket : brackets) waiting.push_back(&bracket);
    while (!waiting.empty()) {
        // Every round starts with all lanes free, as the previous round has finished by then.
        std::vector<bool> busy(lanes_.size(), false);
        // Finds a lane without claiming it. The caller marks both lanes together, so a bracket
        // that gets only one does not keep it from others.
        const auto freeLane = [&](int question) -> Lane* {
            for (std::size_t k = 0; k < lanes_.size(); ++k)
                if (lanes_[k].question == question && !busy[k]) return &lanes_[k];
            return nullptr;
        };
        std::vector<Task> round;
        std::vector<Bracket*> later;
        for (Bracket* bracket : waiting) {
            const int qa = sources[bracket->a].question, qb = sources[bracket->b].question;
            Lane* first = freeLane(qa);
            // Two lines of one question share a lane, as a single set of answers holds both
            // figures.
            Lane* second = qb == qa ? first : freeLane(qb);
            // Each question has at least one lane, so the first bracket of a round always finds
            // its lanes. Every round thus finishes something, and the loop ends.
            if (first == nullptr || second == nullptr) {
                later.push_back(bracket);
                continue;
            }
            busy[static_cast<std::size_t>(first - lanes_.data())] = true;
            busy[static_cast<std::size_t>(second - lanes_.data())] = true;
            round.push_back([&narrow, bracket, first, second] { return narrow(*bracket, *first, *second); });
        }
        if (auto error = runTasks(round)) return *error;
        waiting = std::move(later);
    }
    // Only now, after the last round, since the tasks worked on these brackets through pointers.
    for (Bracket& bracket : brackets) data.crossings.push_back(std::move(bracket.crossing));

    // The marker's figures, read where every lane is back at the box's value.
    data.current.at = {present, readDouble(present).value_or(0)};
    // Any lane of the question would show the same figures here; the first is taken.
    for (const ChartLineSource& source : sources)
        data.current.values.push_back(lanesOf(source.question)
                                          .front()
                                          ->exercise.answers(source.question)
                                          .at(static_cast<std::size_t>(source.answer)));
    // Meetings at the first point, crossings between days and narrowed brackets were added at
    // different times. Sorting by position, then by the lines' indexes, gives one fixed order even
    // where several fall on the same value.
    std::sort(data.crossings.begin(), data.crossings.end(),
              [](const ChartCrossing& x, const ChartCrossing& y) {
                  return std::tie(x.at.value, x.first, x.second) < std::tie(y.at.value, y.first, y.second);
              });

    if (field == Field::forward) {
        auto parity = parityOf(scenario_);
        // When the parity cannot be worked, the field stays empty and the chart is still given.
        if (auto* p = std::get_if<Parity>(&parity)) data.parityForward = p->parityForward;
    }
    return data;
}

// Puts the chart into words from its data alone. It needs at least one point and one current
// figure per line, both of which chart() provides.
std::vector<std::string> chartSentences(const ChartData& data)
{
    std::vector<std::string> sentences;
    const std::string input = lowerFirst(data.parameterName);
    const std::string& first = data.points.front().text;
    const std::string& last = data.points.back().text;
    std::string plotted;
    for (std::size_t l = 0; l < data.lines.size(); ++l) {
        // Three names come out as "A, B and C", two as "A and B".
        plotted += (l == 0 ? "" : l + 1 == data.lines.size() ? " and " : ", ") + data.lines[l].name;
    }
    sentences.push_back(std::string(modeRow(data.mode).chartSubject) + " against the " + input + ", from " +
                        first + " to " + last + " (" + std::to_string(data.points.size()) +
                        " points): " + plotted + ".");
    std::string now = "At the current " + input + " of " + data.current.at.text + ": ";
    for (std::size_t l = 0; l < data.lines.size(); ++l) {
        now += (l == 0 ? "" : "; ") + data.lines[l].name + " " + data.current.values[l].text;
    }
    sentences.push_back(now + ".");
    if (data.crossings.empty()) sentences.push_back("No two lines cross in this range.");
    for (const ChartCrossing& c : data.crossings) {
        const std::string pair = data.lines[static_cast<std::size_t>(c.first)].name + " and " +
                                 lowerFirst(data.lines[static_cast<std::size_t>(c.second)].name);
        // Days are worded apart because no value lies between two items. An exact meeting quotes
        // one figure, since both lines show the same value there; a change of places with other
        // inputs quotes both.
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
