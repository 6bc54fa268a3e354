// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// The monkey test's part in the sensitivity chart window: the student opens
// it and works in it (the input list, the range boxes, clicks on the plot),
// and after every event the chart window is held to its invariants.

#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>
#include <optional>
#include <random>

#include "core/control_id.h"
#include "ui/chart/chart_plot.h"
#include "ui/chart/chart_window.h"
#include "ui/program/program_window.h"

namespace cambrel::test {

class MonkeyInChart {
public:
    MonkeyInChart(ProgramWindow& form, std::mt19937_64& rng) : form_(form), rng_(rng) {}

    // One action in the chart window, opening it first; returns what it did.
    QString act()
    {
        ChartWindow& chart = form_.openChart();
        QCoreApplication::processEvents();
        const int roll = below(100);
        if (roll < 25) {
            auto* list = chart.findChild<QComboBox*>(QStringLiteral("cboParameter"));
            const int index = below(list->count());
            list->setCurrentIndex(index);
            return QStringLiteral("chart: input %1").arg(list->itemText(index));
        }
        if (roll < 50) {
            const char* texts[] = {"0", "0.1", "0.3", "0.6",    "1",   "2",
                                   ".", "",    "45",  "250000", "abc", "0.0001"};
            auto* low = chart.findChild<QLineEdit*>(QStringLiteral("txtRangeLow"));
            auto* high = chart.findChild<QLineEdit*>(QStringLiteral("txtRangeHigh"));
            QLineEdit* box = below(2) == 0 ? low : high;
            const QString text = QLatin1String(texts[below(std::size(texts))]);
            box->setText(text);
            QTest::keyClick(box, Qt::Key_Return);
            return QStringLiteral("chart: range end %1 '%2'").arg(box->objectName(), text);
        }
        auto* plot = chart.findChild<ChartPlot*>(QStringLiteral("chtSensitivity"));
        const QPoint at(below(std::max(plot->width(), 1)), below(std::max(plot->height(), 1)));
        QTest::mouseClick(plot->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return QStringLiteral("chart: click at %1,%2").arg(at.x()).arg(at.y());
    }

    // No text of the chart window shows garbage; with a solution on show, the
    // chart's figure at the current value is the panel's answer.
    std::optional<QString> check(const QRegularExpression& garbage)
    {
        ChartWindow* chart = form_.chartWindow();
        if (!chart) return std::nullopt;
        QCoreApplication::processEvents();  // the coalesced redraw
        for (QLabel* label : chart->findChildren<QLabel*>())
            if (label->text().contains(garbage))
                return QStringLiteral("%1 shows '%2'").arg(label->objectName(), label->text());
        for (QLineEdit* box : chart->findChildren<QLineEdit*>())
            if (box->text().contains(garbage))
                return QStringLiteral("%1 holds '%2'").arg(box->objectName(), box->text());
        // The figures and crossing values written on the plot.
        auto* plot = chart->findChild<ChartPlot*>(QStringLiteral("chtSensitivity"));
        for (QGraphicsItem* item : plot->scene()->items())
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                text && text->text().contains(garbage))
                return QStringLiteral("the plot reads '%1'").arg(text->text());
        const QString sentences = chart->textAlternative();
        if (sentences.contains(garbage))
            return QStringLiteral("the text alternative reads '%1'").arg(sentences);
        auto* list = chart->findChild<QComboBox*>(QStringLiteral("cboParameter"));
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i).contains(garbage))
                return QStringLiteral("cboParameter lists '%1'").arg(list->itemText(i));

        const ChartData* data = chart->data();
        Controls& controls = form_.controls();
        // The chart follows the boxes as leaving them makes them; a box still
        // being typed in may hold a text its focus-loss rule will change.
        if (!data || chart->followed() != scenarioOf(controls)) return std::nullopt;
        if (!controls.isShown(ctl::fraSolution) || !controls.isShown(ctl::fraProblem)) return std::nullopt;
        const bool traders = data->mode == Mode::Traders;
        for (int q = 0; q < (traders ? 4 : 2); ++q) {
            if (!controls.isShown(ctl::lblQuestion(traders ? q : 4 + q))) continue;
            std::vector<std::pair<std::size_t, LabelRef>> pairs;
            if (traders)
                pairs = {{static_cast<std::size_t>(q), ctl::lblAnswer}};
            else if (q == 0)
                pairs = {{0, ctl::lblProduct3}};
            else
                pairs = {{1, ctl::lblProduct5}, {2, ctl::lblAnswer}};
            for (const auto& [line, label] : pairs) {
                const std::string panel = controls.caption(label);
                const std::string drawn = data->current.values.at(line).text;
                if (panel != drawn) {
                    return QStringLiteral("the chart shows %1 for %2 at the current value, the panel %3")
                        .arg(QString::fromStdString(drawn), QString::fromStdString(data->lines[line].name),
                             QString::fromStdString(panel));
                }
                ++checked_;
            }
        }
        return std::nullopt;
    }

    int checked() const { return checked_; }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    ProgramWindow& form_;
    std::mt19937_64& rng_;
    int checked_ = 0;
};

}  // namespace cambrel::test
