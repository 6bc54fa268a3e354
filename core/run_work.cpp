// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "run_work.h"

namespace cambrel {

// Gathers a run's currency plurals, arithmetic and step inputs, or gives nothing while the problem
// frame is hidden or an input is unusable.
std::optional<RunWork> workOnView(const Controls& controls, const FormState& state)
{
    if (!controls.isShown(ctl::fraProblem)) return std::nullopt;
    const auto in = readRunInputs(controls);
    if (!in) return std::nullopt;
    const RunInputs& i = *in;
    // Filled by position: StepInputs takes the rates after the expected spot, unlike RunInputs.
    return RunWork{pluralOf(state.exporterCurrency),
                   pluralOf(state.importerCurrency),
                   {i.priceDouble},
                   {i.price, i.spot, i.forward, i.expectedSpot, i.depositRate1, i.depositRate2,
                    static_cast<float>(i.paymentDays)}};
}

}  // namespace cambrel
