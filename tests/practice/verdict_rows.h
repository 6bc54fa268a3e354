// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// A table of typed answers and the verdict each must get, checked against
// one question entered through the exercise service.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "service/answer_check.h"

namespace cambrel::testing {

inline constexpr CalendarDate today{1997, 4, 24};

inline PracticeQuestion prepared(const Scenario& scenario, int question)
{
    auto p = preparePractice(scenario, question, today);
    EXPECT_TRUE(std::holds_alternative<PracticeQuestion>(p));
    return std::get<PracticeQuestion>(std::move(p));
}

// The start-up scenario in `mode`.
inline Scenario startUp(Mode mode)
{
    Scenario s = startScenario(today);
    s.mode = mode;
    return s;
}

struct VerdictRow {
    const char* name;
    std::vector<std::string> typed;
    Verdict verdict;
    const char* mistake;  // the id matched, "" for none
    const char* says;     // a part of the sentence: the step it points to, or the whole text
};

inline void checkRows(const PracticeQuestion& question, const std::vector<VerdictRow>& rows)
{
    for (const VerdictRow& row : rows) {
        SCOPED_TRACE(row.name);
        const CheckResult r = checkAnswers(question, row.typed);
        EXPECT_EQ(verdictName(r.verdict), verdictName(row.verdict)) << r.sentence;
        EXPECT_EQ(r.mistake, row.mistake);
        EXPECT_NE(r.sentence.find(row.says), std::string::npos) << r.sentence;
    }
}

}  // namespace cambrel::testing
