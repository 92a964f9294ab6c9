// SPDX-License-Identifier: MIT
// Whether the session bus answers, checked before the toolkit connects to it: a bus that takes
// connections and never answers would keep the toolkit's accessibility bridge, and so the start,
// waiting for ever.
//
// The D-Bus library connects without a limit in time, first to a socket that may never take the
// connection, then for the handshake: both waits are bounded here, on a connection of our own.
#include "session_bus_check.h"

#include "answer_wait.h"
#include "user_message.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace session_bus
{
namespace
{

using Clock = std::chrono::steady_clock;

// How often a socket whose queue of connections is full is tried again.
constexpr std::chrono::milliseconds RetryEvery{10};

// The client's first words: a zero byte, then a request for the ways of authenticating, which a
// bus answers at once with the list.
constexpr char Greeting[] = "\0AUTH\r\n";

enum class Outcome { NoConnection, Answered, Silent };

class Descriptor
{
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    int Get() const { return fd_; }

  private:
    int fd_;
};

int MillisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

Outcome Try(const UnixSocket& socket, Clock::time_point deadline)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a zero byte and has none at its end.
    const std::size_t start = socket.abstract ? 1 : 0;
    if (start + socket.name.size() >= sizeof address.sun_path)
        return Outcome::NoConnection;
    std::memcpy(address.sun_path + start, socket.name.data(), socket.name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start +
                                               socket.name.size() + (socket.abstract ? 0 : 1));

    const Descriptor connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (connection.Get() < 0)
        return Outcome::NoConnection;
    // A listening socket whose queue is full takes no connection until the server accepts one.
    while (connect(connection.Get(), reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        if (errno != EAGAIN)
            return Outcome::NoConnection;
        if (Clock::now() >= deadline)
            return Outcome::Silent;
        std::this_thread::sleep_for(RetryEvery);
    }
    if (send(connection.Get(), Greeting, sizeof Greeting - 1, MSG_NOSIGNAL) < 0)
        return Outcome::NoConnection;

    pollfd answer{connection.Get(), POLLIN, 0};
    int ready = 0;
    do {
        ready = poll(&answer, 1, MillisecondsUntil(deadline));
    } while (ready < 0 && errno == EINTR);
    // An answer, or a hang-up, which the library would not wait on either.
    return ready > 0 ? Outcome::Answered : Outcome::Silent;
}

} // namespace

bool Stalls(const std::vector<UnixSocket>& sockets, std::chrono::milliseconds wait)
{
    const Clock::time_point deadline = Clock::now() + wait;
    for (const UnixSocket& socket : sockets) {
        const Outcome outcome = Try(socket, deadline);
        if (outcome != Outcome::NoConnection)
            return outcome == Outcome::Silent;
    }
    return false;
}

} // namespace session_bus

void KeepSessionBusFromStallingStart()
{
    const std::vector<session_bus::UnixSocket> sockets = session_bus::SessionBusSockets(
        std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"));
    if (!session_bus::Stalls(sockets, AnswerWait))
        return;
    // An address of no kind the library knows: it gives up on it at once, and starts no bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", "none:", 1);
    const std::string line =
        "le bus de session D-Bus ne répond pas (aucune réponse en " +
        std::to_string(AnswerWait.count()) +
        " s) : la fenêtre s'ouvre, mais aucun lecteur d'écran ne pourra la lire.";
    TellUser(line.c_str());
}
