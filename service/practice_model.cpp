// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "practice_model.h"

#include <algorithm>
#include <random>
#include <utility>

#include "core/control_id.h"
#include "core/due_date.h"
#include "service/entry_rules.h"
#include "service/generator.h"
#include "service/scenario_text.h"

namespace cambrel {
namespace {

// The date a scenario's steps are prepared on; one that does not read keeps
// the steps' own date rules out of the way.
constexpr CalendarDate fallbackToday{2000, 1, 1};

// The distribution includes both its bounds, hence seedLimit - 1: the draw runs from 10000 to
// 99999.
std::uint64_t randomFiveDigits()
{
    std::random_device device;
    std::uniform_int_distribution<std::uint64_t> digits(PracticeModel::firstSeed,
                                                        PracticeModel::seedLimit - 1);
    return digits(device);
}

}  // namespace

VerdictMark verdictMark(Verdict verdict)
{
    switch (verdict) {
        case Verdict::Correct:
            return {"\u2713", "Right"};
        case Verdict::KnownMistake:
            return {"!", "A known mistake"};
        case Verdict::Close:
            return {"\u2248", "Close"};
        case Verdict::NotRightYet:
            return {"\u2717", "Not right yet"};
        case Verdict::NoAttempt:
            break;
    }
    return {};
}

// The question stays -1 when no mode option is selected, the problem frame is hidden or none of
// the mode's question labels is shown; the scenario and mode are filled in regardless.
PracticeView practiceViewOf(const Controls& controls)
{
    PracticeView v;
    v.scenario = scenarioOf(controls);
    v.mode = v.scenario.mode;
    const bool modeChosen = std::any_of(modeTable.begin(), modeTable.end(),
                                        [&](const ModeRow& row) { return controls.isSelected(row.option); });
    if (!modeChosen || !controls.isShown(ctl::fraProblem)) return v;
    const int first = modeRow(v.mode).firstQuestion;
    // The labels are numbered across the modes, so q is offset by the mode's first question; the
    // view keeps q itself, counted from 0 within the mode.
    for (int q = 0; q < questionCount(v.mode); ++q) {
        if (!controls.isShown(ctl::lblQuestion(first + q))) continue;
        v.question = q;
        v.text = withPlainLineBreaks(controls.caption(ctl::lblQuestion(first + q)));
        break;
    }
    return v;
}

std::optional<std::uint64_t> readExerciseNumber(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // At most nine digits keeps the number below under 1,000,000,000, far from overflowing. Signs
    // and blanks between digits are refused too.
    if (text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return std::nullopt;
    std::uint64_t number = 0;
    for (const char ch : text) number = number * 10 + static_cast<std::uint64_t>(ch - '0');
    return number;
}

PracticeModel::PracticeModel(std::function<std::uint64_t()> randomSeed)
    : randomSeed_(randomSeed ? std::move(randomSeed) : randomFiveDigits)
{
}

void PracticeModel::changed() const
{
    if (onChange) onChange();
}

// Makes two separate comparisons: a scenario that differs from the drawn exercise drops the
// exercise's name, and a view that differs from the last one starts a new attempt.
void PracticeModel::follow(const PracticeView& view)
{
    const bool stillDrawn = !drawn_ || *drawn_ == view.scenario;
    if (!stillDrawn) {
        drawn_.reset();
        exerciseText_.clear();
    }
    if (view_ && *view_ == view) {
        // The name may have been dropped although the view is the same, so the face still has to
        // be told.
        if (!stillDrawn) changed();
        return;
    }
    view_ = view;
    startAttempt(view);
    changed();
}

// Clears what belongs to one attempt and leaves the score and the exercise's name. practice_ stays
// empty when there is no question or its steps could not be prepared, and check then does nothing.
void PracticeModel::startAttempt(const PracticeView& view)
{
    practice_.reset();
    feedback_.clear();
    verdict_.reset();
    checkAnnouncement_.clear();
    solutionOffered_ = false;
    counted_ = false;
    wrongTries_ = 0;
    ++attempt_;
    if (view.question < 0) {
        questionText_ = noQuestionText;
        return;
    }
    questionText_ = view.text;
    const CalendarDate today = readDate(view.scenario.date).value_or(fallbackToday);
    auto prepared = preparePractice(view.scenario, view.question, today);
    if (auto* p = std::get_if<PracticeQuestion>(&prepared)) {
        practice_ = std::move(*p);
    } else {
        feedback_ = unfinishedEditText;
    }
}

std::vector<std::string> PracticeModel::answerLabels() const
{
    std::vector<std::string> labels;
    if (practice_) {
        for (const AskedAnswer& answer : practice_->answers) labels.push_back(answer.label);
    }
    return labels;
}

void PracticeModel::check(const std::vector<std::string>& typed)
{
    if (!practice_) return;
    std::vector<std::string> boxes = typed;
    // Missing texts become empty ones and extra texts are dropped, so checkAnswers gets one text
    // per answer.
    boxes.resize(practice_->answers.size());
    const CheckResult result = checkAnswers(*practice_, boxes);
    feedback_ = result.sentence;
    verdict_ = result.verdict;
    checkAnnouncement_ = {result.sentence};
    if (result.verdict != Verdict::NoAttempt) {
        const bool right = result.verdict == Verdict::Correct;
        // Later checks of the same attempt leave the score alone: wrong first and right second
        // stays at 0 of 1.
        if (!counted_) {
            counted_ = true;
            ++tried_;
            if (right) ++rightFirstTime_;
        }
        // From the second wrong try on; the offer then stands for the attempt.
        if (!right && ++wrongTries_ >= 2) {
            // The flag outlasts a later right answer, but the sentence has to be added at each
            // further wrong check because feedback_ was replaced above.
            solutionOffered_ = true;
            feedback_ += "\n" + std::string(solutionOfferText);
            checkAnnouncement_.emplace_back(solutionOfferText);
        }
        checkAnnouncement_.push_back(scoreText());
    }
    changed();
}

Scenario PracticeModel::newExercise(std::string_view typedNumber, Mode mode)
{
    const std::optional<std::uint64_t> typed = readExerciseNumber(typedNumber);
    const std::uint64_t seed = typed ? *typed : randomSeed_();
    exerciseText_ = "Exercise " + std::to_string(seed);
    // While drawn_ is empty, follow drops no name, so the one just set survives as the scenario is
    // typed in; exerciseEntered then records the scenario it stands for.
    drawn_.reset();
    changed();
    return generateScenarios(seed, 1, mode).front();
}

void PracticeModel::exerciseEntered(const Scenario& entered)
{
    drawn_ = entered;
}

void PracticeModel::startAfresh()
{
    rightFirstTime_ = 0;
    tried_ = 0;
    drawn_.reset();
    exerciseText_.clear();
    // With no view stored, the next follow starts an attempt even if nothing on view has changed.
    // attempt_ is not reset, so a face still sees it rise.
    view_.reset();
    changed();
}

std::string PracticeModel::exerciseAnnouncement() const
{
    return exerciseText_ + ": " + questionText_;
}

std::string PracticeModel::scoreText() const
{
    return "Right at the first try: " + std::to_string(rightFirstTime_) + " of " + std::to_string(tried_);
}

}  // namespace cambrel
