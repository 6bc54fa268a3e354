// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "exercise.h"

#include <algorithm>
#include <utility>

#include "core/form_design.h"
#include "core/memory_controls.h"
#include "core/modes.h"
#include "core/scenario.h"
#include "handlers/form_handlers.h"
#include "service/answer_reading.h"
#include "service/entry_rules.h"

namespace cambrel {
namespace {

// What the handlers need of the desktop: message boxes are recorded, there
// is nothing to hear, and today is fixed when the exercise is entered.
class RecordingDesktop : public Platform {
public:
    explicit RecordingDesktop(CalendarDate date) : date_(date) {}
    void showMessage(std::string_view text, MessageIcon icon) override
    {
        // Recording returns at once, so a handler that shows a box carries on as if it had been
        // dismissed. Line breaks are converted here, so messages() and entered() can hand the list
        // out as it stands.
        messages.push_back({std::string(messageTitle), withPlainLineBreaks(text), icon});
    }
    void beep() override {}
    CalendarDate today() override { return date_; }

    // Grows for as long as the exercise lives; nothing here clears it. To find the messages of one
    // edit, compare the size before and after.
    std::vector<WindowMessage> messages;

private:
    CalendarDate date_;
};

}  // namespace

std::string EntryError::message() const
{
    return field + ": " + reason;
}

std::string_view iconName(MessageIcon icon)
{
    return icon == MessageIcon::Stop ? "stop" : "none";
}

// The hooks below capture this, so a Live must stay at one address: Exercise holds it through a
// unique_ptr, and moving an Exercise moves only the pointer.
struct Exercise::Live {
    explicit Live(CalendarDate today)
        : desktop(today), handlers(controls, desktop), driver(controls, handlers, desktop)
    {
        // Both hooks are set before load() and firstShown(), so that a change or click the
        // controls report during start-up already reaches the handlers.
        controls.onChange = [this](Control c) { handlers.change(c); };
        controls.onClick = [this](Control c) { handlers.click(c); };
        handlers.load();
        handlers.firstShown();
    }

    // Members are built in this order, whatever the initializer list says: handlers takes controls
    // and desktop, and driver takes all three, so neither may move above what it is given.
    MemoryControls controls;
    RecordingDesktop desktop;
    FormHandlers handlers;
    EventDriver driver;
    Mode mode = Mode::Traders;

    const ModeRow& row() const { return modeRow(mode); }
    bool isOnShow(int question) const { return controls.isShown(questionLabel(row(), question)); }
    // The index of the mode's question label on show; -1 when none is.
    int questionOnShow() const
    {
        for (int q = 0; q < questionCount(mode); ++q)
            if (isOnShow(q)) return q;
        return -1;
    }
    // New Question until the question is on show, then See Solution.
    void showSolution(int question)
    {
        // The bound stops the clicking after one round of the questions. With question 0 on show
        // and 2 wanted, the button is clicked twice; with the wanted one already on show, not at
        // all.
        for (int clicks = 0; clicks < questionCount(mode) && !isOnShow(question); ++clicks)
            handlers.click(row().questionButton);
        handlers.click(ctl::cmdSolution);
    }
    // The panel is current whenever a question's solution is on show: every
    // accepted edit rebuilds it in place.
    void ensureSolutionOnShow(int question)
    {
        // Both checks are needed: the label tells which question is on show, the frame whether its
        // solution is open.
        if (!isOnShow(question) || !controls.isShown(ctl::fraSolution)) showSolution(question);
    }
};

Exercise::Exercise(std::unique_ptr<Live> live) : live_(std::move(live)) {}
// The move members and the destructor are defaulted here, after Live is complete, because
// unique_ptr needs the full type to delete it. A moved-from Exercise holds a null live_ and may
// only be assigned to or destroyed.
Exercise::Exercise(Exercise&&) noexcept = default;
Exercise& Exercise::operator=(Exercise&&) noexcept = default;
Exercise::~Exercise() = default;

std::variant<Exercise, EntryError> Exercise::enter(const Scenario& scenario, CalendarDate today)
{
    auto live = std::make_unique<Live>(today);
    // The steps are worked out once, from the boxes as start-up left them, before the first text
    // is typed. An error returns early and drops this Live, so a half-entered scenario never
    // reaches the caller.
    for (const EntryStep& step : entrySteps(scenario, scenarioOf(live->controls))) {
        if (auto error = typeInto(live->controls, live->driver, step.field, step.text)) return *error;
    }
    // The mode must be set before the next two lines, since row() looks up the option and the
    // Problem button by it.
    live->mode = scenario.mode;
    live->controls.selectOption(live->row().option);
    live->handlers.click(live->row().problemButton);
    return Exercise(std::move(live));
}

Mode Exercise::mode() const
{
    return live_->mode;
}

Entered Exercise::entered() const
{
    Entered e;
    const Scenario now = scenarioOf(live_->controls);
    for (const FieldInfo& f : scenarioFields()) e.boxes[objectName(f.control)] = now.*f.member;
    e.dueDate = live_->controls.text(ctl::txtDueDate);
    // The due date is stored twice, in its own member and under its object name, so that code
    // walking the map finds it beside the scenario's boxes.
    e.boxes[objectName(ctl::txtDueDate)] = e.dueDate;
    e.messages = live_->desktop.messages;
    return e;
}

const std::vector<WindowMessage>& Exercise::messages() const
{
    return live_->desktop.messages;
}

Scenario Exercise::scenario() const
{
    return scenarioOf(live_->controls);
}

std::optional<EntryError> Exercise::type(Field field, std::string_view text)
{
    return typeInto(live_->controls, live_->driver, field, text);
}

std::optional<EntryError> Exercise::refusal(Field field, std::string_view text)
{
    const FieldInfo& info = fieldInfo(field);
    if (auto reason = typingRefusal(live_->driver, info, text))
        return EntryError{std::string(info.name), *reason};
    return std::nullopt;
}

std::string Exercise::problem() const
{
    return withPlainLineBreaks(live_->controls.caption(live_->row().problem));
}

QuestionSolution Exercise::solution(int question)
{
    Live& live = *live_;
    // Unlike answers(), this clicks See Solution on each call, even when the panel is already
    // open.
    live.showSolution(question);
    QuestionSolution s;
    s.letter = static_cast<char>('a' + question);
    s.text = withPlainLineBreaks(live.controls.caption(questionLabel(live.row(), question)));
    for (const ControlDesign& d : formDesign()) {
        // Only controls placed directly in the solution frame count. Captions are taken from its
        // labels whether visible or not, while shown lists visible controls of whichever kind, in
        // the order of the form design.
        if (d.container != ControlId::fraSolution) continue;
        if (d.kind == ControlKind::Label)
            s.captions[objectName(d.control)] = withPlainLineBreaks(live.controls.caption(d.control));
        if (live.controls.isShown(d.control)) s.shown.push_back(objectName(d.control));
    }
    s.notes = withPlainLineBreaks(live.controls.caption(ctl::lblCaption));
    s.answers = readAnswers(live.controls, live.mode, question);
    return s;
}

std::vector<Answer> Exercise::answers(int question)
{
    live_->ensureSolutionOnShow(question);
    return readAnswers(live_->controls, live_->mode, question);
}

std::vector<std::vector<Answer>> Exercise::allAnswers()
{
    const int count = questionCount(live_->mode);
    std::vector<std::vector<Answer>> all(static_cast<std::size_t>(count));
    // From the question on show onwards, in the window's cycle: the first
    // needs no rebuild.
    const int first = std::max(live_->questionOnShow(), 0);
    for (int k = 0; k < count; ++k) {
        // The visiting order wraps round, but each result is stored under its own question. With
        // three questions and first = 2 the visits go 2, 0, 1, and the returned list still runs 0,
        // 1, 2.
        const int q = (first + k) % count;
        all[static_cast<std::size_t>(q)] = answers(q);
    }
    return all;
}

std::variant<Solution, EntryError> solve(const Scenario& scenario, CalendarDate today)
{
    auto entered = Exercise::enter(scenario, today);
    if (auto* error = std::get_if<EntryError>(&entered)) return *error;
    // A reference into the variant, so entered has to outlive it.
    Exercise& exercise = std::get<Exercise>(entered);
    Solution s;
    s.mode = exercise.mode();
    s.problem = exercise.problem();
    for (int q = 0; q < questionCount(s.mode); ++q) s.questions.push_back(exercise.solution(q));
    // Read after the questions are solved, so that messages shown while solving are included too.
    s.entered = exercise.entered();
    return s;
}

}  // namespace cambrel
