// The WebSocket server with its links on I/O threads: the service's side hears every link on its
// own thread, in the order the client sent, and never after the link has gone; what it sends
// leaves in order; a client that does not read is seen falling behind; and the server goes with
// links still open.
#include "WsSupport.h"

#include "platform/ServiceEndpoint.h"
#include "rooms/RoomsServer.h"

#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>

using namespace rooms_test;

namespace {

constexpr qint64 FrameCap = 256 * 1024;

// A service that writes down what it hears, and checks that it hears it on its own thread.
class Recorder : public ServiceEndpoint
{
public:
    struct Event
    {
        PeerLink* link;
        char kind; // 'o'pened, 'f'rame, 'a'live, 'c'losed
        QByteArray frame;
    };
    void peerOpened(PeerLink* link) override
    {
        heard(link, 'o', {});
        links.push_back(link);
    }
    void peerFrame(PeerLink* link, const QByteArray& frame) override
    {
        heard(link, 'f', frame);
        if (onFrame)
            onFrame(link, frame);
    }
    void peerAlive(PeerLink* link) override { heard(link, 'a', {}); }
    void peerClosed(PeerLink* link) override { heard(link, 'c', {}); }

    // What one link was heard of, as its kinds in order.
    QByteArray kinds(PeerLink* link) const
    {
        QByteArray out;
        for (const Event& e : events)
            if (e.link == link)
                out += e.kind;
        return out;
    }
    QList<QByteArray> frames(PeerLink* link) const
    {
        QList<QByteArray> out;
        for (const Event& e : events)
            if (e.link == link && e.kind == 'f')
                out << e.frame;
        return out;
    }
    qsizetype frameCount() const
    {
        return std::count_if(events.begin(), events.end(),
                             [](const Event& e) { return e.kind == 'f'; });
    }

    std::vector<Event> events;
    std::vector<PeerLink*> links;
    std::function<void(PeerLink*, const QByteArray&)> onFrame;
    bool offThread = false;

private:
    void heard(PeerLink* link, char kind, const QByteArray& frame)
    {
        offThread = offThread || QThread::currentThread() != QCoreApplication::instance()->thread();
        events.push_back({link, kind, frame});
    }
};

QByteArray numbered(int peer, int n)
{
    return QByteArray::number(peer) + ':' + QByteArray::number(n);
}

QList<QByteArray> numberedRun(int peer, int from, int to)
{
    QList<QByteArray> out;
    for (int n = from; n < to; ++n)
        out << numbered(peer, n);
    return out;
}

// The peer a link's first frame names.
int peerOf(const Recorder& rec, PeerLink* link)
{
    const QList<QByteArray> f = rec.frames(link);
    return f.isEmpty() ? -1 : f.first().split(':').first().toInt();
}

struct Served
{
    explicit Served(int ioThreads)
    {
        server.setIoThreads(ioThreads);
        listening = server.listen(QHostAddress::LocalHost, 0);
    }
    Recorder rec;
    RoomsServer server{&rec, FrameCap};
    bool listening = false;
};

} // namespace

TEST(SocketThread, EveryLinksFramesArriveInOrderBothWaysUnderLoad)
{
    Served s(3);
    ASSERT_TRUE(s.listening);
    // Every frame goes back to its sender.
    s.rec.onFrame = [](PeerLink* link, const QByteArray& frame) { link->sendFrame(frame); };
    constexpr int Peers = 8, Frames = 400;
    std::vector<std::unique_ptr<RawPeer>> peers;
    for (int p = 0; p < Peers; ++p) {
        peers.push_back(std::make_unique<RawPeer>(s.server.port()));
        ASSERT_TRUE(peers.back()->connected());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.rec.links.size() == Peers; }, WaitMs));
    // All at once, so that every thread has several links' frames in flight.
    for (int n = 0; n < Frames; ++n)
        for (int p = 0; p < Peers; ++p)
            peers[std::size_t(p)]->send(numbered(p, n));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.rec.frameCount() == Peers * Frames; }, WaitMs))
        << s.rec.frameCount();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(peers.begin(), peers.end(),
                               [](const auto& p) { return p->frames.size() >= Frames; });
        },
        WaitMs));

    for (PeerLink* link : s.rec.links) {
        const int p = peerOf(s.rec, link);
        SCOPED_TRACE(p);
        ASSERT_GE(p, 0);
        EXPECT_EQ(s.rec.kinds(link), 'o' + QByteArray(Frames, 'f'));
        EXPECT_EQ(s.rec.frames(link), numberedRun(p, 0, Frames));
        EXPECT_EQ(peers[std::size_t(p)]->frames, numberedRun(p, 0, Frames)) << "the echoes";
    }
    EXPECT_FALSE(s.rec.offThread);
    EXPECT_EQ(s.server.linkCount(), Peers);
}

TEST(SocketThread, ALinkClosedByEitherSideMidBurstIsHeardOfOnceAndNotAfter)
{
    struct Case
    {
        const char* what;
        std::function<void(RawPeer&)> end; // by the client, after its burst
        int serviceClosesAt;               // or by the service, at this frame
    };
    const std::vector<Case> cases = {
        {"the client closes", [](RawPeer& p) { p.socket.close(); }, -1},
        {"the client's socket is aborted", [](RawPeer& p) { p.socket.abort(); }, -1},
        {"the service closes", [](RawPeer&) {}, 100},
    };
    constexpr int Frames = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Served s(2);
        ASSERT_TRUE(s.listening);
        s.rec.onFrame = [&](PeerLink* link, const QByteArray& frame) {
            if (frame == numbered(0, c.serviceClosesAt))
                link->closeLink();
        };
        // A bystander on the other thread, which must not be disturbed.
        RawPeer peer(s.server.port());
        RawPeer bystander(s.server.port());
        ASSERT_TRUE(peer.connected() && bystander.connected());
        ASSERT_TRUE(QTest::qWaitFor([&] { return s.rec.links.size() == 2; }, WaitMs));
        for (int n = 0; n < Frames; ++n)
            peer.send(numbered(0, n));
        c.end(peer);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !peer.connected() && (c.serviceClosesAt >= 0 || s.server.linkCount() == 1);
            },
            WaitMs));
        QTest::qWait(200); // for anything late
        bystander.send(numbered(1, 0));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return s.rec.frameCount() > 0 && peerOf(s.rec, s.rec.links[1]) == 1; }, WaitMs));

        PeerLink* link = s.rec.links[0];
        const QByteArray kinds = s.rec.kinds(link);
        const QList<QByteArray> frames = s.rec.frames(link);
        if (c.serviceClosesAt >= 0) {
            EXPECT_EQ(frames, numberedRun(0, 0, c.serviceClosesAt + 1))
                << "nothing after the service closed it";
            EXPECT_FALSE(kinds.contains('c')) << "the service is not told of its own close";
            EXPECT_TRUE(QTest::qWaitFor([&] { return s.server.linkCount() == 1; }, WaitMs));
        } else {
            // An aborted link may lose the end of its burst, never the order.
            EXPECT_EQ(frames, numberedRun(0, 0, int(frames.size())));
            EXPECT_EQ(kinds.count('c'), 1);
            EXPECT_TRUE(kinds.endsWith('c')) << kinds.right(5).toStdString();
        }
        EXPECT_EQ(s.rec.kinds(s.rec.links[1]), "of");
        EXPECT_TRUE(bystander.connected());
        EXPECT_FALSE(s.rec.offThread);
    }
}

TEST(SocketThread, AReaderThatFallsBehindIsSeenAndClosedWhileOneThatReadsIsNot)
{
    // The service's rule, with a smaller cap: a link past it is closed. What the cap sees must
    // hold what waits in the socket's own buffer, not only what waits for the thread: the frames
    // go out one at a time, each written long before the next.
    constexpr qint64 Cap = 1 << 20;
    Served s(2);
    ASSERT_TRUE(s.listening);
    std::map<PeerLink*, qint64> sent, closedAt;
    const QByteArray big(64 * 1024, 'x');
    QTimer pump;
    QObject::connect(&pump, &QTimer::timeout, [&] {
        for (PeerLink* link : s.rec.links) {
            if (closedAt.count(link) || sent[link] > 64 * Cap)
                continue;
            link->sendFrame(big);
            sent[link] += big.size();
            if (link->pendingBytes() > Cap) {
                closedAt[link] = sent[link];
                link->closeLink();
            }
        }
    });

    // The deaf one reads no more than its first bytes; the kernel's buffers fill, then the
    // socket's.
    QTcpSocket deaf;
    deaf.setReadBufferSize(1024);
    deaf.connectToHost(QHostAddress::LocalHost, s.server.port());
    ASSERT_TRUE(deaf.waitForConnected(WaitMs));
    deaf.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
               "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
               "Sec-WebSocket-Version: 13\r\n\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.rec.links.size() == 1; }, WaitMs));
    RawPeer reader(s.server.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.rec.links.size() == 2; }, WaitMs));
    PeerLink* deafLink = s.rec.links[0];
    PeerLink* readerLink = s.rec.links[1];

    pump.start(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closedAt.count(deafLink) > 0; }, 4 * WaitMs))
        << sent[deafLink] << " bytes sent";
    // The reader goes on until it has had many caps' worth.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent[readerLink] > 16 * Cap; }, 4 * WaitMs));
    pump.stop();
    EXPECT_FALSE(closedAt.count(readerLink)) << "closed after " << closedAt[readerLink];
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return reader.frames.size() * big.size() == sent[readerLink]; }, WaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return readerLink->pendingBytes() == 0; }, WaitMs));
    // The deaf one answers no close either: it is cut off all the same, and the service hears
    // nothing of it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.server.linkCount() == 1; }, 2 * WaitMs));
    EXPECT_FALSE(s.rec.kinds(deafLink).contains('c'));
    EXPECT_TRUE(reader.connected());
}

TEST(SocketThread, TheServerGoesWithLinksOpenAndFramesInFlight)
{
    auto rec = std::make_unique<Recorder>();
    auto server = std::make_unique<RoomsServer>(rec.get(), FrameCap);
    server->setIoThreads(3);
    ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
    rec->onFrame = [](PeerLink* link, const QByteArray& frame) { link->sendFrame(frame); };
    std::vector<std::unique_ptr<RawPeer>> peers;
    for (int p = 0; p < 6; ++p)
        peers.push_back(std::make_unique<RawPeer>(server->port()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec->links.size() == peers.size(); }, WaitMs));
    for (int n = 0; n < 300; ++n)
        for (std::size_t p = 0; p < peers.size(); ++p)
            peers[p]->send(numbered(int(p), n));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec->frameCount() > 100; }, WaitMs));
    server.reset();
    for (PeerLink* link : rec->links)
        EXPECT_EQ(rec->kinds(link).count('c'), 1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::none_of(peers.begin(), peers.end(),
                                [](const auto& p) { return p->connected(); });
        },
        WaitMs))
        << "every socket is closed";
    EXPECT_FALSE(rec->offThread);
}
