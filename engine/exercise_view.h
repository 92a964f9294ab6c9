// SPDX-License-Identifier: MIT
// What the exercise needs of its window.
#pragma once

#include <QString>

namespace zevovod
{

/// The window operations the exercise uses; the main window provides them, tests fake them.
class ExerciseView
{
  public:
    virtual ~ExerciseView() = default;

    /// Shows or hides the coin picture at `index` (0 to 9) in the purse.
    virtual void SetCoinVisible(int index, bool visible) = 0;
    virtual void SetTotalText(const QString& text) = 0;
    virtual void SetScoreText(const QString& text) = 0;
    virtual void SetIndexText(const QString& text) = 0;
    virtual void SetPriceCaption(const QString& text) = 0;
    virtual void SetMessageCaption(const QString& text) = 0;

    /// Handles pending and arriving input and repaints for at most `milliseconds`, without
    /// busy waiting; handlers it runs may call back into the exercise. May return earlier.
    virtual void ProcessEvents(int milliseconds) = 0;
};

} // namespace zevovod
