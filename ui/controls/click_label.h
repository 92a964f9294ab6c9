// SPDX-License-Identifier: MIT
// A caption that can be clicked: painted like a plain label, pressed like a button.
#pragma once

#include "drawn_button.h"

class ClickLabel : public DrawnButton
{
    Q_OBJECT
  public:
    /// Shows `text` from the top left of the box.
    ClickLabel(const QString& text, QWidget* parent);

    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);

  protected:
    void PaintFace(QPainter& painter) override;
    /// Around the text, as the classic look shows the focus of a caption.
    QRect FocusRect() const override;

  private:
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
};
