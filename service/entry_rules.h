// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Typing one scenario text into the in-memory window: the text goes through
// the box's own key filter and typing limit first, and is refused whole,
// with the reason, when the window would not take it as typed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/memory_controls.h"
#include "handlers/event_driver.h"
#include "service/exercise.h"

namespace cambrel {

// The reason the box refuses `text` typed into it whole, when it does: the
// text is longer than its typing limit, or its key rules refuse one of the
// characters.
std::optional<std::string> typingRefusal(EventDriver& driver, const FieldInfo& field, std::string_view text);

// Types `text` over the whole of the field's box as one edit and leaves the
// box, or selects the list item of that text. Nothing changes on an error.
std::optional<EntryError> typeInto(MemoryControls& controls, EventDriver& driver, Field field,
                                   std::string_view text);

struct EntryStep {
    Field field;
    std::string text;
};

// The texts to type, in the window's Enter order. A new exporter that is the
// present importer is entered after the importer (and when the two countries
// are exchanged, the importer first goes to a third country), so that the
// same-country rule only speaks when the scenario itself names one country
// twice.
std::vector<EntryStep> entrySteps(const Scenario& wanted, const Scenario& present);

// Captions and messages join their lines with a carriage return and line
// feed; outside the window a line break is "\n".
std::string withPlainLineBreaks(std::string_view text);

}  // namespace cambrel
