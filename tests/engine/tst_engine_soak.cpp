// SPDX-License-Identifier: MIT
// A long seeded run of random clicks, level choices and pauses nested several deep that checks
// the exercise's invariants after every event. ZEVOVOD_SOAK_SEED and ZEVOVOD_SOAK_EVENTS
// override the seed and the number of events.
#include "display_text.h"
#include "exercise.h"
#include "fake_clock.h"
#include "fake_random.h"
#include "fake_view.h"
#include "purse.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>
#include <vector>

using namespace zevovod;

namespace
{

// Fail writes the seed into the message, so setting ZEVOVOD_SOAK_SEED to it replays a failing run
// event by event.
constexpr std::uint64_t DefaultSeed = 20260613;
constexpr long long DefaultEvents = 1'000'000;
// End() may only come within this many events of the end, and only inside a pause at least two
// deep; Run allows 100 times as many extra events to reach such a pause.
constexpr long long QuitWithinLast = 2'000;
// OnPause nests further events only below this depth, and the test requires that depth to be
// reached.
constexpr int MaxPauseDepth = 8;

// The fallback is used when the variable is missing or does not read as an unsigned number.
std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// Builds the comma text without AmountText, so the check does not test that function against
// itself: 23 tenths gives "2,3" followed by "0 €", which is "2,30 €".
QString AmountOfTenths(int tenths)
{
    return QStringLiteral("%1,%2").arg(tenths / 10).arg(tenths % 10) + QStringLiteral("0 €");
}

class Soak;

// The fake window reporting to the soak what it needs to follow, and running its events in pauses.
class SoakView final : public FakeView
{
  public:
    // The checks read the current texts and the Writes() count, not the log, so recording is
    // switched off for the long run.
    SoakView(FakeClock& clock, Soak& soak) : FakeView(clock), soak_(soak) { SetRecording(false); }

    void SetTotalText(const QString& text) override;
    void SetIndexText(const QString& text) override;
    void SetMessageCaption(const QString& text) override;
    // The pause is not passed to the base class; the soak takes it instead, may run nested events
    // in it and moves the clock on.
    void ProcessEvents(int milliseconds) override;

  private:
    Soak& soak_;
};

class Soak
{
  public:
    // payable_[1] and payable_[2] hold the amounts in tenths that purse::Amounts gives for each
    // level; Check looks prices up there, and slot 0 stays empty.
    Soak(std::uint64_t seed, long long events)
        : seed_(seed), events_(events), rng_(seed), random_(static_cast<std::uint32_t>(seed))
    {
        const auto level1 = purse::Amounts(1);
        const auto level2 = purse::Amounts(2);
        payable_[1].insert(level1.begin(), level1.end());
        payable_[2].insert(level2.begin(), level2.end());
    }

    /// Runs every event; returns the first broken invariant, or nothing.
    QString Run()
    {
        ChooseLevel();
        const long long limit = events_ + 100 * QuitWithinLast;
        // The loop goes on past events_ until End() has been called, because End() is only chosen
        // inside a pause two deep, and limit stops a run that never gets one.
        while (failure_.isEmpty() && (done_ < events_ || !ended_) && done_ < limit)
            Event();
        if (failure_.isEmpty() && !ended_)
            Fail(QStringLiteral("the run never quit inside a nested pause"));
        return failure_;
    }

    QString Summary() const
    {
        return QStringLiteral("%1 events, %2 draws, %3 ranges used up, %4 payments, %5 exercises "
                              "finished, %6 overshoots, %7 level choices, pauses %8 deep at most")
            .arg(done_)
            .arg(draws_)
            .arg(rangesUsedUp_)
            .arg(payments_)
            .arg(finishes_)
            .arg(overshoots_)
            .arg(levelChoices_)
            .arg(deepestPause_);
    }

    long long RangesUsedUp() const { return rangesUsedUp_; }
    long long Finishes() const { return finishes_; }
    int DeepestPause() const { return deepestPause_; }

    // An empty total means the engine has cleared the coins given, so the soak's own count starts
    // again.
    void OnTotalText(const QString& text)
    {
        if (text.isEmpty())
            taken_ = 0;
    }

    // Each draw writes its index: it must lie in 1..range and may not come again until the whole
    // range has been drawn. When every slot from 1 to range is already used, the slots are cleared
    // before this index is marked, which is counted as a range used up.
    void OnIndexText(const QString& text)
    {
        ++draws_;
        const int index = text.toInt();
        const int range = DrawRange(exercise_.State().Level);
        if (index < 1 || index > range) {
            Fail(QStringLiteral("index %1 drawn from a range of %2").arg(text).arg(range));
            return;
        }
        const auto first = used_.begin() + 1;
        if (std::all_of(first, first + range, [](bool used) { return used; })) {
            std::fill(first, first + range, false);
            ++rangesUsedUp_;
        }
        if (used_[static_cast<std::size_t>(index)])
            Fail(QStringLiteral("index %1 drawn again before its range was used up").arg(index));
        used_[static_cast<std::size_t>(index)] = true;
    }

    // After the final success finished_ is set, so the clicks that follow are expected to change
    // nothing.
    void OnMessage(const QString& text)
    {
        if (text == BravoMessage) {
            ++payments_;
        } else if (text == FinishedMessage) {
            ++payments_;
            ++finishes_;
            finished_ = true;
        } else if (text == TryAgainMessage) {
            ++overshoots_;
        }
    }

    // With chance 2 in 5 and below MaxPauseDepth, one nested event runs inside the pause. Then the
    // clock moves on by the full pause 3 times in 5, otherwise by a random 1..milliseconds, so the
    // engine sees both full and cut-short pauses.
    void OnPause(int milliseconds)
    {
        ++depth_;
        deepestPause_ = std::max(deepestPause_, depth_);
        if (depth_ < MaxPauseDepth && Chance(2, 5))
            Event();
        --depth_;
        clock_.Advance(Chance(3, 5) ? milliseconds : 1 + Roll(milliseconds));
    }

  private:
    // n must be at least 1; the mt19937_64 engine is seeded with the run's seed, so the whole run
    // can be replayed.
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool Chance(int in, int outOf) { return Roll(outOf) < in; }

    // Only the first failure is kept, with the event number and pause depth where it showed.
    void Fail(const QString& what)
    {
        if (failure_.isEmpty()) {
            failure_ = QStringLiteral("seed %1, event %2, pause depth %3: %4")
                           .arg(seed_)
                           .arg(done_)
                           .arg(depth_)
                           .arg(what);
        }
    }

    void Event()
    {
        if (!failure_.isEmpty())
            return;
        ++done_;
        // The quit is taken at most once, at depth two or more near the end; a new level is chosen
        // 50 times in 1000 after a finished exercise and 5 times in 1000 otherwise.
        if (!ended_ && depth_ >= 2 && done_ >= events_ - QuitWithinLast) {
            exercise_.End();
            ended_ = true;
            // Check compares every later Writes() count with this snapshot.
            writesAtEnd_ = view_.Writes();
        } else if (Chance(finished_ ? 50 : 5, 1000)) {
            ChooseLevel();
        } else {
            ClickCoin();
        }
        Check();
    }

    // After End() a level is still chosen and started, to check that this writes nothing;
    // finished_ is then left as it is.
    void ChooseLevel()
    {
        ++levelChoices_;
        if (!ended_) {
            finished_ = false;
            if (Chance(1, 4))
                random_.Script(std::nextafter(1.0, 0.0));
        }
        exercise_.SetLevel(static_cast<std::int16_t>(1 + Roll(2)));
        exercise_.StartExercise();
    }

    void ClickCoin()
    {
        // At level 1 only the first half of the coins can be reached.
        const int reach = exercise_.State().Level >= 2 ? CoinCount : CoinCount / 2;
        // Three clicks in four look for a coin that fits in what is still missing; the others take
        // any visible coin and can overshoot.
        int coin = Chance(3, 4) ? CoinTowardsPrice(reach) : -1;
        if (coin < 0)
            coin = AnyVisibleCoin(reach);
        // With no visible coin in reach nothing can be clicked, so a new exercise is started
        // instead.
        if (coin < 0) {
            ChooseLevel();
            return;
        }
        // A coin must be taken, which the view shows as at least one write, exactly while the
        // exercise runs and is not finished; at any other time it must write nothing.
        const bool taken = !ended_ && !finished_;
        if (taken)
            taken_ += purse::CoinTenths(coin);
        const long long writes = view_.Writes();
        exercise_.AddCoin(static_cast<std::int16_t>(coin));
        if (taken && view_.Writes() == writes)
            Fail(QStringLiteral("coin %1 was refused during an exercise").arg(coin));
        if (!taken && view_.Writes() != writes)
            Fail(QStringLiteral("coin %1 was taken after the exercise").arg(coin));
    }

    // Scans kinds 0 to 4, and for each kind its copies at kind and kind+5, returning the first
    // visible coin worth no more than the price less what was given.
    int CoinTowardsPrice(int reach) const
    {
        const int missing = purse::Tenths(exercise_.State().Price) - taken_;
        for (int kind = 0; kind < 5; ++kind) {
            for (int coin = kind; coin < reach; coin += 5) {
                if (view_.CoinVisible(coin) && purse::CoinTenths(coin) <= missing)
                    return coin;
            }
        }
        return -1;
    }

    int AnyVisibleCoin(int reach)
    {
        std::array<int, CoinCount> visible{};
        int count = 0;
        for (int coin = 0; coin < reach; ++coin) {
            if (view_.CoinVisible(coin))
                visible[static_cast<std::size_t>(count++)] = coin;
        }
        return count == 0 ? -1 : visible[static_cast<std::size_t>(Roll(count))];
    }

    // The texts are kept between checks, the soak being mostly string building otherwise.
    const QString& TotalTextFor(int tenths)
    {
        const auto slot = static_cast<std::size_t>(tenths);
        if (slot >= totalTexts_.size()) {
            // Slot 0 is never filled and stays an empty string, which matches the empty total
            // shown once the coins are cleared.
            totalTexts_.resize(slot + 1);
            for (std::size_t t = 1; t < totalTexts_.size(); ++t)
                totalTexts_[t] = AmountOfTenths(static_cast<int>(t));
        }
        return totalTexts_[slot];
    }

    void Check()
    {
        if (ended_ && view_.Writes() != writesAtEnd_)
            return Fail(QStringLiteral("written after End()"));
        const ExerciseState& state = exercise_.State();
        if (state.Successes < 0 || state.Successes > ExerciseLength)
            return Fail(QStringLiteral("%1 successes").arg(state.Successes));
        // Total is a float, so it is compared with the soak's count of tenths within 1e-4 rather
        // than exactly.
        if (std::fabs(static_cast<double>(state.Total) - taken_ / 10.0) > 1e-4)
            return Fail(QStringLiteral("total %1 after coins worth %2 tenths")
                            .arg(static_cast<double>(state.Total))
                            .arg(taken_));
        if (ended_)
            return;
        const QString& totalText = TotalTextFor(taken_);
        if (view_.Total() != totalText)
            return Fail(
                QStringLiteral("total shown '%1', coins worth '%2'").arg(view_.Total(), totalText));
        // The price text is rebuilt only when the price changes.
        if (state.Price != shownPrice_) {
            shownPrice_ = state.Price;
            shownPriceText_ = AmountText(state.Price, comma_);
        }
        // An empty price is allowed, since the price caption is cleared while a level starts.
        if (!view_.Price().isEmpty() && view_.Price() != shownPriceText_)
            return Fail(QStringLiteral("price shown '%1' for %2")
                            .arg(view_.Price())
                            .arg(static_cast<double>(state.Price)));
        const int price = purse::Tenths(state.Price);
        // The price must be a whole number of tenths that the current level's purse can pay
        // exactly.
        if (std::fabs(static_cast<double>(state.Price) * 10 - price) > 1e-4 ||
            payable_[state.Level >= 2 ? 2 : 1].count(price) == 0)
            return Fail(QStringLiteral("price %1 cannot be paid at level %2")
                            .arg(static_cast<double>(state.Price))
                            .arg(state.Level));
        // Between two top-level events every payment has been judged.
        if (depth_ == 0 && !finished_ && (taken_ >= price || !view_.Message().isEmpty()))
            return Fail(QStringLiteral("at rest with coins worth %1 tenths for a price of %2, "
                                       "message '%3'")
                            .arg(taken_)
                            .arg(price)
                            .arg(view_.Message()));
    }

    const std::uint64_t seed_;
    const long long events_;
    const QString comma_ = QStringLiteral(",");
    std::mt19937_64 rng_;
    FakeClock clock_{123'456'789};
    SoakView view_{clock_, *this};
    FakeRandom random_;
    Exercise exercise_{view_, clock_, random_, comma_};
    std::array<std::set<int>, 3> payable_;
    std::vector<QString> totalTexts_;
    // No price equals -1, so the first check always builds the price text.
    float shownPrice_ = -1;
    QString shownPriceText_;

    // What the soak knows independently of the engine.
    int taken_ = 0;
    bool finished_ = false;
    bool ended_ = false;
    long long writesAtEnd_ = 0;
    // Indexed by draw index from 1 to the range; slot 0 is never used.
    std::array<bool, TableSize> used_{};

    long long done_ = 0;
    int depth_ = 0;
    QString failure_;

    long long draws_ = 0, rangesUsedUp_ = 0, payments_ = 0, finishes_ = 0, overshoots_ = 0,
              levelChoices_ = 0;
    int deepestPause_ = 0;
};

// Each forwarder lets the fake view update first, so the soak reacts to a view that already shows
// the new text.
void SoakView::SetTotalText(const QString& text)
{
    FakeView::SetTotalText(text);
    soak_.OnTotalText(text);
}

void SoakView::SetIndexText(const QString& text)
{
    FakeView::SetIndexText(text);
    soak_.OnIndexText(text);
}

void SoakView::SetMessageCaption(const QString& text)
{
    FakeView::SetMessageCaption(text);
    soak_.OnMessage(text);
}

void SoakView::ProcessEvents(int milliseconds)
{
    soak_.OnPause(milliseconds);
}

} // namespace

class EngineSoakTest : public QObject
{
    Q_OBJECT

  private slots:
    void randomEventsKeepTheInvariants()
    {
        const std::uint64_t seed = FromEnvironment("ZEVOVOD_SOAK_SEED", DefaultSeed);
        const auto events =
            static_cast<long long>(FromEnvironment("ZEVOVOD_SOAK_EVENTS", DefaultEvents));
        qInfo("seed %llu, %lld events", static_cast<unsigned long long>(seed), events);

        Soak soak(seed, events);
        const QString failure = soak.Run();
        qInfo("%s", qPrintable(soak.Summary()));

        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // The counts show the run covered draws that used their range up again and again, finished
        // exercises, and nesting that reached MaxPauseDepth and did not go past it.
        QVERIFY2(soak.RangesUsedUp() >= 10, "the draws should use their range up again and again");
        QVERIFY2(soak.Finishes() >= 1, "some exercises should be finished");
        QCOMPARE(soak.DeepestPause(), MaxPauseDepth);
    }
};

QTEST_GUILESS_MAIN(EngineSoakTest)
#include "tst_engine_soak.moc"
