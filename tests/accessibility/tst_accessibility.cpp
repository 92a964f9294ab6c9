// SPDX-License-Identifier: MIT
// The windows as assistive technology sees them through QAccessible: each control's role, French
// name and description, the press actions of coins and clickable labels, where a label's text
// lies, the announcement of every change of the price, the total, the score, the message and the
// level, what the window says without moving the focus, which costs nothing while no assistive
// technology listens, and the status bar that says the price and the total when asked.
#include "display_text.h"
#include "version.h"
#include "window_rig.h"

#include <QPointer>
#include <QStyleHints>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

namespace
{

// A text change that assistive technology was told about.
struct Announcement {
    // A guarded pointer turns null once its control is destroyed, so a record left from an earlier
    // window cannot match a new control that happens to reuse its address.
    QPointer<QObject> control;
    QString newText;
};

// Shared by every test: Record appends to it for each text change, and only the Window constructor
// empties it.
std::vector<Announcement> announcements;
// What the window said, in order.
QStringList said;

// The update handler installed in initTestCase: Qt hands it the accessibility events it would
// otherwise pass on to the platform, and it keeps the spoken texts in said and the text changes in
// announcements, dropping every other kind of event.
void Record(QAccessibleEvent* event)
{
    switch (event->type()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // With Qt 6.8 or later, ScreenReaderVoice speaks through an announcement event, whose message
    // is the text said.
    case QAccessible::Announcement:
        said << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
        break;
#else
    // Before Qt 6.8, ScreenReaderVoice speaks by showing a status bar that holds a notification.
    // Show events also come for other widgets, so only one whose role is Notification is kept, and
    // its name at that moment is what was said.
    case QAccessible::ObjectShow:
        // A notification says its name as it shows.
        if (event->accessibleInterface()->role() == QAccessible::Notification)
            said << event->accessibleInterface()->text(QAccessible::Name);
        break;
#endif
    // For a replaced text, textInserted gives the new text, which is what a screen reader would
    // read.
    case QAccessible::TextUpdated:
        announcements.push_back(
            {event->object(), static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted()});
        break;
    case QAccessible::TextInserted:
        announcements.push_back(
            {event->object(), static_cast<QAccessibleTextInsertEvent*>(event)->textInserted()});
        break;
    // The name is read from the interface when the event comes. For SpokenStatus's bar, that is
    // the sentence built at that moment by its function.
    case QAccessible::NameChanged:
        announcements.push_back(
            {event->object(), event->accessibleInterface()->text(QAccessible::Name)});
        break;
    default:
        break;
    }
}

// Joins the texts recorded for `control`, in order, each in double quotes and separated by spaces.
// The quotes let a caller look for a whole text: searching for "\" 1 / 20\"" does not match a
// record of " 11 / 20".
QString Announced(const QObject* control)
{
    QStringList texts;
    for (const Announcement& a : announcements) {
        if (a.control == control)
            texts << QLatin1Char('"') + a.newText + QLatin1Char('"');
    }
    return texts.join(QLatin1Char(' '));
}

// Level-1 draw indices: 1 draws 0,10 €, 31 draws 3,80 €. Level 2: 75 draws 7,50 €.
constexpr int Price010 = 1;
constexpr int Price380 = 31;
// Only a draw made at level 2 gives 7,50 €, so tests script it with zevovod::DrawRange(2) before
// choosing that level.
constexpr int Price750 = 75;

// A shown main window whose level-1 draws choose `draws` in turn, with no announcement yet.
struct Window : WindowRig {
    // The lists are emptied after WindowRig has been built, so whatever is announced or said while
    // it sets up the window is left out. With the default draw, the first price is 3,80 €, as
    // statusSays expects at start.
    explicit Window(const QList<int>& draws = {Price380}) : WindowRig(draws)
    {
        announcements.clear();
        said.clear();
    }

    // Text1 is the total box; it is empty until a coin is given.
    QString Total() const { return Text(QStringLiteral("Text1")); }
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void controlsAreNamed_data();
    void controlsAreNamed();
    void pressingACoinPaysIt_data();
    void pressingACoinPaysIt();
    void pressingAnAbsentCoinDoesNothing_data();
    void pressingAnAbsentCoinDoesNothing();
    void pressingAClickableLabel_data();
    void pressingAClickableLabel();
    void changesAreAnnounced_data();
    void changesAreAnnounced();
    void labelTextIsPlaced_data();
    void labelTextIsPlaced();
    void windowSays_data();
    void windowSays();
    void windowSaysTheEndOfTheExercise();
    void windowSaysTheEndOnComingBack();
    void statusSays_data();
    void statusSays();
    void windowSaysNothingWithNobodyListening();
    void instructionTakesNoClickWithoutTheVoice();
};

void TestAccessibility::initTestCase()
{
    // As when a screen reader runs: Qt sends its accessibility events, here to Record.
    QAccessible::installUpdateHandler(Record);
    // With the platform's accessibility set active, QAccessible::isActive() is true, which
    // ScreenReaderVoice::Say and SpokenStatus::Changed check before doing anything; without it,
    // nothing would reach Record.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void TestAccessibility::controlsAreNamed_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const QString firstRow = QStringLiteral("Porte-monnaie, première rangée.");
    const QString secondRow = QStringLiteral("Porte-monnaie, deuxième rangée.");
    const QStringList coins{"pièce de 2 euros", "pièce de 1 euro", "pièce de 50 centimes",
                            "pièce de 20 centimes", "pièce de 10 centimes"};
    // The ten coins are two rows of the same five values: i % 5 picks the value and i < 5 the row,
    // so Image1(7) is a coin of 50 centimes in the second row.
    for (int i = 0; i < 10; ++i) {
        const QString coin = QStringLiteral("Image1(%1)").arg(i);
        QTest::addRow("%s", qPrintable(coin))
            << coin << QAccessible::Button << coins[i % 5] << (i < 5 ? firstRow : secondRow);
    }
    QTest::newRow("main window") << "Form1" << QAccessible::Window << "Zevovod"
                                 << "";
    QTest::newRow("instruction")
        << "Label1" << QAccessible::StaticText
        << "Voici le contenu de ton porte-monnaie. Clique sur les pièces qu'il te faut pour payer"
        << "";
    QTest::newRow("price") << "Label2" << QAccessible::StaticText << "prix à payer"
                           << "";
    QTest::newRow("you have") << "Label3" << QAccessible::StaticText << "Tu as"
                              << "";
    QTest::newRow("message") << "Label4" << QAccessible::StaticText << "message"
                             << "";
    // The title's expected name begins with a space.
    QTest::newRow("title") << "Label5" << QAccessible::StaticText << " Zevovod"
                           << "";
    QTest::newRow("info") << "Label6" << QAccessible::Button << "Info"
                          << "Ouvre la fenêtre d'information.";
    QTest::newRow("level choice") << "Label7" << QAccessible::Button << "choisir le niveau"
                                  << "Ouvre ou ferme le choix du niveau.";
    QTest::newRow("level") << "Label8" << QAccessible::StaticText << "niveau actuel"
                           << "";
    QTest::newRow("close levels") << "Label9" << QAccessible::Button << "Fermer"
                                  << "Ferme le choix du niveau.";
    QTest::newRow("teacher's corner")
        << "Label10" << QAccessible::Button << "afficher le numéro du prix"
        << "Pour l'enseignant : montre ou cache le numéro du prix dans la table.";
    QTest::newRow("total") << "Text1" << QAccessible::EditableText << "total payé"
                           << "Ce que tu as déjà donné.";
    QTest::newRow("score") << "Text2" << QAccessible::EditableText << "score"
                           << "Prix bien payés, sur 20.";
    QTest::newRow("price number") << "Text3" << QAccessible::EditableText << "numéro du prix"
                                  << "Pour l'enseignant : le numéro du prix dans la table.";
    QTest::newRow("second row") << "Frame1" << QAccessible::Border << "deuxième rangée de pièces"
                                << "";
    QTest::newRow("level panel") << "Frame2" << QAccessible::Border << "choix du niveau"
                                 << "";
    QTest::newRow("level 1") << "Option1(0)" << QAccessible::RadioButton << "Niveau 1"
                             << "";
    QTest::newRow("level 2") << "Option1(1)" << QAccessible::RadioButton << "Niveau 2"
                             << "";
    QTest::newRow("quit") << "Command1" << QAccessible::Button << "Quitter"
                          << "Ferme le programme.";
    QTest::newRow("info window") << "Dialog" << QAccessible::Dialog << "Info"
                                 << "Informations sur le programme.";
    QTest::newRow("credit") << "Credit" << QAccessible::StaticText
                            << QStringLiteral("Zevovod version %1, un exercice pour apprendre à "
                                              "payer un prix avec des pièces en euros.")
                                   .arg(QLatin1String(zevovod::Version))
                            << "";
    QTest::newRow("OK") << "OKButton" << QAccessible::Button << "OK"
                        << "Ferme la fenêtre d'information.";
}

void TestAccessibility::controlsAreNamed()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    const Window window;
    // The info window and its controls (Dialog, Credit, OKButton) must exist before Control can
    // find them.
    window.Press(QStringLiteral("Label6")); // makes the info window
    QWidget* widget = window.Control(control);
    QVERIFY(widget);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(face->role(), role);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Description), description);

    // A screen reader activates a button through its actions, so the first one must be the press
    // action.
    if (role == QAccessible::Button) {
        QVERIFY(face->actionInterface());
        QCOMPARE(face->actionInterface()->actionNames().value(0),
                 QAccessibleActionInterface::pressAction());
    }
    // What a label or a text box says is there to read, whatever its name.
    if (role == QAccessible::StaticText || role == QAccessible::EditableText) {
        // The text interface must give the widget's whole text, from 0 to its character count, as
        // TextOf reads it.
        QAccessibleTextInterface* text = face->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), TextOf(widget));
    }
}

void TestAccessibility::pressingACoinPaysIt_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("coin");
    QTest::addColumn<QString>("total");

    QTest::newRow("2 euros") << 1 << 0 << "2,00 €";
    QTest::newRow("10 centimes") << 1 << 4 << "0,10 €";
    QTest::newRow("second row, 50 centimes") << 2 << 7 << "0,50 €";
}

void TestAccessibility::pressingACoinPaysIt()
{
    QFETCH(int, level);
    QFETCH(int, coin);
    QFETCH(QString, total);

    Window window;
    // At level 2, the level-2 draw is scripted first, so that choosing the level draws 7,50 €;
    // coin 7 belongs to the second row, which pressingAnAbsentCoinDoesNothing shows is absent at
    // level 1.
    if (level == 2) {
        window.random.ScriptIndex(Price750, zevovod::DrawRange(2));
        window.Press(QStringLiteral("Label7"));
        window.Press(QStringLiteral("Option1(1)"));
    }
    const QString name = QStringLiteral("Image1(%1)").arg(coin);
    QVERIFY(window.Control(name)->isVisible());
    // No coin has been given yet, so the total box is empty.
    QCOMPARE(window.Total(), QString());

    window.Press(name);
    // QTRY_COMPARE waits through the event loop until the total shows what the pressed coin is
    // worth.
    QTRY_COMPARE(window.Total(), total);
    QVERIFY(!window.Control(name)->isVisible());
}

void TestAccessibility::pressingAnAbsentCoinDoesNothing_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("total");

    // The first press gives the coin of 1 euro and hides it; the second press finds it hidden, so
    // the total stays at 1,00 €.
    QTest::newRow("a coin already given") << QStringList{"Image1(1)", "Image1(1)"} << "1,00 €";
    // The second row is absent at level 1, so the total stays empty.
    QTest::newRow("the second row at level 1") << QStringList{"Image1(5)"} << "";
}

void TestAccessibility::pressingAnAbsentCoinDoesNothing()
{
    QFETCH(QStringList, presses);
    QFETCH(QString, total);

    const Window window;
    for (const QString& coin : presses)
        window.Press(coin);
    QCOMPARE(window.Total(), total);
}

void TestAccessibility::pressingAClickableLabel_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("shown");

    QTest::newRow("Niveau opens the level panel") << QStringList{"Label7"} << "Frame2" << true;
    QTest::newRow("Fermer closes it") << QStringList{"Label7", "Label9"} << "Frame2" << false;
    QTest::newRow("Info opens the info window") << QStringList{"Label6"} << "Dialog" << true;
    QTest::newRow("OK closes it") << QStringList{"Label6", "OKButton"} << "Dialog" << false;
    QTest::newRow("the corner shows the price number") << QStringList{"Label10"} << "Text3" << true;
}

void TestAccessibility::pressingAClickableLabel()
{
    QFETCH(QStringList, presses);
    QFETCH(QString, control);
    QFETCH(bool, shown);

    const Window window;
    for (const QString& name : presses)
        window.Press(name);
    QVERIFY(window.Control(control));
    QCOMPARE(window.Control(control)->isVisible(), shown);
}

void TestAccessibility::changesAreAnnounced_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");

    // The first price, 0,10 €, is paid exactly by coin 4 (10 centimes). The scripted draw then
    // gives 3,80 € as the next price, with "Bravo !" and a score of " 1 / 20".
    const QList<int> payable{Price010, Price380};
    const QStringList pay{"Image1(4)"};
    QTest::newRow("total") << QList<int>{Price380} << QStringList{"Image1(0)"} << "Text1"
                           << "2,00 €";
    QTest::newRow("message, paid") << payable << pay << "Label4"
                                   << "Bravo !";
    QTest::newRow("score") << payable << pay << "Text2"
                           << " 1 / 20";
    QTest::newRow("next price") << payable << pay << "Label2"
                                << "3,80 €";
    // Coin 0, worth 2 euros, is more than a price of 0,10 €.
    QTest::newRow("message, too much")
        << QList<int>{Price010} << QStringList{"Image1(0)"} << "Label4"
        << "Essaie autrement.";
    QTest::newRow("level") << QList<int>{Price380} << QStringList{"Label7", "Option1(1)"}
                           << "Label8"
                           << "2";
}

void TestAccessibility::changesAreAnnounced()
{
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, presses);
    QFETCH(QString, control);
    QFETCH(QString, text);

    const Window window(draws);
    for (const QString& name : presses)
        window.Press(name);
    const QString expected = QLatin1Char('"') + text + QLatin1Char('"');
    // QTRY_VERIFY2 lets events that come through the event loop arrive; on failure, the message
    // lists every text announced for the control.
    QTRY_VERIFY2(
        Announced(window.Control(control)).contains(expected),
        qPrintable(QStringLiteral("announced: %1").arg(Announced(window.Control(control)))));
}

void TestAccessibility::labelTextIsPlaced_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("presses");

    QTest::newRow("price") << "Label2" << QStringList{};
    QTest::newRow("level") << "Label8" << QStringList{"Label7", "Option1(1)"};
    QTest::newRow("instruction, on two lines") << "Label1" << QStringList{};
}

void TestAccessibility::labelTextIsPlaced()
{
    QFETCH(QString, label);
    QFETCH(QStringList, presses);

    const Window window({Price010});
    for (const QString& name : presses)
        window.Press(name);
    QWidget* widget = window.Control(label);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(widget)->textInterface();
    QVERIFY(text->characterCount() > 0);
    // Every character lies in the label, each line from left to right, line under line.
    const QRect box(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    QRect previous;
    for (int i = 0; i < text->characterCount(); ++i) {
        const QRect character = text->characterRect(i);
        QVERIFY2(box.contains(character), qPrintable(QString::number(i)));
        // QRect's right edge is inclusive: a character ending at x = 17 must be followed on its
        // line by one starting at x = 18.
        if (i > 0 && character.top() == previous.top())
            QCOMPARE(character.left(), previous.right() + 1);
        else if (i > 0)
            QVERIFY(character.top() >= previous.bottom());
        previous = character;
    }
    QCOMPARE(text->characterRect(0).topLeft(), box.topLeft());
    // The index just past the last character has no rectangle.
    QCOMPARE(text->characterRect(text->characterCount()), QRect());
}

void TestAccessibility::windowSays_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QStringList>("spoken");

    // The amount follows the trailing space, as in "… pour payer 3 euros 80".
    const QString pay = QStringLiteral("Clique sur les pièces qu'il te faut pour payer ");
    const QList<int> payable{Price010, Price380};
    QTest::newRow("a coin") << QList<int>{Price380} << QStringList{"Image1(0)"}
                            << QStringList{"Tu as 2 euros"};
    // Only the last total of a burst of clicks.
    QTest::newRow("a burst of coins")
        << QList<int>{Price380} << QStringList{"Image1(0)", "Image1(1)", "Image1(4)"}
        << QStringList{"Tu as 3 euros 10"};
    // The verdict says all the total would, and the next price follows it.
    QTest::newRow("a correct payment") << payable << QStringList{"Image1(4)"}
                                       << QStringList{"Bravo ! 1 sur 20", pay + "3 euros 80"};
    QTest::newRow("too much") << QList<int>{Price010} << QStringList{"Image1(0)"}
                              << QStringList{"Essaie autrement."};
    QTest::newRow("the level panel opened and closed")
        << QList<int>{Price380} << QStringList{"Label7", "Label9"}
        << QStringList{"Choix du niveau ouvert.", "Choix du niveau fermé."};
    // The choice closes the panel: the level says it.
    QTest::newRow("a level chosen")
        << QList<int>{Price380} << QStringList{"Label7", "Option1(1)"}
        << QStringList{"Choix du niveau ouvert.", "Niveau 2. " + pay + "7 euros 50"};
}

void TestAccessibility::windowSays()
{
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, presses);
    QFETCH(QStringList, spoken);

    Window window(draws);
    // Scripting the level-2 draw makes the "a level chosen" row hear 7 euros 50.
    window.random.ScriptIndex(Price750, zevovod::DrawRange(2));
    // The price shown is said as the window becomes active.
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QTRY_COMPARE(said,
                 QStringList{QStringLiteral("Clique sur les pièces qu'il te faut pour "
                                            "payer ") +
                             zevovod::SpokenAmountText(window.form.Exercise().State().Price)});
    said.clear();

    for (const QString& name : presses)
        window.Press(name);
    QTRY_COMPARE(said, spoken);
}

void TestAccessibility::windowSaysTheEndOfTheExercise()
{
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    // Pays every price but the last. processEvents lets what those payments say reach `said`
    // before it is cleared, so only the last payment's sentence remains.
    for (int payment = 1; payment < zevovod::ExerciseLength; ++payment)
        window.PayExactly();
    QCoreApplication::processEvents();
    said.clear();
    window.PayExactly();
    QTRY_COMPARE(said, QStringList{"Bravo ! Tu as terminé l'exercice."});
}

void TestAccessibility::windowSaysTheEndOnComingBack()
{
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    // The whole exercise is paid, then the info window is opened and made active before `said` is
    // cleared. Closing it and making the main window active again must say the end once more.
    for (int payment = 0; payment < zevovod::ExerciseLength; ++payment)
        window.PayExactly();
    window.Press(QStringLiteral("Label6"));
    InfoWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(InfoWindow()));
    said.clear();

    window.Press(QStringLiteral("OKButton"));
    window.form.activateWindow();

    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QTRY_COMPARE(said, QStringList{"Bravo ! Tu as terminé l'exercice."});
}

void TestAccessibility::statusSays_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("sentence");

    // At start nothing has been given, which is said as "0 euro".
    QTest::newRow("at start") << QStringList{} << "Il faut payer 3 euros 80. Tu as 0 euro.";
    QTest::newRow("after coins") << QStringList{"Image1(1)", "Image1(4)"}
                                 << "Il faut payer 3 euros 80. Tu as 1 euro 10.";
    // "end" names no control: statusSays takes it to pay every price of the exercise.
    QTest::newRow("at the end") << QStringList{"end"} << "Bravo ! Tu as terminé l'exercice.";
}

// The window's status bar, which screen readers read on request, says the price and the total,
// takes no room on the screen, and tells of each change of what it says.
void TestAccessibility::statusSays()
{
    QFETCH(QStringList, presses);
    QFETCH(QString, sentence);

    Window window;
    for (const QString& name : presses) {
        if (name == QLatin1String("end")) {
            for (int payment = 0; payment < zevovod::ExerciseLength; ++payment)
                window.PayExactly();
        } else {
            window.Press(name);
        }
    }
    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(&window.form);
    QList<QAccessibleInterface*> bars;
    // Before Qt 6.8, ScreenReaderVoice's bar also has the status bar role, but it is hidden again
    // after each announcement; only valid, visible status bars are kept, and exactly one must
    // remain.
    for (int i = 0; i < form->childCount(); ++i) {
        if (form->child(i)->role() == QAccessible::StatusBar && form->child(i)->isValid() &&
            !form->child(i)->state().invisible)
            bars << form->child(i);
    }
    QCOMPARE(bars.size(), 1);
    QCOMPARE(bars[0]->text(QAccessible::Name), sentence);
    // An empty rectangle is how the status takes no room on the screen.
    QVERIFY(bars[0]->rect().isEmpty());
    // Without presses nothing has changed yet, so no name change has to be announced.
    if (!presses.isEmpty())
        QVERIFY(Announced(bars[0]->object()).contains(QLatin1Char('"') + sentence + u'"'));
}

void TestAccessibility::windowSaysNothingWithNobodyListening()
{
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    // With accessibility inactive, ScreenReaderVoice::Say returns at once, so before Qt 6.8 it
    // never makes its bar or notice.
    accessibility->setActive(false);
    {
        Window window({Price010});
        QVERIFY(QTest::qWaitForWindowActive(&window.form));
        const qsizetype widgets = window.form.findChildren<QWidget*>().size();
        for (const char* name : {"Image1(4)", "Image1(0)", "Label7", "Option1(1)"})
            window.Click(QLatin1String(name));
        // Waiting twice the double-click interval lets any click that is handled late, once no
        // double click can follow, take effect before the widgets are counted.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() * 2);
        // No notification was made, to show or not.
        QCOMPARE(window.form.findChildren<QWidget*>().size(), widgets);
    }
    // Accessibility is made active again for the tests that follow; `said` must still be empty,
    // since nothing was spoken while nobody listened.
    accessibility->setActive(true);
    QVERIFY(said.isEmpty());
}

void TestAccessibility::instructionTakesNoClickWithoutTheVoice()
{
    // Only the program's own voice says the instruction again when it is clicked.
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    // The first price is said once the window is active; that is waited for and cleared, so that
    // only what the clicks cause is checked.
    QTRY_VERIFY(!said.isEmpty());
    said.clear();
    for (const char* name : {"Label1", "Label2"})
        window.Click(QLatin1String(name));
    // Waiting past the double-click interval gives a click handled late the time to say something,
    // if it would.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() * 2);
    QVERIFY(said.isEmpty());
}

ZEVOVOD_WINDOW_TEST_MAIN(TestAccessibility)

#include "tst_accessibility.moc"
