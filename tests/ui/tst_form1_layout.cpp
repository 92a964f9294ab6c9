// SPDX-License-Identifier: MIT
// The main window as it opens: every control's place, visibility and text, the window itself and
// the keyboard focus.
#include "window_rig.h"

namespace
{

// A box designed in twips, in pixels.
QRect Pixels(const QRect& twips)
{
    // Converts at 15 twips to a pixel, the ratio at 96 dpi, with integer division dropping any
    // remainder; for example {6420, 1200, 1275, 375} becomes {428, 80, 85, 25}.
    return {twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15};
}

} // namespace

// Checks the main window as it opens: each control's parent, pixel geometry, visibility and text,
// the window's fixed size and flags, and the Tab order with the level panel closed, open, and
// after level 2 is chosen.
class Form1LayoutTest : public QObject
{
    Q_OBJECT

  private slots:
    // One row per control, and the row's tag is the control's object name, which controls() reads
    // back through currentDataTag() to find the widget.
    void controls_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");

        // The parent is read as Latin-1 but the text as UTF-8, so captions such as "2,30 €" and
        // "pièces" compare equal to what the window shows.
        const auto row = [](const char* name, const char* parent, QRect twips, bool shown,
                            const char* text) {
            QTest::newRow(name) << QString::fromLatin1(parent) << twips << shown
                                << QString::fromUtf8(text);
        };
        row("Label10", "Form1", {60, 0, 1215, 1155}, true, "Label10");
        row("Shape1", "Form1", {1980, 1080, 7215, 6195}, true, "");
        row("Label5", "Form1", {2040, 1140, 7095, 555}, true, " Zevovod");
        row("Label7", "Form1", {6420, 1200, 1275, 375}, true, "Niveau");
        row("Label8", "Form1", {7800, 1200, 315, 375}, true, "1");
        row("Label6", "Form1", {8340, 1200, 735, 435}, true, "Info");
        // Hidden at start; keyboardFocus() shows it by clicking Label10 after opening the panel.
        row("Text3", "Form1", {420, 1680, 675, 375}, false, "21");
        // When shown, this box spans x 6360 to 7695 and y 1680 to 2835 twips, which covers
        // Image1(3) at x 6420 to 7320, y 1920 to 2820; this is why the open-panel Tab stops leave
        // that coin out.
        row("Frame2", "Form1", {6360, 1680, 1335, 1155}, false, "");
        row("Option1(0)", "Frame2", {120, 180, 1095, 315}, false, "Niveau 1");
        row("Option1(1)", "Frame2", {120, 480, 1095, 315}, false, "Niveau 2");
        row("Label9", "Frame2", {420, 840, 555, 255}, false, "Fermer");
        row("Image1(0)", "Form1", {2460, 1800, 1020, 1020}, true, "");
        row("Image1(1)", "Form1", {3780, 1920, 900, 900}, true, "");
        row("Image1(2)", "Form1", {5100, 1920, 900, 900}, true, "");
        row("Image1(3)", "Form1", {6420, 1920, 900, 900}, true, "");
        row("Image1(4)", "Form1", {7740, 2040, 780, 780}, true, "");
        // The second row of coins sits inside this frame, so their boxes are relative to Frame1,
        // not to the form.
        row("Frame1", "Form1", {2220, 3000, 6615, 1215}, false, "");
        row("Image1(5)", "Frame1", {240, 0, 1020, 1020}, false, "");
        row("Image1(6)", "Frame1", {1560, 120, 900, 900}, false, "");
        row("Image1(7)", "Frame1", {2880, 120, 900, 900}, false, "");
        row("Image1(8)", "Frame1", {4200, 120, 900, 900}, false, "");
        row("Image1(9)", "Frame1", {5520, 240, 780, 780}, false, "");
        row("Label1", "Form1", {2220, 4320, 6795, 855}, true,
            "Voici le contenu de ton porte-monnaie. Clique sur les pièces qu'il te faut pour "
            "payer");
        row("Label2", "Form1", {7620, 4680, 1215, 615}, true, "2,30 €");
        row("Label3", "Form1", {4020, 5520, 1095, 495}, true, "Tu as");
        row("Text1", "Form1", {5340, 5520, 1455, 525}, true, "");
        row("Text2", "Form1", {7800, 5760, 1215, 495}, true, "");
        row("Command1", "Form1", {8100, 6420, 915, 675}, true, "");
        row("Label4", "Form1", {2220, 6480, 5655, 675}, true, "");
    }

    void controls()
    {
        QFETCH(QString, parent);
        QFETCH(QRect, twips);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        WindowRig rig;

        const QWidget* control = rig.Control(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), Pixels(twips));
        // isVisibleTo() judges the control against the form rather than the screen, so the check
        // holds whether or not the window itself has been shown yet.
        QCOMPARE(control->isVisibleTo(&rig.form), shown);
        QCOMPARE(TextOf(control), text);
        if (shown) {
            // Nothing lies over the middle of a shown control: a click there reaches it.
            const QWidget* top =
                rig.form.childAt(control->mapTo(&rig.form, control->rect().center()));
            // A child of the control, such as an option inside Frame2, also counts as reaching it;
            // a null result fails and is reported as "nothing".
            QVERIFY2(top == control || control->isAncestorOf(top),
                     qPrintable(top ? top->objectName() : QStringLiteral("nothing")));
        }
    }

    void windowHasAFixedSizeAndNoTitle()
    {
        WindowRig rig;
        QCOMPARE(rig.form.size(), QSize(716, 598));
        QCOMPARE(rig.form.minimumSize(), rig.form.size());
        QCOMPARE(rig.form.maximumSize(), rig.form.size());
        QCOMPARE(rig.form.windowTitle(), QString());
        QVERIFY(rig.form.isWindow());
        // Only the minimize and maximize hints are masked; other flags of the window may be set.
        QCOMPARE(rig.form.windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
                 Qt::WindowFlags());
    }

    void keyboardFocus_data()
    {
        QTest::addColumn<QString>("level2ChosenBy");
        QTest::addColumn<bool>("panelAndIndexShown");
        // The designed order of the stops, which the stops Tab reaches keep.
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("stops");
        const QStringList firstRow{"Image1(0)", "Image1(1)", "Image1(2)", "Image1(3)", "Image1(4)"};
        // The open panel covers the 20 cent coin.
        const QStringList uncovered{"Image1(0)", "Image1(1)", "Image1(2)", "Image1(4)"};
        const QStringList secondRow{"Image1(5)", "Image1(6)", "Image1(7)", "Image1(8)",
                                    "Image1(9)"};
        const QStringList labels{"Label7", "Label6"};
        const QStringList boxes{"Text1", "Text2"};
        // With the panel closed, ten Tab presses from Command1 visit the five first-row coins,
        // Niveau, Info, both boxes and come back to Command1.
        QTest::newRow("panel closed") << "" << false << QStringList{"Text1", "Text2", "Command1"}
                                      << firstRow + labels + boxes + QStringList{"Command1"};
        QTest::newRow("panel and index shown")
            << "" << true << QStringList{"Text1", "Text2", "Option1(0)", "Text3", "Command1"}
            << uncovered + labels + boxes +
                   QStringList{"Option1(0)", "Label9", "Text3", "Command1"};
        // Tab enters the panel on the checked level, however it was chosen.
        const QStringList onLevel2{"Text1", "Text2", "Option1(1)", "Text3", "Command1"};
        // Level 2 shows Frame1, so its five coins join the stops between the uncovered first-row
        // coins and the labels.
        const QStringList level2Stops = uncovered + secondRow + labels + boxes +
                                        QStringList{"Option1(1)", "Label9", "Text3", "Command1"};
        QTest::newRow("level 2 clicked") << "click" << true << onLevel2 << level2Stops;
        QTest::newRow("level 2 chosen by a screen reader")
            << "screen reader" << true << onLevel2 << level2Stops;
    }

    void keyboardFocus()
    {
        QFETCH(QString, level2ChosenBy);
        QFETCH(bool, panelAndIndexShown);
        QFETCH(QStringList, order);
        QFETCH(QStringList, stops);
        WindowRig rig;
        QVERIFY(QTest::qWaitForWindowActive(&rig.form));
        // Each walk below starts from this focus, and the stop lists all end on Command1 because
        // the Tab chain wraps round to it.
        QCOMPARE(QApplication::focusWidget(), rig.Control(QStringLiteral("Command1")));
        // Both ways of choosing level 2 must give the same stops; this is what the two level 2
        // rows test.
        if (!level2ChosenBy.isEmpty()) {
            rig.Click(QStringLiteral("Label7"));
            if (level2ChosenBy == QLatin1String("click"))
                rig.Click(QStringLiteral("Option1(1)"));
            else
                rig.Press(QStringLiteral("Option1(1)"));
            QCOMPARE(rig.Level(), 2);
            // Choosing level 2 can move the focus, so it is put back on Command1 to give the same
            // starting point as a fresh window.
            rig.Control(QStringLiteral("Command1"))->setFocus();
        }
        if (panelAndIndexShown) {
            // Opening the panel first, then clicking Label10, makes Text3 visible so that it
            // becomes a stop.
            rig.Click(QStringLiteral("Label7"));
            rig.Click(QStringLiteral("Label10"));
        }

        QStringList visited;
        // Exactly one press per expected stop, so an extra or missing stop shows up as a different
        // list.
        for (qsizetype i = 0; i < stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, stops);
        QStringList designed = visited;
        // Keeps only the stops named in the row's order list, so the designed stops are checked
        // for relative order whatever lies between them; with the panel closed this leaves Text1,
        // Text2, Command1.
        designed.removeIf([&order](const QString& stop) { return !order.contains(stop); });
        QCOMPARE(designed, order);
    }
};

ZEVOVOD_WINDOW_TEST_MAIN(Form1LayoutTest)
#include "tst_form1_layout.moc"
