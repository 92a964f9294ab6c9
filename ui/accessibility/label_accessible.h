// SPDX-License-Identifier: MIT
// How assistive technology sees a label: its name, and its text as read-only text with its place
// on the screen, so that a label given a name of its own (the price, the message) still shows
// what it says, also to a screen reader's review of the screen.
#pragma once

#include <QAccessibleWidget>

class QLabel;

class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
  public:
    explicit LabelAccessible(QLabel* label);

    void* interface_cast(QAccessible::InterfaceType type) override;
    /// The accessible name, or else the label's text.
    QString text(QAccessible::Text kind) const override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    /// Where the label draws the character at `offset`, on the screen, as its plain text is laid
    /// out: screen readers read the text itself where they find it on the screen.
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    QString LabelText() const;
};

/// Sets `label`'s text and, when it changed, tells assistive technology. QLabel announces a
/// new text by itself only while it has no accessible name.
void SetAnnouncedText(QLabel& label, const QString& text);
