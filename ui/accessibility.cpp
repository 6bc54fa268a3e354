// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <algorithm>
#include <array>

#include "core/form_design.h"
#include "form_widgets.h"

namespace cambrel {
namespace {

// Pairs the form's captions with their inputs and turns the labels of the worked solution into
// sentences for a screen reader. labelInputs runs once the widgets exist and makes captions the
// buddies of their inputs. afterCaptionChange then follows those buddies to report a renamed
// input, and rebuilds the sentence of the equation row or answer block that holds the changed
// label. Sentences are put together from the labels' present texts and stored as the accessible
// description of the result label, so the only data kept here is the constant tables.
struct CaptionedInput {
    LabelRef label;
    Control input;
};

// Each input with the label that captions it on the form.
constexpr std::array captionedInputs{
    CaptionedInput{ctl::Label2, ctl::txtTodaysDate},
    CaptionedInput{ctl::Label4, ctl::cboPaymentDays},
    CaptionedInput{ctl::Label3, ctl::txtDueDate},
    CaptionedInput{ctl::Label5, ctl::txtSpot},
    CaptionedInput{ctl::Label6, ctl::txtForward},
    CaptionedInput{ctl::Label12, ctl::txtExSpot},
    CaptionedInput{ctl::lblSalePrice, ctl::txtPrice},
    CaptionedInput{ctl::lblExporter, ctl::cboExporter},
    CaptionedInput{ctl::lblImporter, ctl::cboImporter},
    CaptionedInput{ctl::lblDepositRate2, ctl::txtDepositRate2},
    CaptionedInput{ctl::lblDepositRate1, ctl::txtDepositRate1},
};

// operand X numerator / denominator = result
struct EquationRow {
    // The fields stand in reading order, which is also the order of rowSentence's parameters.
    LabelRef operand, times, numerator, denominator, equals, result;
};

// A row is found by looking for the changed label among its six members, so a label missing here
// would not refresh its sentence. No label stands in two rows.
constexpr std::array equationRows{
    EquationRow{ctl::lblPrice, ctl::lblOperator1, ctl::lblRate, ctl::lblCurrency1, ctl::lblOperator2,
                ctl::lblProduct1},
    EquationRow{ctl::lblProduct2, ctl::lblOperator3, ctl::lblDeposit, ctl::lblAnnualPeriods,
                ctl::lblOperator4, ctl::lblProduct3},
    EquationRow{ctl::lblProduct4, ctl::lblOperator7, ctl::lblRate3, ctl::lblCurrency5, ctl::lblOperator8,
                ctl::lblProduct5},
};

// top unit, sign bottom unit, rule, answer
struct AnswerBlock {
    // There is no label for the equals sign, since a drawn rule takes its place; answerSentence
    // puts in the word.
    LabelRef top, topUnit, sign, bottom, bottomUnit, answer;
};

constexpr AnswerBlock answerBlock{ctl::lblTop,    ctl::lblCurrency2, ctl::lblOperator6,
                                  ctl::lblBottom, ctl::lblCurrency3, ctl::lblAnswer};

// Null when the control's widget is missing or is not a QLabel, so callers test the result before
// using it.
QLabel* labelOf(const FormWidgets& widgets, Control c)
{
    return qobject_cast<QLabel*>(widgets.widget(c));
}

// A missing label reads as an empty text, which sentence() then drops.
QString textOf(const FormWidgets& widgets, Control c)
{
    const QLabel* label = labelOf(widgets, c);
    return label ? label->text() : QString();
}

// Pieces joined by single blanks; an empty caption leaves no gap.
QString sentence(std::initializer_list<QString> pieces)
{
    QStringList words;
    for (const QString& piece : pieces) {
        // Trimming comes before the test, so a caption of blanks alone counts as empty: "0.5", "
        // " and "US$ " give "0.5 US$".
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty()) words.append(trimmed);
    }
    return words.join(QLatin1Char(' '));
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

// Needs the widgets to exist already; a pair with either side missing is passed over.
void labelInputs(const FormWidgets& widgets)
{
    for (const CaptionedInput& pair : captionedInputs) {
        QLabel* label = labelOf(widgets, pair.label);
        QWidget* input = widgets.widget(pair.input);
        if (label && input) label->setBuddy(input);
    }
    // The deposit-rate labels name only a country («US:»); the heading over
    // both boxes says what they hold.
    QString heading = QString::fromUtf8(designOf(ctl::Label7).caption.data(),
                                        static_cast<qsizetype>(designOf(ctl::Label7).caption.size()))
                          .trimmed();
    // The trim above has to come first, or a blank after the colon would hide it from this test.
    // Only one colon is taken off.
    if (heading.endsWith(QLatin1Char(':'))) heading.chop(1);
    for (Control box : {Control(ctl::txtDepositRate2), Control(ctl::txtDepositRate1)}) {
        if (QWidget* w = widgets.widget(box)) w->setAccessibleDescription(heading);
    }
}

void afterCaptionChange(const FormWidgets& widgets, Control changed)
{
    // Only a label that labelInputs gave an input passes this test: a new caption in lblSalePrice,
    // for example, is reported as a new name for txtPrice. The event names the input, not the
    // label, because the input is what the reader has the focus on.
    if (QLabel* label = labelOf(widgets, changed); label && label->buddy()) {
        QAccessibleEvent renamed(label->buddy(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    for (const EquationRow& row : equationRows) {
        if (!contains({row.operand, row.times, row.numerator, row.denominator, row.equals, row.result},
                      changed)) {
            continue;
        }
        // The whole sentence is rebuilt from all six labels whichever one changed. While a row is
        // being filled label by label it mixes old and new captions, and it comes right with the
        // last change passed in here.
        describe(widgets, row.result,
                 rowSentence(textOf(widgets, row.operand), textOf(widgets, row.times),
                             textOf(widgets, row.numerator), textOf(widgets, row.denominator),
                             textOf(widgets, row.equals), textOf(widgets, row.result)));
    }
    const AnswerBlock& a = answerBlock;
    if (contains({a.top, a.topUnit, a.sign, a.bottom, a.bottomUnit, a.answer}, changed)) {
        // Held by the answer label, just as a row's sentence is held by its result label.
        describe(widgets, a.answer,
                 answerSentence(textOf(widgets, a.top), textOf(widgets, a.topUnit), textOf(widgets, a.sign),
                                textOf(widgets, a.bottom), textOf(widgets, a.bottomUnit),
                                textOf(widgets, a.answer)));
    }
}

// Signs outside this list, and an empty one, come back trimmed but otherwise unchanged.
QString spokenOperator(const QString& sign)
{
    const QString s = sign.trimmed();
    if (s.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0) return QStringLiteral("times");
    if (s == QLatin1String("=")) return QStringLiteral("equals");
    if (s == QLatin1String("+")) return QStringLiteral("plus");
    if (s == QLatin1String("-")) return QStringLiteral("minus");
    return s;
}

// For example "100,000", "X", "0.05", "360/ 90", "=" and "1,250" give "100,000 times 0.05 divided
// by 360/ 90 equals 1,250". With "Pounds" as the denominator the same place reads "per Pounds", as
// one letter is enough to make it a unit.
QString rowSentence(const QString& operand, const QString& times, const QString& numerator,
                    const QString& denominator, const QString& equals, const QString& result)
{
    // A unit under the bar is a rate («0.5 Pounds per US$»); a number is a
    // divisor («0.05 divided by 360/ 90»).
    const bool unit = std::ranges::any_of(denominator, [](QChar ch) { return ch.isLetter(); });
    return sentence({operand, spokenOperator(times), numerator,
                     unit ? QStringLiteral("per") : QStringLiteral("divided by"), denominator,
                     spokenOperator(equals), result});
}

// For example "1,250", "Pounds", "-", "1,000", "Pounds" and "250" give "1,250 Pounds minus 1,000
// Pounds equals 250".
QString answerSentence(const QString& top, const QString& topUnit, const QString& sign, const QString& bottom,
                       const QString& bottomUnit, const QString& answer)
{
    return sentence(
        {top, topUnit, spokenOperator(sign), bottom, bottomUnit, QStringLiteral("equals"), answer});
}

}  // namespace cambrel
