// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "chart_plot.h"

#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "qt_bridge/qt_text.h"
#include "service/chart_scales.h"
#include "service/chart_texts.h"

namespace cambrel {
namespace {

// printf formats with "f" never show an exponent.
QString fixedFormat(int decimals)
{
    return QStringLiteral("%.") + QString::number(decimals) + QStringLiteral("f");
}

void setAxis(QValueAxis* axis, const AxisScale& scale, const QString& format, const QString& title)
{
    if (axis->min() != scale.from || axis->max() != scale.to) axis->setRange(scale.from, scale.to);
    if (axis->tickCount() != scale.ticks) axis->setTickCount(scale.ticks);
    if (axis->labelFormat() != format) axis->setLabelFormat(format);
    if (axis->titleText() != title) axis->setTitleText(title);
}

void setName(QAbstractSeries* series, const QString& name)
{
    if (series->name() != name) series->setName(name);
}

// A figure on the plot, on a ground of the plot's own colour: a line or a
// crossing dot behind it never runs through its digits.
class PlotLabel final : public QGraphicsSimpleTextItem {
public:
    using QGraphicsSimpleTextItem::QGraphicsSimpleTextItem;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        painter->fillRect(boundingRect(), Qt::white);
        QGraphicsSimpleTextItem::paint(painter, option, widget);
    }
};

void setText(QGraphicsSimpleTextItem* item, const QString& text)
{
    if (item->text() != text) item->setText(text);
}

}  // namespace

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
    // Axis figures in the window's own style: "250,000", "0.25".
    c->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    c->setLocalizeNumbers(true);
    c->legend()->setAlignment(Qt::AlignBottom);
    c->addAxis(axisX_, Qt::AlignBottom);
    c->addAxis(axisY_, Qt::AlignLeft);
    c->addAxis(axisY2_, Qt::AlignRight);
    // The grid follows the main axis alone: a second set of lines at other
    // heights would only clutter the plot.
    axisY2_->setGridLineVisible(false);
    current_->setPen(QPen(Qt::black, 1));
    parity_->setPen(QPen(Qt::darkRed, 1, Qt::DashDotLine));
    crossings_->setMarkerSize(8);
    crossings_->setColor(Qt::black);
    for (QAbstractSeries* s :
         {static_cast<QAbstractSeries*>(current_), static_cast<QAbstractSeries*>(parity_),
          static_cast<QAbstractSeries*>(crossings_)}) {
        c->addSeries(s);
        s->attachAxis(axisX_);
        s->attachAxis(axisY_);
    }
    connect(c, &QChart::plotAreaChanged, this, [this] { placeLabels(); });
}

void ChartPlot::draw(const ChartData& chartData)
{
    QChart* c = chart();
    // No label may map through a line about to go.
    for (Label& label : valueLabels_) label.series = crossings_;
    // Lines are kept while their number stays; their points are replaced.
    while (lines_.size() > static_cast<qsizetype>(chartData.lines.size())) {
        QLineSeries* s = lines_.takeLast();
        c->removeSeries(s);
        delete s;
    }
    while (lines_.size() < static_cast<qsizetype>(chartData.lines.size())) {
        auto* s = new QLineSeries;
        c->addSeries(s);
        QPen pen = s->pen();
        pen.setWidthF(1);
        s->setPen(pen);
        s->attachAxis(axisX_);
        lines_.push_back(s);
    }
    xs_.clear();
    for (const ChartPoint& p : chartData.points) xs_.push_back(p.value);

    for (std::size_t l = 0; l < chartData.lines.size(); ++l) {
        const ChartLine& line = chartData.lines[l];
        QLineSeries* s = lines_[static_cast<qsizetype>(l)];
        QValueAxis* wanted = line.axis == 0 ? axisY_ : axisY2_;
        if (!s->attachedAxes().contains(wanted)) {
            for (QAbstractAxis* a : s->attachedAxes())
                if (a != axisX_) s->detachAxis(a);
            s->attachAxis(wanted);
        }
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(line.values.size()));
        for (std::size_t i = 0; i < line.values.size(); ++i)
            points.append({xs_[i], plottedFigure(line.values[i])});
        // A line the edit did not move is left as it is: replacing its
        // points rebuilds its path and its outline for the pointer.
        if (s->points() != points) s->replace(points);
        setName(s, qs(line.name));
    }
    const AxisScale input = inputScale(chartData);
    setAxis(axisX_, input, fixedFormat(axisDecimals(input.to - input.from)), qs(chartData.parameterName));
    for (int a = 0; a < 2; ++a) {
        QValueAxis* axis = a == 0 ? axisY_ : axisY2_;
        const bool shown = !chartData.axisTitles[a].empty();
        if (axis->isVisible() != shown) axis->setVisible(shown);
        auto& kept = valueScales_[static_cast<std::size_t>(a)];
        if (const auto v = valueAxis(chartData, a, kept)) {
            kept = v->scale;
            setAxis(axis, v->scale, fixedFormat(v->decimals), qs(v->title));
        }
    }

    const double top = axisY_->max(), bottom = axisY_->min();
    current_->replace({{chartData.current.at.value, bottom}, {chartData.current.at.value, top}});
    setName(current_, qs(nowLegend(chartData)));
    parity_->setVisible(chartData.parityForward.has_value());
    if (const auto parityText = parityLegend(chartData)) {
        parity_->replace({{*chartData.parityForward, bottom}, {*chartData.parityForward, top}});
        setName(parity_, qs(*parityText));
    }

    setLabels(valueLabels_, static_cast<qsizetype>(chartData.lines.size()));
    for (std::size_t l = 0; l < chartData.lines.size(); ++l) {
        Label& label = valueLabels_[static_cast<qsizetype>(l)];
        setText(label.item, qs(chartData.current.values[l].text));
        label.at = {chartData.current.at.value, plottedFigure(chartData.current.values[l])};
        label.series = lines_[static_cast<qsizetype>(l)];
    }
    QList<QPointF> crossingPoints;
    setLabels(crossingLabels_, static_cast<qsizetype>(chartData.crossings.size()));
    for (std::size_t i = 0; i < chartData.crossings.size(); ++i) {
        const ChartCrossing& x = chartData.crossings[i];
        Label& label = crossingLabels_[static_cast<qsizetype>(i)];
        label.at = {x.at.value, plottedFigure(x.firstValue)};
        label.series = crossings_;
        setText(label.item, qs(x.at.text));
        crossingPoints.append(label.at);
    }
    crossings_->replace(crossingPoints);
    setName(crossings_, qs(crossingsLegendCaption));
    // The legend names the crossings and the parity forward only when they
    // are drawn.
    for (QLegendMarker* m : c->legend()->markers(crossings_)) m->setVisible(!crossingPoints.isEmpty());
    for (QLegendMarker* m : c->legend()->markers(parity_)) m->setVisible(chartData.parityForward.has_value());
    placeLabels();
}

// Keeps `count` labels, making or dropping text items as needed.
void ChartPlot::setLabels(QList<Label>& labels, qsizetype count)
{
    while (labels.size() > count) delete labels.takeLast().item;
    while (labels.size() < count) {
        auto* item = new PlotLabel(chart());
        item->setZValue(1000);  // over the lines and markers
        labels.append({item, {}, crossings_});
    }
}

// Each label beside its point, inside the plot; a label that would cover
// one placed before it moves down (or up, at the bottom) past it.
void ChartPlot::placeLabels()
{
    const QRectF area = chart()->plotArea();
    QList<QRectF> placed;
    for (QList<Label>* labels : {&valueLabels_, &crossingLabels_}) {
        for (Label& label : *labels) {
            const QPointF at = chart()->mapToPosition(label.at, label.series);
            QRectF box(QPointF(), label.item->boundingRect().size());
            box.moveBottomLeft(at + QPointF(4, -2));
            if (box.right() > area.right()) box.moveRight(at.x() - 4);
            if (box.top() < area.top()) box.moveTop(area.top());
            // A few passes settle any plot a student can read; a crowded
            // one keeps the last place tried.
            bool moved = true;
            for (int pass = 0; moved && pass < 16; ++pass) {
                moved = false;
                for (const QRectF& other : placed) {
                    if (!box.intersects(other)) continue;
                    if (other.bottom() + 1 + box.height() <= area.bottom()) {
                        box.moveTop(other.bottom() + 1);
                    } else {
                        box.moveBottom(other.top() - 1);
                    }
                    moved = true;
                }
            }
            label.item->setPos(box.topLeft());
            placed.append(box);
        }
    }
}

std::optional<double> ChartPlot::valueAt(QPointF position) const
{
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
    const auto nearest = std::min_element(xs_.begin(), xs_.end(), [&](double a, double b) {
        return std::fabs(a - *value) < std::fabs(b - *value);
    });
    onHover(static_cast<std::size_t>(nearest - xs_.begin()));
}

void ChartPlot::mousePressEvent(QMouseEvent* event)
{
    QChartView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !onClick) return;
    if (const auto value = valueAt(event->position())) onClick(*value);
}

}  // namespace cambrel
