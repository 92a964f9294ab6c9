// SPDX-License-Identifier: MIT
// Says a text through assistive technology without moving the keyboard focus.
#pragma once

#include <QtGlobal>

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

/// Speaks texts for a window: with Qt 6.8 or later as an announcement, which newer screen
/// readers speak; before, as a notification of a status bar that is shown for an instant, which
/// screen readers speak as soon as it shows (Orca 43 does, without saying its role).
class ScreenReaderVoice
{
  public:
    /// Whether an announcement waits for the speech under way or cuts it short.
    enum class Urgency { AfterCurrentSpeech, Interrupting };

    /// Announces for `window`, which must outlive the voice.
    explicit ScreenReaderVoice(QWidget& window) : window_(window) {}

    /// Speaks `text` if assistive technology listens; does nothing otherwise.
    void Say(const QString& text, Urgency urgency);

  private:
    QWidget& window_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QWidget* notice_ = nullptr; // made on the first announcement
#endif
};

/// The accessible face of the screen reader voice's own widgets, or null for any other object.
QAccessibleInterface* MakeScreenReaderVoiceInterface(QObject* object);
