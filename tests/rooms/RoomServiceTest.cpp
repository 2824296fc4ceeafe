// The service's side of a link that is lost without a word: the same device signing in again,
// and a link that has gone silent.
#include "RoomsTestSupport.h"

using namespace rooms_test;

namespace {

const QString Room1 = QStringLiteral("tor_1");
const QString Game = QStringLiteral("game");

QVariantMap seatOf(const QString& device, int country)
{
    return {{QStringLiteral("deviceID"), device},
            {QStringLiteral("lastGame"), Room1},
            {QStringLiteral("lastCountry"), country}};
}

// Ann (link 1, signed in from the device given) and bob (link 2) in the hall and in a started
// game of two countries, ann's 1 and bob's 2.
struct TwoInAGame
{
    explicit TwoInAGame(const QString& annDevice, RoomsSettings s = smallSettings()) : net(s)
    {
        ann = net.user(QStringLiteral("ann"), annDevice);
        bob = net.user(QStringLiteral("bob"), QStringLiteral("d-bob"));
        for (User* u : {ann.get(), bob.get()})
            u->enter(hall(), QStringLiteral("hall"), {});
        ann->enter(Room1, Game, {{QStringLiteral("deviceID"), "d-ann"}});
        ann->send(Room1, QStringLiteral("setw"), {mapBytes(5, 2), 2, 5});
        bob->enter(Room1, Game, {{QStringLiteral("deviceID"), "d-bob"}});
        ann->send(Room1, QStringLiteral("start"));
        for (User* u : {ann.get(), bob.get()}) {
            u->take(Room1);
            u->take(hall());
        }
    }

    Net net;
    std::unique_ptr<User> ann, bob;
};

} // namespace

TEST(RoomService, SigningInFromTheSameDeviceEndsTheOldSessionAsADroppedLink)
{
    struct Case
    {
        const char* what;
        QString oldDevice, newDevice;
        QString newId;
        bool replaced;
    };
    const std::vector<Case> cases = {
        {"the same device", "d-ann", "d-ann", "ann", true},
        {"another device", "d-ann", "d-zed", "ann (2)", false},
        {"no device now", "d-ann", "", "ann (2)", false},
        {"no device then", "", "d-ann", "ann (2)", false},
        {"no device either time", "", "", "ann (2)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoInAGame g(c.oldDevice);
        // Ann's old link stays open, but nothing comes through it any more.
        g.net.dispatcher.hold(1, true);
        auto again = g.net.user(QStringLiteral("ann"), c.newDevice);
        EXPECT_EQ(again->id, c.newId);
        EXPECT_EQ(g.net.service.sessionCount(), c.replaced ? 2 : 3);
        const QStringList inGame = g.bob->types(Room1);
        const QStringList inHall = g.bob->types(hall());
        if (!c.replaced) {
            EXPECT_TRUE(inGame.isEmpty());
            EXPECT_TRUE(inHall.isEmpty());
            continue;
        }
        // Her seat waits for her; the hall sees her go.
        EXPECT_EQ(inGame, QStringList{"away"});
        EXPECT_EQ(inHall, QStringList{"exit"});
        g.net.dispatcher.hold(1, false);
        g.net.settle();
        EXPECT_EQ(g.ann->lost[Room1], 1);
        EXPECT_FALSE(g.ann->client->isSignedIn());
        again->enter(Room1, Game, seatOf(QStringLiteral("d-ann"), 1));
        EXPECT_EQ(again->types(Room1), (QStringList{"init", "host", "setw", "turn"}));
    }
}

TEST(RoomService, ALinkSilentPastTheLimitIsClosedAsDropped)
{
    RoomsSettings s = smallSettings();
    s.silenceMs = 30'000;
    TwoInAGame g(QStringLiteral("d-ann"), s);
    auto cat = g.net.user(QStringLiteral("cat")); // signed in, never says a thing more
    g.net.now = s.silenceMs - 1;
    g.net.service.sweep();
    g.net.settle();
    EXPECT_EQ(g.net.service.sessionCount(), 3);

    // A frame of any kind, even one the service drops, is a sign of life.
    g.net.dispatcher.inject(2, InProcessDispatcher::Toward::Service, QByteArray("junk"));
    g.net.settle();
    g.net.now = s.silenceMs;
    g.net.service.sweep();
    g.net.settle();
    EXPECT_EQ(g.net.service.sessionCount(), 1);
    EXPECT_EQ(g.ann->lost[Room1], 1);
    EXPECT_FALSE(cat->client->isSignedIn());
    EXPECT_EQ(g.bob->types(Room1), QStringList{"away"}) << "a silent link is a dropped one";
    EXPECT_EQ(g.bob->types(hall()), (QStringList{"exit"}));
}
