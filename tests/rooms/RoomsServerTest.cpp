// The WebSocket server pings every link, and the pongs keep a quiet link alive: a peer that
// answers them stays, one that does not is closed once the silence limit has passed.
#include "WsSupport.h"

#include "rooms/RoomsServer.h"

#include <QTcpSocket>

using namespace rooms_test;

namespace {

// A WebSocket peer made by hand over TCP, which reads the service's frames and answers nothing,
// not even a ping.
class DeafPeer
{
public:
    explicit DeafPeer(quint16 port)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { bytes += socket.readAll(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(WaitMs))
            return;
        socket.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                     "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                     "Sec-WebSocket-Version: 13\r\n\r\n");
        upgraded = QTest::qWaitFor([this] { return bytes.contains("\r\n\r\n"); }, WaitMs) &&
                   bytes.startsWith("HTTP/1.1 101");
        bytes = bytes.mid(bytes.indexOf("\r\n\r\n") + 4);
    }
    // The opcodes of the frames come so far (the service's frames are short and unmasked).
    QList<int> opcodes() const
    {
        QList<int> out;
        for (qsizetype i = 0; i + 1 < bytes.size();) {
            out << (bytes[i] & 0x0f);
            i += 2 + (bytes[i + 1] & 0x7f);
        }
        return out;
    }
    bool closed() const
    {
        return socket.state() != QAbstractSocket::ConnectedState || opcodes().contains(0x8);
    }

    QTcpSocket socket;
    QByteArray bytes;
    bool upgraded = false;
};

// Both on the service's thread and on I/O threads.
const int IoThreads[] = {0, 2};

void pingsEveryLink(int io)
{
    RoomsSettings settings = smallSettings();
    settings.silenceMs = 30'000;
    qint64 now = 0;
    RoomService service(settings, [&now] { return now; });
    RoomsServer server(&service, settings.frameCap);
    server.setIoThreads(io);
    server.setPingInterval(20);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));

    RawPeer answering(server.port());
    DeafPeer deaf(server.port());
    ASSERT_TRUE(answering.connected());
    ASSERT_TRUE(deaf.upgraded);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.sessionCount() == 2; }, WaitMs));

    // Past the limit, the answering peer's next pongs tell of it again.
    now = settings.silenceMs;
    ASSERT_TRUE(QTest::qWaitFor([&] { return deaf.opcodes().count(0x9) >= 3; }, WaitMs))
        << "the service pings";
    ASSERT_TRUE(QTest::qWaitFor([&] { return deaf.opcodes().count(0x9) >= 6; }, WaitMs));
    service.sweep();
    EXPECT_EQ(service.sessionCount(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return deaf.closed(); }, WaitMs));
    EXPECT_TRUE(answering.connected());
}

void closesTheSilentSocket(int io)
{
    RoomsSettings settings = smallSettings();
    RoomService service(settings);
    RoomsServer server(&service, settings.frameCap);
    server.setIoThreads(io);
    server.setHandshakeTimeout(200);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    // One says nothing at all; the other upgrades and stays.
    QTcpSocket mute;
    mute.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(mute.waitForConnected(WaitMs));
    DeafPeer linked(server.port());
    ASSERT_TRUE(linked.upgraded);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return mute.state() != QAbstractSocket::ConnectedState; }, WaitMs))
        << "the silent socket is closed";
    QTest::qWait(300);
    EXPECT_EQ(linked.socket.state(), QAbstractSocket::ConnectedState) << "the link stays";
    EXPECT_EQ(server.linkCount(), 1);
}

} // namespace

TEST(RoomsServer, PingsEveryLinkAndClosesTheOneThatDoesNotAnswer)
{
    for (const int io : IoThreads) {
        SCOPED_TRACE(io);
        pingsEveryLink(io);
    }
}

TEST(RoomsServer, ASocketThatNeverHandshakesIsClosedWhenItsTimeIsUp)
{
    for (const int io : IoThreads) {
        SCOPED_TRACE(io);
        closesTheSilentSocket(io);
    }
}
