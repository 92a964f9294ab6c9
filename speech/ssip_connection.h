// SPDX-License-Identifier: MIT
// One connection to speech-dispatcher, the desktop's speech service, in its own text protocol
// (SSIP) on its Unix socket, that never makes the thread wait: a line goes out at once and its
// reply comes back through the event loop.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>

class QSocketNotifier;

class SsipConnection final : public QObject
{
    Q_OBJECT
  public:
    /// Why a connection ended.
    enum class Breakdown {
        /// The service closed it or went away.
        Closed,
        /// A reply took longer than the patience given: the service is stuck or stopped.
        NoReply,
    };

    /// A reply that takes longer than `patience` ends the connection.
    explicit SsipConnection(std::chrono::milliseconds patience);
    ~SsipConnection() override;

    /// Connects to the service listening on the socket at `path`; false when none listens there
    /// (no socket, or one left behind by a service that ended). Never waits for the service.
    bool Open(const QString& path);
    bool IsOpen() const { return socket_ >= 0; }

    /// Sends one line (a command, or the text to speak and its closing dot line) and then waits,
    /// through the event loop, for its reply; nothing else may be sent before it comes.
    void Send(const QByteArray& line);

    /// Says goodbye to the service, without waiting for its answer, and closes.
    void Close();

  signals:
    /// The lines of a reply without their ends; the last one gives the result ("225 OK MESSAGE
    /// QUEUED"), those before it carry data ("251-espeak-ng").
    void replied(const QList<QByteArray>& lines);
    /// The connection ended, for `why`; it is closed by then.
    void broken(SsipConnection::Breakdown why);

  private:
    void Read();
    void Break(Breakdown why);

    int socket_ = -1;
    std::unique_ptr<QSocketNotifier> readable_;
    QTimer patience_;
    QByteArray received_;
    QList<QByteArray> reply_;
};
