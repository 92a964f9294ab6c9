// SPDX-License-Identifier: MIT
// The main window from the keyboard alone: the keys that press the coins and the clickable
// captions, their dotted focus, clicks that leave the focus alone, where the focus goes as coins
// leave and come back and as the level panel opens and closes, and Escape.
#include "window_rig.h"

#include <QImage>

namespace
{

// Level-1 draw indices: 31 draws 3,80 €, 1 draws 0,10 €.
constexpr int Price380 = 31;
constexpr int Price010 = 1;

// A shown, active main window whose first draws choose `draws`.
struct KeyboardRig : WindowRig {
    explicit KeyboardRig(const QList<int>& draws = {Price380}) : WindowRig(draws)
    {
        if (!QTest::qWaitForWindowActive(&form))
            qFatal("the window did not become active");
    }

    /// The control of the main window that has the keyboard focus, or "nothing".
    QString FocusName() const
    {
        const QWidget* focus = form.focusWidget();
        return focus ? focus->objectName() : QStringLiteral("nothing");
    }

    /// A key pressed and released, as a person does, in the main window.
    void Key(Qt::Key key)
    {
        QWidget* focus = form.focusWidget();
        QTest::keyClick(focus ? focus : &form, key);
    }

    /// Presses Tab until the control named `name` has the focus.
    void TabTo(const QString& name)
    {
        for (int tab = 0; tab < 30 && FocusName() != name; ++tab)
            Key(Qt::Key_Tab);
        QCOMPARE(FocusName(), name);
    }
};

} // namespace

class Form1KeyboardTest : public QObject
{
    Q_OBJECT

  private slots:
    void keysPress_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("open");
        const QList<std::pair<const char*, Qt::Key>> keys{{"Space", Qt::Key_Space},
                                                          {"Return", Qt::Key_Return}};
        for (const auto& [name, key] : keys) {
            // The coin given leaves the purse.
            QTest::addRow("%s on a coin", name) << "Image1(2)" << int{key} << "Image1(2)" << false;
            QTest::addRow("%s on Niveau", name) << "Label7" << int{key} << "Frame2" << true;
            QTest::addRow("%s on Info", name) << "Label6" << int{key} << "Dialog" << true;
            QTest::addRow("%s on Fermer", name) << "Label9" << int{key} << "Frame2" << false;
        }
    }

    void keysPress()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(bool, open);
        KeyboardRig rig;
        if (control == QLatin1String("Label9"))
            rig.Click(QStringLiteral("Label7"));
        rig.TabTo(control);

        rig.Key(static_cast<Qt::Key>(key));

        QVERIFY(rig.Control(shown));
        QCOMPARE(rig.Control(shown)->isVisible(), open);
        if (control.startsWith(QLatin1String("Image1")))
            QCOMPARE(rig.Text(QStringLiteral("Text1")), "0,50 €");
    }

    void keypadEnterPressesNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("a coin") << "Image1(2)";
        QTest::newRow("Niveau") << "Label7";
        QTest::newRow("Info") << "Label6";
    }

    // A screen reader's own key (Orca's where-am-I and status bar), which reaches the window when
    // the screen reader is slow to take it.
    void keypadEnterPressesNothing()
    {
        QFETCH(QString, control);
        KeyboardRig rig;
        rig.TabTo(control);

        rig.Key(Qt::Key_Enter);

        QCOMPARE(rig.FocusName(), control);
        QVERIFY(rig.Shown(control));
        QVERIFY(!rig.Shown(QStringLiteral("Frame2")));
        const QWidget* info = rig.Control(QStringLiteral("Dialog"));
        QVERIFY(!info || !info->isVisible());
        QCOMPARE(rig.Text(QStringLiteral("Text1")), QString());
    }

    void heldReturnPressesOnce()
    {
        KeyboardRig rig;
        rig.TabTo(QStringLiteral("Label7"));
        QWidget* held = rig.Control(QStringLiteral("Label7"));
        for (const bool repeated : {false, true}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), repeated);
            QApplication::sendEvent(held, &press);
        }
        QVERIFY(rig.Shown(QStringLiteral("Frame2")));
    }

    void teachersCornerIsNoStop()
    {
        KeyboardRig rig;
        QCOMPARE(rig.Control(QStringLiteral("Label10"))->focusPolicy(), Qt::NoFocus);
    }

    void clickLeavesTheFocus_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("a coin") << "Image1(1)";
        QTest::newRow("Niveau") << "Label7";
        QTest::newRow("Info") << "Label6";
    }

    // A click presses the control and neither moves the focus nor draws it.
    void clickLeavesTheFocus()
    {
        QFETCH(QString, control);
        KeyboardRig rig;
        QWidget* clicked = rig.Control(control);
        const QImage before = clicked->grab().toImage();

        rig.Click(control);

        QCoreApplication::processEvents();
        QCOMPARE(rig.FocusName(), "Command1");
        if (clicked->isVisible())
            QCOMPARE(clicked->grab().toImage(), before);
    }

    void focusShows_data()
    {
        QTest::addColumn<QString>("control");
        // The dots stand out from what lies behind: the navy play area, the title band.
        QTest::addColumn<QColor>("dots");
        QTest::newRow("a coin") << "Image1(0)" << QColor(0xFF, 0xFF, 0x7F);
        QTest::newRow("Niveau") << "Label7" << QColor(0x7F, 0x7F, 0x00);
        QTest::newRow("Info") << "Label6" << QColor(0x7F, 0x7F, 0x00);
        QTest::newRow("Fermer") << "Label9" << QColor(0xFF, 0xFF, 0x7F);
    }

    void focusShows()
    {
        QFETCH(QString, control);
        QFETCH(QColor, dots);
        KeyboardRig rig;
        rig.Click(QStringLiteral("Label7")); // shows Fermer
        QWidget* widget = rig.Control(control);
        const QImage unfocused = widget->grab().toImage();

        rig.TabTo(control);

        // The focus adds dots of that colour, and nothing else.
        const QImage focused = widget->grab().toImage();
        QCOMPARE(focused.size(), unfocused.size());
        int changed = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) == unfocused.pixel(x, y))
                    continue;
                ++changed;
                QCOMPARE(focused.pixelColor(x, y), dots);
            }
        }
        QVERIFY2(changed >= widget->height(), qPrintable(QString::number(changed)));
    }

    void focusAfterACoin_data()
    {
        QTest::addColumn<QStringList>("clicked");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("next");
        QTest::newRow("the next coin") << QStringList{} << "Image1(0)"
                                       << "Image1(1)";
        QTest::newRow("past the coins given")
            << QStringList{"Image1(1)", "Image1(2)"} << "Image1(0)"
            << "Image1(3)";
        QTest::newRow("round to the first coin") << QStringList{} << "Image1(4)"
                                                 << "Image1(0)";
    }

    void focusAfterACoin()
    {
        QFETCH(QStringList, clicked);
        QFETCH(QString, focused);
        QFETCH(QString, next);
        KeyboardRig rig;
        for (const QString& coin : clicked)
            rig.Click(coin);
        rig.TabTo(focused);

        rig.Key(Qt::Key_Space);

        QVERIFY(!rig.Shown(focused));
        QTRY_COMPARE(rig.FocusName(), next);
        QCOMPARE(rig.Text(QStringLiteral("Label4")), QString());
    }

    void focusWaitsThroughAVerdict_data()
    {
        QTest::addColumn<QString>("coin");
        QTest::addColumn<QString>("verdict");
        // The price is 0,10 €.
        QTest::newRow("Bravo !") << "Image1(4)"
                                 << "Bravo !";
        QTest::newRow("Essaie autrement.") << "Image1(1)"
                                           << "Essaie autrement.";
    }

    // During the pause the focus is nowhere, so that no screen reader says a move of it; then it
    // comes back to the coin given, with the purse.
    void focusWaitsThroughAVerdict()
    {
        QFETCH(QString, coin);
        QFETCH(QString, verdict);
        KeyboardRig rig({Price010, Price380});
        rig.TabTo(coin);
        QString inPause;
        QString messageInPause;
        Soon(&rig.form, [&] {
            inPause = rig.FocusName();
            messageInPause = rig.Text(QStringLiteral("Label4"));
        });

        rig.Key(Qt::Key_Space);

        QCOMPARE(messageInPause, verdict);
        QCOMPARE(inPause, "nothing");
        QCOMPARE(rig.Text(QStringLiteral("Label4")), QString());
        QVERIFY(rig.Shown(coin));
        QCOMPARE(rig.FocusName(), coin);
    }

    void tabInAVerdictsPause_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Tab") << int{Qt::Key_Tab} << "Label7";
        QTest::newRow("Shift+Tab") << int{Qt::Key_Backtab} << "Image1(3)";
    }

    // Tab goes on from the coin given, as from a coin still there.
    void tabInAVerdictsPause()
    {
        QFETCH(int, key);
        QFETCH(QString, focused);
        KeyboardRig rig({Price010, Price380});
        rig.TabTo(QStringLiteral("Image1(4)"));
        rig.form.HoldClock(true);
        QString moved;
        Soon(&rig.form, [&] {
            rig.Key(static_cast<Qt::Key>(key));
            moved = rig.FocusName();
            rig.form.HoldClock(false);
        });

        rig.Key(Qt::Key_Space);

        QCOMPARE(moved, focused);
        QCOMPARE(rig.FocusName(), focused);
    }

    void focusAfterTheLastPayment()
    {
        // Twenty prices, the last 3,80 €: every coin of the purse.
        QList<int> draws;
        for (int index = 1; index < zevovod::ExerciseLength; ++index)
            draws << index;
        KeyboardRig rig(draws << Price380);
        for (int payment = 1; payment < zevovod::ExerciseLength; ++payment)
            rig.PayExactly();
        for (int coin = 0; coin < 4; ++coin)
            rig.Click(CoinName(coin));
        rig.TabTo(QStringLiteral("Image1(4)"));

        rig.Key(Qt::Key_Space);

        QCOMPARE(rig.Text(QStringLiteral("Label4")), FinishedText);
        QCOMPARE(rig.FocusName(), "nothing");
        // The coins stay as the child left them; Tab goes on from the last one given.
        rig.Key(Qt::Key_Tab);
        QCOMPARE(rig.FocusName(), "Label7");

        // A new level from the keyboard: the focus goes straight to the full purse.
        rig.Key(Qt::Key_Space);
        QStringList focused;
        connect(qApp, &QApplication::focusChanged, this, [&focused](QWidget*, QWidget* now) {
            focused << (now ? now->objectName() : QStringLiteral("nothing"));
        });
        rig.Key(Qt::Key_Down);
        disconnect(qApp, &QApplication::focusChanged, this, nullptr);
        QCOMPARE(rig.Level(), 2);
        QCOMPARE(focused, (QStringList{"nothing", "Image1(0)"}));
    }

    void levelPanel_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("focused");
        const int space = Qt::Key_Space;
        QTest::newRow("opened onto the level in force")
            << QList<int>{space} << true << "Option1(0)";
        QTest::newRow("closed with Escape")
            << QList<int>{space, Qt::Key_Escape} << false << "Label7";
        QTest::newRow("closed with Fermer")
            << QList<int>{space, Qt::Key_Tab, space} << false << "Label7";
        QTest::newRow("level 2 chosen with an arrow")
            << QList<int>{space, Qt::Key_Down} << false << "Image1(0)";
    }

    void levelPanel()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, open);
        QFETCH(QString, focused);
        KeyboardRig rig;
        rig.TabTo(QStringLiteral("Label7"));

        for (const int key : keys)
            rig.Key(static_cast<Qt::Key>(key));

        QCOMPARE(rig.Shown(QStringLiteral("Frame2")), open);
        QCOMPARE(rig.FocusName(), focused);
    }

    void escapeLeavesAClosedPanelAlone()
    {
        KeyboardRig rig;
        rig.TabTo(QStringLiteral("Image1(2)"));

        rig.Key(Qt::Key_Escape);

        QVERIFY(!rig.Shown(QStringLiteral("Frame2")));
        QCOMPARE(rig.FocusName(), "Image1(2)");
    }
};

ZEVOVOD_WINDOW_TEST_MAIN(Form1KeyboardTest)
#include "tst_form1_keyboard.moc"
