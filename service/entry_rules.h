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
#include "handlers/form_handlers.h"
#include "service/exercise.h"

namespace cambrel {

// A scratch copy of the inputs on which a text is typed key by key through
// the real key filter, with no other handler attached.
class TypingPad {
public:
    TypingPad();
    // The reason the box refuses `text`, if it does.
    std::optional<std::string> refusal(const FieldInfo& field, std::string_view text);

private:
    class Silent : public Platform {
    public:
        void showMessage(std::string_view, MessageIcon) override {}
        void beep() override {}
        CalendarDate today() override { return {}; }
    };
    MemoryControls pad_;
    Silent silent_;
    FormHandlers filter_;
};

// Types `text` over the whole of the field's box as one edit and leaves the
// box, or selects the list item of that text. Nothing changes on an error.
std::optional<EntryError> typeInto(MemoryControls& controls, FormHandlers& handlers, TypingPad& pad,
                                   Field field, std::string_view text);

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
