// SPDX-License-Identifier: MIT
// A label whose thin plain border has a colour of its own: Qt draws a plain frame in the colour of
// the label's text.
#pragma once

#include <QColor>
#include <QLabel>

class BorderedLabel : public QLabel
{
    Q_OBJECT
  public:
    /// Shows `text` inside a plain border of one pixel in `border`.
    BorderedLabel(const QString& text, QColor border, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor border_;
};
