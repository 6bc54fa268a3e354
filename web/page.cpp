// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "page.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/form_design.h"
#include "core/solution_panel.h"
#include "handlers/caption_labels.h"
#include "service/panel_sentences.h"

namespace cambrel::web {
namespace {

// Turns browser events, which name a control by its element id, into calls on the driver and the
// handlers, and collects what they changed for the page to draw. The constructor wires the
// in-memory controls back to the handlers and to moveFocus, so a change made by code takes the
// same path as one made by the student. Event methods return little or nothing themselves: their
// effects gather in controls_, platform_ and announcement_ until takeUpdate drains all three. A
// press may be called off by a message, so click and chooseItem ask the driver whether it goes on
// before they end it.
std::string withLineFeeds(std::string text)
{
    // Erasing the "\r" leaves `at` on the "\n", where the next search resumes: "a\r\nb" becomes
    // "a\nb". A "\r" with no "\n" after it stays.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.erase(at, 1);
    }
    return text;
}

TextBoxRef asTextBox(Control c)
{
    return {c.id, c.index};
}

std::string sentenceOf(const Controls& c, const EquationRow& row)
{
    return rowSentence(c.caption(row.operand), c.caption(row.times), c.caption(row.numerator),
                       c.caption(row.denominator), c.caption(row.equals), c.caption(row.result));
}

std::string sentenceOf(const Controls& c, const AnswerBlock& block)
{
    return answerSentence(c.caption(block.top), c.caption(block.topUnit), c.caption(block.sign),
                          c.caption(block.bottom), c.caption(block.bottomUnit), c.caption(block.answer));
}

}  // namespace

// handlers_ and driver_ are built from controls_ and platform_, and members are initialised in the
// order the class declares them, so those two must stay declared first. The callbacks capture
// `this`, so a Page has to stay at the address where it was built.
Page::Page(PagePlatform::DateSource today)
    : platform_(std::move(today)),
      handlers_(controls_, platform_),
      driver_(controls_, handlers_, platform_, [this] { return platform_.messagesWaiting(); })
{
    // The design is the sole source of names: find gives nothing for a name that is not in it, and
    // the event methods rely on that to ignore strange elements.
    for (const ControlDesign& d : formDesign()) byName_.emplace(objectName(d.control), d.control);
    controls_.onChange = [this](Control c) { handlers_.change(c); };
    controls_.onClick = [this](Control c) { handlers_.click(c); };
    controls_.onFocusRequest = [this](Control c) { moveFocus(c); };
    // A control disabled while it has the focus passes it on in tab order. When no other control
    // can take it, nextTabStop answers with c itself.
    controls_.onFocusedDisabled = [this](Control c) { moveFocus(nextTabStop(c)); };
}

void Page::start()
{
    handlers_.load();
    handlers_.firstShown();
}

std::optional<Control> Page::find(const std::string& name) const
{
    auto it = byName_.find(name);
    if (it == byName_.end()) return std::nullopt;
    return it->second;
}

// The driver gets the present focus, the target and the means to set the focus in the model, so
// the focus changes here only when the driver calls back.
void Page::moveFocus(Control to, bool byPointer)
{
    driver_.moveFocus(controls_.focus(), to, byPointer, [this](Control c) { controls_.takeFocus(c); });
}

void Page::focusMoved(const std::string& name, bool byPointer)
{
    // An earlier press ends before the new move begins, even when the name turns out to be
    // unknown.
    driver_.pressOver();
    if (auto c = find(name)) moveFocus(*c, byPointer);
}

void Page::click(const std::string& name)
{
    const auto c = find(name);
    if (!c) return;
    const ControlKind kind = controlKind(c->id);
    if (kind != ControlKind::Option && kind != ControlKind::Button) return;
    // The press gave this control the focus first; a hidden control takes
    // no press.
    const bool goesOn = driver_.pressGoesOn(*c, controls_.focus()) && controls_.isShown(*c);
    // The answer was read into goesOn above, before the press is ended, and the press is over
    // before a handler runs.
    driver_.pressOver();
    if (kind == ControlKind::Option) {
        // The browser may have ticked the option on its own: the page
        // redraws both.
        controls_.markChanged(ctl::optTraders);
        controls_.markChanged(ctl::optTreasurers);
        const OptionRef option{c->id, c->index};
        // Both options are already marked by now, so a press that does not go on still sends the
        // model's selection back to the page. Selecting the option that is already selected is
        // skipped.
        if (goesOn && !controls_.isSelected(option)) controls_.selectOption(option);
        return;
    }
    if (goesOn && controls_.isEnabled({c->id, c->index})) {
        handlers_.click(*c);
        // Taken after the handler has run, so it reads the new captions. A click raised through
        // controls_.onClick goes straight to the handlers and leaves no announcement.
        announcement_ = announcementAfter(*c);
    }
}

// Climbs from the control through its containers to the window; one hidden container on the way
// hides everything inside it. Each chain of containers must end at windowContainer, or the loop
// would not stop there.
bool Page::isOnView(Control c) const
{
    for (;;) {
        if (!controls_.isShown(c)) return false;
        const ControlId container = designOf(c).container;
        if (container == windowContainer) return true;
        c = Control{container};
    }
}

// Only text boxes are asked for their tabStop flag. An option button counts only while selected,
// which makes the option group a single stop for Tab.
bool Page::takesFocus(const ControlDesign& d) const
{
    switch (d.kind) {
        case ControlKind::TextBox:
            return d.tabStop && isOnView(d.control);
        case ControlKind::List:
            return isOnView(d.control);
        case ControlKind::Button:
            return isOnView(d.control) && controls_.isEnabled(ButtonRef{d.control.id, d.control.index});
        case ControlKind::Option:
            return isOnView(d.control) && controls_.isSelected(OptionRef{d.control.id, d.control.index});
        default:
            return false;
    }
}

std::string Page::tabStopFrom(const std::string& name, bool backwards) const
{
    const auto from = find(name);
    return from ? objectName(nextTabStop(*from, backwards)) : std::string();
}

// Sorts the controls that have a tab index, reverses them for Shift+Tab, and walks once round from
// the place after `from`. With five controls and `from` at position 3, it tries 4, 0, 1, 2 and
// then 3, which is `from` and is passed over. When nothing else takes the focus, the answer is
// `from`.
Control Page::nextTabStop(Control from, bool backwards) const
{
    std::vector<const ControlDesign*> order;
    for (const ControlDesign& d : formDesign()) {
        if (d.tabIndex >= 0) order.push_back(&d);
    }
    std::sort(order.begin(), order.end(),
              [](const ControlDesign* a, const ControlDesign* b) { return a->tabIndex < b->tabIndex; });
    if (backwards) std::reverse(order.begin(), order.end());
    const auto at = std::find_if(order.begin(), order.end(),
                                 [from](const ControlDesign* d) { return d->control == from; });
    // A control outside the tab order starts the walk at position 0: the first stop, or the last
    // one when going backwards.
    const std::size_t start = at == order.end() ? 0 : static_cast<std::size_t>(at - order.begin()) + 1;
    for (std::size_t step = 0; step < order.size(); ++step) {
        const ControlDesign& d = *order[(start + step) % order.size()];
        if (d.control != from && takesFocus(d)) return d.control;
    }
    return from;
}

// Reads captions as they stand, so it must run after the button's handler. What is not on view is
// left out, and the problem goes in before the question because the list is spoken in order.
std::vector<std::string> Page::announcementAfter(Control button) const
{
    std::vector<std::string> said;
    auto addShown = [&](auto array) {
        for (int i = 0; i < array.size; ++i) {
            if (isOnView(array(i))) said.push_back(withLineFeeds(controls_.caption(array(i))));
        }
    };
    if (button == ctl::cmdProblem || button == ctl::cmdProblem2) addShown(ctl::lblProblem);
    if (button == ctl::cmdProblem || button == ctl::cmdProblem2 || button == ctl::cmdQuestion1 ||
        button == ctl::cmdQuestion2) {
        addShown(ctl::lblQuestion);
    }
    if (button == ctl::cmdSolution) {
        for (const EquationRow& row : equationRows) {
            // The result label decides for its whole row: while it is hidden, the row's sentence
            // is not said.
            if (isOnView(row.result)) said.push_back(sentenceOf(controls_, row));
        }
        if (isOnView(answerBlock.answer)) said.push_back(sentenceOf(controls_, answerBlock));
    }
    return said;
}

void Page::messageClosed()
{
    // The press a message answered is over once its box is closed.
    driver_.pressOver();
}

void Page::chooseItem(const std::string& name, int index)
{
    const auto c = find(name);
    if (!c || controlKind(c->id) != ControlKind::List) return;
    const ListRef list{c->id, c->index};
    // Marked before any check, so that a refused choice makes the page show the model's item
    // again.
    controls_.markChanged(list);
    const bool goesOn = driver_.pressGoesOn(*c, controls_.focus());
    driver_.pressOver();
    const int count = static_cast<int>(controls_.listItems(list).size());
    // -1 is accepted as well as the items: a list of three takes -1 to 2.
    if (!goesOn || index < -1 || index >= count) return;
    controls_.setListIndex(list, index);
}

// The browser's selection, as offsets into the box's text, within it.
std::pair<std::size_t, std::size_t> Page::selectionIn(const std::string& text, int start, int end)
{
    // A negative offset becomes 0, one past the end becomes the size, and an end before the start
    // gives an empty selection. In a text of 5, (3, 9) gives (3, 5) and (3, 1) gives (3, 3).
    const auto from = std::min(static_cast<std::size_t>(std::max(start, 0)), text.size());
    return {from, std::clamp(static_cast<std::size_t>(std::max(end, 0)), from, text.size())};
}

int Page::typeKey(const std::string& name, int code, int selectionStart, int selectionEnd)
{
    driver_.pressOver();
    const auto c = find(name);
    // An unknown name hands the code back unchanged, so the key is not refused.
    if (!c) return code;
    if (controlKind(c->id) == ControlKind::TextBox) {
        const TextBoxRef box = asTextBox(*c);
        const std::string text = controls_.text(box);
        const auto [start, end] = selectionIn(text, selectionStart, selectionEnd);
        // The browser holds the real selection, so the model must learn the selected text before
        // the driver looks at the key.
        controls_.setSelectedText(box, text.substr(start, end - start));
    }
    return driver_.typeKey(*c, code);
}

bool Page::buttonKey(const std::string& name, int code, bool plain, bool autoRepeat)
{
    const auto c = find(name);
    // For anything but a command button the key is left to the browser.
    if (!c || controlKind(c->id) != ControlKind::Button) return true;
    return driver_.buttonKey({code, plain, autoRepeat}) != ButtonKeyOutcome::Swallow;
}

void Page::edited(const std::string& name, const std::string& text)
{
    driver_.pressOver();
    const auto c = find(name);
    if (!c || controlKind(c->id) != ControlKind::TextBox || designOf(*c).locked) return;
    controls_.setText(asTextBox(*c), text);
    // The box must show the model's text even when it did not change.
    controls_.markChanged(*c);
}

int Page::receive(const std::string& name, const std::string& arriving, int selectionStart, int selectionEnd)
{
    driver_.pressOver();
    const auto c = find(name);
    if (!c || controlKind(c->id) != ControlKind::TextBox || designOf(*c).locked) return -1;
    const TextBoxRef box = asTextBox(*c);
    const std::string before = controls_.text(box);
    const auto [start, end] = selectionIn(before, selectionStart, selectionEnd);
    // The driver sees the box without its selection, since those characters are about to go. With
    // "12345" and offsets 1 to 3 selected, it gets "145"; if "9" is taken, the box becomes "1945"
    // and the caret 2.
    const std::string taken =
        driver_.arrivingText(box, before.substr(0, start) + before.substr(end), arriving);
    // Marked even when nothing is taken, so the page puts the model's text back.
    controls_.markChanged(box);
    if (taken.empty()) return -1;
    // One edit: the selection replaced by everything taken, one change.
    controls_.setText(box, before.substr(0, start) + taken + before.substr(end));
    return static_cast<int>(start + taken.size());
}

bool Page::takesDrop(const std::string& name) const
{
    const auto c = find(name);
    return c && controlKind(c->id) == ControlKind::TextBox &&
           driver_.takesDrop(asTextBox(*c), controls_.focus());
}

// Fills only the fields its kind uses and leaves the others at their defaults. `shown` is asked of
// the control alone, without the climb through containers that isOnView makes.
ControlState Page::stateOf(Control c) const
{
    ControlState s;
    s.name = objectName(c);
    s.kind = controlKind(c.id);
    s.shown = controls_.isShown(c);
    switch (s.kind) {
        case ControlKind::TextBox:
            s.text = controls_.text(asTextBox(c));
            break;
        case ControlKind::List: {
            const ListRef list{c.id, c.index};
            s.items = controls_.listItems(list);
            s.index = controls_.listIndex(list);
            break;
        }
        case ControlKind::Option:
            s.selected = controls_.isSelected(OptionRef{c.id, c.index});
            s.caption = withLineFeeds(controls_.caption(c));
            break;
        case ControlKind::Button:
            s.enabled = controls_.isEnabled(ButtonRef{c.id, c.index});
            s.caption = withLineFeeds(controls_.caption(c));
            break;
        default:
            s.caption = withLineFeeds(controls_.caption(c));
            break;
    }
    // A row's sentence hangs on its result label alone, whether or not the row is shown;
    // takeUpdate must therefore resend that label when another caption of the row changes.
    for (const EquationRow& row : equationRows) {
        if (c == row.result) s.description = sentenceOf(controls_, row);
    }
    if (c == answerBlock.answer) s.description = sentenceOf(controls_, answerBlock);
    for (const UnitOfBox& pair : unitsOfBoxes) {
        if (c == Control(pair.box)) s.description = spokenUnit(controls_.caption(pair.unit));
    }
    if (c == ctl::cboPaymentDays) {
        const std::string due = controls_.text(ctl::txtDueDate);
        s.description = due.empty() ? std::string() : std::string(dueDatePrefix) + due;
    }
    // Boxes and lists count as described even with an empty text, because theirs can come and go:
    // the payment days lose their description when the due date is emptied.
    s.described = !s.description.empty() || s.kind == ControlKind::TextBox || s.kind == ControlKind::List;
    return s;
}

std::vector<std::string> Page::panelFigureNames()
{
    std::vector<std::string> names;
    for (const PanelFigure& f : panelFigures()) names.push_back(objectName(f.control));
    return names;
}

// Works in the window's pixels throughout: converts the measured boxes, lets fitFigures find the
// scales, and converts only the lowering back. A scale is a ratio and needs no conversion.
std::vector<FigureSize> Page::fitPanel(const std::vector<MeasuredFigure>& measured, double panelWidth) const
{
    // The page draws a frame's caption in a band of 13 pixels over its
    // line, and its captions in the window's face: 10 of a line's 13 pixels
    // lie above the baseline.
    constexpr int captionBand = 13;
    constexpr double ascentShare = 10.0 / 13.0;
    const ControlDesign& frame = designOf(ctl::fraSolution);
    // The space inside the frame's line. A frame of 300 by 200 pixels leaves x 1, y 14, width 298
    // and height 185.
    const PixelBox panel{1, captionBand + 1, pixelsOf(frame.width) - 2,
                         pixelsOf(frame.height) - captionBand - 2};
    const ControlDesign& box = designOf(ctl::lblAnswerBox);
    const PixelBox answerBox{pixelsOf(box.x), pixelsOf(box.y), pixelsOf(box.width), pixelsOf(box.height)};
    // The page's pixels as the window's.
    const double toWindow =
        std::isfinite(panelWidth) && panelWidth > 0 ? pixelsOf(frame.width) / panelWidth : 1.0;
    // A frame 400 pixels wide in the window and 500 on the page gives a factor of 0.8, so a length
    // of 50 becomes 40. A width that is zero, negative or not finite leaves lengths as they are.
    auto inWindow = [toWindow](int length) { return static_cast<int>(std::lround(length * toWindow)); };
    std::vector<MeasuredFigure> rescaled;
    rescaled.reserve(measured.size());
    for (const MeasuredFigure& m : measured) {
        rescaled.push_back(
            {m.name, {inWindow(m.box.x), inWindow(m.box.y), inWindow(m.box.width), inWindow(m.box.height)}});
    }

    // The two lists run in parallel: shown[i] is the design of drawn[i], and names that are no
    // figure enter neither. `drawn` points into `rescaled`, which must not grow from here on.
    std::vector<const PanelFigure*> shown;
    std::vector<const MeasuredFigure*> drawn;
    for (const MeasuredFigure& m : rescaled) {
        const auto c = find(m.name);
        if (!c) continue;
        const auto& figures = panelFigures();
        const auto f = std::find_if(figures.begin(), figures.end(),
                                    [&](const PanelFigure& p) { return p.control == *c; });
        if (f == figures.end()) continue;
        shown.push_back(&*f);
        drawn.push_back(&m);
    }
    auto boxAt = [&](std::size_t i, double scale) {
        const PixelBox& b = drawn[i]->box;
        const int width = static_cast<int>(b.width * scale + 0.5);
        const int height = static_cast<int>(b.height * scale + 0.5);
        // A right-aligned figure keeps its right edge: at x 100 and width 80, half size is 40 wide
        // and starts at 140.
        const int left = designOf(shown[i]->control).rightAligned ? b.x + b.width - width : b.x;
        // Keeps the baseline in place: a box 26 high has an ascent of 20, which is 10 at half
        // size, so its top moves down by 10.
        const int ascent = static_cast<int>(b.height * ascentShare + 0.5);
        return PixelBox{left, b.y + ascent - static_cast<int>(ascent * scale + 0.5), width, height};
    };
    // The answer box is passed only while shown. fitFigures gets boxAt itself, so it places
    // figures by the same rule as the lowering below.
    const std::vector<double> scales =
        fitFigures(shown, panel, controls_.isShown(ctl::lblAnswerBox) ? &answerBox : nullptr, boxAt);
    std::vector<FigureSize> sizes;
    for (std::size_t i = 0; i < scales.size(); ++i) {
        if (scales[i] >= 1) continue;
        sizes.push_back({drawn[i]->name, scales[i], (boxAt(i, scales[i]).y - drawn[i]->box.y) / toWindow});
    }
    return sizes;
}

// Empties the queues it reads, so each change, message, beep and announcement is delivered once.
// The dependent controls must be added before the states are built, and the set keeps a control
// from being sent twice.
PageUpdate Page::takeUpdate()
{
    std::set<Control> changed = controls_.takeChanged();
    // A sentence changes with any caption of its row.
    auto touches = [&changed](std::initializer_list<Control> members) {
        return std::any_of(members.begin(), members.end(),
                           [&changed](Control m) { return changed.contains(m); });
    };
    for (const EquationRow& row : equationRows) {
        if (touches({row.operand, row.times, row.numerator, row.denominator, row.equals}))
            changed.insert(row.result);
    }
    const AnswerBlock& a = answerBlock;
    if (touches({a.top, a.topUnit, a.sign, a.bottom, a.bottomUnit})) changed.insert(a.answer);
    // A box's description follows its unit, the payment days' the due date.
    for (const UnitOfBox& pair : unitsOfBoxes) {
        if (changed.contains(pair.unit)) changed.insert(pair.box);
    }
    if (changed.contains(ctl::txtDueDate)) changed.insert(ctl::cboPaymentDays);

    PageUpdate update;
    update.controls.reserve(changed.size());
    for (Control c : changed) update.controls.push_back(stateOf(c));
    // Sent with every update, whether or not the focus moved.
    update.focus = objectName(controls_.focus());
    for (Message& m : platform_.takeMessages()) update.messages.push_back({withLineFeeds(m.text), m.icon});
    update.beeps = platform_.takeBeeps();
    update.announcement = std::exchange(announcement_, {});
    return update;
}

}  // namespace cambrel::web
