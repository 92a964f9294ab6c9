// SPDX-License-Identifier: MIT
// One exercise: prices to pay, coins taken from the purse, verdicts and their pauses.
#pragma once

#include "exercise_state.h"

#include <QString>

namespace zevovod
{

class Clock;
class ExerciseView;
class RandomSource;

/// Runs the exercise on the window thread and writes every result through `ExerciseView`.
/// The pauses process window events, so handlers may call back into it while a procedure
/// waits; each procedure then goes on with the state those handlers left, unless a new exercise
/// started meanwhile: the rest of a verdict never touches an exercise started after it.
class Exercise
{
  public:
    /// `decimalSeparator` is the one amounts are written with. The three references must
    /// outlive the exercise.
    Exercise(ExerciseView& view, Clock& clock, RandomSource& random, QString decimalSeparator);

    const ExerciseState& State() const { return state_; }

    /// Sets the level (1 or 2) that the next `StartExercise` uses.
    void SetLevel(std::int16_t level);

    /// Resets the score, shows the whole purse, clears the texts, fills the price table for
    /// the current level and draws the first price.
    void StartExercise();

    /// Gives the coin at `index` (0 to 9): adds its value to the total and hides it, then judges
    /// the payment once the total comes within the tolerance of the price. Does nothing once
    /// the exercise is finished.
    void AddCoin(std::int16_t index);

    /// Enters the ending state for good: a running pause returns, no procedure writes anything
    /// more, and later calls return at once. For quitting the program.
    void End();
    bool IsEnding() const { return ending_; }

  private:
    void DrawNextPrice();
    void CheckPayment();
    /// Waits `seconds` while the window handles events. False when the verdict that waits must
    /// stop there: the program is ending, or a new exercise started during the wait.
    bool Pause(int seconds);
    int DrawIndex(int range);
    void ShowAllCoins();

    ExerciseView& view_;
    Clock& clock_;
    RandomSource& random_;
    QString decimalSeparator_;
    ExerciseState state_;
    bool ending_ = false;
    unsigned startedExercises_ = 0;
};

} // namespace zevovod
