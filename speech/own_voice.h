// SPDX-License-Identifier: MIT
// The program's own voice: says the exercise's sentences aloud, in French, through
// speech-dispatcher, for children who cannot read yet and use no screen reader.
#pragma once

#include "ssip_connection.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <chrono>
#include <deque>
#include <optional>

/// Speaks through the speech-dispatcher service that the environment names, as its own clients
/// find it ($SPEECHD_ADDRESS of the form unix_socket:PATH, else the socket under
/// $XDG_RUNTIME_DIR), and starts the service the way they do ($SPEECHD_CMD, else
/// /usr/bin/speech-dispatcher, with --spawn) when none runs. It connects on the first text, so
/// that nothing of it happens before the window shows, and never makes the thread wait: a
/// missing, stuck or stopped service only leaves the exercise silent. A service that goes away
/// is started again with the next text; after a failure, texts are dropped for a while, then the
/// next one tries again.
class OwnVoice final : public QObject
{
    Q_OBJECT
  public:
    /// How a text stands against the others, which the service orders.
    enum class Kind {
        /// Said to its end, after the lasting texts before it: a price, a verdict, a level.
        Lasting,
        /// Said after the lasting texts, and cut short or dropped for any later text: a total.
        Passing,
    };

    /// How long the voice waits for the service before it gives up.
    struct Patience {
        /// For a reply to each line sent: a few milliseconds, and seconds on a loaded machine.
        std::chrono::milliseconds reply{5000};
        /// For the service to start: some seconds, and many more on a loaded machine.
        std::chrono::milliseconds start{30000};
        /// Before a failed voice tries again.
        std::chrono::milliseconds retry{5000};
    };

    OwnVoice();
    explicit OwnVoice(Patience patience);
    /// Says goodbye to the service without waiting for it.
    ~OwnVoice() override;

    /// Hands `text` to the service, or drops it while the voice cannot speak; returns at once.
    void Say(const QString& text, Kind kind);

  signals:
    /// The voice cannot speak, for `reason`, a sentence in French for the user. Sent once in a
    /// run, for the first failure.
    void silenced(const QString& reason);

  private:
    enum class State { Off, Starting, Ready, Resting };
    // What a line's reply must say for the conversation to go on.
    enum class Expect { Done, ReceivingText, SomeVoice };
    struct Line {
        QByteArray text;
        Expect expect;
    };
    struct Text {
        QByteArray text;
        Kind kind;
        bool resent = false; // to a new connection, after the last one ended as it went out
    };

    void Connect();
    void Spawn();
    void SpawnEnded(int exitCode, QProcess::ExitStatus status);
    void Replied(const QList<QByteArray>& reply);
    void Broken(SsipConnection::Breakdown why);
    void SendNext();
    void Fail(const QString& reason);

    Patience patience_;
    SsipConnection connection_;
    QProcess spawn_;
    QTimer spawnDeadline_;
    State state_ = State::Off;
    bool spawned_ = false; // the service was started for the connection being made
    bool toldUser_ = false;
    QDeadlineTimer rest_;
    std::deque<Line> lines_; // to send, the first one waiting for its reply once sent
    bool lineSent_ = false;
    std::deque<Text> texts_;       // to say once the lines are sent
    std::optional<Text> speaking_; // the text whose lines are being sent
    std::optional<Kind> priority_; // the connection's, once set
};
