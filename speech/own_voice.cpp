// SPDX-License-Identifier: MIT
// The program's own voice: the exercise's sentences said in French through speech-dispatcher.
#include "own_voice.h"

#include <QDir>
#include <array>
#include <utility>

namespace
{

// Said first on each connection: who speaks, and how. French whatever the user's language, a
// little slower than the service's default rate of 0 (with espeak-ng, 152 words a minute instead
// of 170), and the texts' punctuation kept for the tune of the voice, not read out.
constexpr std::array<QByteArrayView, 4> Greeting{"SET SELF CLIENT_NAME unknown:zevovod:voice",
                                                 "SET SELF LANGUAGE fr", "SET SELF RATE -20",
                                                 "SET SELF PUNCTUATION none"};

const QString Absent =
    QStringLiteral("le service de synthèse vocale speech-dispatcher est absent ou ne démarre pas.");

// The module the service falls back to when it has no synthesizer: it plays a recorded
// warning in English instead of any text.
constexpr QByteArrayView NoSynthesizer = "dummy";

QString SocketPath()
{
    const QString address = qEnvironmentVariable("SPEECHD_ADDRESS");
    const QString unixSocket = QStringLiteral("unix_socket:");
    if (address.startsWith(unixSocket) && address.size() > unixSocket.size())
        return address.mid(unixSocket.size());
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        folder =
            qEnvironmentVariable("XDG_CACHE_HOME", QDir::homePath() + QStringLiteral("/.cache"));
    return folder + QStringLiteral("/speech-dispatcher/speechd.sock");
}

QString SpawnCommand()
{
    return qEnvironmentVariable("SPEECHD_CMD", QStringLiteral("/usr/bin/speech-dispatcher"));
}

// A text as one line of the protocol: a line that starts with a dot gets a second one, as the
// dot alone ends the text.
QByteArray TextLine(const QString& text)
{
    QByteArray line = text.simplified().toUtf8();
    if (line.startsWith('.'))
        line.prepend('.');
    return line + "\r\n.";
}

} // namespace

OwnVoice::OwnVoice() : OwnVoice(Patience{}) {}

OwnVoice::OwnVoice(Patience patience) : patience_(patience), connection_(patience.reply)
{
    connect(&connection_, &SsipConnection::replied, this, &OwnVoice::Replied);
    connect(&connection_, &SsipConnection::broken, this, &OwnVoice::Broken);
    spawn_.setProgram(SpawnCommand());
    spawn_.setStandardInputFile(QProcess::nullDevice());
    spawn_.setStandardOutputFile(QProcess::nullDevice());
    spawn_.setStandardErrorFile(QProcess::nullDevice());
    connect(&spawn_, &QProcess::finished, this, &OwnVoice::SpawnEnded);
    connect(&spawn_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            SpawnEnded(-1, QProcess::CrashExit);
    });
    spawnDeadline_.setSingleShot(true);
    spawnDeadline_.setInterval(patience.start);
    connect(&spawnDeadline_, &QTimer::timeout, this, [this] {
        spawn_.kill();
        SpawnEnded(-1, QProcess::CrashExit);
    });
}

OwnVoice::~OwnVoice()
{
    // A service still starting is left to itself: its starter goes, without a word from Qt.
    if (spawn_.state() != QProcess::NotRunning) {
        spawn_.kill();
        spawn_.waitForFinished();
    }
}

void OwnVoice::Say(const QString& text, Kind kind)
{
    if (state_ == State::Resting) {
        if (!rest_.hasExpired())
            return;
        state_ = State::Off;
    }
    // As the service itself does: a text drops the passing ones still waiting.
    std::erase_if(texts_, [](const Text& waiting) { return waiting.kind == Kind::Passing; });
    texts_.push_back({TextLine(text), kind});
    if (state_ == State::Off) {
        spawned_ = false;
        Connect();
    } else if (state_ == State::Ready && lines_.empty()) {
        SendNext();
    }
}

void OwnVoice::Connect()
{
    state_ = State::Starting;
    if (!connection_.Open(SocketPath())) {
        if (spawned_)
            Fail(Absent);
        else
            Spawn();
        return;
    }
    lines_.clear();
    for (const QByteArrayView line : Greeting)
        lines_.push_back({line.toByteArray(), Expect::Done});
    lines_.push_back({"GET OUTPUT_MODULE", Expect::SomeVoice});
    lineSent_ = false;
    priority_.reset();
    SendNext();
}

void OwnVoice::Spawn()
{
    spawned_ = true;
    spawnDeadline_.start();
    // One started for an earlier try may still be on its way.
    if (spawn_.state() != QProcess::NotRunning)
        return;
    spawn_.setArguments({QStringLiteral("--spawn"), QStringLiteral("--communication-method"),
                         QStringLiteral("unix_socket"), QStringLiteral("--socket-path"),
                         SocketPath()});
    spawn_.start();
}

void OwnVoice::SpawnEnded(int exitCode, QProcess::ExitStatus status)
{
    spawnDeadline_.stop();
    if (state_ != State::Starting || connection_.IsOpen())
        return;
    // The service answers its starter once it listens, or says why it will not start.
    if (status == QProcess::NormalExit && exitCode == 0)
        Connect();
    else
        Fail(Absent);
}

void OwnVoice::SendNext()
{
    if (lineSent_)
        return;
    if (lines_.empty()) {
        if (texts_.empty())
            return;
        speaking_ = texts_.front();
        texts_.pop_front();
        if (priority_ != speaking_->kind) {
            priority_ = speaking_->kind;
            lines_.push_back({speaking_->kind == Kind::Lasting ? "SET SELF PRIORITY message"
                                                               : "SET SELF PRIORITY text",
                              Expect::Done});
        }
        lines_.push_back({"SPEAK", Expect::ReceivingText});
        lines_.push_back({speaking_->text, Expect::Done});
    }
    lineSent_ = true;
    connection_.Send(lines_.front().text);
}

void OwnVoice::Replied(const QList<QByteArray>& reply)
{
    const Expect expect = lines_.front().expect;
    lines_.pop_front();
    lineSent_ = false;
    const QByteArray& result = reply.constLast();
    if (expect == Expect::SomeVoice &&
        (reply.size() < 2 || reply.constFirst().mid(4) == NoSynthesizer)) {
        Fail(QStringLiteral("speech-dispatcher n'a pas de voix française (paquet "
                            "speech-dispatcher-espeak-ng)."));
        return;
    }
    if (!result.startsWith(expect == Expect::ReceivingText ? "230" : "2")) {
        Fail(QStringLiteral("speech-dispatcher ne répond pas comme il le devrait."));
        return;
    }
    if (lines_.empty()) {
        state_ = State::Ready;
        speaking_.reset();
    }
    SendNext();
}

void OwnVoice::Broken(SsipConnection::Breakdown why)
{
    // A service that ended after it spoke may have been restarted, or will be with the text that
    // found it gone; one that ended as the voice came to it, or that stopped answering, is a
    // failure.
    if (why == SsipConnection::Breakdown::Closed && state_ == State::Ready) {
        state_ = State::Off;
        lines_.clear();
        lineSent_ = false;
        // Once: a service that ends on that text again would end for ever.
        if (speaking_ && !speaking_->resent) {
            speaking_->resent = true;
            texts_.push_front(*speaking_);
        }
        speaking_.reset();
        if (!texts_.empty()) {
            spawned_ = false;
            Connect();
        }
        return;
    }
    Fail(QStringLiteral("speech-dispatcher ne répond pas."));
}

void OwnVoice::Fail(const QString& reason)
{
    connection_.Close();
    spawnDeadline_.stop();
    lines_.clear();
    lineSent_ = false;
    texts_.clear();
    speaking_.reset();
    state_ = State::Resting;
    rest_.setRemainingTime(patience_.retry);
    if (!std::exchange(toldUser_, true))
        emit silenced(QStringLiteral("la voix se tait : ") + reason);
}
