// SPDX-License-Identifier: MIT
// How assistive technology sees a label: its name, and its text as read-only text.
#include "label_accessible.h"

#include <QLabel>
#include <QStyle>
#include <QTextLayout>

LabelAccessible::LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText)
{
}

QString LabelAccessible::LabelText() const
{
    // The cast holds because the constructor only accepts a QLabel.
    return static_cast<const QLabel*>(widget())->text();
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Offering the text interface lets screen readers read the text and where each character lies;
    // any other interface comes from the base class.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LabelAccessible::text(QAccessible::Text kind) const
{
    const QString text = QAccessibleWidget::text(kind);
    return kind == QAccessible::Name && text.isEmpty() ? LabelText() : text;
}

QString LabelAccessible::text(int startOffset, int endOffset) const
{
    // An endOffset of -1 with start 0 gives length -1, which mid reads as "to the end", so the
    // whole text comes back.
    return LabelText().mid(startOffset, endOffset - startOffset);
}

int LabelAccessible::characterCount() const
{
    // Counts UTF-16 units, the same offsets that text() and characterRect use.
    return static_cast<int>(LabelText().size());
}

QRect LabelAccessible::characterRect(int offset) const
{
    const auto* label = static_cast<const QLabel*>(widget());
    const QString text = label->text();
    if (offset < 0 || offset >= text.size())
        return {};
    const int margin = label->margin();
    // The box is the contents rectangle less the label's margin, which is where QLabel lays out
    // its text.
    const QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);

    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    // Each line is stacked below the one before and given the box's width. The total height is
    // then used for vertical alignment.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition({0, height});
        height += line.height();
    }
    layout.endLayout();

    const QTextLine line = layout.lineForTextPosition(offset);
    // Resolves leading and trailing alignment to left or right for the layout direction.
    const Qt::Alignment align =
        QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const qreal spare = box.width() - line.naturalTextWidth();
    const qreal left = align & Qt::AlignRight ? spare : align & Qt::AlignHCenter ? spare / 2 : 0;
    const qreal top = align & Qt::AlignBottom    ? box.height() - height
                      : align & Qt::AlignVCenter ? (box.height() - height) / 2
                                                 : 0;
    // Rounded edges, so that each character begins where the one before it ends.
    const int x = box.x() + qRound(left + line.cursorToX(offset));
    const int y = box.y() + qRound(top + line.y());
    // The far corner is one less because QRect includes both corners: a character at x 10 whose
    // next one starts at 17 is 7 wide.
    const QRect character(QPoint(x, y),
                          QPoint(box.x() + qRound(left + line.cursorToX(offset + 1)) - 1,
                                 y + qRound(line.height()) - 1));
    // Moves the rectangle from widget coordinates to screen coordinates.
    return character.translated(label->mapToGlobal(QPoint(0, 0)));
}

// The text cannot be selected, so any selection asked for is empty.
void LabelAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

QString LabelAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

void SetAnnouncedText(QLabel& label, const QString& text)
{
    const QString old = label.text();
    // When the text is unchanged, nothing is set and no event is sent.
    if (old == text)
        return;
    label.setText(text);
    // Sending the event only for named labels keeps a change from being announced twice.
    if (!label.accessibleName().isEmpty()) {
        // The event replaces the whole old text with the new one, starting at position 0.
        QAccessibleTextUpdateEvent event(&label, 0, old, text);
        QAccessible::updateAccessibility(&event);
    }
}
