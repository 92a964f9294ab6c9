// SPDX-License-Identifier: MIT
// A caption that can be clicked: painted like a plain label, pressed like a button.
#pragma once

#include <QAbstractButton>

class ClickLabel : public QAbstractButton
{
    Q_OBJECT
  public:
    /// Shows `text` from the top left of the box; takes no keyboard focus.
    ClickLabel(const QString& text, QWidget* parent);

    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
};
