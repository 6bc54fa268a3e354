// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// A control of the window by its object name, for the shared test tables
// that name controls as the window does ("lblQuestion_4", "txtSpot").

#include <optional>
#include <string_view>

#include "core/form_design.h"

namespace cambrel {

// None for a name no control of the window has.
inline std::optional<Control> controlNamed(std::string_view name)
{
    for (const ControlDesign& d : formDesign()) {
        if (objectName(d.control) == name) return d.control;
    }
    return std::nullopt;
}

}  // namespace cambrel
