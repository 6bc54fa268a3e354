// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Well-posed scenarios from a seed, for practice and exercise sheets. The
// same seed gives the same scenarios on every machine: the engine is
// std::mt19937_64, whose sequence the standard fixes, and the mapping from
// its numbers to values is our own.

#include <cstdint>
#include <optional>
#include <vector>

#include "service/scenario_text.h"

namespace cambrel {

// `mode` empty: traders and treasurers alternating, traders first.
std::vector<Scenario> generateScenarios(std::uint64_t seed, int count, std::optional<Mode> mode);

}  // namespace cambrel
