// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Practice on the question on view: what the practice window shows and
// what its buttons do, without the window. The desktop window and the page
// each draw it and forward their events to it.
//
//   follow(view)     the main window's question and scenario; a new one
//        |           starts a new attempt (boxes cleared, no feedback)
//   check(typed)     judged by checkAnswers; the score counts the first
//        |           verdict of each attempt; a second wrong try offers
//        |           the solution
//   newExercise      a seeded scenario (the typed number, or one drawn at
//                    random), for the face to type into the main window
//
// Every change is told to `onChange`, once per call that changes something.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/controls.h"
#include "service/answer_check.h"
#include "service/practice_texts.h"

namespace cambrel {

// What of the main window practice follows.
struct PracticeView {
    Mode mode = Mode::Traders;
    int question = -1;  // -1: no question on view
    std::string text;   // the question label's caption, lines joined by "\n"
    Scenario scenario;
    friend bool operator==(const PracticeView&, const PracticeView&) = default;
};

// The question on view in the main window's controls.
PracticeView practiceViewOf(const Controls& controls);

// The mark beside the verdict's words: its own shape for each verdict, and
// its meaning for a screen reader. None (empty) for no verdict.
struct VerdictMark {
    std::string_view symbol;
    std::string_view meaning;
};
VerdictMark verdictMark(Verdict verdict);

// An exercise number as typed: one to nine digits, blanks around allowed.
std::optional<std::uint64_t> readExerciseNumber(std::string_view text);

class PracticeModel {
public:
    // Seeds a teacher can read out: five digits.
    static constexpr std::uint64_t firstSeed = 10000;
    static constexpr std::uint64_t seedLimit = 100000;

    // `randomSeed` draws the number of a New Exercise when none is typed
    // (by default from std::random_device, within the five-digit seeds).
    explicit PracticeModel(std::function<std::uint64_t()> randomSeed = {});

    std::function<void()> onChange;

    // Starts a new attempt when the view differs from the one followed.
    void follow(const PracticeView& view);
    // Judges the typed texts, one per answer box, against the question.
    void check(const std::vector<std::string>& typed);
    // The scenario of New Exercise in `mode`: the number typed, or a random one.
    Scenario newExercise(std::string_view typedNumber, Mode mode);
    // The main window's scenario once New Exercise was typed into it: the
    // exercise's number names it until an edit or a mode switch makes it
    // another.
    void exerciseEntered(const Scenario& entered);
    // The window opened again after it was closed: a fresh score, no
    // exercise named, and a new attempt at the next follow.
    void startAfresh();

    const std::string& questionText() const { return questionText_; }
    // One label per answer box asked ("Net cost, Pounds"); none without a question.
    std::vector<std::string> answerLabels() const;
    bool canCheck() const { return practice_.has_value(); }
    // The verdict's sentence, and the solution's offer on its own line.
    const std::string& feedback() const { return feedback_; }
    // The verdict of the last check of this attempt; none before one.
    std::optional<Verdict> verdict() const { return verdict_; }
    bool solutionOffered() const { return solutionOffered_; }
    std::string scoreText() const;
    // "Exercise 48213" once one was drawn, else "".
    const std::string& exerciseText() const { return exerciseText_; }
    // Counts new attempts, so a face knows to clear its boxes.
    int attempt() const { return attempt_; }
    // What a screen reader is told after a check: the verdict's words, the
    // offer of the solution when it came with this check, and the score
    // when the check counted as a try.
    const std::vector<std::string>& checkAnnouncement() const { return checkAnnouncement_; }
    // What it is told once New Exercise is entered: "Exercise 48213: " and
    // the question.
    std::string exerciseAnnouncement() const;

private:
    void startAttempt(const PracticeView& view);
    void changed() const;

    std::function<std::uint64_t()> randomSeed_;
    std::optional<PracticeView> view_;
    std::optional<PracticeQuestion> practice_;
    std::optional<Scenario> drawn_;
    std::vector<std::string> checkAnnouncement_;
    std::string questionText_{noQuestionText};
    std::string feedback_;
    std::optional<Verdict> verdict_;
    std::string exerciseText_;
    bool solutionOffered_ = false;
    bool counted_ = false;
    int wrongTries_ = 0;
    int rightFirstTime_ = 0;
    int tried_ = 0;
    int attempt_ = 0;
};

}  // namespace cambrel
