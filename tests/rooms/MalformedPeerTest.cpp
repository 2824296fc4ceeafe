// The real WebSocket service on 127.0.0.1 against a peer that speaks no proper client: whatever
// it sends, the service stays up and the other players' room is left as it was.
#include "WsSupport.h"

#include "platform/ws/WebSocketTransport.h"
#include "rooms/GameRoom.h"
#include "rooms/RoomsServer.h"

#include <QCborArray>
#include <QCborValue>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

using namespace rooms_test;

namespace {

// Encodes a plain array with no regard for the frame format, so a case can build what
// `ServiceFrame::encode` would not: an unknown kind, a value too many, a negative request id.
QByteArray cbor(const QCborArray& a)
{
    return QCborValue(a).toCbor();
}

} // namespace

// One service, one room and two seated players last through the whole run, while each case brings
// a new peer into that room. A trace left by one case would therefore show up in the checks of the
// next.
TEST(MalformedPeer, TheServiceStaysUpAndOtherRoomsAreUntouched)
{
    RoomsSettings settings = smallSettings();
    settings.chatBurst = 1000; // Ann speaks once a case
    RoomService service(settings);
    RoomsServer server(&service, settings.frameCap);
    // Port 0 lets the system pick a free port, so runs side by side do not collide; the number is
    // read back from the server.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    const quint16 port = server.port();

    // Ann and Bob wait in their room for a third player; Ann hosts it.
    WsUser ann(port, QStringLiteral("ann"));
    WsUser bob(port, QStringLiteral("bob"));
    ASSERT_TRUE(ann.enter(Room1));
    ann.room->send(QStringLiteral("setw"), {mapBytes(5, 3), 3, 5});
    ASSERT_TRUE(bob.enter(Room1));
    // `qWaitFor` runs the event loop while it waits, and the sockets of this thread make progress
    // only there. Both setup messages must have come before the lists are emptied, or a late one
    // would be counted against the first case.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob.got.size() >= 2; }, WaitMs)); // init, setw
    // `types()` also takes the messages off the list, as the later waits on `bob.got` rely on.
    // Calling it for both players starts the cases with nothing pending.
    ann.types();
    bob.types();
    // The reference is used in every case, so the room must live through the loop; Ann and Bob
    // stay in it all along. The cast is unchecked and relies on the service making a `GameRoom`
    // for this id.
    auto& room = static_cast<GameRoom&>(*service.room(Room1));
    ASSERT_TRUE(room.hasMap());

    struct Case
    {
        const char* what;
        // A function and not ready bytes, because the connection number is known only once the
        // peer has joined.
        std::function<QByteArray(qint32 connection)> frame;
        // True where the service must hang up by itself; otherwise the peer has to stay connected
        // and still get its probe through. `text` sends the bytes as a text message instead of a
        // binary one.
        bool closes = false;
        bool text = false;
    };
    using F = ServiceFrame::Send;
    // 4,194,304 equal bytes, which deflate to a few kilobytes. The frames that carry it name size
    // 5, where size x size is 25.
    const QByteArray bomb = MapCode::deflateRaw(QByteArray(1 << 22, 1));
    const std::vector<Case> cases = {
        {"garbage bytes", [](qint32) { return QByteArray("\xff\xfe\x00garbage", 10); }},
        {"a text frame", [](qint32) { return QByteArray("hello"); }, false, true},
        {"CBOR that is not an array", [](qint32) { return QCborValue(42).toCbor(); }},
        {"an array of an unknown kind",
         [](qint32) {
             return cbor({"launch", 1});
         }},
        {"a frame with one value too many",
         [](qint32 c) {
             // A send frame has four values: kind, connection, type and list of values. The final
             // 1 is a fifth.
             return cbor({"send", c, "chat", QCborArray{"x"}, 1});
         }},
        {"a value of a type the protocol lacks",
         [](qint32 c) {
             return cbor({"send", c, "chat", QCborArray{1.5}});
         }},
        {"an int where the message wants text",
         [](qint32 c) {
             // The frame itself is well formed here, so the refusal has to come from the check of
             // what a chat message may hold.
             return ServiceFrame::encode(F{c, "chat", {42}});
         }},
        {"an int beyond 32 bits",
         [](qint32 c) {
             // 2^40 is 1,099,511,627,776, far above the 32-bit limit of 2,147,483,647. The cast
             // comes before the shift because shifting a plain int by 40 is undefined.
             return cbor({"send", c, "buysc", QCborArray{qint64(1) << 40}});
         }},
        {"a connection that is not his",
         [](qint32) {
             return ServiceFrame::encode(F{99, "chat", {"x"}});
         }},
        {"a negative request id",
         [](qint32) {
             return cbor({"list", -5, "game", QCborMap{}, 10, 0});
         }},
        {"a valid frame with bytes after it",
         [](qint32 c) {
             // The part before the extra byte would be a good chat line. Bob must not hear it: the
             // frame counts as a whole or not at all.
             return ServiceFrame::encode(F{c, "chat", {"x"}}) + QByteArray(1, '\0');
         }},
        {"arrays nested ten thousand deep",
         [](qint32) { return QByteArray(10000, '\x81') + QByteArray(1, '\0'); }},
        {"a byte string that claims four gigabytes",
         [](qint32) { return QByteArray("\x5b\x00\x00\x00\x01\x00\x00\x00\x00", 9); }},
        {"a map that inflates far past size x size",
         [&](qint32 c) {
             return ServiceFrame::encode(F{c, "setw", {bomb, 3, 5}});
         }},
        {"start from a player who is not the host",
         [](qint32 c) {
             return ServiceFrame::encode(F{c, "start", {}});
         }},
        {"forceturn from a player who is not the host",
         [](qint32 c) {
             return ServiceFrame::encode(F{c, "forceturn", {}});
         }},
        {"a decision before the game has started",
         [](qint32 c) {
             return ServiceFrame::encode(F{c, "buysc", {1000000}});
         }},
        {"a frame above the cap", [](qint32) { return QByteArray(300 * 1024, 'x'); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case signs in again as the same user, over a connection of its own.
        RawPeer eve(port);
        ASSERT_TRUE(eve.connected());
        eve.send(
            ServiceFrame::encode(ServiceFrame::SignIn{1,
                                                      QString::fromLatin1(ServiceDefaults::GameId),
                                                      QStringLiteral("public"),
                                                      {{QStringLiteral("userId"), "eve"}}}));
        // The answer to the sign-in has to be read off first, so that the next one read is the
        // answer to the join.
        ASSERT_TRUE(eve.next().has_value());
        eve.send(ServiceFrame::encode(ServiceFrame::JoinRoom{2, Room1, {}}));
        const auto joined = eve.next();
        // Checked before `std::get`, which throws if the variant holds another kind of frame.
        ASSERT_TRUE(joined && std::holds_alternative<ServiceFrame::Joined>(*joined));
        const qint32 connection = std::get<ServiceFrame::Joined>(*joined).connection;

        const QByteArray frame = c.frame(connection);
        if (c.text)
            eve.socket.sendTextMessage(QString::fromLatin1(frame));
        else
            eve.send(frame);
        if (c.closes) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !eve.connected(); }, WaitMs));
        } else {
            EXPECT_TRUE(eve.probe());
            eve.socket.close();
        }
        // Covers both ways out, the service hanging up and the peer closing. The next case may
        // join only when this peer has left the room.
        ASSERT_TRUE(QTest::qWaitFor([&] { return room.memberCount() == 2; }, WaitMs));

        // Ann and Bob heard Eve come and go, nothing else, and their room is as it was.
        EXPECT_TRUE(QTest::qWaitFor([&] { return bob.got.size() >= 2; }, WaitMs));
        // The exact list matters: a chat or start that slipped through would stand between the two
        // entries.
        EXPECT_EQ(bob.types(), (QStringList{"join", "exit"}));
        EXPECT_FALSE(room.started());
        EXPECT_TRUE(room.hasMap());
        EXPECT_EQ(room.hostUser(), QStringLiteral("ann"));
        // Unchanged state alone would not show that the room still works, so a line from Ann must
        // also reach Bob.
        ann.room->send(QStringLiteral("chat"), {"still there?"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !bob.got.empty(); }, WaitMs));
        EXPECT_EQ(bob.types(), QStringList{"chat"});
        ann.types();
    }
    // A map bomb from the creator of a room of his own is refused as well.
    RawPeer mallory(port);
    mallory.send(
        ServiceFrame::encode(ServiceFrame::SignIn{1,
                                                  QString::fromLatin1(ServiceDefaults::GameId),
                                                  QStringLiteral("public"),
                                                  {{QStringLiteral("userId"), "mal"}}}));
    mallory.next();
    // In the loop the map came from a guest in Ann's room. Here the sender made the room himself,
    // so a refusal cannot be put down to his not being the host.
    mallory.send(ServiceFrame::encode(ServiceFrame::CreateRoom{2, "tor_m", Game, true, {}, {}}));
    const auto joined = mallory.next();
    ASSERT_TRUE(joined && std::holds_alternative<ServiceFrame::Joined>(*joined));
    mallory.send(ServiceFrame::encode(
        F{std::get<ServiceFrame::Joined>(*joined).connection, "setw", {bomb, 3, 5}}));
    EXPECT_TRUE(mallory.probe());
    EXPECT_FALSE(static_cast<GameRoom*>(service.room(QStringLiteral("tor_m")))->hasMap());
}

TEST(RoomsProcess, StartsOnAFreePortAndServes)
{
    QProcess rooms;
    rooms.setProgram(QStringLiteral(TORVANE_ROOMS_EXE));
    rooms.setArguments({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")});
    rooms.start();
    ASSERT_TRUE(rooms.waitForStarted(WaitMs));
    QByteArray line;
    // The port is learned from what the process prints. 0 means none was found, and the line read
    // is then shown with the failure.
    const quint16 port = listeningPort(rooms, line);
    ASSERT_NE(port, 0) << line.toStdString();

    WsUser ann(port, QStringLiteral("ann"));
    EXPECT_EQ(ann.id, QStringLiteral("ann"));
    RawPeer eve(port);
    // The length is given because the first byte is zero; without it the array would be empty.
    // This peer has not signed in, unlike those of the test above.
    eve.send(QByteArray("\x00\x01\x02 not a frame", 15));
    EXPECT_TRUE(eve.probe());
    ASSERT_TRUE(ann.enter(Room1));
    ann.room->send(QStringLiteral("chat"), {"hello"});
    // Ann is alone in the room, so this waits for her own line to come back to her. Each poll
    // empties her list, and one that holds a chat ends the wait.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return ann.types().contains(QStringLiteral("chat")); }, WaitMs));
    rooms.terminate();
    // A process that does not end when asked is killed, and the last wait lets it finish before
    // the `QProcess` object goes.
    if (!rooms.waitForFinished(WaitMs))
        rooms.kill();
    rooms.waitForFinished(WaitMs);
}

TEST(WebSocketTransport, ASignInWithNoServiceListeningFailsOnce)
{
    // A port that was free a moment ago.
    RoomsSettings settings = smallSettings();
    RoomService service(settings);
    // Held by pointer so that it can be destroyed in mid-test, which closes the port but leaves
    // its number known.
    auto server = std::make_unique<RoomsServer>(&service, settings.frameCap);
    ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
    const quint16 port = server->port();
    server.reset();

    ServiceClient client(
        std::make_unique<WebSocketTransport>(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port))));
    int answers = 0;
    QString error;
    client.signIn(QString::fromLatin1(ServiceDefaults::GameId), QStringLiteral("public"),
                  {{QStringLiteral("userId"), "ann"}}, [&](const QString& id, const QString& e) {
                      ++answers;
                      EXPECT_TRUE(id.isEmpty());
                      error = e;
                  });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, WaitMs));
    // Leaves time for a second answer to arrive; checked at once, the count would be 1 even if
    // another were on its way.
    QTest::qWait(100);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(client.isSignedIn());
}
