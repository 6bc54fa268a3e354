// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The texts of the practice window, the same on the desktop and the page.

#include <string_view>

namespace cambrel {

// The main window's menu of the study windows.
inline constexpr std::string_view studyMenuCaption = "STUDY";

inline constexpr std::string_view practiceMenuCaption = "Practice";
inline constexpr std::string_view practiceTitle = "Cambrel: Practice";
inline constexpr std::string_view checkCaption = "Check";
inline constexpr std::string_view showSolutionCaption = "Show Solution";
inline constexpr std::string_view newExerciseCaption = "New Exercise";
inline constexpr std::string_view exerciseNumberCaption = "Exercise number:";
inline constexpr std::string_view exerciseNumberName = "Exercise number";

inline constexpr std::string_view noQuestionText = "Click Problem, then answer the question here.";
inline constexpr std::string_view unfinishedEditText =
    "Finish the edit in the main window, then answer here.";
inline constexpr std::string_view solutionOfferText =
    "Show Solution shows the worked answer in the main window.";

}  // namespace cambrel
