// SPDX-License-Identifier: MIT
// A filled rectangle with a one-pixel outline.
#pragma once

#include <QColor>
#include <QWidget>

class OutlinedRectangle : public QWidget
{
    Q_OBJECT
  public:
    OutlinedRectangle(QColor fill, QColor outline, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor fill_;
    QColor outline_;
};
