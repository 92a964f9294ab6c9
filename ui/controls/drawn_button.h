// SPDX-License-Identifier: MIT
// A button that draws its own face, reached with Tab and pressed from the keyboard.
#pragma once

#include <QAbstractButton>

class QPainter;

/// A button whose subclass draws its face. It takes the keyboard focus from Tab only, so that a
/// click leaves the focus where it was; Space (as for every Qt button) and Return press it, the
/// keypad's Enter does not. While it has the focus it shows the classic dotted rectangle around
/// `FocusRect()`, in the colour that stands out from its palette's Window colour, the colour behind
/// it.
class DrawnButton : public QAbstractButton
{
    Q_OBJECT
  public:
    explicit DrawnButton(QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    /// Draws the face, the whole of the button's look but its focus.
    virtual void PaintFace(QPainter& painter) = 0;
    /// Where the focus shows: the whole box unless overridden.
    virtual QRect FocusRect() const { return rect(); }
};
