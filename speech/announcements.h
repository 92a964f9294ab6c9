// SPDX-License-Identifier: MIT
// What the main window says through assistive technology as the exercise goes.
#pragma once

#include "screen_reader_voice.h"

#include <QObject>
#include <QString>
#include <QStringView>
#include <QTimer>
#include <array>
#include <cstdint>

/// The instruction the window shows before the price, and what it shows before the total.
inline constexpr QStringView PayInstruction = u"Clique sur les pièces qu'il te faut pour payer";
inline constexpr QStringView YouHave = u"Tu as";

/// Tells assistive technology, without moving the keyboard focus, each change the child should
/// hear: a price shown, the total after a coin, a verdict, a level chosen, the level panel opened
/// or closed. What changes in one pass of the event loop is said at its end, in one
/// announcement: a verdict takes the place of the total that led to it, a level choice the place
/// of the panel closing. A total waits until the clicks pause for a double-click interval, so
/// that a burst of clicks says its last total alone: screen readers queue what they are told,
/// and stale totals would follow one another. While the window is not the active one, what is
/// to be said waits for it. While no assistive technology listens, every function returns at
/// once.
class Announcements final : public QObject
{
  public:
    /// Speaks for `window`, which must outlive the announcements.
    explicit Announcements(QWidget& window);

    void PriceShown(float price);
    void TotalShown(float total);
    /// `message` is one of the exercise's verdicts, after `successes` correct payments.
    void VerdictShown(const QString& message, std::int16_t successes);
    /// `choice` is the text of the level option chosen.
    void LevelChosen(const QString& choice);
    void LevelPanelShown(bool shown);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The parts of one announcement, in the order they are said.
    enum Part { Panel, Level, Verdict, Total, Price, PartCount };

    void Set(Part part, const QString& text);
    void FlushSoon();
    void Flush();

    QWidget& window_;
    ScreenReaderVoice screenReader_;
    std::array<QString, PartCount> parts_;
    QTimer burst_; // runs while a total waits for the clicks to pause
    bool flushPosted_ = false;
};
