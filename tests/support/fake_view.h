// SPDX-License-Identifier: MIT
// A window stand-in for the engine tests: logs every write under the window's control names
// (Text1 total, Text2 score, Text3 index, Label2 price, Label4 message, Image1(i) coins), keeps
// each control's state and runs queued actions while the exercise pauses.
#pragma once

#include "exercise_state.h"
#include "exercise_view.h"
#include "fake_clock.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

class FakeView : public zevovod::ExerciseView
{
  public:
    explicit FakeView(FakeClock& clock) : clock_(clock) { coinVisible_.fill(true); }

    void SetCoinVisible(int index, bool visible) override
    {
        coinVisible_.at(static_cast<std::size_t>(index)) = visible;
        ++writes_;
        if (recording_)
            log_ << QStringLiteral("Image1(%1)=%2").arg(index).arg(visible ? "shown" : "hidden");
    }
    void SetTotalText(const QString& text) override { Write(total_, "Text1", text); }
    void SetScoreText(const QString& text) override { Write(score_, "Text2", text); }
    void SetIndexText(const QString& text) override { Write(index_, "Text3", text); }
    void SetPriceCaption(const QString& text) override { Write(price_, "Label2", text); }
    void SetMessageCaption(const QString& text) override { Write(message_, "Label4", text); }

    /// Logs "pause <ms>", runs the next queued action if any, then moves the clock on by `ms`
    /// (or by the pause step when one is set).
    void ProcessEvents(int milliseconds) override
    {
        if (recording_)
            log_ << QStringLiteral("pause %1").arg(milliseconds);
        if (!actions_.empty()) {
            const std::function<void()> action = std::move(actions_.front());
            actions_.pop_front();
            action();
        }
        clock_.Advance(pauseStep_ > 0 ? std::min(pauseStep_, milliseconds) : milliseconds);
    }

    /// Queues `action` for a coming ProcessEvents call, one action per call.
    void DuringPause(std::function<void()> action) { actions_.push_back(std::move(action)); }
    void SetPauseStep(int milliseconds) { pauseStep_ = milliseconds; }

    void SetRecording(bool recording) { recording_ = recording; }
    const QStringList& Log() const { return log_; }
    QStringList LogSince(qsizetype mark) const { return log_.mid(mark); }
    qsizetype Mark() const { return log_.size(); }
    /// Every write so far, recorded or not.
    long long Writes() const { return writes_; }

    const QString& Total() const { return total_; }
    const QString& Score() const { return score_; }
    const QString& Index() const { return index_; }
    const QString& Price() const { return price_; }
    const QString& Message() const { return message_; }
    bool CoinVisible(int index) const { return coinVisible_.at(static_cast<std::size_t>(index)); }
    bool AllCoinsShown() const
    {
        return std::all_of(coinVisible_.begin(), coinVisible_.end(), [](bool v) { return v; });
    }

  private:
    void Write(QString& control, const char* name, const QString& text)
    {
        control = text;
        ++writes_;
        if (recording_)
            log_ << QLatin1String(name) + u'=' + text;
    }

    FakeClock& clock_;
    std::deque<std::function<void()>> actions_;
    int pauseStep_ = 0;
    bool recording_ = true;
    QStringList log_;
    long long writes_ = 0;
    QString total_, score_, index_, price_, message_;
    std::array<bool, zevovod::CoinCount> coinVisible_{};
};
