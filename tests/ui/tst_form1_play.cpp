// SPDX-License-Identifier: MIT
// Playing in the main window: choosing a level, the level panel, payments and their pauses, the
// hidden index box, the end of an exercise and quitting.
#include "window_rig.h"

#include <QSignalSpy>

// Each test builds its own WindowRig; rows of the data functions pair a scripted action with the
// texts and visibility the window must then show.
class Form1PlayTest : public QObject
{
    Q_OBJECT

  private slots:
    // Each row first plays one payment at the other level, then switches to the row's level, so
    // the switch has a nonzero score to reset.
    void chooseLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("secondRowShown");
        QTest::newRow("Niveau 1 after Niveau 2") << 1 << 31 << "3,80 €" << false;
        QTest::newRow("Niveau 2 after Niveau 1") << 2 << 75 << "7,50 €" << true;
    }

    void chooseLevel()
    {
        QFETCH(int, level);
        QFETCH(int, index);
        QFETCH(QString, price);
        QFETCH(bool, secondRowShown);
        WindowRig rig;
        // 3 - level picks the other level (2 for a level 1 row, 1 for a level 2 row), so the later
        // ChooseLevel is always a real change.
        rig.ChooseLevel(3 - level);
        rig.PayExactly();
        // Confirms the score moved before the switch, so the " 0 / 20" checked below proves a
        // reset rather than an untouched start.
        QCOMPARE(rig.Text("Text2"), " 1 / 20");

        rig.ChooseLevel(level, index);

        QCOMPARE(rig.Text("Label8"), QString::number(level));
        QCOMPARE(rig.Shown("Frame1"), secondRowShown);
        QVERIFY(!rig.Shown("Frame2"));
        QCOMPARE(rig.Text("Text2"), " 0 / 20");
        QCOMPARE(rig.Text("Text1"), QString());
        QCOMPARE(rig.Text("Label4"), QString());
        QCOMPARE(rig.Text("Label2"), price);
        // Coins 0 to 4 are shown at both levels; coins from 5 up are shown only where the second
        // row is, which the data makes the level 2 row.
        for (int coin = 0; coin < zevovod::CoinCount; ++coin)
            QCOMPARE(rig.Shown(CoinName(coin)), coin < 5 || secondRowShown);
        // The highest price of the level takes every coin the level shows.
        rig.PayExactly();
        QCOMPARE(rig.Text("Text2"), " 1 / 20");
    }

    // Clicks are made in order: Label7 toggles the level panel, Label9 closes it.
    void levelPanel_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("open");
        QTest::newRow("Niveau opens") << QStringList{"Label7"} << true;
        QTest::newRow("Niveau twice closes") << QStringList{"Label7", "Label7"} << false;
        QTest::newRow("Fermer closes") << QStringList{"Label7", "Label9"} << false;
    }

    void levelPanel()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, open);
        WindowRig rig;
        // Scripting index 5 makes the price after the exact payment 2,00 €, and clicking coin 4
        // then leaves a 0,10 € total, so the panel is tested mid-exercise.
        rig.ScriptNextIndex(5);
        rig.PayExactly();
        rig.Click("Image1(4)");
        const QStringList names{"Label8", "Label2", "Text1", "Text2", "Label4"};
        // Opening or closing the panel must leave all five texts as they are, which is checked
        // again after the clicks.
        const QStringList expected{"1", "2,00 €", "0,10 €", " 1 / 20", ""};
        const auto texts = [&] {
            QStringList shown;
            for (const QString& name : names)
                shown << rig.Text(name);
            return shown;
        };
        QCOMPARE(texts(), expected);

        for (const QString& name : clicks)
            rig.Click(name);

        QCOMPARE(rig.Shown("Frame2"), open);
        QCOMPARE(texts(), expected);
        QVERIFY(!rig.Shown("Frame1"));
    }

    void keysCannotChooseALevelOnceThePanelIsClosed()
    {
        WindowRig rig;
        // Key clicks go to the focus widget, which needs the window to be active first.
        QVERIFY(QTest::qWaitForWindowActive(&rig.form));
        rig.Click("Label7");
        rig.Control("Text2")->setFocus();
        // Tab from Text2 must land on the first level option, which Key_Down then moves to level
        // 2.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), "Option1(0)");
        rig.ScriptNextIndex(5);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);

        QCOMPARE(rig.Level(), 2);
        QVERIFY(!rig.Shown("Frame2"));
        // Chosen from the keyboard, the level leaves the focus on the new purse.
        QCOMPARE(QApplication::focusWidget(), rig.Control("Image1(0)"));
        rig.PayExactly();
        QCOMPARE(rig.Text("Text2"), " 1 / 20");
        // With the panel closed and the focus on a coin, none of the four arrow keys may change
        // the level or the score.
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(rig.Level(), 2);
        QCOMPARE(rig.Text("Text2"), " 1 / 20");
    }

    void openPanelCoversTheCoinBehindIt()
    {
        WindowRig rig;
        rig.Click("Label7");
        // The coin's centre is taken in the form's coordinates, which is where childAt looks.
        const QPoint coinCentre = rig.Control("Image1(3)")->geometry().center();
        QWidget* under = rig.form.childAt(coinCentre);
        QVERIFY(under);
        // The widget found there must lie inside the open panel; on failure its object name is
        // printed.
        QVERIFY2(rig.Control("Frame2")->isAncestorOf(under), qPrintable(under->objectName()));

        rig.ClickAt(coinCentre);

        // The click at the coin's place reaches the panel, not the coin, so the total stays empty.
        QCOMPARE(rig.Text("Text1"), QString());
    }

    // Each click at the corner toggles Text3: the first click shows it, the second hides it.
    void hiddenCornerShowsTheDrawnIndex()
    {
        const QPoint corner(10, 10);
        WindowRig rig;
        rig.ClickAt(corner);
        QVERIFY(rig.Shown("Text3"));
        // Before any payment the box holds the index of the first draw; after the scripted draw of
        // 5 it follows to 5, the draw whose price is 2,00 €.
        QCOMPARE(rig.Text("Text3"), "21");

        rig.ScriptNextIndex(5);
        rig.PayExactly();
        QCOMPARE(rig.Text("Label2"), "2,00 €");
        QCOMPARE(rig.Text("Text3"), "5");

        rig.ClickAt(corner);
        QVERIFY(!rig.Shown("Text3"));
    }

    // Coins are indices clicked in order. Coins 0, 3 and 4 are worth 2,00 €, 0,20 € and 0,10 €, so
    // together they pay the opening 2,30 € exactly. Coins 0 and 1 make 2,00 € + 1,00 € = 3,00 €,
    // which is too much: the score stays empty and the price stays 2,30 €.
    void payment_data()
    {
        QTest::addColumn<QList<int>>("coins");
        QTest::addColumn<QStringList>("duringPause");
        QTest::addColumn<QString>("priceAfter");
        QTest::addColumn<QString>("scoreAfter");
        // Columns during the pause: message, total, score.
        QTest::newRow("exact 2,30 €")
            << QList<int>{0, 3, 4} << QStringList{"Bravo !", "2,30 €", " 1 / 20"} << "2,00 €"
            << " 1 / 20";
        QTest::newRow("too much") << QList<int>{0, 1}
                                  << QStringList{"Essaie autrement.", "3,00 €", ""} << "2,30 €"
                                  << "";
    }

    void payment()
    {
        QFETCH(QList<int>, coins);
        QFETCH(QStringList, duringPause);
        QFETCH(QString, priceAfter);
        QFETCH(QString, scoreAfter);
        WindowRig rig;
        rig.ScriptNextIndex(5);
        QStringList seen;
        // The lambda is queued before the clicks, so it records the message, the total and the
        // score once during the pause that follows the payment, in the order of the duringPause
        // columns.
        Soon(&rig.form,
             [&] { seen << rig.Text("Label4") << rig.Text("Text1") << rig.Text("Text2"); });

        for (const int coin : coins)
            rig.Click(CoinName(coin));

        QCOMPARE(seen, duringPause);
        // Once the pause is over, the message and the total are cleared.
        QCOMPARE(rig.Text("Label4"), QString());
        QCOMPARE(rig.Text("Text1"), QString());
        QCOMPARE(rig.Text("Label2"), priceAfter);
        QCOMPARE(rig.Text("Text2"), scoreAfter);
        // Every coin paid with is shown again after the pause.
        for (int coin = 0; coin < 5; ++coin)
            QVERIFY(rig.Shown(CoinName(coin)));
    }

    void twentyPaymentsFinishTheExercise_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 2") << 2;
    }

    void twentyPaymentsFinishTheExercise()
    {
        QFETCH(int, level);
        WindowRig rig;
        if (level == 2)
            rig.ChooseLevel(2);
        // The score after payment n reads " n / 20", for n from 1 to ExerciseLength.
        for (int payment = 1; payment <= zevovod::ExerciseLength; ++payment) {
            rig.PayExactly();
            QCOMPARE(rig.Text("Text2"), QStringLiteral(" %1 / 20").arg(payment));
        }
        QCOMPARE(rig.Text("Label4"), FinishedText);

        // Once the exercise is finished, coin clicks must change neither the price nor the total,
        // and the clicked coin stays shown.
        const QStringList before{rig.Text("Label2"), rig.Text("Text1")};
        int clicked = 0;
        for (int coin = 0; coin < 5; ++coin) {
            if (!rig.Shown(CoinName(coin)))
                continue;
            rig.Click(CoinName(coin));
            ++clicked;
            QVERIFY(rig.Shown(CoinName(coin)));
        }
        // At least one of the first five coins must have been visible, or the loop above checked
        // nothing.
        QVERIFY(clicked > 0);
        QCOMPARE((QStringList{rig.Text("Label2"), rig.Text("Text1")}), before);
        QCOMPARE(rig.Text("Label4"), FinishedText);
        QCOMPARE(rig.Text("Text2"), " 20 / 20");
    }

    void quit_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Command1") << false;
        QTest::newRow("close box") << true;
    }

    void quit()
    {
        QFETCH(bool, closeBox);
        WindowRig rig;
        // The info window is opened first, so the test can check that quitting hides it as well.
        rig.Click("Label6");
        // The spy is made after the info click, so it counts only what the quit emits.
        QSignalSpy quitRequested(&rig.form, &Form1::quitRequested);

        if (closeBox)
            rig.form.close();
        else
            rig.Click("Command1");

        QCOMPARE(quitRequested.count(), 1);
        QVERIFY(rig.form.isHidden());
        QVERIFY(InfoWindow()->isHidden());
        // After quitting, a coin click adds nothing to the total.
        rig.Click("Image1(0)");
        QCOMPARE(rig.Text("Text1"), QString());
    }

    // Form1 is built here directly on a fake clock and a fake random source, with its own pauses
    // rather than the rig.
    void quitDuringAPauseEndsItAtOnce()
    {
        // The window's own pauses here, which wait in real time unless something ends them.
        bool laterEventRanInPause = false;
        FakeClock clock;
        FakeRandom random;
        // The first draw is scripted so the opening price is the 2,30 € that coins 0, 3 and 4 pay
        // exactly.
        random.ScriptIndex(PriceIndex230, zevovod::DrawRange(1));
        Form1 form(clock, random, QStringLiteral(","));
        form.show();
        const auto text = [&](const char* name) { return TextOf(form.findChild<QWidget*>(name)); };
        QSignalSpy quitRequested(&form, &Form1::quitRequested);
        // Runs during the success pause: it advances the fake clock by the pause's length, clicks
        // Command1, and queues one more step. That step must not have run when the clicks return,
        // which shows the pause ended at the quit without running later events.
        Soon(&form, [&] {
            clock.Advance(zevovod::SuccessPauseSeconds * 1000);
            QTest::mouseClick(form.findChild<QWidget*>("Command1"), Qt::LeftButton);
            Soon(&form, [&] { laterEventRanInPause = true; });
        });

        for (const int coin : {0, 3, 4})
            QTest::mouseClick(form.findChild<QWidget*>(CoinName(coin)), Qt::LeftButton);

        QVERIFY(!laterEventRanInPause);
        QCOMPARE(quitRequested.count(), 1);
        QVERIFY(form.isHidden());
        // The texts stay as the pause showed them, since quitting ends the pause before the window
        // clears them.
        QCOMPARE(text("Label4"), "Bravo !");
        QCOMPARE(text("Label2"), "2,30 €");
        QCOMPARE(text("Text1"), "2,30 €");
        QCOMPARE(text("Text2"), " 1 / 20");
    }
};

ZEVOVOD_WINDOW_TEST_MAIN(Form1PlayTest)
#include "tst_form1_play.moc"
