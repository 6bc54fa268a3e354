// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The shared table of event sequences on the page model, each step as
// page.js forwards the browser's events: focusin, click, keydown and
// beforeinput with the box's selection, the edit the browser then makes,
// and a paste or an input method's commit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/form_design.h"
#include "page.h"
#include "tests/data/interaction_sequences.h"

using namespace cambrel;
using namespace cambrel::test;

namespace {

class PageFace {
public:
    PageFace()
    {
        page_.start();
        page_.takeUpdate();
    }

    void run(const Step& step)
    {
        const std::string name(step.control);
        switch (step.kind) {
            case StepKind::Press:
                page_.focusMoved(name, true);
                if (const ControlKind kind = kindOf(name);
                    kind == ControlKind::Button || kind == ControlKind::Option)
                    page_.click(name);
                break;
            case StepKind::Tab:
                page_.focusMoved(name, false);
                break;
            case StepKind::Type:
                type(name, step.text, false);
                break;
            case StepKind::TypeOver:
                type(name, step.text, true);
                break;
            case StepKind::PasteOver:
                page_.receive(name, std::string(step.text), 0, length(name));
                break;
            case StepKind::Commit:
                page_.receive(name, std::string(step.text), length(name), length(name));
                break;
            case StepKind::Drop:
                if (page_.takesDrop(name))
                    page_.receive(name, std::string(step.text), length(name), length(name));
                break;
            case StepKind::Enter:
            case StepKind::KeypadEnter:
                enter(name, true, false);
                break;
            case StepKind::ShiftEnter:
                enter(name, false, false);
                break;
            case StepKind::HeldEnter:
                enter(name, true, true);
                break;
        }
        collect();
    }

    std::vector<std::string> messages() const { return messages_; }
    std::string focus() const { return objectName(page_.controls().focus()); }
    std::string read(std::string_view name) const
    {
        return reading(page_.controls(), name, [this](ButtonRef b) { return page_.controls().isEnabled(b); });
    }

private:
    static ControlKind kindOf(const std::string& name) { return controlKind(controlNamed(name)->id); }
    std::string text(const std::string& name) const
    {
        const Control c = *controlNamed(name);
        return page_.controls().text(TextBoxRef{c.id, c.index});
    }
    int length(const std::string& name) const { return static_cast<int>(text(name).size()); }

    // keydown (Enter, Backspace) or beforeinput (a character) with the
    // selection; when the page lets the key through, the browser edits the
    // box and reports it.
    void type(const std::string& name, std::string_view keys, bool over)
    {
        bool selectAll = over;
        for (const char key : keys) {
            const int code = key == '\r' ? keyCodeEnter : static_cast<unsigned char>(key);
            std::string now = text(name);
            const int start = selectAll ? 0 : static_cast<int>(now.size());
            const int received = page_.typeKey(name, code, start, static_cast<int>(now.size()));
            collect();
            if (received != code || code == keyCodeEnter || designOf(*controlNamed(name)).locked) continue;
            selectAll = false;
            now.resize(static_cast<std::size_t>(start));
            if (code == '\b') {
                if (start == length(name) && !now.empty()) now.pop_back();
            } else {
                now += key;
            }
            page_.edited(name, now);
            collect();
        }
    }

    // A button takes Enter as the browser's own press, unless the page
    // stops it; a box or list takes it as a typed key.
    void enter(const std::string& name, bool plain, bool held)
    {
        if (kindOf(name) == ControlKind::Button) {
            if (page_.buttonKey(name, keyCodeEnter, plain, held)) page_.click(name);
        } else if (plain) {
            page_.typeKey(name, keyCodeEnter, 0, 0);
        }
    }

    // The page shows the update's message boxes; closing the last one ends
    // the event.
    void collect()
    {
        const web::PageUpdate u = page_.takeUpdate();
        for (const auto& m : u.messages) messages_.push_back(m.text);
        if (!u.messages.empty()) page_.messageClosed();
    }

    web::Page page_{[] { return CalendarDate{1997, 4, 24}; }};
    std::vector<std::string> messages_;
};

TEST(PageInteraction, TheInteractionRulesOnThePageModel)
{
    for (const InteractionCase& c : interactionCases()) {
        PageFace face;
        EXPECT_EQ(differences(face, c), std::vector<std::string>{}) << c.name;
    }
}

}  // namespace
