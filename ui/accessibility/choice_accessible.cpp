// SPDX-License-Identifier: MIT
// How assistive technology sees a level choice: a radio button whose toggle action chooses.
#include "choice_accessible.h"

#include <QRadioButton>

ChoiceAccessible::ChoiceAccessible(QRadioButton* button)
    : QAccessibleWidget(button, QAccessible::RadioButton)
{
}

QRadioButton* ChoiceAccessible::Button() const
{
    return static_cast<QRadioButton*>(widget());
}

// Marks the button checkable and reads its check afresh on every query, so a screen reader sees
// the new choice once a click lands.
QAccessible::State ChoiceAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->isChecked();
    return state;
}

QString ChoiceAccessible::text(QAccessible::Text kind) const
{
    const QString text = QAccessibleWidget::text(kind);
    // When no accessible name is set, the button's caption serves as its name; every other text
    // kind passes through unchanged.
    return kind == QAccessible::Name && text.isEmpty() ? Button()->text() : text;
}

QStringList ChoiceAccessible::actionNames() const
{
    // The toggle action is listed ahead of whatever actions the base widget already offers.
    return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
}

void ChoiceAccessible::doAction(const QString& action)
{
    if (action != toggleAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    // A hidden or disabled button ignores the toggle. The queued click runs clicked() handlers
    // after doAction returns.
    if (widget()->isVisible() && widget()->isEnabled())
        QMetaObject::invokeMethod(Button(), &QAbstractButton::click, Qt::QueuedConnection);
}
