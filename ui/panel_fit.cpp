// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "panel_fit.h"

#include <QGroupBox>

#include "caption_label.h"
#include "core/form_design.h"
#include "form_widgets.h"

namespace cambrel {
namespace {

// Chooses a drawing scale for each caption of the solution panel. The constructor collects the
// auto-size captions once, sorting them by their designed positions; each refit() then measures
// their present boxes, shrinks the crowded ones on a local list and hands the labels their scales
// only at the end. Every refit starts again from full size, so a figure grows back once its
// neighbours get shorter.
constexpr double scaleStep = 0.05;

// A sign missing from this list shrinks like any other figure.
bool isSign(Control c)
{
    for (Control sign : {ctl::lblOperator1, ctl::lblOperator2, ctl::lblOperator3, ctl::lblOperator4,
                         ctl::lblOperator6, ctl::lblOperator7, ctl::lblOperator8}) {
        if (c == sign) return true;
    }
    return false;
}

// Shared edges count as inside.
bool inside(const ControlDesign& inner, const ControlDesign& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

PanelFit::PanelFit(const FormWidgets& widgets) : widgets_(widgets)
{
    frame_ = qobject_cast<QGroupBox*>(widgets.widget(ctl::fraSolution));
    answerBox_ = qobject_cast<CaptionLabel*>(widgets.widget(ctl::lblAnswerBox));
    const ControlDesign& box = designOf(ctl::lblAnswerBox);
    for (const ControlDesign& d : formDesign()) {
        if (d.container != ControlId::fraSolution) continue;
        auto* label = qobject_cast<CaptionLabel*>(widgets.widget(d.control));
        if (!label || !label->isAutoSize()) continue;
        figures_.push_back({label, inside(d, box), isSign(d.control)});
    }
}

void PanelFit::refit()
{
    // isVisibleTo() asks about the panel's own setting, so a window not yet shown can already be
    // fitted.
    if (!frame_ || !answerBox_ || !frame_->isVisibleTo(frame_->window())) return;
    struct Fitting {
        const Figure* figure;
        double scale;
        QRect box;
    };
    std::vector<Fitting> shown;
    // Hidden and empty captions neither shrink nor block others.
    for (const Figure& f : figures_) {
        if (f.label->isVisibleTo(frame_) && !f.label->text().isEmpty()) {
            shown.push_back({&f, 1.0, f.label->boxAtScale(1.0)});
        }
    }
    const QRect panel = frame_->contentsRect();
    const bool boxShown = answerBox_->isVisibleTo(frame_);
    const QRect boxOutside = answerBox_->geometry();
    const QRect boxInside = answerBox_->geometry().adjusted(1, 1, -1, -1);
    auto inTheWay = [&](const Fitting& fit) {
        const QRect& r = fit.box;
        // While the answer box is hidden, its figures have the whole panel as their frame.
        const bool inBox = fit.figure->inAnswerBox && boxShown;
        if (!(inBox ? boxInside : panel).contains(r)) return true;
        if (boxShown && !fit.figure->inAnswerBox && r.intersects(boxOutside)) return true;
        for (const Fitting& other : shown) {
            // A figure is told from the others by its address, so the lambda needs the element of
            // shown itself, not a copy.
            if (&other != &fit && r.intersects(other.box)) return true;
        }
        return false;
    };
    // Every figure in the way shrinks one step per round, so that two in
    // each other's way give up the same share.
    for (bool shrinking = true; shrinking;) {
        shrinking = false;
        // Crowding is settled for the whole round before a box changes; otherwise the first of two
        // overlapping figures could shrink alone.
        std::vector<bool> crowded(shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            crowded[i] =
                !shown[i].figure->isSign && shown[i].scale > smallestFigureScale && inTheWay(shown[i]);
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!crowded[i]) continue;
            // From 1.0 a figure goes to 0.95, then 0.90, and stops at 0.4, so the rounds must end.
            shown[i].scale = std::max(smallestFigureScale, shown[i].scale - scaleStep);
            shown[i].box = shown[i].figure->label->boxAtScale(shown[i].scale);
            shrinking = true;
        }
    }
    for (const Fitting& fit : shown) fit.figure->label->drawAtScale(fit.scale);
}

}  // namespace cambrel
