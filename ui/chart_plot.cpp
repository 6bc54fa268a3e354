// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "chart_plot.h"

#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "service/decimal_text.h"

namespace cambrel {
namespace {

// Turns chart data into Qt Charts series, axes and labels, and pointer positions back into input
// values. draw() rebuilds the state the other methods read: the points' input values for the hover
// search, and the crossing labels with their anchor points for placeLabels(). Every conversion
// between pixels and figures goes through the crossings series, which stays attached to the bottom
// and left axes, so a figure passed to or from those methods is one of the left axis.
QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// Enough decimals on an axis for ticks a fifth of the span apart; printf
// formats with "f" never show an exponent.
QString fixedFormat(double span)
{
    // A span of 2 gives steps of 0.4, whose log10 rounds down to -1, hence 2 decimals; a span of 5
    // gives 1. Spans of 10 or more, and empty ones, get none.
    int decimals = 0;
    if (span > 0 && span < 10)
        decimals = std::clamp(1 - static_cast<int>(std::floor(std::log10(span / 5))), 0, 9);
    return QStringLiteral("%.") + QString::number(decimals) + QStringLiteral("f");
}

// A range with room around it; a flat line gets a band of its own.
std::pair<double, double> padded(double low, double high)
{
    // A flat line at 150 gets 148.5 to 151.5; one at 0.5 gets the least band, 1 either way. A
    // range of 100 to 200 becomes 95 to 205.
    if (!(low < high)) {
        const double half = std::max(std::fabs(low) * 0.01, 1.0);
        return {low - half, high + half};
    }
    const double pad = (high - low) * 0.05;
    return {low - pad, high + pad};
}

}  // namespace

// Yields are held as fractions and drawn as percentages, 0.0525 as 5.25. Points and crossings must
// both pass through here, or the crossing markers would leave the lines.
double plotted(const Answer& answer)
{
    return answer.what == "annualizedYield" ? answer.value * 100 : answer.value;
}

ChartPlot::ChartPlot(QWidget* parent)
    : QChartView(new QChart, parent),
      axisX_(new QValueAxis),
      axisY_(new QValueAxis),
      axisY2_(new QValueAxis),
      current_(new QLineSeries),
      parity_(new QLineSeries),
      crossings_(new QScatterSeries)
{
    setObjectName(QStringLiteral("chtSensitivity"));
    setMouseTracking(true);
    QChart* c = chart();
    c->legend()->setAlignment(Qt::AlignBottom);
    c->addAxis(axisX_, Qt::AlignBottom);
    c->addAxis(axisY_, Qt::AlignLeft);
    c->addAxis(axisY2_, Qt::AlignRight);
    current_->setPen(QPen(Qt::black, 1));
    parity_->setPen(QPen(Qt::darkRed, 1, Qt::DashDotLine));
    crossings_->setMarkerSize(8);
    crossings_->setColor(Qt::black);
    // A series must belong to the chart before an axis of that chart can be attached to it.
    for (QAbstractSeries* s :
         {static_cast<QAbstractSeries*>(current_), static_cast<QAbstractSeries*>(parity_),
          static_cast<QAbstractSeries*>(crossings_)}) {
        c->addSeries(s);
        s->attachAxis(axisX_);
        s->attachAxis(axisY_);
    }
    // Labels sit at pixel positions, so they have to be placed again whenever the plot area moves
    // or changes size.
    connect(c, &QChart::plotAreaChanged, this, [this] { placeLabels(); });
}

void ChartPlot::draw(const ChartData& chartData)
{
    QChart* c = chart();
    // Lines are kept while their number stays; their points are replaced.
    while (lines_.size() > static_cast<qsizetype>(chartData.lines.size())) {
        // removeSeries() hands ownership back to the caller, so the series is deleted here.
        QLineSeries* s = lines_.takeLast();
        c->removeSeries(s);
        delete s;
    }
    while (lines_.size() < static_cast<qsizetype>(chartData.lines.size())) {
        auto* s = new QLineSeries;
        c->addSeries(s);
        s->attachAxis(axisX_);
        lines_.push_back(s);
    }
    xs_.clear();
    for (const ChartPoint& p : chartData.points) xs_.push_back(p.value);

    // Starting from infinities, an axis that no line uses stays infinite and is recognised below.
    double low[2] = {INFINITY, INFINITY}, high[2] = {-INFINITY, -INFINITY};
    for (std::size_t l = 0; l < chartData.lines.size(); ++l) {
        const ChartLine& line = chartData.lines[l];
        QLineSeries* s = lines_[static_cast<qsizetype>(l)];
        // A kept series may have been on the other value axis in the last draw, so that one is
        // detached first.
        for (QAbstractAxis* a : s->attachedAxes())
            if (a != axisX_) s->detachAxis(a);
        s->attachAxis(line.axis == 0 ? axisY_ : axisY2_);
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(line.values.size()));
        for (std::size_t i = 0; i < line.values.size(); ++i) {
            // Each line needs one value per chart point, in the same order, since xs_ is read by
            // the same index.
            const double y = plotted(line.values[i]);
            points.append({xs_[i], y});
            low[line.axis] = std::min(low[line.axis], y);
            high[line.axis] = std::max(high[line.axis], y);
        }
        s->replace(points);
        s->setName(qs(line.name + ": " + chartData.current.values[l].text));
    }
    // The data must hold at least one point, and the points must run in ascending order of input
    // value.
    axisX_->setRange(chartData.points.front().value, chartData.points.back().value);
    axisX_->setLabelFormat(fixedFormat(chartData.points.back().value - chartData.points.front().value));
    axisX_->setTitleText(qs(chartData.parameterName));
    const bool yields = chartData.mode == Mode::Treasurers;
    for (int a = 0; a < 2; ++a) {
        QValueAxis* axis = a == 0 ? axisY_ : axisY2_;
        axis->setVisible(!chartData.axisTitles[a].empty());
        // Without figures the axis keeps its former range.
        if (!std::isfinite(low[a])) continue;
        const auto [from, to] = padded(low[a], high[a]);
        axis->setRange(from, to);
        axis->setLabelFormat(a == 0 && yields ? QStringLiteral("%.2f") : fixedFormat(to - from));
        axis->setTitleText(qs(chartData.axisTitles[a] + (a == 0 && yields ? " (%)" : "")));
    }

    // Read only after the ranges are set, so that both vertical lines span the full new height.
    const double top = axisY_->max(), bottom = axisY_->min();
    current_->replace({{chartData.current.at.value, bottom}, {chartData.current.at.value, top}});
    current_->setName(qs("Now: " + chartData.current.at.text));
    parity_->setVisible(chartData.parityForward.has_value());
    if (chartData.parityForward) {
        parity_->replace({{*chartData.parityForward, bottom}, {*chartData.parityForward, top}});
        parity_->setName(
            qs("Parity forward: " + significantText(*chartData.parityForward, 7, 40).value_or("0")));
    }
    QList<QPointF> crossingPoints;
    labelPoints_.clear();
    // Deleting an item also takes it out of the chart. labels_ and labelPoints_ are refilled
    // together, as placeLabels() pairs them by index.
    for (QGraphicsSimpleTextItem* item : labels_) delete item;
    labels_.clear();
    for (const ChartCrossing& x : chartData.crossings) {
        const QPointF at(x.at.value, plotted(x.firstValue));
        crossingPoints.append(at);
        auto* label = new QGraphicsSimpleTextItem(qs(x.at.text), c);
        labels_.push_back(label);
        labelPoints_.push_back(at);
    }
    crossings_->replace(crossingPoints);
    crossings_->setName(QStringLiteral("Crossings"));
    // The legend names the three markers; only the lines' entries are needed
    // for the crossings when there are none.
    for (QLegendMarker* m : c->legend()->markers(crossings_)) m->setVisible(!crossingPoints.isEmpty());
    for (QLegendMarker* m : c->legend()->markers(parity_)) m->setVisible(chartData.parityForward.has_value());
    // New crossings may leave the plot area unchanged, so its signal cannot be relied on here.
    placeLabels();
}

void ChartPlot::placeLabels()
{
    for (qsizetype i = 0; i < labels_.size(); ++i) {
        const QPointF at = chart()->mapToPosition(labelPoints_[i], crossings_);
        // The offset is in pixels: 4 right of the marker and 18 above it, whatever the scale.
        labels_[i]->setPos(at + QPointF(4, -18));
    }
}

std::optional<double> ChartPlot::valueAt(QPointF position) const
{
    // The position goes from view to scene to chart coordinates; positionOf() takes the same way
    // back.
    const QPointF scene = mapToScene(position.toPoint());
    const QPointF inChart = chart()->mapFromScene(scene);
    if (!chart()->plotArea().contains(inChart)) return std::nullopt;
    return chart()->mapToValue(inChart, crossings_).x();
}

QPointF ChartPlot::positionOf(double value, double figure) const
{
    const QPointF inChart = chart()->mapToPosition({value, figure}, crossings_);
    return mapFromScene(chart()->mapToScene(inChart));
}

void ChartPlot::mouseMoveEvent(QMouseEvent* event)
{
    QChartView::mouseMoveEvent(event);
    const auto value = valueAt(event->position());
    if (!value || xs_.empty() || !onHover) return;
    // With points at 1.0, 1.1 and 1.2 and the pointer at 1.14, index 1 is reported; on a tie the
    // earlier point wins.
    const auto nearest = std::min_element(xs_.begin(), xs_.end(), [&](double a, double b) {
        return std::fabs(a - *value) < std::fabs(b - *value);
    });
    onHover(static_cast<std::size_t>(nearest - xs_.begin()));
}

void ChartPlot::mousePressEvent(QMouseEvent* event)
{
    QChartView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !onClick) return;
    // The exact value under the pointer is passed on, not that of the nearest point as in
    // hovering.
    if (const auto value = valueAt(event->position())) onClick(*value);
}

}  // namespace cambrel
