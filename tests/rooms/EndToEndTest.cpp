// Players of the game's own client in one game room on the real WebSocket service: a game is
// started and played for some years, one player's link dies mid-game and the room goes on.
#include "WsSupport.h"

#include "rooms/GameRoom.h"
#include "rooms/RoomsServer.h"

using namespace rooms_test;

namespace {

int lastYear(const std::vector<Received>& got)
{
    int year = 0;
    for (const Received& r : got)
        if (r.type == QLatin1String("turn"))
            year = r.values[0].toInt();
    return year;
}

} // namespace

TEST(EndToEnd, PlayersPlayYearsAndTheRoomOutlivesALostPlayer)
{
    RoomsSettings settings = smallSettings();
    RoomService service(settings);
    RoomsServer server(&service, settings.frameCap);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    const quint16 port = server.port();

    WsUser ann(port, QStringLiteral("ann"));
    auto bob = std::make_unique<WsUser>(port, QStringLiteral("bob"));
    ASSERT_TRUE(ann.enter(Room1));
    ann.room->send(QStringLiteral("setw"), {mapBytes(5, 2), 2, 5});
    ASSERT_TRUE(bob->enter(Room1));
    ann.room->send(QStringLiteral("start"), {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastYear(bob->got) == 1; }, WaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastYear(ann.got) == 1; }, WaitMs));

    for (int year = 2; year <= 4; ++year) {
        SCOPED_TRACE(year);
        ann.got.clear();
        bob->got.clear();
        ann.room->send(QStringLiteral("buysc"), {1});
        ann.room->send(QStringLiteral("done"), {});
        bob->room->send(QStringLiteral("done"), {});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return lastYear(ann.got) == year && lastYear(bob->got) == year; }, WaitMs));
        // Both players' "pldone" came before the turn.
        EXPECT_EQ(ann.types(), (QStringList{"pldone", "pldone", "turn"}));
    }

    // Bob's app goes away: Ann hears him go, and her own "done" is enough for the next year.
    bob.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ann.got.empty(); }, WaitMs));
    EXPECT_EQ(ann.types(), QStringList{"exit"});
    ann.room->send(QStringLiteral("done"), {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastYear(ann.got) == 5; }, WaitMs));
    auto& room = static_cast<GameRoom&>(*service.room(Room1));
    EXPECT_EQ(room.countryOf(QStringLiteral("bob")), 2); // kept for his return
    EXPECT_EQ(service.tables().room(Room1)->data.value(QStringLiteral("year")), QVariant(5));
}
