// SPDX-License-Identifier: MIT
// The program's own voice against a stand-in for speech-dispatcher: what it tells the service on
// each connection, which texts it hands over and with which priority, how it starts the service
// when none runs, how it falls silent, once and without waiting, when the service is missing, has
// no synthesizer or stops answering, and how it comes back with the service.
#include "fake_speech_service.h"
#include "own_voice.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace std::chrono_literals;

namespace
{

// Patience short enough for a test: a reply, the service's start, the rest after a failure.
constexpr OwnVoice::Patience Quick{300ms, 3000ms, 500ms};

using Given = QList<std::pair<QString, OwnVoice::Kind>>;
constexpr OwnVoice::Kind Lasting = OwnVoice::Kind::Lasting;
constexpr OwnVoice::Kind Passing = OwnVoice::Kind::Passing;

const QString Absent = QStringLiteral("absent ou ne démarre pas");

} // namespace

class TestOwnVoice : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void handsTextsOver_data();
    void handsTextsOver();
    void greetsEachConnection();
    void startsTheService();
    void fallsSilentOnce_data();
    void fallsSilentOnce();
    void triesAgainAfterARest();
    void comesBackWithTheService();

  private:
    QString SocketPath() const { return runtime_->filePath("speech-dispatcher/speechd.sock"); }
    /// Has the voice start the service with `command`.
    static void StartWith(const QString& command) { qputenv("SPEECHD_CMD", command.toLocal8Bit()); }

    std::unique_ptr<QTemporaryDir> runtime_;
};

void TestOwnVoice::init()
{
    runtime_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(runtime_->path()).mkdir(QStringLiteral("speech-dispatcher")));
    qputenv("XDG_RUNTIME_DIR", runtime_->path().toLocal8Bit());
    qunsetenv("SPEECHD_ADDRESS");
    StartWith(runtime_->filePath(QStringLiteral("no-such-speech-dispatcher")));
}

void TestOwnVoice::handsTextsOver_data()
{
    QTest::addColumn<Given>("given");
    QTest::addColumn<QStringList>("heard");

    // All are given before the service has answered the greeting.
    QTest::newRow("a lasting text")
        << Given{{"Bravo ! 1 sur 20", Lasting}} << QStringList{"message: Bravo ! 1 sur 20"};
    QTest::newRow("a passing text")
        << Given{{"Tu as 2 euros", Passing}} << QStringList{"text: Tu as 2 euros"};
    QTest::newRow("lasting texts, all in order")
        << Given{{"Bravo ! 1 sur 20", Lasting}, {"Clique pour payer 2 euros", Lasting}}
        << QStringList{"message: Bravo ! 1 sur 20", "message: Clique pour payer 2 euros"};
    QTest::newRow("passing texts: the last one")
        << Given{{"Tu as 2 euros", Passing}, {"Tu as 3 euros", Passing}}
        << QStringList{"text: Tu as 3 euros"};
    QTest::newRow("a lasting text drops the passing ones before it")
        << Given{{"Tu as 2 euros", Passing},
                 {"Essaie autrement.", Lasting},
                 {"Tu as 10 centimes", Passing}}
        << QStringList{"message: Essaie autrement.", "text: Tu as 10 centimes"};
    QTest::newRow("a text that starts with a dot")
        << Given{{".5", Lasting}} << QStringList{"message: .5"};
    QTest::newRow("a text on two lines")
        << Given{{"Bravo !\n1 sur 20", Lasting}} << QStringList{"message: Bravo ! 1 sur 20"};
}

void TestOwnVoice::handsTextsOver()
{
    QFETCH(Given, given);
    QFETCH(QStringList, heard);

    FakeSpeechService service(SocketPath());
    OwnVoice voice(Quick);
    QSignalSpy silenced(&voice, &OwnVoice::silenced);
    for (const auto& [text, kind] : given)
        voice.Say(text, kind);
    QTRY_COMPARE(service.Said(), heard);
    QTest::qWait(100);
    QCOMPARE(service.Said(), heard);
    QCOMPARE(silenced.count(), 0);
}

void TestOwnVoice::greetsEachConnection()
{
    FakeSpeechService service(SocketPath());
    OwnVoice voice(Quick);
    voice.Say(QStringLiteral("Tu as 2 euros"), Passing);
    QTRY_COMPARE(service.Said().size(), 1);
    voice.Say(QStringLiteral("Tu as 3 euros"), Passing);
    QTRY_COMPARE(service.Said().size(), 2);
    voice.Say(QStringLiteral("Bravo ! 1 sur 20"), Lasting);
    QTRY_COMPARE(service.Said().size(), 3);

    // French, a little slower than the service's default, its punctuation not read out; the
    // priority said again only when it changes.
    const QList<QByteArray> lines{"SET SELF CLIENT_NAME unknown:zevovod:voice",
                                  "SET SELF LANGUAGE fr",
                                  "SET SELF RATE -20",
                                  "SET SELF PUNCTUATION none",
                                  "GET OUTPUT_MODULE",
                                  "SET SELF PRIORITY text",
                                  "SPEAK",
                                  "Tu as 2 euros",
                                  ".",
                                  "SPEAK",
                                  "Tu as 3 euros",
                                  ".",
                                  "SET SELF PRIORITY message",
                                  "SPEAK",
                                  "Bravo ! 1 sur 20",
                                  "."};
    QCOMPARE(service.Lines(), lines);
    QCOMPARE(service.Connections(), 1);
}

void TestOwnVoice::startsTheService()
{
    // A starter that notes its arguments, then waits for the test to bring the service up.
    const QString arguments = runtime_->filePath(QStringLiteral("arguments"));
    const QString ready = runtime_->filePath(QStringLiteral("ready"));
    const QString starter = runtime_->filePath(QStringLiteral("starter"));
    QFile script(starter);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\nwhile [ ! -e '%2' ]; do sleep "
                                "0.02; done\n")
                     .arg(arguments, ready)
                     .toLocal8Bit());
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    StartWith(starter);

    OwnVoice voice(Quick);
    QSignalSpy silenced(&voice, &OwnVoice::silenced);
    voice.Say(QStringLiteral("Clique pour payer 2 euros"), Lasting);
    QTRY_VERIFY(QFile::exists(arguments));
    FakeSpeechService service(SocketPath());
    QVERIFY(QFile(ready).open(QIODevice::WriteOnly));

    QTRY_COMPARE(service.Said(), QStringList{"message: Clique pour payer 2 euros"});
    QFile noted(arguments);
    QVERIFY(noted.open(QIODevice::ReadOnly));
    QCOMPARE(
        noted.readAll().trimmed(),
        ("--spawn --communication-method unix_socket --socket-path " + SocketPath()).toLocal8Bit());
    QCOMPARE(silenced.count(), 0);
}

void TestOwnVoice::fallsSilentOnce_data()
{
    QTest::addColumn<QString>("starter");
    QTest::addColumn<int>("answer"); // a FakeSpeechService::Answer, or -1 for no service
    QTest::addColumn<QString>("reason");

    const QString missing = QStringLiteral("no-such-speech-dispatcher");
    const QString refusing = QStandardPaths::findExecutable(QStringLiteral("false"));
    const QString quitting = QStandardPaths::findExecutable(QStringLiteral("true"));
    QTest::newRow("no service, no starter") << missing << -1 << Absent;
    QTest::newRow("the starter refuses") << refusing << -1 << Absent;
    QTest::newRow("the starter starts nothing") << quitting << -1 << Absent;
    QTest::newRow("no synthesizer")
        << missing << static_cast<int>(FakeSpeechService::Answer::WithoutSynthesizer)
        << QStringLiteral("n'a pas de voix française");
    QTest::newRow("no answer") << missing << static_cast<int>(FakeSpeechService::Answer::Nothing)
                               << QStringLiteral("ne répond pas");
}

void TestOwnVoice::fallsSilentOnce()
{
    QFETCH(QString, starter);
    QFETCH(int, answer);
    QFETCH(QString, reason);

    if (!starter.contains(u'/'))
        starter = runtime_->filePath(starter);
    StartWith(starter);
    std::unique_ptr<FakeSpeechService> service;
    if (answer >= 0)
        service = std::make_unique<FakeSpeechService>(
            SocketPath(), static_cast<FakeSpeechService::Answer>(answer));
    OwnVoice voice(Quick);
    QSignalSpy silenced(&voice, &OwnVoice::silenced);

    voice.Say(QStringLiteral("Bravo ! 1 sur 20"), Lasting);
    QTRY_COMPARE(silenced.count(), 1);
    const QString said = silenced.first().first().toString();
    QVERIFY2(said.startsWith(QStringLiteral("la voix se tait : ")) && said.contains(reason),
             qPrintable(said));
    // Later texts, dropped or tried again, never tell the user a second time.
    voice.Say(QStringLiteral("Essaie autrement."), Lasting);
    QTest::qWait(std::chrono::milliseconds(Quick.retry + Quick.reply).count());
    voice.Say(QStringLiteral("Essaie autrement."), Lasting);
    QTest::qWait(std::chrono::milliseconds(Quick.reply * 2).count());
    QCOMPARE(silenced.count(), 1);
    if (service)
        QCOMPARE(service->Said(), QStringList());
}

void TestOwnVoice::triesAgainAfterARest()
{
    FakeSpeechService service(SocketPath(), FakeSpeechService::Answer::Nothing);
    OwnVoice voice(Quick);
    QSignalSpy silenced(&voice, &OwnVoice::silenced);
    voice.Say(QStringLiteral("Bravo ! 1 sur 20"), Lasting);
    QTRY_COMPARE(silenced.count(), 1);
    const qsizetype lines = service.Lines().size();

    // While it rests, the voice sends nothing; after, the next text tries again.
    voice.Say(QStringLiteral("Essaie autrement."), Lasting);
    QTest::qWait(100);
    QCOMPARE(service.Connections(), 1);
    QCOMPARE(service.Lines().size(), lines);
    QTest::qWait(std::chrono::milliseconds(Quick.retry).count());
    voice.Say(QStringLiteral("Essaie autrement."), Lasting);
    QTRY_COMPARE(service.Connections(), 2);
}

void TestOwnVoice::comesBackWithTheService()
{
    OwnVoice voice(Quick);
    QSignalSpy silenced(&voice, &OwnVoice::silenced);
    {
        FakeSpeechService service(SocketPath());
        voice.Say(QStringLiteral("un"), Lasting);
        QTRY_COMPARE(service.Said(), QStringList{"message: un"});
    }
    // Ended, as by a kill: its socket left behind, nothing listening, and no way to start it.
    voice.Say(QStringLiteral("deux"), Lasting);
    QTRY_COMPARE(silenced.count(), 1);
    QVERIFY(silenced.first().first().toString().contains(Absent));

    // Started again: after the rest, the voice is back.
    FakeSpeechService service(SocketPath());
    QTest::qWait(std::chrono::milliseconds(Quick.retry).count());
    voice.Say(QStringLiteral("trois"), Lasting);
    QTRY_COMPARE(service.Said(), QStringList{"message: trois"});
    QCOMPARE(silenced.count(), 1);
}

QTEST_GUILESS_MAIN(TestOwnVoice)

#include "tst_own_voice.moc"
