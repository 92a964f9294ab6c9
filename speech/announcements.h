// SPDX-License-Identifier: MIT
// What the main window says as the exercise goes, through assistive technology or its own voice.
#pragma once

#include "screen_reader_voice.h"

#include <QObject>
#include <QString>
#include <QStringView>
#include <QTimer>
#include <array>
#include <cstdint>

class OwnVoice;

/// The instruction the window shows before the price, and what it shows before the total.
inline constexpr QStringView PayInstruction = u"Clique sur les pièces qu'il te faut pour payer";
inline constexpr QStringView YouHave = u"Tu as";

/// Tells the child, without moving the keyboard focus, each change they should hear: a price
/// shown, the total after a coin, a verdict, a level chosen, the level panel opened or closed.
/// What changes in one pass of the event loop is said at its end, in one announcement: a verdict
/// takes the place of the total that led to it, a level choice the place of the panel closing. A
/// total waits until the clicks pause for a double-click interval, so that a burst of clicks says
/// its last total alone: screen readers queue what they are told, and stale totals would follow
/// one another. Assistive technology speaks when it listens, once the window is the active one;
/// otherwise the program's own voice does, if it has one, once the window has painted, and a
/// verdict, a level or a price is said to its end while a total gives way to what comes next.
/// With neither, every function returns at once.
class Announcements final : public QObject
{
  public:
    /// Speaks for `window` and, when given, with `ownVoice` while no assistive technology
    /// listens; both must outlive the announcements.
    explicit Announcements(QWidget& window, OwnVoice* ownVoice = nullptr);

    void PriceShown(float price);
    void TotalShown(float total);
    /// `message` is one of the exercise's verdicts, after `successes` correct payments.
    void VerdictShown(const QString& message, std::int16_t successes);
    /// `choice` is the text of the level option chosen.
    void LevelChosen(const QString& choice);
    void LevelPanelShown(bool shown);
    /// The child asked to hear again what to do: the instruction with `price`, or once the
    /// exercise is `over` its final message. What comes next takes its place.
    void InstructionAsked(float price, bool over);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The parts of one announcement, in the order they are said.
    enum Part { Panel, Level, Verdict, Total, Price, PartCount };

    bool Heard() const;
    void Set(Part part, const QString& text);
    void FlushSoon();
    void Flush();

    QWidget& window_;
    ScreenReaderVoice screenReader_;
    OwnVoice* ownVoice_;
    std::array<QString, PartCount> parts_;
    QTimer burst_; // runs while a total waits for the clicks to pause
    bool flushPosted_ = false;
    bool asked_ = false;   // the instruction or final message to be said was asked again
    bool painted_ = false; // the window has painted once
};
