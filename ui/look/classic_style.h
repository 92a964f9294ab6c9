// SPDX-License-Identifier: MIT
// Qt's classic Windows style, with a framed text box's colour kept within its sunken border on a
// scaled screen.
#pragma once

#include <QProxyStyle>

class ClassicStyle : public QProxyStyle
{
    Q_OBJECT
  public:
    /// Qt's "Windows" style, drawn as it is but for the text box's fill.
    ClassicStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
