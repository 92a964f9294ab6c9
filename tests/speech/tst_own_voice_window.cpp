// SPDX-License-Identifier: MIT
// The main window heard through its own voice, against a stand-in for speech-dispatcher: the
// screen reader's sentences in the same order, a verdict, a level or a price said to its end and
// a total or the panel passing, the instruction or the price clicked saying again what to do, and
// nothing said while a screen reader listens.
#include "display_text.h"
#include "fake_speech_service.h"
#include "own_voice.h"
#include "window_rig.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTemporaryDir>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace
{

// Level-1 draw indices: 1 draws 0,10 €, 31 draws 3,80 €. Level 2: 75 draws 7,50 €.
constexpr int Price010 = 1;
constexpr int Price380 = 31;
constexpr int Price750 = 75;

const QString Pay = QStringLiteral("Clique sur les pièces qu'il te faut pour payer ");

} // namespace

class TestOwnVoiceWindow : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void voiceSays_data();
    void voiceSays();
    void voiceSaysTheEndAgain();
    void silentWhileAScreenReaderListens();

  private:
    /// The texts the service was given since the first `since`.
    QStringList SaidSince(qsizetype since) const { return service_->Said().mid(since); }

    QTemporaryDir runtime_;
    std::unique_ptr<FakeSpeechService> service_;
    std::unique_ptr<OwnVoice> voice_;
};

void TestOwnVoiceWindow::initTestCase()
{
    QVERIFY(QDir(runtime_.path()).mkdir(QStringLiteral("speech-dispatcher")));
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    qputenv("SPEECHD_CMD", runtime_.filePath(QStringLiteral("no-speech-dispatcher")).toLocal8Bit());
    service_ = std::make_unique<FakeSpeechService>(
        runtime_.filePath(QStringLiteral("speech-dispatcher/speechd.sock")));
    voice_ = std::make_unique<OwnVoice>();
    QVERIFY(!QAccessible::isActive());
}

void TestOwnVoiceWindow::voiceSays_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("heard");

    QTest::newRow("a coin") << QList<int>{Price380} << QStringList{"Image1(0)"}
                            << QStringList{"text: Tu as 2 euros"};
    QTest::newRow("a burst of coins")
        << QList<int>{Price380} << QStringList{"Image1(0)", "Image1(1)", "Image1(4)"}
        << QStringList{"text: Tu as 3 euros 10"};
    QTest::newRow("a correct payment")
        << QList<int>{Price010, Price380} << QStringList{"Image1(4)"}
        << QStringList{"message: Bravo ! 1 sur 20", "message: " + Pay + "3 euros 80"};
    QTest::newRow("too much") << QList<int>{Price010} << QStringList{"Image1(0)"}
                              << QStringList{"message: Essaie autrement."};
    QTest::newRow("a level chosen")
        << QList<int>{Price380} << QStringList{"Label7", "Option1(1)"}
        << QStringList{"text: Choix du niveau ouvert.", "message: Niveau 2. " + Pay + "7 euros 50"};
    QTest::newRow("the price clicked") << QList<int>{Price380} << QStringList{"Label2"}
                                       << QStringList{"text: " + Pay + "3 euros 80"};
    QTest::newRow("the instruction clicked") << QList<int>{Price380} << QStringList{"Label1"}
                                             << QStringList{"text: " + Pay + "3 euros 80"};
}

void TestOwnVoiceWindow::voiceSays()
{
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, heard);

    const qsizetype before = service_->Said().size();
    WindowRig window(draws, 7, voice_.get());
    window.random.ScriptIndex(Price750, zevovod::DrawRange(2));
    // The price shown is said as the window becomes active.
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QTRY_COMPARE(SaidSince(before),
                 QStringList{"message: " + Pay +
                             zevovod::SpokenAmountText(window.form.Exercise().State().Price)});

    const qsizetype since = service_->Said().size();
    for (const QString& name : clicks) {
        window.Click(name);
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(SaidSince(since), heard);
}

void TestOwnVoiceWindow::voiceSaysTheEndAgain()
{
    WindowRig window({Price380}, 7, voice_.get());
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    for (int payment = 1; payment < zevovod::ExerciseLength; ++payment)
        window.PayExactly();
    QCoreApplication::processEvents();
    window.PayExactly();
    QTRY_VERIFY(service_->Said().endsWith("message: " + FinishedText));

    // Once the exercise is over, what there is to hear is its end.
    const qsizetype since = service_->Said().size();
    window.Click(QStringLiteral("Label2"));
    QTRY_COMPARE(SaidSince(since), QStringList{"text: " + FinishedText});
}

void TestOwnVoiceWindow::silentWhileAScreenReaderListens()
{
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    const qsizetype before = service_->Said().size();
    accessibility->setActive(true);
    {
        WindowRig window({Price010}, 7, voice_.get());
        QVERIFY(QTest::qWaitForWindowActive(&window.form));
        for (const char* name : {"Image1(4)", "Image1(0)", "Label7", "Option1(1)", "Label2"})
            window.Click(QLatin1String(name));
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() * 2);
    }
    accessibility->setActive(false);
    QCOMPARE(SaidSince(before), QStringList());
}

ZEVOVOD_WINDOW_TEST_MAIN(TestOwnVoiceWindow)

#include "tst_own_voice_window.moc"
