// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Draws the service's chart data with Qt Charts and reports the pointer:
// only the drawing lives here, every figure comes from ChartData.
//
//   draw(data)      a line per answer, the current value as a vertical line
//                   with each line's figure where it meets the line, the
//                   crossings as labelled points, the parity forward on the
//                   forward axis; labels that would overlap are moved apart
//
// A keystroke redraws the whole chart, so draw() changes only what differs:
// the series' points are replaced in place, and the axes keep their ranges
// and texts while the figures fit them (service/chart_scales.h), which
// spares Qt Charts the text layout of every tick label.
//   onHover(i)      the point nearest the pointer, while over the plot
//   onClick(x)      the input's value under a left click on the plot

#include <QChartView>
#include <QList>
#include <array>
#include <functional>
#include <optional>

#include "service/chart_scales.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QAbstractSeries;
class QGraphicsSimpleTextItem;

namespace cambrel {

class ChartPlot : public QChartView {
public:
    explicit ChartPlot(QWidget* parent = nullptr);

    void draw(const ChartData& chartData);

    std::function<void(std::size_t point)> onHover;
    std::function<void(double value)> onClick;

    // The input's value at a position of the view, when it is over the plot.
    std::optional<double> valueAt(QPointF position) const;
    // Where an input value and a figure of the main axis are drawn.
    QPointF positionOf(double value, double figure) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // A text drawn at a point of the plot, in the values of `series`' axes.
    struct Label {
        QGraphicsSimpleTextItem* item;
        QPointF at;
        QAbstractSeries* series;
    };
    void placeLabels();
    void setLabels(QList<Label>& labels, qsizetype count);

    QValueAxis* axisX_;
    QValueAxis* axisY_;
    QValueAxis* axisY2_;
    QList<QLineSeries*> lines_;
    QLineSeries* current_;
    QLineSeries* parity_;
    QScatterSeries* crossings_;
    QList<Label> valueLabels_;     // each line's figure at the current value
    QList<Label> crossingLabels_;  // the input's value at each crossing
    std::vector<double> xs_;       // the points' input values
    // The value axes' last scales, kept while the figures fit them.
    std::array<std::optional<AxisScale>, 2> valueScales_;
};

}  // namespace cambrel
