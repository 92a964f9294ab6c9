// SPDX-License-Identifier: MIT
// The session bus as the start meets it: the sockets a D-Bus address names, in the library's
// order, and whether the bus behind them answers, against sockets of the test's own that answer,
// hang up, take the connection and never answer, or do not exist.
#include "bus_address.h"
#include "session_bus_check.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using session_bus::UnixSocket;
using Sockets = std::vector<UnixSocket>;

// Lets Sockets serve as a QTest data column, which addColumn and QFETCH need for a type of their
// own.
Q_DECLARE_METATYPE(Sockets)

namespace
{

// The time Stalls is given. A stalling socket must take at least this long, and every row must end
// within it plus 2 s.
constexpr std::chrono::milliseconds Wait{400};

// What the server behind a socket does with a connection.
enum class Server { Answers, HangsUp, NeverAnswers, Missing };

// A listening socket at `path` (or abstract `name`) that treats its first connection as `server`
// says, on a thread of its own.
class TestServer
{
  public:
    // For an abstract name, sun_path starts with a zero byte and the address length stops at the
    // name's last byte; for a path, the length also counts the terminating zero. A 10-character
    // path gives offsetof(sun_path) + 11, and the abstract name "b" gives offsetof(sun_path) + 2.
    TestServer(const UnixSocket& where, Server server) : server_(server)
    {
        if (server == Server::Missing)
            return;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t start = where.abstract ? 1 : 0;
        std::copy(where.name.begin(), where.name.end(), address.sun_path + start);
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start +
                                                   where.name.size() + (where.abstract ? 0 : 1));
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(fd_ >= 0);
        QVERIFY(bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0);
        QVERIFY(listen(fd_, 4) == 0);
        // NeverAnswers listens but never accepts: a client's connect completes against the
        // backlog, and then nothing is ever read or written.
        if (server == Server::NeverAnswers)
            return;
        // Only the first connection is served. Answers waits for the client to send something and
        // then replies with a 19-byte rejection line; HangsUp closes without reading.
        thread_ = std::thread([this] {
            const int client = accept(fd_, nullptr, nullptr);
            if (client < 0)
                return;
            char greeting[16];
            if (server_ == Server::Answers && read(client, greeting, sizeof greeting) > 0)
                (void)!write(client, "REJECTED EXTERNAL\r\n", 19);
            close(client);
        });
    }
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;
    // Shutting the listening socket down first lets an accept still blocked in the thread return,
    // so join cannot hang. The descriptor is closed only after the thread is done with it.
    ~TestServer()
    {
        if (fd_ >= 0)
            shutdown(fd_, SHUT_RDWR);
        if (thread_.joinable())
            thread_.join();
        if (fd_ >= 0)
            close(fd_);
    }

  private:
    Server server_;
    // Stays -1 when no socket was made, as for Missing; the destructor then neither shuts down nor
    // closes anything.
    int fd_ = -1;
    std::thread thread_;
};

} // namespace

class SessionBusTest : public QObject
{
    Q_OBJECT

  private slots:
    void socketsOf_data();
    void socketsOf();
    void defaultSockets_data();
    void defaultSockets();
    void stalls_data();
    void stalls();
};

// Only unix entries give sockets: path gives a non-abstract one and abstract an abstract one, keys
// such as guid are passed over, and %xx escapes are decoded. An empty entry is skipped, while
// another kind of entry or a broken escape ends the list there, keeping what came before; a tmpdir
// entry gives no socket.
void SessionBusTest::socketsOf_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<Sockets>("sockets");
    QTest::newRow("a path, as systemd names the user's bus")
        << "unix:path=/run/user/1000/bus" << Sockets{{"/run/user/1000/bus", false}};
    QTest::newRow("an abstract name with the bus's id after it, as dbus-launch gives")
        << "unix:abstract=/tmp/dbus-Xy12,guid=4b1e" << Sockets{{"/tmp/dbus-Xy12", true}};
    QTest::newRow("the id before the path")
        << "unix:guid=4b1e,path=/tmp/bus" << Sockets{{"/tmp/bus", false}};
    QTest::newRow("escapes decoded")
        << "unix:path=/tmp/my%20bus%2c1" << Sockets{{"/tmp/my bus,1", false}};
    QTest::newRow("several, in order")
        << "unix:path=/a;;unix:abstract=b" << Sockets{{"/a", false}, {"b", true}};
    QTest::newRow("up to the first entry of another kind")
        << "unix:path=/a;tcp:host=localhost,port=1234;unix:path=/b" << Sockets{{"/a", false}};
    QTest::newRow("a launcher first: nothing") << "autolaunch:;unix:path=/a" << Sockets{};
    QTest::newRow("a broken escape ends the list")
        << "unix:path=/a;unix:path=/b%2" << Sockets{{"/a", false}};
    QTest::newRow("a listening folder, which no client connects to")
        << "unix:tmpdir=/tmp" << Sockets{};
    QTest::newRow("empty") << "" << Sockets{};
}

void SessionBusTest::socketsOf()
{
    QFETCH(QString, address);
    QFETCH(Sockets, sockets);
    QCOMPARE(session_bus::SocketsOf(address.toStdString()), sockets);
}

void SessionBusTest::defaultSockets_data()
{
    QTest::addColumn<bool>("addressSet");
    QTest::addColumn<bool>("runtimeSocket");
    QTest::addColumn<bool>("expectRuntimeSocket");
    QTest::newRow("the address wins over the runtime folder's socket") << true << true << false;
    QTest::newRow("no address: the runtime folder's socket") << false << true << true;
    QTest::newRow("no address, a plain file in the runtime folder: nothing")
        << false << false << false;
}

// The runtime folder's "bus" is either a listening socket or a plain file. The rows expect a set
// address to be used alone, and without an address the folder's "bus" to be used only when it is a
// socket.
void SessionBusTest::defaultSockets()
{
    QFETCH(bool, addressSet);
    QFETCH(bool, runtimeSocket);
    QFETCH(bool, expectRuntimeSocket);
    const QTemporaryDir runtime;
    const std::string path = runtime.filePath(QStringLiteral("bus")).toStdString();
    // The optional keeps the server, and so its socket, alive until the lookup is done.
    std::optional<TestServer> server;
    if (runtimeSocket) {
        server.emplace(UnixSocket{path, false}, Server::Answers);
    } else {
        // The file is only created: the QFile closes at the end of the block, and the empty file
        // remains.
        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const Sockets found = session_bus::SessionBusSockets(
        addressSet ? "unix:path=/elsewhere" : nullptr, runtime.path().toUtf8().constData());
    const Sockets expected = expectRuntimeSocket ? Sockets{{path, false}}
                             : addressSet        ? Sockets{{"/elsewhere", false}}
                                                 : Sockets{};
    QCOMPARE(found, expected);
}

// Only a socket that takes the connection and never answers counts as a stall; a reply, a hang-up
// or a missing socket do not.
void SessionBusTest::stalls_data()
{
    QTest::addColumn<Server>("server");
    QTest::addColumn<bool>("abstract");
    QTest::addColumn<bool>("stalls");
    QTest::newRow("a bus that answers") << Server::Answers << false << false;
    QTest::newRow("a bus that answers, by abstract name") << Server::Answers << true << false;
    QTest::newRow("a bus that hangs up") << Server::HangsUp << false << false;
    QTest::newRow("a socket that takes the connection and never answers")
        << Server::NeverAnswers << false << true;
    QTest::newRow("the same by abstract name") << Server::NeverAnswers << true << true;
    QTest::newRow("no socket at all") << Server::Missing << false << false;
}

void SessionBusTest::stalls()
{
    QFETCH(Server, server);
    QFETCH(bool, abstract);
    QFETCH(bool, stalls);
    const QTemporaryDir folder;
    // An abstract name carries the process id so that runs in parallel do not collide, since
    // abstract names have no folder to keep them apart.
    const std::string name = abstract ? "zevovod-test-bus-" + std::to_string(getpid())
                                      : folder.filePath(QStringLiteral("bus")).toStdString();
    // A socket that does not exist first: the library goes on to the next, as here.
    const Sockets sockets{{folder.filePath(QStringLiteral("none")).toStdString(), false},
                          {name, abstract}};
    // Serves only the second socket; the first one never exists.
    const TestServer test(sockets.back(), server);

    QElapsedTimer elapsed;
    elapsed.start();
    QCOMPARE(session_bus::Stalls(sockets, Wait), stalls);
    // A stall has to use the whole Wait before giving up, and every row, stalling or not, must
    // finish within Wait plus 2 s.
    if (stalls)
        QVERIFY2(elapsed.elapsed() >= Wait.count(), "gave up before the time allowed");
    QVERIFY2(elapsed.elapsed() < Wait.count() + 2000, "waited past the time allowed");
}

QTEST_GUILESS_MAIN(SessionBusTest)
#include "tst_session_bus.moc"
