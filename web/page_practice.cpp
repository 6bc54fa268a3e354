// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "page_practice.h"

#include <algorithm>

#include "core/control_id.h"
#include "service/entry_rules.h"
#include "service/scenario_text.h"

namespace cambrel::web {

PagePractice::PagePractice(Page& page) : page_(page)
{
    sync();
}

void PagePractice::sync()
{
    model_.follow(practiceViewOf(page_.controls()));
}

void PagePractice::check(const std::vector<std::string>& typed)
{
    sync();
    model_.check(typed);
}

// Focus first, so that the rule of the control left runs, then the click
// (which the page carries out only if the focus arrived).
void PagePractice::press(Control button)
{
    const std::string name = objectName(button);
    page_.focusMoved(name, true);
    page_.click(name);
}

void PagePractice::showSolution()
{
    if (page_.controls().isShown(ctl::cmdSolution)) press(ctl::cmdSolution);
    sync();
}

void PagePractice::newExercise(const std::string& typedNumber)
{
    const Mode mode = selectedMode(page_.controls());
    const Scenario drawn = model_.newExercise(typedNumber, mode);
    for (const EntryStep& step : entrySteps(drawn, scenarioOf(page_.controls()))) {
        const FieldInfo& field = fieldInfo(step.field);
        if (scenarioOf(page_.controls()).*field.member == step.text) continue;
        const std::string name = objectName(field.control);
        page_.focusMoved(name, false);
        if (controlKind(field.control.id) == ControlKind::List) {
            const ListRef list{field.control.id, field.control.index};
            const std::vector<std::string> items = page_.controls().listItems(list);
            const auto item = std::find(items.begin(), items.end(), step.text);
            if (item != items.end()) page_.chooseItem(name, static_cast<int>(item - items.begin()));
        } else {
            // Typed over the whole box: through the key rules, as one edit.
            const TextBoxRef box{field.control.id, field.control.index};
            const int length = static_cast<int>(page_.controls().text(box).size());
            page_.receive(name, step.text, 0, length);
        }
    }
    // Problem last: the last box's focus-loss rule runs on the way there.
    press(modeRow(drawn.mode).problemButton);
    model_.exerciseEntered(scenarioOf(page_.controls()));
    sync();
}

PracticeState PagePractice::state() const
{
    PracticeState s;
    s.question = model_.questionText();
    s.answerLabels = model_.answerLabels();
    s.canCheck = model_.canCheck();
    s.feedback = model_.feedback();
    if (const auto verdict = model_.verdict()) {
        s.verdict = verdictName(*verdict);
        const VerdictMark mark = verdictMark(*verdict);
        s.mark = mark.symbol;
        s.markMeaning = mark.meaning;
    }
    s.checkAnnouncement = model_.checkAnnouncement();
    s.exerciseAnnouncement = model_.exerciseAnnouncement();
    s.solutionOffered = model_.solutionOffered();
    s.score = model_.scoreText();
    s.exercise = model_.exerciseText();
    s.attempt = model_.attempt();
    return s;
}

}  // namespace cambrel::web
