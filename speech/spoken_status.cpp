// SPDX-License-Identifier: MIT
// What the child can ask to hear at any moment: the price to pay and what has been paid.
#include "spoken_status.h"

#include "announcements.h"
#include "display_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace
{

// The status bar: a box of no size that draws nothing.
class StatusBar final : public QWidget
{
  public:
    StatusBar(QWidget& window, std::function<QString()> sentence)
        : QWidget(&window), sentence_(std::move(sentence))
    {
        setGeometry(0, 0, 0, 0);
    }

    QString Sentence() const { return sentence_(); }

  private:
    std::function<QString()> sentence_;
};

class StatusBarAccessible final : public QAccessibleWidget
{
  public:
    explicit StatusBarAccessible(StatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<const StatusBar*>(widget())->Sentence()
                                         : QAccessibleWidget::text(kind);
    }
};

} // namespace

QString PaymentStatusText(float price, float total)
{
    return QStringLiteral("Il faut payer %1. %2 %3.")
        .arg(zevovod::SpokenAmountText(price), YouHave, zevovod::SpokenAmountText(total));
}

SpokenStatus::SpokenStatus(QWidget& window, std::function<QString()> sentence)
    : bar_(new StatusBar(window, std::move(sentence)))
{
}

void SpokenStatus::Changed()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(bar_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* MakeSpokenStatusInterface(QObject* object)
{
    if (auto* bar = dynamic_cast<StatusBar*>(object))
        return new StatusBarAccessible(bar);
    return nullptr;
}
