// The app's game-room senders and the room service read the same table of message types: what a
// sender writes is what the service takes.
#include "GameLogic/RoomMessage.h"
#include "net/OnlineGameData.h"
#include "platform/ServiceConnection.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Takes the place of a live connection: it reports itself connected at all times, and each send is
// appended in call order, so the test can read what a sender wrote with no service running.
class Recorder : public ServiceConnection
{
public:
    bool isConnected() const override { return true; }
    void send(const QString& type, const QVariantList& values) override
    {
        sent.emplace_back(type, values);
    }
    std::vector<std::pair<QString, QVariantList>> sent;
};

} // namespace

TEST(RoomMessages, TheGameRoomSendersWriteWhatTheRoomTakes)
{
    Recorder connection;
    OnlineGameData room(&connection);
    // Each entry must cause exactly one send, because the totals are compared once all have run: a
    // sender that stayed silent or wrote twice fails there, before any shape is checked. A new
    // sender is covered only when it gets an entry here.
    const std::vector<std::function<void()>> senders = {
        [&] { room.sendBuyScientists(3); },
        [&] { room.sendBuySoldiers(3); },
        [&] { room.sendBuyShips(3); },
        [&] { room.sendFireScientists(3); },
        [&] { room.sendFireSoldiers(3); },
        [&] { room.sendSellShips(3); },
        [&] { room.sendBuyWarlord(7, 30, 2, 3, QStringLiteral("Zed")); },
        [&] { room.sendFireWarlord(7); },
        [&] { room.sendTurnDone(); },
        [&] { room.sendForceTurn(); },
        [&] { room.sendStart(); },
        [&] { room.sendChatMessage(QStringLiteral("hi")); },
    };
    for (const auto& send : senders)
        send();
    ASSERT_EQ(connection.sent.size(), senders.size());
    for (const auto& [type, values] : connection.sent) {
        SCOPED_TRACE(type.toStdString());
        const auto* shape =
            RoomMessages::find(RoomMessages::Room::Game, RoomMessages::Direction::ToRoom, type);
        // The lookup gives null for a type the room does not take in this direction, so this must
        // stop the test before the shape is dereferenced.
        ASSERT_NE(shape, nullptr);
        EXPECT_TRUE(RoomMessages::matches(*shape, values));
    }
}

TEST(RoomMessages, ShapesWithRepeatedGroups)
{
    using RoomMessages::Direction;
    using RoomMessages::Room;
    const auto* init = RoomMessages::find(Room::Hall, Direction::FromRoom, QStringLiteral("init"));
    ASSERT_NE(init, nullptr);
    // One text, then whole groups of four (three texts and a bool). One value is zero groups and
    // five is one group; four values cut the group short, and the number 1 does not pass for a
    // bool.
    EXPECT_TRUE(RoomMessages::matches(*init, {"me"}));
    EXPECT_TRUE(RoomMessages::matches(*init, {"me", "a", "A", "en_US", true}));
    EXPECT_FALSE(RoomMessages::matches(*init, {"me", "a", "A", "en_US"}));
    EXPECT_FALSE(RoomMessages::matches(*init, {"me", "a", "A", "en_US", 1}));
    EXPECT_FALSE(RoomMessages::matches(*init, {}));
    const auto* turn = RoomMessages::find(Room::Game, Direction::FromRoom, QStringLiteral("turn"));
    ASSERT_NE(turn, nullptr);
    // Five fixed values, then single texts in any number: none and two both fit, while a trailing
    // 5 is refused for its type.
    EXPECT_TRUE(RoomMessages::matches(*turn, {1, 2, QByteArray("m"), "e", "s"}));
    EXPECT_TRUE(RoomMessages::matches(*turn, {1, 2, QByteArray("m"), "e", "s", "w|1", "n|2"}));
    EXPECT_FALSE(RoomMessages::matches(*turn, {1, 2, QByteArray("m"), "e", "s", 5}));
    EXPECT_EQ(RoomMessages::find(Room::Hall, Direction::ToRoom, QStringLiteral("start")), nullptr);
}
