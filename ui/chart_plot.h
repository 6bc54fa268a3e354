// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Draws the service's chart data with Qt Charts and reports the pointer:
// only the drawing lives here, every figure comes from ChartData.
//
//   draw(data)      a line per answer, the current value as a vertical line
//                   (each line's figure in the legend), the crossings as
//                   labelled points, the parity forward on the forward axis
//   onHover(i)      the point nearest the pointer, while over the plot
//   onClick(x)      the input's value under a left click on the plot

#include <QChartView>
#include <QList>
#include <functional>
#include <optional>

#include "service/chart_data.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;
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
    void placeLabels();

    QValueAxis* axisX_;
    QValueAxis* axisY_;
    QValueAxis* axisY2_;
    QList<QLineSeries*> lines_;
    QLineSeries* current_;
    QLineSeries* parity_;
    QScatterSeries* crossings_;
    QList<QGraphicsSimpleTextItem*> labels_;
    QList<QPointF> labelPoints_;  // in chart values, one per label
    std::vector<double> xs_;      // the points' input values
};

// How a figure is drawn on its axis: yields in percent, amounts as they are.
double plotted(const Answer& answer);

}  // namespace cambrel
