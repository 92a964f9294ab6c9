// SPDX-License-Identifier: MIT
// Window events handled while the exercise pauses: coins given, a level chosen, the program quit.
#include "exercise_rig.h"

#include <QTest>

using namespace zevovod;

namespace
{

// Says which pause the window events are sent into.
enum class During { SuccessPause, FinalSuccessPause, OvershootPause, OvershootInSuccessPause };

// Starts at level 1 with a price of 2.30 or, before an overshoot, 0.70, and plays the first 19
// payments first when the final success is wanted. Returns the coins whose last one pauses.
std::vector<int> PrepareFor(ExerciseRig& rig, During during)
{
    const bool overshoot = during == During::OvershootPause;
    rig.Start(1, overshoot ? 13 : 21);
    if (during == During::FinalSuccessPause) {
        // Pays 19 prices, stopping early if the purse cannot pay one; the caller's coins pay the
        // 20th.
        for (int n = 1; n < ExerciseLength && rig.PayPrice(); ++n) {
        }
    }
    // Coin 1 alone, worth 1,00 €, overshoots the price of 0,70 €.
    return overshoot ? std::vector<int>{1} : rig.CoinsForPrice();
}

} // namespace

// The enum has to be a metatype to be used as a QFETCH column.
Q_DECLARE_METATYPE(During)

class ExerciseConcurrencyTest : public QObject
{
    Q_OBJECT

  private slots:
    // The price 2,30 € is paid with 2,00 + 0,20 + 0,10 €; coin 1, given in the 2000 ms success
    // pause, brings the total to 3,30 €, an overshoot with its own 3000 ms pause. Only after that
    // is index 5 drawn, giving 2,00 €, and the success is still counted once.
    void coinDuringSuccessPauseOvershootsThenTheNextPriceComes()
    {
        ExerciseRig rig;
        rig.Start(1, 21);
        rig.ScriptNextIndex(5);
        rig.view.DuringPause([&rig] { rig.exercise.AddCoin(1); });
        const qsizetype mark = rig.view.Mark();

        rig.Give({0, 3, 4});

        QCOMPARE(
            rig.view.LogSince(mark),
            QStringList({"Text1=2,00 €", "Image1(0)=hidden", "Text1=2,20 €", "Image1(3)=hidden",
                         "Text1=2,30 €", "Image1(4)=hidden", "Label4=Bravo !", "Text2= 1 / 20",
                         "pause 2000", "Text1=3,30 €", "Image1(1)=hidden",
                         "Label4=Essaie autrement.", "pause 3000", "Label4=", "Text1="}) +
                AllCoins("shown") +
                QStringList({"Label4=", "Label2=", "Text1=", "Text3=5", "Label2=2,00 €"}) +
                AllCoins("shown") + AllCoins("shown"));
        QCOMPARE(rig.State().Successes, 1);
        QCOMPARE(rig.State().Total, 0.0f);
        QCOMPARE(rig.State().Price, 2.0f);
    }

    void coinDuringFinalSuccessPauseIsIgnored()
    {
        ExerciseRig rig;
        std::vector<int> coins = PrepareFor(rig, During::FinalSuccessPause);
        const int last = coins.back();
        coins.pop_back();
        rig.Give(coins);
        // spare is any visible coin other than the last one, given in the final success pause.
        int spare = 0;
        while (spare == last || !rig.view.CoinVisible(spare))
            ++spare;
        qsizetype atClick = -1;
        rig.view.DuringPause([&] {
            atClick = rig.view.Mark();
            rig.exercise.AddCoin(static_cast<std::int16_t>(spare));
        });

        rig.Give({last});

        QVERIFY(atClick >= 0);
        QCOMPARE(rig.view.LogSince(atClick), QStringList());
        QVERIFY(rig.view.CoinVisible(spare));
        QCOMPARE(rig.State().Successes, ExerciseLength);
        QCOMPARE(rig.view.Message(), QStringLiteral("Bravo ! Tu as terminé l'exercice."));
    }

    // Coin 0, given during the overshoot pause, raises 1,00 € to 3,00 €, a second overshoot. After
    // both pauses the price stays 0,70 € and index 13 stays shown, so no new draw is made.
    void coinDuringOvershootPauseOvershootsAgain()
    {
        ExerciseRig rig;
        rig.Start(1, 13);
        rig.view.DuringPause([&rig] { rig.exercise.AddCoin(0); });
        const qsizetype mark = rig.view.Mark();

        rig.Give({1});

        QCOMPARE(rig.view.LogSince(mark),
                 QStringList({"Text1=1,00 €", "Image1(1)=hidden", "Label4=Essaie autrement.",
                              "pause 3000", "Text1=3,00 €", "Image1(0)=hidden",
                              "Label4=Essaie autrement.", "pause 3000", "Label4=", "Text1="}) +
                     AllCoins("shown") + QStringList({"Label4=", "Text1="}) + AllCoins("shown"));
        QCOMPARE(rig.State().Total, 0.0f);
        QCOMPARE(rig.State().Price, 0.7f);
        QCOMPARE(rig.view.Index(), QStringLiteral("13"));
        QCOMPARE(rig.random.Reseeds(), 1);
    }

    void levelChosenDuringAPause_data()
    {
        QTest::addColumn<During>("during");
        QTest::newRow("success pause") << During::SuccessPause;
        QTest::newRow("final success pause") << During::FinalSuccessPause;
        QTest::newRow("overshoot pause") << During::OvershootPause;
        QTest::newRow("overshoot pause inside a success pause") << During::OvershootInSuccessPause;
    }
    void levelChosenDuringAPause()
    {
        // The new exercise starts at once and takes a coin; once the pauses run out, the rest of
        // the interrupted verdicts leaves it as it is: no write, no draw, no change of state.
        QFETCH(During, during);
        ExerciseRig rig;
        const std::vector<int> coins = PrepareFor(rig, during);
        if (during == During::OvershootInSuccessPause)
            rig.view.DuringPause([&rig] { rig.exercise.AddCoin(1); });
        // Scripts index 60 of 76 for the level-2 start, which gives the price 6,00 € checked
        // below.
        rig.random.ScriptIndex(60, 76);
        qsizetype afterCoin = -1;
        int reseedsAfterCoin = -1;
        rig.view.DuringPause([&] {
            rig.exercise.SetLevel(2);
            rig.exercise.StartExercise();
            // Coin 4 is worth 0,10 €, the total checked below.
            rig.exercise.AddCoin(4);
            afterCoin = rig.view.Mark();
            reseedsAfterCoin = rig.random.Reseeds();
        });

        rig.Give(coins);

        QVERIFY(afterCoin >= 0);
        // The script is used up, which shows the new exercise made its own draw.
        QVERIFY(rig.random.ScriptUsedUp());
        QCOMPARE(rig.view.LogSince(afterCoin), QStringList());
        QCOMPARE(rig.random.Reseeds(), reseedsAfterCoin);
        QCOMPARE(rig.view.Price(), QStringLiteral("6,00 €"));
        QCOMPARE(rig.view.Total(), QStringLiteral("0,10 €"));
        QCOMPARE(rig.view.Message(), QString());
        QVERIFY(!rig.view.CoinVisible(4));
        QCOMPARE(rig.State().Level, std::int16_t{2});
        QCOMPARE(rig.State().Successes, std::int16_t{0});
        QCOMPARE(rig.State().Total, 0.1f);
        QCOMPARE(rig.State().Price, 6.0f);
    }

    void quitDuringAPause_data()
    {
        QTest::addColumn<During>("during");
        QTest::addColumn<int>("pausesEntered");
        QTest::newRow("success pause") << During::SuccessPause << 1;
        QTest::newRow("final success pause") << During::FinalSuccessPause << 1;
        QTest::newRow("overshoot pause") << During::OvershootPause << 1;
        QTest::newRow("overshoot pause inside a success pause")
            << During::OvershootInSuccessPause << 2;
    }
    void quitDuringAPause()
    {
        QFETCH(During, during);
        QFETCH(int, pausesEntered);
        ExerciseRig rig;
        rig.view.SetPauseStep(500);
        const std::vector<int> coins = PrepareFor(rig, during);
        if (during == During::OvershootInSuccessPause)
            rig.view.DuringPause([&rig] { rig.exercise.AddCoin(1); });
        long long writesAtEnd = -1;
        rig.view.DuringPause([&rig, &writesAtEnd] {
            rig.exercise.End();
            writesAtEnd = rig.view.Writes();
        });
        const qsizetype mark = rig.view.Mark();

        rig.Give(coins);

        QVERIFY(writesAtEnd >= 0);
        QCOMPARE(rig.view.Writes(), writesAtEnd);
        QVERIFY(rig.exercise.IsEnding());
        const QStringList log = rig.view.LogSince(mark);
        QCOMPARE(log.filter(QStringLiteral("pause ")).size(), pausesEntered);
        // The log ends with a pause, so nothing was written after End().
        QVERIFY(log.back().startsWith(QStringLiteral("pause ")));

        // After End() every coin and a new level choice still write nothing.
        for (std::int16_t coin = 0; coin < CoinCount; ++coin)
            rig.exercise.AddCoin(coin);
        rig.exercise.SetLevel(2);
        rig.exercise.StartExercise();
        QCOMPARE(rig.view.Writes(), writesAtEnd);
    }
};

QTEST_GUILESS_MAIN(ExerciseConcurrencyTest)
#include "tst_exercise_concurrency.moc"
