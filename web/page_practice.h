// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Practice beside the page's window: the practice model following the
// page's controls, and its New Exercise and Show Solution carried out on
// the page as a student would (focus, text through the key rules, click).
//
//   page.js: cmdCheck, Enter in an answer box, cmdNewExercise, cmdShowSolution
//       --> PagePractice::check / newExercise / showSolution
//       --> PracticeModel (service/), the page's events for the window
//   PagePractice::state --> the panel drawn (page.js)

#include <string>
#include <vector>

#include "page.h"
#include "service/practice_model.h"

namespace cambrel::web {

// What the page draws of practice.
struct PracticeState {
    std::string question;
    std::vector<std::string> answerLabels;  // one per answer box shown
    bool canCheck = false;
    std::string feedback;  // lines joined by "\n"
    std::string verdict;   // verdictName(), "" before a check
    std::string mark;      // the verdict's mark, and its meaning
    std::string markMeaning;
    std::vector<std::string> checkAnnouncement;
    std::string exerciseAnnouncement;
    bool solutionOffered = false;
    std::string score;
    std::string exercise;
    int attempt = 0;  // a new number: the answer boxes are cleared
};

class PagePractice {
public:
    explicit PagePractice(Page& page);

    // Reads the page's window again: a new question or scenario starts a
    // new attempt.
    void sync();
    void check(const std::vector<std::string>& typed);
    // Types the exercise of that number (or a random one) into the window
    // and clicks Problem.
    void newExercise(const std::string& typedNumber);
    // As a click on See Solution would.
    void showSolution();
    // The panel opened again after it was closed: a fresh score.
    void startAfresh() { model_.startAfresh(); }

    PracticeState state() const;

private:
    void press(Control button);

    Page& page_;
    PracticeModel model_;
};

}  // namespace cambrel::web
