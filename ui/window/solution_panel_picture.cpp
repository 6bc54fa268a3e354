// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "solution_panel_picture.h"

#include <QPainter>
#include <algorithm>
#include <memory>

#include "core/form_design.h"
#include "ui/window/window_accessibility.h"

namespace cambrel {

// Paints solved questions with one set of real widgets that is reused from call to call. paint()
// first loads a question's captions and visibility through controls_, then renders the frame, so
// whatever it doesn't set carries over from the question before.
SolutionPanelPicture::Paper::Paper()
{
    if (WindowAccessibility* a11y = windowAccessibility()) a11y->paperMade(*this);
}

// Members are built in declaration order: client_ must come first, as widgets_ creates its
// children in it and controls_ works on those.
SolutionPanelPicture::SolutionPanelPicture() : widgets_(client_), controls_(widgets_)
{
    controls_.setShown(ctl::fraSolution, true);
}

QSize SolutionPanelPicture::size() const
{
    return widgets_.widget(ctl::fraSolution)->size();
}

void SolutionPanelPicture::paint(QPainter& painter, const QuestionSolution& question)
{
    for (const ControlDesign& d : formDesign()) {
        if (d.container != ControlId::fraSolution) continue;
        const std::string name = objectName(d.control);
        if (d.kind == ControlKind::Label) {
            const auto caption = question.captions.find(name);
            // A label without an entry in captions keeps the text it has.
            if (caption != question.captions.end()) controls_.setCaption(d.control, caption->second);
        }
        // Set either way, so a control shown for the last question is hidden again when this one
        // doesn't list it.
        controls_.setShown(d.control, std::ranges::find(question.shown, name) != question.shown.end());
    }
    widgets_.widget(ctl::fraSolution)
        ->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

PanelPicture SolutionPanelPicture::picture()
{
    return {size(), [this](QPainter& painter, const QuestionSolution& q) { paint(painter, q); }};
}

PanelPicture makeSolutionPanelPicture()
{
    // Copies of the lambda share this panel, and the last one to go frees it.
    auto panel = std::make_shared<SolutionPanelPicture>();
    return {panel->size(),
            [panel](QPainter& painter, const QuestionSolution& q) { panel->paint(painter, q); }};
}

}  // namespace cambrel
