// SPDX-License-Identifier: MIT
// How assistive technology sees a label: its name, and its text as read-only text.
#include "label_accessible.h"

#include <QLabel>

// Takes the static-text role, so a screen reader presents the label as fixed text that it can
// read.
LabelAccessible::LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText)
{
}

QString LabelAccessible::LabelText() const
{
    return static_cast<const QLabel*>(widget())->text();
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Offering the text interface lets a screen reader read the label by character or word. Every
    // other interface comes from the base class.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LabelAccessible::text(QAccessible::Text kind) const
{
    const QString text = QAccessibleWidget::text(kind);
    // An accessible name set on the label wins. Only when none is set does the label's text serve
    // as its name.
    return kind == QAccessible::Name && text.isEmpty() ? LabelText() : text;
}

QString LabelAccessible::text(int startOffset, int endOffset) const
{
    // The end offset is exclusive: for the text "Price 5", offsets 0 and 5 give "Price".
    return LabelText().mid(startOffset, endOffset - startOffset);
}

int LabelAccessible::characterCount() const
{
    return static_cast<int>(LabelText().size());
}

// The text has no selection: both offsets are zero.
void LabelAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

QString LabelAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    // No text attributes: an empty run at `offset`.
    return {};
}

void SetAnnouncedText(QLabel& label, const QString& text)
{
    const QString old = label.text();
    // Unchanged text sends no update.
    if (old == text)
        return;
    label.setText(text);
    // Only a label that has an accessible name announces the change, reported as the old text
    // replaced by the new from position 0.
    if (!label.accessibleName().isEmpty()) {
        QAccessibleTextUpdateEvent event(&label, 0, old, text);
        QAccessible::updateAccessibility(&event);
    }
}
