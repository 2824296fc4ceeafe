// A restarted service takes its running games up again from the state it wrote after every year,
// and their players come back to their own countries.
#include "GameLogic/Generator/GameWorld.h"
#include "GameLogic/World.h"
#include "RoomsTestSupport.h"
#include "rooms/SqliteRoomStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace rooms_test;

namespace {

RoomsSettings savingTo(const QString& dir)
{
    RoomsSettings s = smallSettings();
    s.dataDir = dir;
    return s;
}

QVariantMap comingBack(const QString& device, int country)
{
    return {{QStringLiteral("deviceID"), device},
            {QStringLiteral("lastGame"), QStringLiteral("tor_7")},
            {QStringLiteral("lastCountry"), country}};
}

// The year and country of the last "turn" a user got in the room, or {0, 0}.
std::pair<int, int> lastTurn(User& u)
{
    std::pair<int, int> out{0, 0};
    for (const Received& r : u.take(QStringLiteral("tor_7")))
        if (r.type == QLatin1String("turn"))
            out = {r.values.value(0).toInt(), r.values.value(1).toInt()};
    return out;
}

} // namespace

TEST(RoomState, ARestartedServiceGoesOnWithItsGames)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const auto world = Generator::makeGameWorld(5, 24, 3, 20);
    const QByteArray map = World::EncodeMapForOnline(*world);
    int year = 0;
    {
        Net net(savingTo(data.path()), true);
        auto ann = net.user(QStringLiteral("ann"));
        auto bob = net.user(QStringLiteral("bob"));
        const QString room = QStringLiteral("tor_7");
        ASSERT_TRUE(ann->enter(room, QStringLiteral("game"), {{QStringLiteral("deviceID"), "A"}}));
        ann->send(room, QStringLiteral("setw"), {map, qint32(3), qint32(24)});
        ASSERT_TRUE(bob->joinOnly(room, {{QStringLiteral("deviceID"), "B"}}));
        ann->send(room, QStringLiteral("start"));
        for (int i = 0; i < 3; ++i) {
            ann->send(room, QStringLiteral("done"));
            bob->send(room, QStringLiteral("done"));
        }
        year = lastTurn(*ann).first;
        EXPECT_EQ(lastTurn(*bob).first, year);
        ASSERT_GE(year, 4);
        std::vector<StoredRoom> kept;
        SqliteRoomStore store(data.path());
        ASSERT_EQ(store.open(), QString());
        ASSERT_EQ(store.loadAll(kept), QString());
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(kept[0].id, QStringLiteral("tor_7"));
        EXPECT_EQ(kept[0].year, year);
        // The service ends here, with its links.
    }
    QFile junk(QDir(data.path()).filePath(QStringLiteral("game-7a7a.json")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("{ not a room");
    junk.close();

    Net net(savingTo(data.path()), true);
    EXPECT_TRUE(net.service.room(QStringLiteral("tor_7"))) << "the game is back";
    EXPECT_FALSE(QFile::exists(junk.fileName())) << "a damaged state is set aside";
    EXPECT_EQ(QDir(data.path()).entryList({"game-7a7a.json.damaged-*"}, QDir::Files).size(), 1);

    auto stranger = net.user(QStringLiteral("cy"));
    EXPECT_FALSE(stranger->joinOnly(QStringLiteral("tor_7"), comingBack("C", 1)) &&
                 stranger->types(QStringLiteral("tor_7")).contains(QStringLiteral("turn")))
        << "another device does not get a player's country";

    auto ann = net.user(QStringLiteral("ann"));
    auto bob = net.user(QStringLiteral("bob"));
    ASSERT_TRUE(ann->joinOnly(QStringLiteral("tor_7"), comingBack("A", 1)));
    ASSERT_TRUE(bob->joinOnly(QStringLiteral("tor_7"), comingBack("B", 2)));
    EXPECT_EQ(lastTurn(*ann), std::make_pair(year, 1));
    EXPECT_EQ(lastTurn(*bob), std::make_pair(year, 2));
    ann->send(QStringLiteral("tor_7"), QStringLiteral("done"));
    bob->send(QStringLiteral("tor_7"), QStringLiteral("done"));
    EXPECT_EQ(lastTurn(*ann), std::make_pair(year + 1, 1)) << "the years go on";
}
