// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "run_work.h"

namespace cambrel {

RunWork runWork(const FormState& state, const RunInputs& in)
{
    return {pluralOf(state.exporterCurrency),
            pluralOf(state.importerCurrency),
            {in.priceDouble},
            {in.price, in.spot, in.forward, in.expectedSpot, in.depositRate1, in.depositRate2,
             static_cast<float>(in.paymentDays)}};
}

}  // namespace cambrel
