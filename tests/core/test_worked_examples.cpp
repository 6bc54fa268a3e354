// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The worked examples through the formatting runs alone: the parameters put
// straight into the in-memory boxes, the question's view shown, the mode's
// run, then every caption the table names.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/due_date.h"
#include "core/modes.h"
#include "scenario_fixture.h"
#include "tests/data/worked_examples.h"

namespace cambrel {
namespace {

using testing::CaptionCheck;
using testing::ScenarioFixture;
using testing::WorkedSolution;

// The runs write the fixture's line breaks, "\r\n"; the table writes "\n".
std::string withRunBreaks(const std::string& text)
{
    std::string out;
    for (const char ch : text) out += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    return out;
}

// A parameter as the handlers would leave the boxes: the days with their
// due date, a country by the letter pressed in its list, a text box's text.
void enter(ScenarioFixture& f, std::string_view entry)
{
    const auto [name, value] = testing::parameterOf(entry);
    if (name == "days") {
        f.setDays(std::stoi(std::string(value)));
        const auto due = dueDateText(f.controls.text(ctl::txtTodaysDate), value);
        ASSERT_TRUE(std::holds_alternative<std::string>(due)) << entry;
        f.controls.setText(ctl::txtDueDate, std::get<std::string>(due));
    } else if (name == "exporter" || name == "importer") {
        const int country = ScenarioFixture::rowOf(testing::countryByLetter(value).name);
        const int exporter = f.controls.listIndex(ctl::cboExporter);
        const int importer = f.controls.listIndex(ctl::cboImporter);
        f.setCountries(name == "exporter" ? country : exporter, name == "importer" ? country : importer);
    } else {
        const auto box = controlNamed(name);
        ASSERT_TRUE(box && controlKind(box->id) == ControlKind::TextBox) << entry;
        f.controls.setText(TextBoxRef{box->id, box->index}, value);
    }
}

void expectCaptions(const ScenarioFixture& f, const std::vector<CaptionCheck>& checks)
{
    for (const CaptionCheck& check : checks) {
        const CaptionCheck run{check.label, check.name, check.exact, withRunBreaks(check.text)};
        EXPECT_TRUE(testing::passes(run, f.cap(check.label)))
            << check.name << (check.exact ? " is " : " holds ") << "'" << check.text << "', not '"
            << f.cap(check.label) << "'";
    }
}

class WorkedExamples : public ::testing::TestWithParam<WorkedSolution> {};

TEST_P(WorkedExamples, TheRunWritesTheCaptionsOfThePanel)
{
    const WorkedSolution& row = GetParam();
    ScenarioFixture f;
    for (std::string_view p : row.parameters) enter(f, p);
    f.showQuestion(row.question);
    modeRow(testing::modeOfQuestion(row.question)).run(f.controls, f.state);
    expectCaptions(f, testing::captionChecks(row.captions));
    // Left hidden by the handlers, not by the run: it keeps its caption.
    expectCaptions(f, testing::captionChecks(row.offScreen));
    if (!row.answer.empty()) {
        EXPECT_EQ(f.cap(ctl::lblAnswer), row.answer);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WorkedExamples, ::testing::ValuesIn(testing::workedSolutions()),
                         [](const auto& row) { return testing::testName(row.param.name); });

}  // namespace
}  // namespace cambrel
