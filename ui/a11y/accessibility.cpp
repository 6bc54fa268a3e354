// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <algorithm>
#include <array>

#include "core/form_design.h"
#include "core/solution_panel.h"
#include "handlers/caption_labels.h"
#include "qt_bridge/qt_text.h"
#include "service/panel_sentences.h"
#include "ui/a11y/accessible_factory.h"
#include "ui/window/form_widgets.h"

namespace cambrel {
namespace {

// Null when the control has no widget or its widget is not a QLabel, because qobject_cast passes
// null through. Callers must test the result.
QLabel* labelOf(const FormWidgets& widgets, Control c)
{
    return qobject_cast<QLabel*>(widgets.widget(c));
}

// A missing label reads as empty text, so the sentence builders below still get all their parts.
QString textOf(const FormWidgets& widgets, Control c)
{
    const QLabel* label = labelOf(widgets, c);
    return label ? label->text() : QString();
}

void describe(const FormWidgets& widgets, Control c, const QString& description)
{
    QLabel* label = labelOf(widgets, c);
    // Setting it tells a running screen reader; only do so on a change.
    if (label && label->accessibleDescription() != description) label->setAccessibleDescription(description);
}

bool contains(std::initializer_list<Control> controls, Control c)
{
    return std::ranges::find(controls, c) != controls.end();
}

}  // namespace

// Call this once per set of widgets: a second call would connect the due date box again and run
// its handler twice for each change.
void labelInputs(const FormWidgets& widgets)
{
    // The buddy link gives the input its spoken name from the label's text. afterCaptionChange
    // follows the same link to report a new name.
    for (const CaptionedInput& pair : captionedInputs) {
        QLabel* label = labelOf(widgets, pair.label);
        QWidget* input = widgets.widget(pair.input);
        if (label && input) label->setBuddy(input);
    }
    // The heading comes from the design, not from the label on screen, so a later caption change
    // does not reach these descriptions. Trimming goes first so that a trailing space cannot hide
    // the colon: "Rates: " becomes "Rates:" and then "Rates".
    const std::string_view designed = designOf(depositRatesHeading).caption;
    QString heading = qs(designed).trimmed();
    if (heading.endsWith(QLatin1Char(':'))) heading.chop(1);
    for (Control box : headedInputs) {
        if (QWidget* w = widgets.widget(box)) w->setAccessibleDescription(heading);
    }
    // The payment days are heard with the due date they give.
    auto* due = qobject_cast<QLineEdit*>(widgets.widget(ctl::txtDueDate));
    QWidget* days = widgets.widget(ctl::cboPaymentDays);
    if (due && days) {
        // textChanged also fires when the program sets the date, not just on typing. Passing days
        // as the context object ends the connection when the list is destroyed, so the captured
        // pointer is not used after that. A date already in the box is described only at its next
        // change.
        QObject::connect(due, &QLineEdit::textChanged, days, [days](const QString& date) {
            days->setAccessibleDescription(date.isEmpty() ? QString() : qs(dueDatePrefix) + date);
        });
    }
    for (const ControlDesign& d : formDesign()) {
        QWidget* w = widgets.widget(d.control);
        if (!w) continue;
        if (auto* list = qobject_cast<QComboBox*>(w); list && d.kind == ControlKind::List)
            reportNewItems(*list);
        // A bordered label designed without a caption counts as a drawing, like lines and
        // rectangles. The test reads the designed caption, not the current text.
        const bool emptyBox = d.kind == ControlKind::Label && d.border && d.caption.empty();
        if (d.kind == ControlKind::Line || d.kind == ControlKind::Rectangle || emptyBox) markAsDrawing(*w);
    }
}

// Call this once the label holds its new text, since the sentences are built from what the widgets
// show. The checks run one after another without an early return, so one label may serve several
// of them.
void afterCaptionChange(const FormWidgets& widgets, Control changed)
{
    // The event names the buddy, not the label, because it is the input whose accessible name has
    // changed.
    if (QLabel* label = labelOf(widgets, changed); label && label->buddy()) {
        QAccessibleEvent renamed(label->buddy(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    for (const UnitOfBox& pair : unitsOfBoxes) {
        QWidget* box = widgets.widget(pair.box);
        if (pair.unit == changed && box) {
            const QString unit = spokenUnit(textOf(widgets, pair.unit));
            if (box->accessibleDescription() != unit) box->setAccessibleDescription(unit);
        }
    }
    for (const EquationRow& row : equationRows) {
        // A change to any of the six parts rebuilds the whole sentence, which is kept on the
        // result label. If a row is filled label by label, the sentence mixes old and new parts
        // until the last one is reported.
        if (!contains({row.operand, row.times, row.numerator, row.denominator, row.equals, row.result},
                      changed)) {
            continue;
        }
        describe(widgets, row.result,
                 rowSentence(textOf(widgets, row.operand), textOf(widgets, row.times),
                             textOf(widgets, row.numerator), textOf(widgets, row.denominator),
                             textOf(widgets, row.equals), textOf(widgets, row.result)));
    }
    const AnswerBlock& block = answerBlock;
    if (contains({block.top, block.topUnit, block.sign, block.bottom, block.bottomUnit, block.answer},
                 changed)) {
        describe(widgets, block.answer,
                 answerSentence(textOf(widgets, block.top), textOf(widgets, block.topUnit),
                                textOf(widgets, block.sign), textOf(widgets, block.bottom),
                                textOf(widgets, block.bottomUnit), textOf(widgets, block.answer)));
    }
}

namespace {

std::string plain(const QString& text)
{
    return text.toStdString();
}

}  // namespace

// Reads back the descriptions that afterCaptionChange stored, so the captions must be reported
// first. Rows come in table order, then the answer. isVisible also needs the parents shown, so a
// hidden panel gives an empty list.
QStringList shownSolutionSentences(const FormWidgets& widgets)
{
    QStringList sentences;
    auto add = [&](Control result) {
        const QLabel* label = labelOf(widgets, result);
        if (label && label->isVisible()) sentences.append(label->accessibleDescription());
    };
    for (const EquationRow& row : equationRows) add(row.result);
    add(answerBlock.answer);
    return sentences;
}

QString spokenUnit(const QString& unit)
{
    // The std::string argument selects the other overload; passing the QString itself would call
    // this function again.
    return QString::fromStdString(cambrel::spokenUnit(unit.toStdString()));
}

QString spokenOperator(const QString& sign)
{
    return QString::fromStdString(cambrel::spokenOperator(plain(sign)));
}

QString rowSentence(const QString& operand, const QString& times, const QString& numerator,
                    const QString& denominator, const QString& equals, const QString& result)
{
    return QString::fromStdString(cambrel::rowSentence(plain(operand), plain(times), plain(numerator),
                                                       plain(denominator), plain(equals), plain(result)));
}

// All six parts share one type, so a swapped pair still compiles and only the spoken sentence
// shows it.
QString answerSentence(const QString& top, const QString& topUnit, const QString& sign, const QString& bottom,
                       const QString& bottomUnit, const QString& answer)
{
    return QString::fromStdString(cambrel::answerSentence(plain(top), plain(topUnit), plain(sign),
                                                          plain(bottom), plain(bottomUnit), plain(answer)));
}

}  // namespace cambrel
