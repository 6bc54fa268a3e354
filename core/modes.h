// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The two modes of the exercise, one row each: the controls that belong to a
// mode, its formatting run and its questions. The handlers, the in-memory
// controls and the exercise service find everything mode-specific here; a
// mode's value is its row's index.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>

#include "controls.h"
#include "scenario.h"
#include "trader_run.h"
#include "treasurer_run.h"

namespace cambrel {

enum class Mode { Traders, Treasurers };

struct ModeRow {
    std::string_view name;     // "traders": scenarios, sheets, the command line
    OptionRef option;          // selects the mode
    ButtonRef problemButton;   // Problem
    ButtonRef questionButton;  // New Question
    void (*run)(Controls& controls, const FormState& state);  // the formatting run
    LabelRef problem;
    int firstQuestion;  // lblQuestion index of question a)
    int questionCount;
    // The parameter captions the mode gives the price and the two countries.
    std::string_view priceCaption, exporterCaption, importerCaption;
};

// The row index is also the mode's slot in FormState::questionCounter.
inline constexpr std::array<ModeRow, 2> modeTable{{
    {"traders", ctl::optTraders, ctl::cmdProblem, ctl::cmdQuestion1, runTraderFormat, ctl::lblProblem(0), 0,
     4, "Sale Price:", "Exporter:", "Importer:"},
    {"treasurers", ctl::optTreasurers, ctl::cmdProblem2, ctl::cmdQuestion2, runTreasurerFormat,
     ctl::lblProblem(1), 4, 2, "Funds:", "Investor:", "In:"},
}};

static_assert(std::tuple_size_v<decltype(FormState::questionCounter)> == modeTable.size());

constexpr const ModeRow& modeRow(Mode mode)
{
    return modeTable[static_cast<std::size_t>(mode)];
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
    return modeRow(mode).questionCount;
}

// The mode whose option is selected; trader mode when none is.
inline Mode selectedMode(const Controls& controls)
{
    for (const ModeRow& row : modeTable)
        if (controls.isSelected(row.option)) return modeOf(row);
    return Mode::Traders;
}

// The question label of question k (0 for a) of a mode.
constexpr LabelRef questionLabel(const ModeRow& mode, int k)
{
    return ctl::lblQuestion(mode.firstQuestion + k);
}

}  // namespace cambrel
