// SPDX-License-Identifier: MIT
// One connection to speech-dispatcher in its own text protocol (SSIP), that never makes the
// thread wait.
#include "ssip_connection.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace
{

constexpr QByteArrayView LineEnd = "\r\n";

// A reply's last line has a space after its three-digit code, the others a dash.
bool IsLastLine(const QByteArray& line)
{
    return line.size() >= 4 && line.at(3) == ' ';
}

} // namespace

SsipConnection::SsipConnection(std::chrono::milliseconds patience)
{
    patience_.setSingleShot(true);
    patience_.setInterval(patience);
    connect(&patience_, &QTimer::timeout, this, [this] { Break(Breakdown::NoReply); });
}

SsipConnection::~SsipConnection()
{
    Close();
}

bool SsipConnection::Open(const QString& path)
{
    Close();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0)
        return false;
    // A Unix socket connects at once or not at all; a service too busy to take it in counts as
    // absent, like one that does not listen.
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket_);
        socket_ = -1;
        return false;
    }
    readable_ = std::make_unique<QSocketNotifier>(socket_, QSocketNotifier::Read);
    connect(readable_.get(), &QSocketNotifier::activated, this, &SsipConnection::Read);
    return true;
}

void SsipConnection::Send(const QByteArray& line)
{
    const QByteArray data = line + LineEnd.toByteArray();
    // A few hundred bytes always fit in the socket's buffer unless the service has stopped
    // reading for long: that is a stuck service too.
    const ssize_t sent = ::send(socket_, data.constData(), static_cast<std::size_t>(data.size()),
                                MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent != data.size()) {
        Break(sent < 0 && errno != EAGAIN ? Breakdown::Closed : Breakdown::NoReply);
        return;
    }
    patience_.start();
}

void SsipConnection::Close()
{
    if (socket_ < 0)
        return;
    ::send(socket_, "QUIT\r\n", 6, MSG_DONTWAIT | MSG_NOSIGNAL);
    readable_.reset();
    ::close(socket_);
    socket_ = -1;
    patience_.stop();
    received_.clear();
    reply_.clear();
}

void SsipConnection::Read()
{
    char buffer[4096];
    const ssize_t count = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) {
        Break(Breakdown::Closed);
        return;
    }
    if (count < 0)
        return;
    received_.append(buffer, count);
    for (qsizetype end = received_.indexOf(LineEnd); end >= 0; end = received_.indexOf(LineEnd)) {
        reply_ << received_.left(end);
        received_.remove(0, end + LineEnd.size());
        if (!IsLastLine(reply_.constLast()))
            continue;
        // One reply answers the one line sent: nothing more comes before the next line.
        patience_.stop();
        emit replied(std::exchange(reply_, {}));
        return;
    }
}

void SsipConnection::Break(Breakdown why)
{
    Close();
    emit broken(why);
}
