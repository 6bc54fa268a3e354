// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "window_look.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

namespace cambrel {
namespace {

const QString designFamily = QStringLiteral("MS Sans Serif");

// The face the window's texts use: the designed one, or its metric-compatible
// substitute when the machine lacks it. Naming the substitute directly spares
// Qt a failed look-up of the missing face for every control.
QString& windowFamily()
{
    static QString family = designFamily;
    return family;
}

// Draws a list's frame and field with the base colour as the face, then the
// arrow button in the list's own colours; everything else is the style's.
class FieldListStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control != CC_ComboBox || !list || list->editable) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionComboBox field = *list;
        field.subControls &= ~SC_ComboBoxArrow;
        field.palette.setBrush(QPalette::Button, list->palette.brush(QPalette::Base));
        QProxyStyle::drawComplexControl(control, &field, painter, widget);
        if (list->subControls & SC_ComboBoxArrow) {
            QStyleOptionComboBox arrow = *list;
            arrow.subControls = SC_ComboBoxArrow;
            QProxyStyle::drawComplexControl(control, &arrow, painter, widget);
        }
    }
};

}  // namespace

QFont windowFont(bool bold)
{
    QFont font(windowFamily());
    font.setPixelSize(11);
    // Set the weight explicitly, so that a child of the bold Parameters frame
    // does not inherit the frame's bold caption font.
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

void substituteMissingWindowFont()
{
    if (!QFontDatabase::families().contains(designFamily)) {
        QFont::insertSubstitution(designFamily, QStringLiteral("Liberation Sans"));
        windowFamily() = QStringLiteral("Liberation Sans");
    }
}

void useClassicStyle()
{
    QApplication::setStyle(QStringLiteral("Windows"));
}

void showAsField(QComboBox& list)
{
    // A proxy of a fresh copy of the list's current style, owned by the list.
    auto* style = new FieldListStyle(QStyleFactory::create(list.style()->name()));
    style->setParent(&list);
    list.setStyle(style);
}

}  // namespace cambrel
