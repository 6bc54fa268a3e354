// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "panel_fit.h"

#include <QGroupBox>

#include "ui/window/caption_label.h"
#include "ui/window/form_widgets.h"

namespace cambrel {
namespace {

// Fits the solution panel's figures as a group. The constructor pairs each auto-sized caption with
// its entry in panelFigures() once; refit() then gathers those on view, lets fitFigures measure
// them at trial scales through a callback, and draws each at the scale it returns.
PixelBox pixelBox(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace

PanelFit::PanelFit(const FormWidgets& widgets) : widgets_(widgets)
{
    frame_ = qobject_cast<QGroupBox*>(widgets.widget(ctl::fraSolution));
    answerBox_ = qobject_cast<CaptionLabel*>(widgets.widget(ctl::lblAnswerBox));
    for (const PanelFigure& f : panelFigures()) {
        auto* label = qobject_cast<CaptionLabel*>(widgets.widget(f.control));
        // The address of the entry is kept, so the table behind panelFigures() must outlive this
        // object.
        if (label && label->isAutoSize()) figures_.push_back({label, &f});
    }
}

void PanelFit::refit()
{
    // Visibility is asked relative to the window, so a fit also works before the window itself is
    // on screen.
    if (!frame_ || !answerBox_ || !frame_->isVisibleTo(frame_->window())) return;
    // Both lists grow in step: index i means the same figure here, in the callback and in scales.
    std::vector<CaptionLabel*> labels;
    std::vector<const PanelFigure*> shown;
    for (const Figure& f : figures_) {
        if (f.label->isVisibleTo(frame_) && !f.label->text().isEmpty()) {
            labels.push_back(f.label);
            shown.push_back(f.figure);
        }
    }
    const PixelBox box = pixelBox(answerBox_->geometry());
    const bool boxShown = answerBox_->isVisibleTo(frame_);
    const std::vector<double> scales =
        fitFigures(shown, pixelBox(frame_->contentsRect()), boxShown ? &box : nullptr,
                   [&labels](std::size_t i, double scale) { return pixelBox(labels[i]->boxAtScale(scale)); });
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->drawAtScale(scales[i]);
}

}  // namespace cambrel
