// SPDX-License-Identifier: MIT
// One exercise step by step: the start, an exact payment, an overshoot, a partial payment, the
// twentieth payment and the draws of the prices.
#include "exercise_rig.h"

#include <QTest>
#include <algorithm>
#include <cmath>

using namespace zevovod;

namespace
{

// Keeps only the log entries that contain "pause ", in their order, so a test can compare the
// waits asked for without the display changes between them.
QStringList PauseLines(const QStringList& log)
{
    return log.filter(QStringLiteral("pause "));
}

// Each draw writes its index as a "Text3=" entry, for example "Text3=21", so the size of this list
// counts the draws that reached the view.
QStringList IndexLines(const QStringList& log)
{
    return log.filter(QStringLiteral("Text3="));
}

// Scans the coins from index 0 and returns the first one the view still shows, or -1 when every
// coin is hidden; the finish test needs a coin that was not spent.
int FirstVisibleCoin(const FakeView& view)
{
    for (int i = 0; i < CoinCount; ++i) {
        if (view.CoinVisible(i))
            return i;
    }
    return -1;
}

} // namespace

class ExerciseFlowTest : public QObject
{
    Q_OBJECT

  private slots:
    // The first Give overshoots 0,70 € with a 1 € coin and the second pays it exactly (0.5 + 0.2
    // €), so the score is 1 before the restart. StartExercise must then show every coin, clear the
    // texts, draw once, and bring the score and the total back to zero.
    void startResetsTheScoreClearsAndDrawsOnce()
    {
        ExerciseRig rig;
        rig.Start(1, 13);
        rig.Give({1});
        rig.Give({2, 3});
        QCOMPARE(rig.State().Successes, 1);

        // Level 1 entry 21 is 2.3, which is why the restart shows "Text3=21" and then "Label2=2,30
        // €".
        rig.ScriptNextIndex(21);
        // Counted just before the restart, so the +1 checked below belongs to the restart's single
        // draw and not to the one the exact payment already made.
        const int reseeds = rig.random.Reseeds();
        const qsizetype mark = rig.view.Mark();
        rig.exercise.StartExercise();

        QCOMPARE(rig.view.LogSince(mark),
                 AllCoins("shown") +
                     QStringList({"Text1=", "Label4=", "Label2=", "Text3=21", "Label2=2,30 €"}) +
                     AllCoins("shown"));
        QCOMPARE(rig.random.Reseeds(), reseeds + 1);
        QCOMPARE(rig.State().Successes, 0);
        QCOMPARE(rig.State().Total, 0.0f);
        QCOMPARE(rig.State().Price, 2.3f);
    }

    // Index 21 asks 2,30 €. Coins 0, 3 and 4 are worth 2, 0.2 and 0.1 €, so the total shown climbs
    // 2,00 → 2,20 → 2,30 €, and the third coin matches the price. The scripted index 5 then draws
    // 2,00 €. The two reseeds are the start's draw and this one.
    void exactPaymentIsPraisedThenTheNextPriceIsDrawn()
    {
        ExerciseRig rig;
        rig.Start(1, 21);
        rig.ScriptNextIndex(5);
        const qsizetype mark = rig.view.Mark();

        rig.Give({0, 3, 4});

        QCOMPARE(rig.view.LogSince(mark),
                 QStringList({"Text1=2,00 €", "Image1(0)=hidden", "Text1=2,20 €",
                              "Image1(3)=hidden", "Text1=2,30 €", "Image1(4)=hidden",
                              "Label4=Bravo !", "Text2= 1 / 20", "pause 2000",
                              "Label4=", "Label2=", "Text1=", "Text3=5", "Label2=2,00 €"}) +
                     AllCoins("shown") + AllCoins("shown"));
        QCOMPARE(rig.State().Successes, 1);
        QCOMPARE(rig.State().Total, 0.0f);
        QCOMPARE(rig.State().Price, 2.0f);
        QCOMPARE(rig.random.Reseeds(), 2);
    }

    // Index 13 asks 0,70 € and coin 1 is worth 1 €, so the first coin already passes the price.
    // The engine shows the total, refuses with a 3 s pause, clears the texts and shows every coin
    // again. The price, the index, the score and the start's single reseed all stay as they were.
    void overshootIsRefusedAndThePurseRefilled()
    {
        ExerciseRig rig;
        rig.Start(1, 13);
        const qsizetype mark = rig.view.Mark();

        rig.Give({1});

        QCOMPARE(rig.view.LogSince(mark),
                 QStringList({"Text1=1,00 €", "Image1(1)=hidden", "Label4=Essaie autrement.",
                              "pause 3000", "Label4=", "Text1="}) +
                     AllCoins("shown"));
        QCOMPARE(rig.State().Total, 0.0f);
        QCOMPARE(rig.State().Price, 0.7f);
        QCOMPARE(rig.view.Price(), QStringLiteral("0,70 €"));
        QCOMPARE(rig.view.Index(), QStringLiteral("13"));
        QCOMPARE(rig.random.Reseeds(), 1);
        QCOMPARE(rig.State().Successes, 0);
    }

    // Index 31 asks 3,80 €. A 2 € coin leaves 1,80 € to go, so only the total and the hidden coin
    // are logged, with no message and no pause, and the total is kept for the next coin.
    void partialPaymentWaitsForMoreCoins()
    {
        ExerciseRig rig;
        rig.Start(1, 31);
        const qsizetype mark = rig.view.Mark();

        rig.Give({0});

        QCOMPARE(rig.view.LogSince(mark), QStringList({"Text1=2,00 €", "Image1(0)=hidden"}));
        QCOMPARE(rig.State().Total, 2.0f);
        QCOMPARE(rig.State().Price, 3.8f);
    }

    // With SetPauseStep(700), the rows expect each pause to ask for 700 ms less than the one
    // before, for as long as something remains. After an exact payment that gives 2000, 1300 and
    // 600, with no fourth pause since 600 − 700 is below zero; the 3 s refusal runs 3000 … 200 the
    // same way.
    void pauseLastsUntilTheClockSaysSo_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("coins");
        QTest::addColumn<QStringList>("pauses");
        QTest::newRow("2 s after an exact payment")
            << 21 << QList<int>{0, 3, 4} << QStringList{"pause 2000", "pause 1300", "pause 600"};
        QTest::newRow("3 s after an overshoot")
            << 13 << QList<int>{1}
            << QStringList{"pause 3000", "pause 2300", "pause 1600", "pause 900", "pause 200"};
    }
    void pauseLastsUntilTheClockSaysSo()
    {
        QFETCH(int, index);
        QFETCH(QList<int>, coins);
        QFETCH(QStringList, pauses);
        ExerciseRig rig;
        rig.view.SetPauseStep(700);
        rig.Start(1, index);
        const qsizetype mark = rig.view.Mark();

        rig.Give({coins.begin(), coins.end()});

        QCOMPARE(PauseLines(rig.view.LogSince(mark)), pauses);
    }

    // Start(1) leaves the index to the random source, so the coins come from CoinsForPrice rather
    // than from a fixed list.
    void twentiethPaymentEndsTheExercise()
    {
        ExerciseRig rig;
        rig.Start(1);
        // n runs from 1 to ExerciseLength − 1, so the payment made after the loop is the last one,
        // and after each earlier payment the message must have been cleared again.
        for (int n = 1; n < ExerciseLength; ++n) {
            QVERIFY(rig.PayPrice());
            QCOMPARE(rig.State().Successes, n);
            QCOMPARE(rig.view.Message(), QString());
        }
        std::vector<int> coins = rig.CoinsForPrice();
        // The last coin is held back so that the mark falls just before the click that completes
        // the final payment.
        const int last = coins.back();
        coins.pop_back();
        rig.Give(coins);
        const qsizetype mark = rig.view.Mark();

        rig.Give({last});

        // After the final message and its 2 s pause nothing more is written: no clearing and no
        // new index.
        QCOMPARE(rig.view.LogSince(mark),
                 QStringList({"Text1=" + AmountText(rig.State().Price, ","),
                              QStringLiteral("Image1(%1)=hidden").arg(last),
                              "Label4=Bravo ! Tu as terminé l'exercice.", "Text2= 20 / 20",
                              "pause 2000"}));
        // One index from the start plus one after each of the earlier payments makes
        // ExerciseLength; the final payment draws none.
        QCOMPARE(IndexLines(rig.view.Log()).size(), ExerciseLength);
        QCOMPARE(rig.random.Reseeds(), ExerciseLength);

        // Clicks after the end must be ignored: a coin still shown stays shown, nothing is logged,
        // and the total and the score keep their values.
        const int spare = FirstVisibleCoin(rig.view);
        QVERIFY(spare >= 0);
        const float total = rig.State().Total;
        const qsizetype afterEnd = rig.view.Mark();
        rig.Give({spare, 0, 4});
        QCOMPARE(rig.view.LogSince(afterEnd), QStringList());
        QVERIFY(rig.view.CoinVisible(spare));
        QCOMPARE(rig.State().Total, total);
        QCOMPARE(rig.State().Successes, ExerciseLength);
    }

    void drawsDoNotRepeatUntilTheRangeIsUsedUp_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("level 1, 31 prices") << 1;
        QTest::newRow("level 2, 76 prices") << 2;
    }
    // Both levels have more prices than one exercise draws (31 and 76 against 20), so drawAgain
    // restarts the exercise when it is over. The check that every index from 1 to range comes
    // exactly once therefore also requires the used marks to survive StartExercise.
    void drawsDoNotRepeatUntilTheRangeIsUsedUp()
    {
        QFETCH(int, level);
        ExerciseRig rig;
        rig.Start(static_cast<std::int16_t>(level));
        const int range = rig.Range();
        // Pays prices until the reseed count moves, which marks one new draw. It returns false
        // when PayPrice cannot pay, so the caller fails instead of looping.
        const auto drawAgain = [&rig] {
            const int before = rig.random.Reseeds();
            while (rig.random.Reseeds() == before) {
                if (rig.State().Successes == ExerciseLength)
                    rig.exercise.StartExercise();
                else if (!rig.PayPrice())
                    return false;
            }
            return true;
        };

        QList<int> drawn{rig.view.Index().toInt()};
        while (drawn.size() < range) {
            QVERIFY(drawAgain());
            drawn << rig.view.Index().toInt();
        }
        std::sort(drawn.begin(), drawn.end());
        QList<int> everyIndex;
        for (int i = 1; i <= range; ++i)
            everyIndex << i;
        QCOMPARE(drawn, everyIndex);

        // Once every index is used, the next draw may pick any index again: the scripted 7 is
        // accepted, and afterwards only that one index in 1..range is marked used.
        rig.ScriptNextIndex(7);
        QVERIFY(drawAgain());
        QCOMPARE(rig.view.Index(), QStringLiteral("7"));
        const auto& used = rig.State().UsedFlags;
        // UsedFlags is indexed from 1, hence begin() + 1.
        QCOMPARE(std::count(used.begin() + 1, used.begin() + 1 + range, 1), 1);
    }

    // The scripted values are 21, 21 and 10. The payment's draw meets the used 21 twice and takes
    // 10 (1,50 €), and only that index is shown. Four values are drawn (one for the start, three
    // here) against two reseeds, so a skipped draw takes another value without reseeding.
    void drawsOfUsedIndicesAreSkippedWithoutReseeding()
    {
        ExerciseRig rig;
        rig.Start(1, 21);
        for (const int index : {21, 21, 10})
            rig.ScriptNextIndex(index);
        const qsizetype mark = rig.view.Mark();

        QVERIFY(rig.PayPrice());

        QCOMPARE(IndexLines(rig.view.LogSince(mark)), QStringList{"Text3=10"});
        QCOMPARE(rig.view.Price(), QStringLiteral("1,50 €"));
        QCOMPARE(rig.random.Reseeds(), 2);
        QCOMPARE(rig.random.Values(), 4);
    }

    // A value of 0 must map to index 1, and the largest double below 1 must map to the range
    // itself (31 or 76), never one past it.
    void drawStaysInTheRange_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("index");
        const double belowOne = std::nextafter(1.0, 0.0);
        QTest::newRow("level 1, just below 1") << 1 << belowOne << 31;
        QTest::newRow("level 2, just below 1") << 2 << belowOne << 76;
        QTest::newRow("level 1, 0") << 1 << 0.0 << 1;
        QTest::newRow("level 2, 0") << 2 << 0.0 << 1;
    }
    void drawStaysInTheRange()
    {
        QFETCH(int, level);
        QFETCH(double, value);
        QFETCH(int, index);
        ExerciseRig rig;
        rig.random.Script(value);

        rig.Start(static_cast<std::int16_t>(level));

        QCOMPARE(rig.view.Index(), QString::number(index));
    }

    // Level 2 entry j asks j/10 €. One row of coins (2 + 1 + 0.5 + 0.2 + 0.1) makes 3,80 €, so
    // 7,50 € needs coins from both rows. Entry 76 is not written by the level-2 fill, and the rows
    // expect it to ask 0,70 €.
    void levelTwoPrices_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("price");
        QTest::newRow("entry 1") << 1 << "0,10 €";
        QTest::newRow("entry 38") << 38 << "3,80 €";
        QTest::newRow("entry 66") << 66 << "6,60 €";
        QTest::newRow("entry 75, paid with both rows") << 75 << "7,50 €";
        QTest::newRow("entry 76 is empty and asks 0.70") << 76 << "0,70 €";
    }
    void levelTwoPrices()
    {
        QFETCH(int, index);
        QFETCH(QString, price);
        ExerciseRig rig;
        rig.Start(2, index);
        QCOMPARE(rig.view.Price(), price);

        const qsizetype mark = rig.view.Mark();
        QVERIFY(rig.PayPrice());

        QCOMPARE(rig.State().Successes, 1);
        QVERIFY(rig.view.LogSince(mark).contains(QStringLiteral("Label4=Bravo !")));
    }
};

QTEST_GUILESS_MAIN(ExerciseFlowTest)
#include "tst_exercise_flow.moc"
