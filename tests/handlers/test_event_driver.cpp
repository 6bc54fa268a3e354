// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The event driver's rules on the in-memory controls: the shared table of
// event sequences, with this test playing the toolkit (it moves the focus,
// edits the text and presses as a widget set would, and asks the driver at
// each step).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handler_fixture.h"
#include "handlers/event_driver.h"
#include "tests/data/interaction_sequences.h"

using namespace cambrel;
using namespace cambrel::test;

namespace {

// In-memory controls whose focus moves go through the driver, as a
// toolkit's do: a handler's setFocus is a focus move like any other.
class FocusingControls : public MemoryControls {
public:
    // Asks instead of moving: the callback takes the request to the driver, which then puts the
    // focus where it belongs through place().
    void setFocus(Control c) override { onFocusRequest(c); }
    // Names the base class's setFocus outright. Through the override above, the driver's own
    // placing would become a new request, and so on without end.
    void place(Control c) { MemoryControls::setFocus(c); }
    std::function<void(Control)> onFocusRequest;
};

// Turns each step of the table into the calls a toolkit would make on the driver, and carries out
// itself what the driver lets through. The table's cases are judged by the messages, focus and
// readings this leaves.
class MemoryFace {
public:
    // The callbacks are in place before load() and firstShown(), so that changes, clicks and focus
    // requests made while starting reach the handlers and the driver. An empty onFocusRequest
    // would throw at the first request.
    MemoryFace()
    {
        controls.onChange = [this](Control c) { handlers.change(c); };
        controls.onClick = [this](Control c) { handlers.click(c); };
        controls.onFocusRequest = [this](Control c) { moveTo(c, false); };
        handlers.load();
        handlers.firstShown();
    }

    void run(const Step& step)
    {
        const Control c = *controlNamed(step.control);
        switch (step.kind) {
            case StepKind::Press:
                return press(c);
            case StepKind::Tab:
                return moveTo(c, false);
            case StepKind::Type:
                return type(c, step.text, false);
            case StepKind::TypeOver:
                return type(c, step.text, true);
            case StepKind::PasteOver:
                return arrive(c, step.text, true);
            case StepKind::Commit:
                return arrive(c, step.text, false);
            case StepKind::Drop:
                // The driver is asked first, with the focus as it stands; a refused drop never
                // gets to arrive(), and the text stays.
                if (driver.takesDrop(TextBoxRef{c.id, c.index}, controls.focus()))
                    arrive(c, step.text, false);
                return;
            case StepKind::Enter:
            case StepKind::KeypadEnter:
                return enter(c, true, false);
            case StepKind::ShiftEnter:
                return enter(c, false, false);
            case StepKind::HeldEnter:
                return enter(c, true, true);
        }
    }

    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const auto& m : platform.messages) texts.push_back(withLineFeeds(m.text));
        return texts;
    }
    std::string focus() const { return objectName(controls.focus()); }
    std::string read(std::string_view name) const
    {
        return reading(controls, name, [this](ButtonRef b) { return controls.isEnabled(b); });
    }
    int beeps() const { return platform.beeps; }
    EventDriver& eventDriver() { return driver; }

private:
    // The driver places the focus through the callback, and a rule may send it elsewhere, so
    // callers read controls.focus() afterwards rather than rely on c.
    void moveTo(Control c, bool byPointer)
    {
        driver.moveFocus(controls.focus(), c, byPointer, [this](Control to) { controls.place(to); });
    }

    void press(Control c)
    {
        // The focus moves first, so that the box left has its say before the press counts.
        // pressOver() comes before the early return, so the driver hears the end of a refused
        // press too.
        moveTo(c, true);
        const bool goesOn = driver.pressGoesOn(c, controls.focus());
        driver.pressOver();
        if (!goesOn) return;
        if (controlKind(c.id) == ControlKind::Button && controls.isEnabled(ButtonRef{c.id, c.index})) {
            handlers.click(c);
        } else if (controlKind(c.id) == ControlKind::Option) {
            controls.selectOption(OptionRef{c.id, c.index});
        }
    }

    // Each character as a key; the box inserts what the rules let through,
    // at the end or over the whole text.
    void type(Control c, std::string_view keys, bool over)
    {
        const TextBoxRef box{c.id, c.index};
        // Selects the whole text, so that the first key let through replaces it. A refused key
        // leaves the selection standing: x7 typed over 0.5 in a number box gives 7.
        if (over) controls.setSelectedText(box, controls.text(box));
        for (const char key : keys) {
            // The cast keeps a byte above 127 from turning into a negative code.
            const int code = key == '\r' ? keyCodeEnter : static_cast<unsigned char>(key);
            const int received = driver.typeKey(c, code);
            // The driver has already had the key, with whatever follows from it. A refused key,
            // Enter and a key in a locked box add nothing to the text.
            if (received == 0 || code == keyCodeEnter || designOf(c).locked) continue;
            const std::string selected = controls.selectedText(box);
            std::string text = controls.text(box);
            // Cutting the selection's length off the end works because the selection is either
            // empty or the whole text: with 0.5 selected, 3 - 3 leaves nothing.
            text.resize(text.size() - selected.size());
            if (code == '\b') {
                // With a selection, the cut above was already the whole deletion.
                if (selected.empty() && !text.empty()) text.pop_back();
            } else {
                text += static_cast<char>(received);
            }
            controls.setSelectedText(box, "");
            controls.setText(box, text);
        }
    }

    void arrive(Control c, std::string_view arriving, bool over)
    {
        const TextBoxRef box{c.id, c.index};
        const std::string kept = over ? std::string() : controls.text(box);
        const std::string taken = driver.arrivingText(box, kept, arriving);
        // With nothing taken the box is not written at all, so a refused paste over 0.5 leaves 0.5
        // rather than an empty box.
        if (!taken.empty()) controls.setText(box, kept + taken);
    }

    // In a box or list, Enter is a typed key and Shift+Enter does nothing. On a button the driver
    // judges the modifier and the repeat, and the button must be enabled as well.
    void enter(Control c, bool plain, bool held)
    {
        if (controlKind(c.id) != ControlKind::Button) {
            if (plain) driver.typeKey(c, keyCodeEnter);
            return;
        }
        if (driver.buttonKey({keyCodeEnter, plain, held}) == ButtonKeyOutcome::Press &&
            controls.isEnabled(ButtonRef{c.id, c.index})) {
            handlers.click(c);
        }
    }

    // Keep this order: members are built from top to bottom, and the handlers and the driver are
    // given the controls and platform above them.
    FocusingControls controls;
    cambrel::testing::RecordingPlatform platform;
    FormHandlers handlers{controls, platform};
    EventDriver driver{controls, handlers, platform, [this] { return platform.messages.size(); }};
};

TEST(EventDriver, TheInteractionRulesOnInMemoryControls)
{
    for (const InteractionCase& c : interactionCases()) {
        MemoryFace face;
        EXPECT_EQ(differences(face, c), std::vector<std::string>{}) << c.name;
    }
}

}  // namespace

namespace {

// What the table cannot see on every face: the beeps of arriving text (one
// for each character the key rules refuse, none for layout, none past the
// reading limit) and the silent trial of a text entered from elsewhere.
TEST(EventDriver, ArrivingTextBeepsForEachRefusedCharacterUpToTheReadingLimit)
{
    struct Case {
        const char* name;
        std::string arriving;
        std::string taken;
        int beeps;
    };
    // Two limits meet here. Of 300 x's, 256 beep and the 5 behind them is never reached;
    // 1234567890abc fills the box at nine characters, so 0abc goes without a beep.
    const Case cases[] = {
        {"letters refused", "a1b", "1", 2},
        {"layout is no typing", "1\r\n\t2", "12", 0},
        {"a second point refused", "1.2.3", "1.23", 1},
        {"a broken sequence is one refused character", "1\xC3", "1", 1},
        {"read no further than 256 characters", std::string(300, 'x') + "5", "", 256},
        {"the rest dropped unread once the box is full", "1234567890abc", "123456789", 0},
    };
    for (const Case& c : cases) {
        MemoryFace face;
        // The kept text is given as empty, so the 0.5 standing in the box does not count; its
        // point would make the first point of 1.2.3 one too many.
        EXPECT_EQ(face.eventDriver().arrivingText(ctl::txtSpot, "", c.arriving), c.taken) << c.name;
        EXPECT_EQ(face.beeps(), c.beeps) << c.name;
    }
}

TEST(EventDriver, AnEnteredTextIsTriedSilentlyAndRefusedWhole)
{
    MemoryFace face;
    EventDriver& driver = face.eventDriver();
    EXPECT_EQ(driver.firstRefused(ctl::txtSpot, "0.6"), std::nullopt);
    // The result is the position of the first refused character: in 0.6.1 the second point stands
    // at 3, counted from 0.
    EXPECT_EQ(driver.firstRefused(ctl::txtSpot, "0.6.1"), 3U);
    EXPECT_EQ(driver.firstRefused(ctl::txtSpot, "\u00BD1"), 0U);
    EXPECT_FALSE(driver.enterAsTyped(ctl::txtSpot, "0.6a"));
    // Each character here would pass by itself; the text is refused because its seven characters
    // exceed the six this box takes.
    EXPECT_FALSE(driver.enterAsTyped(ctl::txtDepositRate1, "0.12345"));
    EXPECT_EQ(face.read("txtSpot"), "0.5");
    EXPECT_EQ(face.beeps(), 0);
    // True means the text was typed, not that it lasted: 0 passes the key rules, then the box's
    // own rule answers with the message and puts 0.5 back.
    EXPECT_TRUE(driver.enterAsTyped(ctl::txtSpot, "0"));
    EXPECT_EQ(face.messages(), std::vector<std::string>{"Cannot Be Zero!"});
    EXPECT_EQ(face.read("txtSpot"), "0.5");
}

}  // namespace
