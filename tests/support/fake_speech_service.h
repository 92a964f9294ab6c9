// SPDX-License-Identifier: MIT
// A stand-in for speech-dispatcher in the test's own process: it listens on the socket where the
// voice looks for the service, answers its protocol as the service does (or not at all), and
// keeps every line it received and every text it was given to say.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

class FakeSpeechService
{
  public:
    enum class Answer {
        /// As the service with a synthesizer does.
        Speaking,
        /// As the service with no synthesizer: its fallback module, which speaks no text.
        WithoutSynthesizer,
        /// Takes every line and answers none, as a stopped service.
        Nothing,
    };

    /// Listens at `socketPath`, where the folder must exist; the socket file stays behind it.
    explicit FakeSpeechService(const QString& socketPath, Answer answer = Answer::Speaking)
        : answer_(answer)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = socketPath.toLocal8Bit();
        std::copy(path.begin(), path.end(), address.sun_path);
        ::unlink(address.sun_path);
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0)
            qFatal("the fake speech service cannot listen at %s", path.constData());
        accepting_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
        QObject::connect(accepting_.get(), &QSocketNotifier::activated, [this] { Accept(); });
    }

    ~FakeSpeechService()
    {
        clients_.clear();
        accepting_.reset();
        ::close(listener_);
    }

    FakeSpeechService(const FakeSpeechService&) = delete;
    FakeSpeechService& operator=(const FakeSpeechService&) = delete;

    /// Every line received, in order, on every connection.
    const QList<QByteArray>& Lines() const { return lines_; }
    /// The texts given to say, each after the priority it was given with: "message: Bravo !".
    const QStringList& Said() const { return said_; }
    int Connections() const { return connections_; }

  private:
    struct Client {
        explicit Client(int socket) : socket(socket), readable(socket, QSocketNotifier::Read) {}
        ~Client() { ::close(socket); }
        int socket;
        QSocketNotifier readable;
        QByteArray received;
        bool inText = false;
        QByteArray text;
        QByteArray priority = "unset";
    };

    void Accept()
    {
        const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0)
            return;
        ++connections_;
        auto client = std::make_unique<Client>(socket);
        Client* raw = client.get();
        QObject::connect(&client->readable, &QSocketNotifier::activated,
                         [this, raw] { Read(*raw); });
        clients_.push_back(std::move(client));
    }

    void Read(Client& client)
    {
        char buffer[4096];
        const ssize_t count = ::recv(client.socket, buffer, sizeof buffer, 0);
        if (count <= 0) {
            client.readable.setEnabled(false);
            return;
        }
        client.received.append(buffer, count);
        for (qsizetype end = client.received.indexOf("\r\n"); end >= 0;
             end = client.received.indexOf("\r\n")) {
            const QByteArray line = client.received.left(end);
            client.received.remove(0, end + 2);
            lines_ << line;
            if (answer_ != Answer::Nothing)
                Respond(client, line);
        }
    }

    void Respond(Client& client, const QByteArray& line)
    {
        if (client.inText) {
            if (line != ".") {
                client.text += line.startsWith("..") ? line.mid(1) : line;
                return;
            }
            client.inText = false;
            said_ << QString::fromUtf8(client.priority + ": " + std::exchange(client.text, {}));
            Reply(client, "225-1\r\n225 OK MESSAGE QUEUED");
        } else if (line == "SPEAK") {
            client.inText = true;
            Reply(client, "230 OK RECEIVING DATA");
        } else if (line == "GET OUTPUT_MODULE") {
            Reply(client, answer_ == Answer::Speaking ? "251-espeak-ng\r\n251 OK GET RETURNED"
                                                      : "251-dummy\r\n251 OK GET RETURNED");
        } else if (line.startsWith("SET SELF PRIORITY ")) {
            client.priority = line.mid(18);
            Reply(client, "202 OK PRIORITY SET");
        } else if (line.startsWith("SET ")) {
            Reply(client, "200 OK SET");
        } else if (line == "QUIT") {
            Reply(client, "231 HAPPY HACKING");
        } else {
            Reply(client, "500 ERR INVALID COMMAND");
        }
    }

    static void Reply(const Client& client, const QByteArray& reply)
    {
        const QByteArray data = reply + "\r\n";
        (void)!::send(client.socket, data.constData(), static_cast<std::size_t>(data.size()),
                      MSG_NOSIGNAL);
    }

    Answer answer_;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> accepting_;
    std::vector<std::unique_ptr<Client>> clients_;
    QList<QByteArray> lines_;
    QStringList said_;
    int connections_ = 0;
};
