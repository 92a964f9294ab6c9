// SPDX-License-Identifier: MIT
// Tells assistive technology when a control becomes visible or invisible, which Qt leaves out.
#include "visible_state.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>
#include <QWidget>

namespace
{

// What Qt's AT-SPI bridge uses: its connection to the accessibility bus and the object path it
// gives each accessible object.
const QString BridgeConnection = QStringLiteral("a11y");
const QString ObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

// Sends the AT-SPI signal that `widget`'s VISIBLE state became `visible`, as the bridge sends
// its SHOWING changes.
void SendVisibleChange(QWidget& widget, bool visible)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    if (!face)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        ObjectPathPrefix + QString::number(QAccessible::uniqueId(face)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    signal << QStringLiteral("visible") << int{visible} << 0 << QVariant::fromValue(QDBusVariant(0))
           << QVariantMap();
    QDBusConnection(BridgeConnection).send(signal);
}

class VisibleStateReporter final : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Spontaneous ones come with the window's own showing and hiding, which Qt reports.
        const bool change = event->type() == QEvent::Show || event->type() == QEvent::Hide;
        if (change && !event->spontaneous() && QAccessible::isActive())
            SendVisibleChange(*static_cast<QWidget*>(watched), event->type() == QEvent::Show);
        return false;
    }
};

} // namespace

void ReportVisibleState(QWidget& window)
{
    auto* reporter = new VisibleStateReporter(&window);
    for (QWidget* control : window.findChildren<QWidget*>())
        control->installEventFilter(reporter);
}
