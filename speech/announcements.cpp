// SPDX-License-Identifier: MIT
// What the main window says as the exercise goes, through assistive technology or its own voice.
#include "announcements.h"

#include "display_text.h"
#include "own_voice.h"

#include <QAccessible>
#include <QEvent>
#include <QGuiApplication>
#include <QStringList>
#include <QStyleHints>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace
{

QString Instruction(float price)
{
    return PayInstruction.toString() + u' ' + zevovod::SpokenAmountText(price);
}

} // namespace

Announcements::Announcements(QWidget& window, OwnVoice* ownVoice)
    : window_(window), screenReader_(window), ownVoice_(ownVoice)
{
    window_.installEventFilter(this);
    burst_.setSingleShot(true);
    connect(&burst_, &QTimer::timeout, this, &Announcements::Flush);
}

void Announcements::PriceShown(float price)
{
    if (!Heard())
        return;
    Set(Price, Instruction(price));
    asked_ = false;
    FlushSoon();
}

void Announcements::InstructionAsked(float price, bool over)
{
    if (!Heard())
        return;
    if (over)
        Set(Verdict, zevovod::FinishedMessage.toString());
    else
        Set(Price, Instruction(price));
    asked_ = true;
    FlushSoon();
}

void Announcements::TotalShown(float total)
{
    if (!Heard())
        return;
    Set(Total, YouHave.toString() + u' ' + zevovod::SpokenAmountText(total));
    burst_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void Announcements::VerdictShown(const QString& message, std::int16_t successes)
{
    if (!Heard())
        return;
    // The score is said with the praise it comes with; the verdict says all the total would.
    Set(Verdict, message == zevovod::BravoMessage
                     ? message + u' ' + zevovod::SpokenScoreText(successes)
                     : message);
    Set(Total, {});
    asked_ = false;
    FlushSoon();
}

void Announcements::LevelChosen(const QString& choice)
{
    if (!Heard())
        return;
    Set(Level, choice + u'.');
    Set(Panel, {});
    asked_ = false;
    FlushSoon();
}

void Announcements::LevelPanelShown(bool shown)
{
    if (!Heard())
        return;
    Set(Panel, shown ? QStringLiteral("Choix du niveau ouvert.")
                     : QStringLiteral("Choix du niveau fermé."));
    FlushSoon();
}

bool Announcements::Heard() const
{
    return ownVoice_ || QAccessible::isActive();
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
    // After the window's own activation and focus, which screen readers say first; once the
    // window has painted for the program's own voice, which never holds up the first paint.
    if (event->type() == QEvent::WindowActivate ||
        (ownVoice_ && event->type() == QEvent::Paint && !std::exchange(painted_, true)))
        FlushSoon();
    return false;
}

void Announcements::Flush()
{
    if (QAccessible::isActive() ? !window_.isActiveWindow() : !painted_)
        return;
    burst_.stop();
    // A new price alone need not cut short what is being said: the verdict before it.
    const bool priceAlone = std::all_of(parts_.begin(), parts_.begin() + Price,
                                        [](const QString& part) { return part.isEmpty(); });
    // A verdict, a level or a new price must be heard to its end; a total, the panel or what
    // was asked again gives way to what comes next.
    const bool lasting = !asked_ && (!parts_[Level].isEmpty() || !parts_[Verdict].isEmpty() ||
                                     !parts_[Price].isEmpty());
    asked_ = false;
    QStringList said;
    for (QString& part : parts_) {
        if (!part.isEmpty())
            said << part;
        part.clear();
    }
    if (said.isEmpty())
        return;
    const QString text = said.join(u' ');
    if (QAccessible::isActive())
        screenReader_.Say(text, priceAlone ? ScreenReaderVoice::Urgency::AfterCurrentSpeech
                                           : ScreenReaderVoice::Urgency::Interrupting);
    else if (ownVoice_)
        ownVoice_->Say(text, lasting ? OwnVoice::Kind::Lasting : OwnVoice::Kind::Passing);
}
