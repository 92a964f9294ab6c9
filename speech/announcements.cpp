// SPDX-License-Identifier: MIT
// What the main window says through assistive technology as the exercise goes.
#include "announcements.h"

#include "display_text.h"

#include <QAccessible>
#include <QEvent>
#include <QGuiApplication>
#include <QStringList>
#include <QStyleHints>
#include <QWidget>
#include <algorithm>

Announcements::Announcements(QWidget& window) : window_(window), screenReader_(window)
{
    window_.installEventFilter(this);
    burst_.setSingleShot(true);
    connect(&burst_, &QTimer::timeout, this, &Announcements::Flush);
}

void Announcements::PriceShown(float price)
{
    if (!QAccessible::isActive())
        return;
    Set(Price, PayInstruction.toString() + u' ' + zevovod::SpokenAmountText(price));
    FlushSoon();
}

void Announcements::TotalShown(float total)
{
    if (!QAccessible::isActive())
        return;
    Set(Total, YouHave.toString() + u' ' + zevovod::SpokenAmountText(total));
    burst_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void Announcements::VerdictShown(const QString& message, std::int16_t successes)
{
    if (!QAccessible::isActive())
        return;
    // The score is said with the praise it comes with; the verdict says all the total would.
    Set(Verdict, message == zevovod::BravoMessage
                     ? message + u' ' + zevovod::SpokenScoreText(successes)
                     : message);
    Set(Total, {});
    FlushSoon();
}

void Announcements::LevelChosen(const QString& choice)
{
    if (!QAccessible::isActive())
        return;
    Set(Level, choice + u'.');
    Set(Panel, {});
    FlushSoon();
}

void Announcements::LevelPanelShown(bool shown)
{
    if (!QAccessible::isActive())
        return;
    Set(Panel, shown ? QStringLiteral("Choix du niveau ouvert.")
                     : QStringLiteral("Choix du niveau fermé."));
    FlushSoon();
}

void Announcements::Set(Part part, const QString& text)
{
    parts_[part] = text;
}

void Announcements::FlushSoon()
{
    if (flushPosted_)
        return;
    flushPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            flushPosted_ = false;
            Flush();
        },
        Qt::QueuedConnection);
}

bool Announcements::eventFilter(QObject*, QEvent* event)
{
    // After the window's own activation and focus, which screen readers say first.
    if (event->type() == QEvent::WindowActivate)
        FlushSoon();
    return false;
}

void Announcements::Flush()
{
    if (!window_.isActiveWindow())
        return;
    burst_.stop();
    // A new price alone need not cut short what is being said: the verdict before it.
    const bool priceAlone = std::all_of(parts_.begin(), parts_.begin() + Price,
                                        [](const QString& part) { return part.isEmpty(); });
    QStringList said;
    for (QString& part : parts_) {
        if (!part.isEmpty())
            said << part;
        part.clear();
    }
    if (!said.isEmpty())
        screenReader_.Say(said.join(u' '), priceAlone
                                               ? ScreenReaderVoice::Urgency::AfterCurrentSpeech
                                               : ScreenReaderVoice::Urgency::Interrupting);
}
