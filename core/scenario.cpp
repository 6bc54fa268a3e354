// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "scenario.h"

namespace cambrel {

std::string pluralOf(std::string_view currency)
{
    std::string plural = " ";
    plural += currency;
    plural += 's';
    return plural;
}

float annualPeriods(double days)
{
    return static_cast<float>(360.0 / days);
}

}  // namespace cambrel
