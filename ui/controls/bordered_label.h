// SPDX-License-Identifier: MIT
// A label filled with a colour of its own inside a thin plain border of another colour: Qt draws
// a plain frame in the colour of the label's text.
#pragma once

#include <QColor>
#include <QLabel>

class BorderedLabel : public QLabel
{
    Q_OBJECT
  public:
    /// Shows `text` on `fill` inside a plain border of one pixel in `border`.
    BorderedLabel(const QString& text, QColor border, QColor fill, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor border_;
    QColor fill_;
};
