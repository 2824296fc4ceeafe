// The client's promises, over the in-process dispatcher: order, cancellation, handlers removed
// while they run, and what a lost link leaves.
#include "RoomsTestSupport.h"

using namespace rooms_test;

namespace {

const QString Room1 = QStringLiteral("tor_1");
const QString Game = QStringLiteral("game");

} // namespace

TEST(ServiceClient, SignInRefusals)
{
    struct Case
    {
        const char* what;
        QString gameId;
        QString connection;
        QVariantMap args;
    };
    const QString game = QString::fromLatin1(ServiceDefaults::GameId);
    const QString pub = QStringLiteral("public");
    const std::vector<Case> cases = {
        {"another game",
         QStringLiteral("torvane-0000000000000000000000"),
         pub,
         {{QStringLiteral("userId"), "ann"}}},
        {"another connection",
         game,
         QStringLiteral("private"),
         {{QStringLiteral("userId"), "ann"}}},
        {"no name", game, pub, {}},
        {"a name that is not text", game, pub, {{QStringLiteral("userId"), 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh service for each case, so that the user count of zero below speaks of this
        // refusal alone.
        Net net;
        ServiceClient client(net.dispatcher.newTransport());
        // The id starts as a text that is not empty: finding it empty afterwards proves that the
        // answer came and carried no id, where an empty start would also pass with no answer at
        // all.
        QString id = QStringLiteral("none"), error;
        client.signIn(c.gameId, c.connection, c.args, [&](const QString& u, const QString& e) {
            id = u;
            error = e;
        });
        net.settle();
        EXPECT_TRUE(id.isEmpty());
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(client.isSignedIn());
        EXPECT_EQ(net.service.tables().userCount(), 0);
    }
}

TEST(ServiceClient, AnswersNeverRunInsideTheCallThatAsked)
{
    Net net;
    ServiceClient client(net.dispatcher.newTransport());
    bool answered = false;
    client.joinRoom(hall(), {}, [&](std::unique_ptr<RoomConnection> c, const QString& e) {
        answered = true;
        EXPECT_FALSE(c);
        EXPECT_FALSE(e.isEmpty()); // not signed in
    });
    // The refusal is already certain when the call is made, yet it waits for the event loop. A
    // caller can therefore finish storing its own state before its callback runs. The dispatcher
    // is never run here, so processing events alone has to bring the answer.
    EXPECT_FALSE(answered);
    QCoreApplication::processEvents();
    EXPECT_TRUE(answered);
}

TEST(ServiceClient, AJoinAnswersBeforeItsConnectionsFirstMessage)
{
    Net net;
    auto ann = net.user(QStringLiteral("ann"));
    QStringList order;
    std::unique_ptr<RoomConnection> kept;
    // Asked of the client itself, because User::enter would add its own handlers and settle before
    // the test could watch the order.
    ann->client->createOrJoinRoom(
        hall(), QStringLiteral("hall"), true, {}, {},
        [&](std::unique_ptr<RoomConnection> c, const QString&) {
            order << QStringLiteral("answer");
            // The handler is added inside the answer, the first moment the connection is in hand.
            // An "init" delivered any earlier would find no handler and be missing from the order.
            c->addHandler(QStringLiteral("init"), [&](auto&) { order << QStringLiteral("init"); });
            // The answer owns the connection, so it has to be moved out, or it would be destroyed
            // when the callback returns.
            kept = std::move(c);
        });
    // Both frames reach the client in one go; the answer still runs first, alone.
    net.dispatcher.run();
    EXPECT_EQ(order, (QStringList{"answer", "init"}));
    EXPECT_EQ(kept->roomId(), hall());
}

TEST(ServiceClient, AHandlerMayRemoveItselfAndOthersWhileItRuns)
{
    Net net;
    auto ann = net.user(QStringLiteral("ann"));
    auto bob = net.user(QStringLiteral("bob"));
    RoomConnection* room = ann->enter(hall(), QStringLiteral("hall"), {});
    bob->enter(hall(), QStringLiteral("hall"), {});
    int chats = 0, exits = 0;
    // The first chat counts 1 and takes away both handlers. The second chat and bob's exit then
    // find none, which leaves chats at 1 and exits at 0.
    room->addHandler(QStringLiteral("chat"), [&](const QVariantList&) {
        ++chats;
        room->removeHandler(QStringLiteral("chat"));
        room->removeHandler(QStringLiteral("exit"));
    });
    room->addHandler(QStringLiteral("exit"), [&](const QVariantList&) { ++exits; });
    bob->send(hall(), QStringLiteral("chat"), {"one"});
    bob->send(hall(), QStringLiteral("chat"), {"two"});
    bob->leave(hall());
    EXPECT_EQ(chats, 1);
    EXPECT_EQ(exits, 0);

    // A handler may even destroy its own connection; nothing more runs on it.
    auto cat = net.user(QStringLiteral("cat"));
    cat->enter(hall(), QStringLiteral("hall"), {});
    int joins = 0;
    // The count goes before the erase, since the erase destroys the connection whose handler is
    // running, and the captures should not be relied on after it. From then on the pointer in room
    // dangles too. Cat is already in, so dan's is the one join counted.
    ann->rooms[hall()]->addHandler(QStringLiteral("join"), [&](const QVariantList&) {
        ++joins;
        ann->rooms.erase(hall());
    });
    auto dan = net.user(QStringLiteral("dan"));
    dan->enter(hall(), QStringLiteral("hall"), {});
    dan->send(hall(), QStringLiteral("chat"), {"hi"});
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(net.service.room(hall())->memberCount(), 2); // ann left with her connection
}

TEST(ServiceClient, ACancelledJoinNeverAnswersAndItsConnectionIsClosed)
{
    Net net;
    auto ann = net.user(QStringLiteral("ann"));
    auto bob = net.user(QStringLiteral("bob"));
    bob->enter(Room1, Game, {});
    // Empties what bob got on entering, so that the check below sees only what ann's join and
    // cancel caused.
    bob->take(Room1);
    bool answered = false;
    // Goes round User::joinOnly, which would settle at once and leave no moment between the
    // service's taking her in and the answer reaching her.
    const auto request = ann->client->joinRoom(
        Room1, {}, [&](std::unique_ptr<RoomConnection>, const QString&) { answered = true; });
    // The service takes her in before the cancel reaches anything.
    ASSERT_TRUE(net.dispatcher.step());
    // One step has delivered her request, so she is a member already while her client has yet to
    // hear of it.
    EXPECT_EQ(net.service.room(Room1)->memberCount(), 2);
    ann->client->cancel(request);
    net.settle();
    EXPECT_FALSE(answered);
    EXPECT_EQ(net.service.room(Room1)->memberCount(), 1);
    // The others see an ordinary visit, in and out again: the cancel gives her place back and
    // leaves no member without a client behind it.
    EXPECT_EQ(bob->types(Room1), (QStringList{"join", "exit"}));

    // Cancelled before anything moved: nothing answers either.
    const auto listing = ann->client->listRooms(
        Game, {}, 10, 0, [&](const auto&, const QString&) { answered = true; });
    ann->client->cancel(listing);
    net.settle();
    EXPECT_FALSE(answered);
}

TEST(ServiceClient, AJoinAnswerNobodyAskedForLeavesOurOwnConnectionsAlone)
{
    Net net;
    // Ann signs in first so that hers is link 1, the number the injected frames are addressed to.
    auto ann = net.user(QStringLiteral("ann"));
    auto bob = net.user(QStringLiteral("bob"));
    ASSERT_TRUE(ann->enter(Room1, Game, {})); // her first connection: id 1
    bob->enter(Room1, Game, {});
    bob->take(Room1);
    ASSERT_EQ(net.service.room(Room1)->memberCount(), 2);

    // An answer to no request of hers names her own connection, then one she does not hold.
    net.dispatcher.inject(1, InProcessDispatcher::Toward::Client,
                          ServiceFrame::encode(ServiceFrame::Joined{77, 1, Room1}));
    net.settle();
    // Request 77 was never made, but connection 1 is real. If the client treated the answer as an
    // unwanted join and closed that connection, ann would be put out here and the count would drop
    // to 1.
    EXPECT_EQ(net.service.room(Room1)->memberCount(), 2);
    EXPECT_TRUE(bob->types(Room1).isEmpty()) << "she has not left";
    ann->send(Room1, QStringLiteral("chat"), {"still here"});
    EXPECT_EQ(bob->types(Room1), QStringList{"chat"});

    // The same with connection 99, which she does not hold: whatever becomes of it, both members
    // stay.
    net.dispatcher.inject(1, InProcessDispatcher::Toward::Client,
                          ServiceFrame::encode(ServiceFrame::Joined{78, 99, Room1}));
    net.settle();
    EXPECT_EQ(net.service.room(Room1)->memberCount(), 2);
}

TEST(ServiceClient, ALostLinkEndsEveryConnectionAndRequest)
{
    Net net;
    auto ann = net.user(QStringLiteral("ann"));
    auto bob = net.user(QStringLiteral("bob"));
    RoomConnection* lobby = ann->enter(hall(), QStringLiteral("hall"), {});
    RoomConnection* game = ann->enter(Room1, Game, {});
    bob->enter(hall(), QStringLiteral("hall"), {});
    bob->take(hall());
    QString listError;
    // Left unsettled, so the request is still open when the link is cut and has to be answered
    // with an error.
    ann->client->listRooms(Game, {}, 10, 0, [&](const auto&, const QString& e) { listError = e; });
    net.dispatcher.cut(1);
    net.settle();
    EXPECT_EQ(ann->lost[hall()], 1);
    EXPECT_EQ(ann->lost[Room1], 1);
    // Both pointers are still good: ann's rooms map owns the connections, and losing the link does
    // not remove them from it.
    EXPECT_FALSE(lobby->isConnected());
    EXPECT_FALSE(game->isConnected());
    EXPECT_FALSE(listError.isEmpty());
    EXPECT_FALSE(ann->client->isSignedIn());
    EXPECT_EQ(bob->types(hall()), QStringList{"exit"});
    // Sending on a lost connection does nothing.
    const qsizetype queued = net.dispatcher.queue().size();
    lobby->send(QStringLiteral("chat"), {"anyone?"});
    EXPECT_EQ(net.dispatcher.queue().size(), queued);
    // A connection given up by the app runs its disconnect handler no more.
    RoomConnection* again = bob->enter(Room1, Game, {});
    // Only disconnects; bob's map keeps the object, so its disconnect handler could still run if
    // the cut reached it. The hall's count of 1 shows that his link was really lost.
    again->disconnect();
    net.dispatcher.cut(2);
    net.settle();
    EXPECT_EQ(bob->lost[Room1], 0);
    EXPECT_EQ(bob->lost[hall()], 1);
}

TEST(ServiceClient, MessagesKeepTheirOrderWhateverTheDispatcherDoesToOtherLinks)
{
    Net net;
    auto ann = net.user(QStringLiteral("ann"));
    auto bob = net.user(QStringLiteral("bob"));
    ann->enter(hall(), QStringLiteral("hall"), {});
    bob->enter(hall(), QStringLiteral("hall"), {});
    ann->take(hall());
    bob->take(hall());
    // Sent on the connections themselves, because User::send settles after each message and would
    // leave nothing in the queue to reorder.
    ann->rooms[hall()]->send(QStringLiteral("chat"), {"a1"});
    bob->rooms[hall()]->send(QStringLiteral("chat"), {"b1"});
    ann->rooms[hall()]->send(QStringLiteral("chat"), {"a2"});
    // Bob's line overtakes both of Ann's; Ann's keep their order.
    ASSERT_EQ(net.dispatcher.queue().size(), 3);
    // Takes the entry at 1 to the front: a1, b1, a2 becomes b1, a1, a2. Messages of one link must
    // not be swapped with each other this way, as their order is the very thing promised.
    net.dispatcher.move(1, 0);
    net.settle();
    QStringList lines;
    // A chat from the room has its text at index 1, although the client sent it as the only value.
    for (const Received& r : bob->take(hall()))
        lines << r.values[1].toString();
    EXPECT_EQ(lines, (QStringList{"b1", "a1", "a2"}));

    // Frames no client sent, injected on Ann's link: the service drops them and goes on.
    const int warned = warnings();
    net.dispatcher.inject(1, InProcessDispatcher::Toward::Service, QByteArray("\xff\x00garbage"));
    net.dispatcher.inject(1, InProcessDispatcher::Toward::Service,
                          ServiceFrame::encode(ServiceFrame::Send{99, "chat", {"stray"}}));
    net.dispatcher.inject(1, InProcessDispatcher::Toward::Client, QByteArray("\x80"));
    net.settle();
    // Three frames went in but the count rises by two: those toward the service are the ones
    // expected to warn.
    EXPECT_EQ(warnings(), warned + 2);
    ann->send(hall(), QStringLiteral("chat"), {"still here"});
    EXPECT_EQ(bob->types(hall()), QStringList{"chat"});
}

TEST(ServiceClient, ValuesOfOtherTypesAreNotSent)
{
    Net net;
    auto ann = net.user(QStringLiteral("ann"));
    RoomConnection* lobby = ann->enter(hall(), QStringLiteral("hall"), {});
    const qsizetype queued = net.dispatcher.queue().size();
    // The type decides, not the value: a qint64 of 1 would fit an int and is still held back.
    // User::send would settle and empty the queue, so the connection is used directly to let the
    // queue's size show that nothing was added.
    lobby->send(QStringLiteral("chat"), {1.5});
    lobby->send(QStringLiteral("chat"), {qint64(1)});
    lobby->send(QStringLiteral("chat"), {QStringList{"x"}});
    EXPECT_EQ(net.dispatcher.queue().size(), queued);
}
