// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The two modes of the exercise, one row each: the controls that belong to a
// mode, its formatting run, its questions and the answers each asks, and
// the lines of its sensitivity chart. The handlers, the in-memory controls
// and the exercise service find everything mode-specific here; a mode's
// value is its row's index, and a list kept elsewhere for each mode is an
// array in the table's order, checked against its size.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>

#include "controls.h"
#include "numbers.h"
#include "scenario.h"
#include "trader_run.h"
#include "treasurer_run.h"

namespace cambrel {

enum class Mode { Traders, Treasurers };

// One answer a question asks: its name, the caption of the solution panel
// that shows it and the pattern that caption is written in.
struct AnswerPlace {
    std::string_view what;  // the answer's name in the service: "netCost"
    std::string_view name;  // how feedback names its box: "Net cost"
    LabelRef label;
    Pattern pattern;  // Pattern::Percent: a yield, typed in per cent
};

// A line of the sensitivity chart: one answer of one question, on the left
// (0) or the right (1) value axis.
struct ChartLineSource {
    int question;
    int answer;
    std::string_view name;
    int axis;
};

// A value axis of the chart; an empty title leaves the axis off. The title
// of an axis of amounts ends in their currency: "Net cost (Pounds)".
struct ChartAxis {
    std::string_view title;
    bool amounts;
};

using AnswerPlaces = std::span<const AnswerPlace>;

namespace mode_columns {

inline constexpr std::array<AnswerPlace, 1> netCost{
    {{"netCost", "Net cost", ctl::lblAnswer, Pattern::Grouped}}};
inline constexpr std::array<AnswerPlace, 2> atHome{{
    {"interest", "Interest", ctl::lblProduct1, Pattern::GroupedCents},
    {"annualizedYield", "Annualized yield", ctl::lblProduct3, Pattern::Percent},
}};
inline constexpr std::array<AnswerPlace, 2> coveredAbroad{{
    {"netGain", "Net gain", ctl::lblAnswer, Pattern::Grouped},
    {"annualizedYield", "Annualized yield", ctl::lblProduct5, Pattern::Percent},
}};
inline constexpr std::array<AnswerPlaces, 4> traderAnswers{netCost, netCost, netCost, netCost};
inline constexpr std::array<AnswerPlaces, 2> treasurerAnswers{atHome, coveredAbroad};

inline constexpr std::array<ChartLineSource, 4> traderLines{{{0, 0, "Pay today", 0},
                                                             {1, 0, "Wait, pay at the expected spot", 0},
                                                             {2, 0, "Money-market cover", 0},
                                                             {3, 0, "Forward cover", 0}}};
inline constexpr std::array<ChartLineSource, 3> treasurerLines{
    {{0, 1, "Keep at home", 0}, {1, 1, "Covered abroad", 0}, {1, 0, "Net gain abroad", 1}}};

}  // namespace mode_columns

struct ModeRow {
    std::string_view name;     // "traders": scenarios, sheets, the command line
    std::string_view heading;  // "for TRADERS": exercise sheets and quiz questions
    OptionRef option;          // selects the mode
    ButtonRef problemButton;   // Problem
    ButtonRef questionButton;  // New Question
    void (*run)(Controls& controls, const FormState& state);  // the formatting run
    LabelRef problem;
    int firstQuestion;  // lblQuestion index of question a)
    // One entry per question, a) first: the answers it asks, in the panel's
    // order.
    std::span<const AnswerPlaces> answers;
    // The parameter captions the mode gives the price and the two countries.
    std::string_view priceCaption, exporterCaption, importerCaption;
    // What the chart calls the price and the two deposit rates.
    std::string_view priceName, exporterRateName, importerRateName;
    std::span<const ChartLineSource> chartLines;
    std::array<ChartAxis, 2> chartAxes;
    std::string_view chartSubject;  // what the chart plots: "Net cost"

    constexpr int questionCount() const { return static_cast<int>(answers.size()); }
};

// The row index is also the mode's slot in FormState::questionCounter.
inline constexpr std::array<ModeRow, 2> modeTable{{
    {"traders",
     "for TRADERS",
     ctl::optTraders,
     ctl::cmdProblem,
     ctl::cmdQuestion1,
     runTraderFormat,
     ctl::lblProblem(0),
     0,
     mode_columns::traderAnswers,
     "Sale Price:",
     "Exporter:",
     "Importer:",
     "Sale price",
     "Exporter's deposit rate",
     "Importer's deposit rate",
     mode_columns::traderLines,
     {{{"Net cost", true}, {"", false}}},
     "Net cost"},
    {"treasurers",
     "for TREASURERS",
     ctl::optTreasurers,
     ctl::cmdProblem2,
     ctl::cmdQuestion2,
     runTreasurerFormat,
     ctl::lblProblem(1),
     4,
     mode_columns::treasurerAnswers,
     "Funds:",
     "Investor:",
     "In:",
     "Funds",
     "Investor's deposit rate",
     "Deposit rate abroad",
     mode_columns::treasurerLines,
     {{{"Annualized yield", false}, {"Net gain", true}}},
     "Annualized yield and net gain"},
}};

static_assert(std::tuple_size_v<decltype(FormState::questionCounter)> == modeTable.size());

// A mode's slot in an array kept for each mode.
constexpr std::size_t modeIndex(Mode mode)
{
    return static_cast<std::size_t>(mode);
}

constexpr const ModeRow& modeRow(Mode mode)
{
    return modeTable[modeIndex(mode)];
}

inline constexpr const ModeRow& traderMode = modeRow(Mode::Traders);
inline constexpr const ModeRow& treasurerMode = modeRow(Mode::Treasurers);

constexpr std::size_t modeIndex(const ModeRow& mode)
{
    return static_cast<std::size_t>(&mode - modeTable.data());
}

constexpr Mode modeOf(const ModeRow& row)
{
    return static_cast<Mode>(modeIndex(row));
}

constexpr std::string_view modeName(Mode mode)
{
    return modeRow(mode).name;
}

// The mode of a name of the table; none for any other text.
constexpr std::optional<Mode> modeFromName(std::string_view name)
{
    for (const ModeRow& row : modeTable)
        if (row.name == name) return modeOf(row);
    return std::nullopt;
}

constexpr int questionCount(Mode mode)
{
    return modeRow(mode).questionCount();
}

// The mode whose option is selected; trader mode when none is.
inline Mode selectedMode(const Controls& controls)
{
    for (const ModeRow& row : modeTable)
        if (controls.isSelected(row.option)) return modeOf(row);
    return Mode::Traders;
}

// The answers question k (0 for a) of a mode asks.
constexpr AnswerPlaces answerPlaces(Mode mode, int k)
{
    return modeRow(mode).answers[static_cast<std::size_t>(k)];
}

// The question label of question k (0 for a) of a mode.
constexpr LabelRef questionLabel(const ModeRow& mode, int k)
{
    return ctl::lblQuestion(mode.firstQuestion + k);
}

}  // namespace cambrel
