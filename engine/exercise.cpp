// SPDX-License-Identifier: MIT
// The procedures of an exercise: start, draw, take a coin, judge, pause.
#include "exercise.h"

#include "clock.h"
#include "display_text.h"
#include "exercise_view.h"
#include "random_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zevovod
{

namespace
{

// The largest single-precision value below 1, that is 1 − 2⁻²⁴.
constexpr float LargestBelowOne = 0x1.fffffep-1f;

// A difference of two amounts, rounded to single precision as the comparisons require.
float Difference(float a, float b)
{
    // Subtracting in double and rounding once to float gives the single-precision difference that
    // CheckPayment compares with Tolerance.
    return static_cast<float>(static_cast<double>(a) - static_cast<double>(b));
}

} // namespace

Exercise::Exercise(ExerciseView& view, Clock& clock, RandomSource& random, QString decimalSeparator)
    : view_(view), clock_(clock), random_(random), decimalSeparator_(std::move(decimalSeparator))
{
}

void Exercise::SetLevel(std::int16_t level)
{
    // Out-of-range levels are pulled into 1..LevelCount: 0 becomes 1 and 5 becomes 2.
    state_.Level = std::clamp<std::int16_t>(level, 1, LevelCount);
}

void Exercise::StartExercise()
{
    if (ending_)
        return;
    // The count lets a Pause begun in an earlier exercise see, when it returns, that a new one was
    // started meanwhile.
    ++startedExercises_;
    state_.Successes = 0;
    ShowAllCoins();
    view_.SetTotalText({});
    view_.SetMessageCaption({});
    view_.SetPriceCaption({});
    FillPriceTable(state_.Level, state_.PriceTable);
    DrawNextPrice();
}

void Exercise::DrawNextPrice()
{
    random_.ReseedFromTimeOfDay();
    const int range = DrawRange(state_.Level);
    // Flag 0 is never used: DrawIndex gives 1..range, so the flags of the range run from index 1.
    const auto first = state_.UsedFlags.begin() + 1;
    const auto last = first + range;
    // Once every index of the range has been drawn, the range starts afresh.
    if (std::all_of(first, last, [](std::int16_t used) { return used == 1; }))
        std::fill(first, last, std::int16_t{0});

    int index = 0;
    // Ends because the reset above leaves at least one unused index in the range.
    do {
        index = DrawIndex(range);
    } while (state_.UsedFlags[static_cast<std::size_t>(index)] == 1);

    view_.SetIndexText(IndexText(index));
    state_.Price = state_.PriceTable[static_cast<std::size_t>(index)];
    if (state_.Price == 0)
        state_.Price = FallbackPrice;
    state_.UsedFlags[static_cast<std::size_t>(index)] = 1;
    view_.SetPriceCaption(AmountText(state_.Price, decimalSeparator_));
    ShowAllCoins();
    state_.Total = 0;
}

int Exercise::DrawIndex(int range)
{
    // A double just below 1 would round up to 1 in single precision and leave the range.
    const float r = std::min(static_cast<float>(random_.Next()), LargestBelowOne);
    // r lies in [0, 1), so floor(r × range) is 0..range−1; with range 10, r = 0.95 gives 9, then
    // index 10.
    return static_cast<int>(std::floor(static_cast<double>(r) * range)) + 1;
}

void Exercise::AddCoin(std::int16_t index)
{
    // After the last success of the exercise, clicks add nothing until it restarts.
    if (ending_ || state_.Successes > ExerciseLength - 1)
        return;
    state_.Total = static_cast<float>(static_cast<double>(state_.Total) + CoinValue(index));
    view_.SetTotalText(AmountText(state_.Total, decimalSeparator_));
    view_.SetCoinVisible(index, false);
    // Payment is judged only once the total is at least Price − Tolerance; smaller totals just
    // accumulate.
    if (state_.Total >= static_cast<float>(static_cast<double>(state_.Price) - Tolerance))
        CheckPayment();
}

void Exercise::CheckPayment()
{
    if (std::fabs(Difference(state_.Total, state_.Price)) < Tolerance) {
        ++state_.Successes;
        view_.SetMessageCaption(
            (state_.Successes == ExerciseLength ? FinishedMessage : BravoMessage).toString());
        view_.SetScoreText(ScoreText(state_.Successes));
        // False when End was called or another exercise started during the pause; returning then
        // leaves that newer state alone. The final success also stops here.
        if (!Pause(SuccessPauseSeconds) || state_.Successes == ExerciseLength)
            return;
        view_.SetMessageCaption({});
        view_.SetPriceCaption({});
        view_.SetTotalText({});
        DrawNextPrice();
    }
    // After a success DrawNextPrice has set Total to 0, so this test sees the new, empty total.
    if (Difference(state_.Total, state_.Price) > Tolerance) {
        view_.SetMessageCaption(TryAgainMessage.toString());
        if (!Pause(OvershootPauseSeconds))
            return;
        view_.SetMessageCaption({});
        view_.SetTotalText({});
        state_.Total = 0;
    }
    ShowAllCoins();
}

bool Exercise::Pause(int seconds)
{
    const unsigned exercise = startedExercises_;
    const std::int64_t start = clock_.NowMs();
    const std::int64_t length = std::int64_t{seconds} * 1000;
    // Each call gets only the time left and the clock is reread after it; End cuts the pause
    // short.
    for (std::int64_t elapsed = 0; !ending_ && elapsed < length; elapsed = clock_.NowMs() - start)
        view_.ProcessEvents(static_cast<int>(length - elapsed));
    return !ending_ && startedExercises_ == exercise;
}

void Exercise::End()
{
    ending_ = true;
}

void Exercise::ShowAllCoins()
{
    for (int i = 0; i < CoinCount; ++i)
        view_.SetCoinVisible(i, true);
}

} // namespace zevovod
