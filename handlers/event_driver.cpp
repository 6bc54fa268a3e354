// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "event_driver.h"

#include <utility>
#include <vector>

#include "core/form_design.h"
#include "core/memory_controls.h"

namespace cambrel {
namespace {

constexpr int firstPrintable = 32;
// An arriving text is read this far at most: a huge clipboard cannot make
// thousands of beeps. No box takes more than a few characters anyway.
constexpr std::size_t longestReading = 256;

// The code points of a UTF-8 text, with the offset each starts at; a broken
// sequence reads as U+FFFD.
struct CodePoint {
    char32_t value;
    std::size_t at;
};

std::vector<CodePoint> codePoints(std::string_view text, std::size_t most)
{
    std::vector<CodePoint> points;
    for (std::size_t i = 0; i < text.size() && points.size() < most;) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            points.push_back({U'\uFFFD', i});
            ++i;
            continue;
        }
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back({cp, i});
        i += static_cast<std::size_t>(length);
    }
    return points;
}

std::string utf8(char32_t cp)
{
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// Line breaks, tabs and other control characters are layout of a pasted
// text, not typing.
bool isPrintable(char32_t cp)
{
    return cp >= firstPrintable && !(cp >= 0x7F && cp < 0xA0);
}

}  // namespace

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

bool fitsTypingLimit(Control box, std::size_t length)
{
    const int limit = designOf(box).maxLength;
    return limit <= 0 || length <= static_cast<std::size_t>(limit);
}

// A scratch copy of the inputs on which a text is tried key by key through
// the real key rules, with no other handler attached: the rules look at what
// the box holds (one point at most), which the walk sets as typing would
// have left it without touching the real box.
class EventDriver::Pad {
public:
    explicit Pad(Platform& platform) : platform_(platform), rules_(controls_, platform_) {}

    // The code the box receives for `code` when it holds `text`.
    int keyPress(Control box, std::string_view text, int code, bool audible)
    {
        controls_.setText(TextBoxRef{box.id, box.index}, text);
        platform_.audible = audible;
        return rules_.keyPress(box, code);
    }

private:
    // The key rules only ever beep; the beep sounds on the face's platform
    // when the walk is the student's own.
    class Forwarding : public Platform {
    public:
        explicit Forwarding(Platform& target) : target_(target) {}
        void showMessage(std::string_view, MessageIcon) override {}
        void beep() override
        {
            if (audible) target_.beep();
        }
        CalendarDate today() override { return {}; }
        bool audible = false;

    private:
        Platform& target_;
    };

    MemoryControls controls_;
    Forwarding platform_;
    FormHandlers rules_;
};

EventDriver::EventDriver(Controls& controls, FormHandlers& handlers, Platform& platform,
                         std::function<std::size_t()> messagesShown)
    : controls_(controls), handlers_(handlers), platform_(platform), messagesShown_(std::move(messagesShown))
{
}

EventDriver::~EventDriver() = default;

EventDriver::Pad& EventDriver::pad()
{
    if (!pad_) pad_ = std::make_unique<Pad>(platform_);
    return *pad_;
}

// --- Focus --------------------------------------------------------------------

void EventDriver::runLoss(Control control, bool byPointer)
{
    const std::size_t before = messagesShown_ ? messagesShown_() : 0;
    ++leavingDepth_;
    handlers_.lostFocus(control);
    --leavingDepth_;
    if (byPointer && messagesShown_ && messagesShown_() > before) pressAnswered_ = true;
}

bool EventDriver::focusLost(Control control, bool byPointer)
{
    if (holder_ != control) return false;
    holder_.reset();
    const bool answeredBefore = pressAnswered_;
    runLoss(control, byPointer);
    return pressAnswered_ && !answeredBefore;
}

void EventDriver::focusGained(Control control)
{
    // A press that the box left answered with a message selects nothing.
    if (controlKind(control.id) == ControlKind::Option && !pressAnswered_) {
        const OptionRef option{control.id, control.index};
        if (!controls_.isSelected(option)) controls_.selectOption(option);
    }
    holder_ = control;
    handlers_.gotFocus(control);
}

void EventDriver::windowRefocused(Control control)
{
    // While a focus-loss rule runs, this is its message box closing.
    if (leavingDepth_ == 0) holder_ = control;
}

void EventDriver::moveFocus(Control from, Control to, bool byPointer,
                            const std::function<void(Control)>& place)
{
    // A focus-loss rule that moves the focus decides where it ends up.
    if (leavingDepth_ > 0) {
        redirect_ = to;
        return;
    }
    if (to == from) return;
    redirect_.reset();
    holder_.reset();
    runLoss(from, byPointer);
    if (redirect_) to = *std::exchange(redirect_, std::nullopt);
    place(to);
    focusGained(to);
}

bool EventDriver::pressGoesOn(Control pressed, std::optional<Control> focused) const
{
    return !pressAnswered_ && focused == pressed;
}

// --- Keys ---------------------------------------------------------------------

int EventDriver::typeKey(Control control, int code)
{
    const ControlKind kind = controlKind(control.id);
    if (kind == ControlKind::List) return handlers_.keyPress(control, code);
    if (kind != ControlKind::TextBox) return code;
    const int received = handlers_.keyPress(control, code);
    if (received < firstPrintable || designOf(control).locked) return received;
    // The typing limit applies after the key rules have taken the key; a
    // selection that the key replaces does not count.
    const TextBoxRef box{control.id, control.index};
    const std::size_t length =
        characterCount(controls_.text(box)) - characterCount(controls_.selectedText(box)) + 1;
    return fitsTypingLimit(control, length) ? received : 0;
}

ButtonKeyOutcome EventDriver::buttonKey(const ButtonKey& key) const
{
    if (key.code != keyCodeEnter) return ButtonKeyOutcome::ToolkitsOwn;
    // Held down, Enter presses the button once, as Space does.
    return key.plain && !key.autoRepeat ? ButtonKeyOutcome::Press : ButtonKeyOutcome::Swallow;
}

// --- Arriving text ------------------------------------------------------------

std::string EventDriver::arrivingText(TextBoxRef box, std::string_view kept, std::string_view arriving)
{
    // The characters taken so far go in after the kept text: the rules
    // look at what the box holds, not where.
    std::string holds(kept);
    std::size_t length = characterCount(kept);
    std::string taken;
    for (const CodePoint& cp : codePoints(arriving, longestReading)) {
        if (!isPrintable(cp.value)) continue;
        if (!fitsTypingLimit(box, length + 1)) break;
        const int received = pad().keyPress(box, holds, static_cast<int>(cp.value), true);
        if (received == 0) continue;
        const std::string typed = utf8(static_cast<char32_t>(received));
        holds += typed;
        taken += typed;
        ++length;
    }
    return taken;
}

bool EventDriver::takesDrop(TextBoxRef box, std::optional<Control> focused) const
{
    return !designOf(box).locked && focused == Control(box);
}

// --- Entering a value from elsewhere ------------------------------------------

std::optional<std::size_t> EventDriver::firstRefused(TextBoxRef box, std::string_view text)
{
    std::string typed;
    for (const CodePoint& cp : codePoints(text, text.size())) {
        const int received = pad().keyPress(box, typed, static_cast<int>(cp.value), false);
        if (received == 0) return cp.at;
        typed += utf8(static_cast<char32_t>(received));
    }
    return std::nullopt;
}

bool EventDriver::enterAsTyped(TextBoxRef box, std::string_view text)
{
    if (!fitsTypingLimit(box, characterCount(text)) || firstRefused(box, text)) return false;
    enterChecked(box, text);
    return true;
}

void EventDriver::enterChecked(TextBoxRef box, std::string_view text)
{
    handlers_.gotFocus(box);
    controls_.setText(box, text);
    handlers_.lostFocus(box);
}

void EventDriver::chooseAsStudent(ListRef list, int index)
{
    handlers_.gotFocus(list);
    controls_.setListIndex(list, index);
    handlers_.lostFocus(list);
}

}  // namespace cambrel
