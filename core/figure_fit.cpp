// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "figure_fit.h"

#include <algorithm>

#include "form_design.h"

namespace cambrel {
namespace {

// Works out how far captions in the solution panel must shrink to stay clear of each other and
// within their frames. panelFigures picks the candidates from the design table once, marking
// operator signs and figures designed inside the answer box. fitFigures takes a selection of them,
// starts each at full size and lowers scales in rounds, measuring through boxAt and testing with
// PixelBox, until no figure that may still shrink is in the way.
constexpr double scaleStep = 0.05;

bool isSign(Control c)
{
    for (Control sign : {ctl::lblOperator1, ctl::lblOperator2, ctl::lblOperator3, ctl::lblOperator4,
                         ctl::lblOperator6, ctl::lblOperator7, ctl::lblOperator8}) {
        if (c == sign) return true;
    }
    return false;
}

bool inside(const ControlDesign& inner, const ControlDesign& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

bool PixelBox::intersects(const PixelBox& other) const
{
    // Without this test a box of zero width lying within the other's columns would still pass the
    // comparisons below.
    if (isEmpty() || other.isEmpty()) return false;
    return x <= other.x + other.width - 1 && other.x <= x + width - 1 && y <= other.y + other.height - 1 &&
           other.y <= y + height - 1;
}

bool PixelBox::contains(const PixelBox& inner) const
{
    // An empty inner box is not contained, so fitFigures treats a figure measured as empty as in
    // the way and shrinks it to the smallest scale.
    if (isEmpty() || inner.isEmpty()) return false;
    return inner.x >= x && inner.y >= y && inner.x + inner.width <= x + width &&
           inner.y + inner.height <= y + height;
}

const std::vector<PanelFigure>& panelFigures()
{
    static const std::vector<PanelFigure> figures = [] {
        std::vector<PanelFigure> list;
        const ControlDesign& box = designOf(ctl::lblAnswerBox);
        for (const ControlDesign& d : formDesign()) {
            if (d.container != ControlId::fraSolution || d.kind != ControlKind::Label || !d.autoSize)
                continue;
            list.push_back({d.control, inside(d, box), isSign(d.control)});
        }
        return list;
    }();
    return figures;
}

std::vector<double> fitFigures(const std::vector<const PanelFigure*>& shown, const PixelBox& panel,
                               const PixelBox* answerBox,
                               const std::function<PixelBox(std::size_t, double)>& boxAt)
{
    std::vector<double> scales(shown.size(), 1.0);
    std::vector<PixelBox> boxes(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) boxes[i] = boxAt(i, 1.0);
    // The inset keeps figures off the box's one-pixel outline. With no answer box shown, its
    // figures are held to the panel instead.
    const PixelBox boxInside = answerBox ? answerBox->inset(1) : PixelBox{};
    auto inTheWay = [&](std::size_t i) {
        const PixelBox& r = boxes[i];
        const bool inBox = shown[i]->inAnswerBox && answerBox;
        if (!(inBox ? boxInside : panel).contains(r)) return true;
        if (answerBox && !shown[i]->inAnswerBox && r.intersects(*answerBox)) return true;
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            if (k != i && r.intersects(boxes[k])) return true;
        }
        return false;
    };
    // Every figure in the way shrinks one step per round, so that two in
    // each other's way give up the same share.
    for (bool shrinking = true; shrinking;) {
        shrinking = false;
        std::vector<bool> crowded(shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // All figures are judged against the same boxes before any box changes, so the result
            // does not depend on their order. Signs never shrink, but inTheWay still counts them
            // as obstacles to others.
            crowded[i] = !shown[i]->isSign && scales[i] > smallestFigureScale && inTheWay(i);
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!crowded[i]) continue;
            // The clamp lands exactly on the smallest scale whatever the rounding of the steps, so
            // the test above then fails and the rounds end.
            scales[i] = std::max(smallestFigureScale, scales[i] - scaleStep);
            boxes[i] = boxAt(i, scales[i]);
            shrinking = true;
        }
    }
    return scales;
}

}  // namespace cambrel
