// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The two modes of the exercise, one row each: the controls that belong to a
// mode, its formatting run and its questions. The handlers and the in-memory
// controls find everything mode-specific here.

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>

#include "controls.h"
#include "scenario.h"
#include "trader_run.h"
#include "treasurer_run.h"

namespace cambrel {

struct ModeRow {
    OptionRef option;                                         // selects the mode
    ButtonRef problemButton;                                  // Problem
    ButtonRef questionButton;                                 // New Question
    void (*run)(Controls& controls, const FormState& state);  // the formatting run
    LabelRef problem;
    int firstQuestion;  // lblQuestion index of question a)
    int questionCount;
    // The parameter captions the mode gives the price and the two countries.
    std::string_view priceCaption, exporterCaption, importerCaption;
};

// The row index is also the mode's slot in FormState::questionCounter.
inline constexpr std::array<ModeRow, 2> modeTable{{
    {ctl::optTraders, ctl::cmdProblem, ctl::cmdQuestion1, runTraderFormat, ctl::lblProblem(0), 0, 4,
     "Sale Price:", "Exporter:", "Importer:"},
    {ctl::optTreasurers, ctl::cmdProblem2, ctl::cmdQuestion2, runTreasurerFormat, ctl::lblProblem(1), 4, 2,
     "Funds:", "Investor:", "In:"},
}};

static_assert(std::tuple_size_v<decltype(FormState::questionCounter)> == modeTable.size());

inline constexpr const ModeRow& traderMode = modeTable[0];
inline constexpr const ModeRow& treasurerMode = modeTable[1];

constexpr std::size_t modeIndex(const ModeRow& mode)
{
    return static_cast<std::size_t>(&mode - modeTable.data());
}

// The question label of question k (0 for a) of a mode.
constexpr LabelRef questionLabel(const ModeRow& mode, int k)
{
    return ctl::lblQuestion(mode.firstQuestion + k);
}

}  // namespace cambrel
