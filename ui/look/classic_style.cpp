// SPDX-License-Identifier: MIT
// Qt's classic Windows style, with a framed text box's colour kept within its sunken border on a
// scaled screen.
#include "classic_style.h"

#include <QStyleOptionFrame>
#include <qdrawutil.h>

ClassicStyle::ClassicStyle() : QProxyStyle(QStringLiteral("Windows")) {}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    // The sunken border's lines are a device pixel wide, and the style fills the box's colour
    // only two logical pixels in. The colour is filled first, out to the border, by the function
    // that draws the border: at a fractional scale Qt 6.8 sizes the border by truncating the
    // box's scaled size, where a widget's own background and Qt 6.4 round it, so a box filled any
    // other way would show a line of its colour outside its border.
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == PE_PanelLineEdit && frame && frame->lineWidth > 0) {
        const QBrush base = option->palette.base();
        qDrawWinPanel(painter, option->rect, option->palette, true, &base);
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
