// A label that reports clicks.
#pragma once

#include "click_tracker.h"

#include <QLabel>

class ClickLabel : public QLabel
{
    Q_OBJECT
  public:
    explicit ClickLabel(const QString& text, QWidget* parent);

  signals:
    // Emitted from the release of a left press that stayed inside the label.
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // Carries the pending press from one mouse handler to the other.
    ClickTracker tracker_;
};
