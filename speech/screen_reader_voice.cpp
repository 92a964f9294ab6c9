// SPDX-License-Identifier: MIT
// Says a text through assistive technology without moving the keyboard focus.
#include "screen_reader_voice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace
{

// The status bar that holds the notice, and the notice: boxes of no size that draw nothing.
class AnnouncementBar final : public QWidget
{
  public:
    using QWidget::QWidget;
};

class Notice final : public QWidget
{
  public:
    using QWidget::QWidget;
};

} // namespace
#endif

void ScreenReaderVoice::Say(const QString& text, Urgency urgency)
{
    if (!QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&window_, text);
    event.setPoliteness(urgency == Urgency::Interrupting
                            ? QAccessible::AnnouncementPoliteness::Assertive
                            : QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    // A notification has no urgency: screen readers queue it after what they are saying.
    Q_UNUSED(urgency)
    // The status bar shows for an instant only, so that no review of the screen finds it.
    if (!notice_) {
        auto* bar = new AnnouncementBar(&window_);
        bar->setGeometry(0, 0, 0, 0);
        notice_ = new Notice(bar);
        notice_->setGeometry(0, 0, 0, 0);
        notice_->show();
    }
    notice_->setAccessibleName(text);
    QWidget* bar = notice_->parentWidget();
    bar->show();
    bar->hide();
#endif
}

QAccessibleInterface* MakeScreenReaderVoiceInterface([[maybe_unused]] QObject* object)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (auto* bar = dynamic_cast<AnnouncementBar*>(object))
        return new QAccessibleWidget(bar, QAccessible::StatusBar);
    if (auto* notice = dynamic_cast<Notice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
#endif
    return nullptr;
}
