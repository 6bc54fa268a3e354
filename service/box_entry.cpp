// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "box_entry.h"

#include <algorithm>

#include "core/form_design.h"
#include "core/numbers.h"
#include "core/scenario.h"
#include "service/entry_rules.h"

namespace cambrel {

// Enters a text through the window's driver by one of two routes. Payment days are picked from
// their list by position, and text boxes are typed into once typingRefusal() has no objection. The
// refusal is settled before the driver is told to enter anything, so the caller gets either a
// reason or a finished entry.
std::optional<std::string> enterAsTyped(EventDriver& driver, Field field, const std::string& text)
{
    const FieldInfo& info = fieldInfo(field);
    if (field == Field::days) {
        // The match is on the text, so a number of days spelled differently from plainText() is
        // refused.
        const auto it = std::find_if(paymentDayItems.begin(), paymentDayItems.end(),
                                     [&](int days) { return plainText(days) == text; });
        if (it == paymentDayItems.end()) return "'" + text + "' is not one of the payment days";
        driver.chooseAsStudent(ListRef{info.control.id, info.control.index},
                               static_cast<int>(it - paymentDayItems.begin()));
        return std::nullopt;
    }
    if (controlKind(info.control.id) != ControlKind::TextBox) return "'" + text + "' cannot be typed there";
    if (auto reason = typingRefusal(driver, info, text)) return reason;
    driver.enterChecked(TextBoxRef{info.control.id, info.control.index}, text);
    return std::nullopt;
}

}  // namespace cambrel
