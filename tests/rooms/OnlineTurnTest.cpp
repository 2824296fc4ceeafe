// The room's turn message, applied on the player's device, gives the device the room's map and
// the player's country as the room has it.
#include "net/OnlineTurn.h"
#include "GameLogic/Economy.h"
#include "GameLogic/GameEvents/EventInfoLine.h"
#include "GameLogic/Science.h"
#include "GameLogic/WarlordInfo.h"
#include "GameLogic/World.h"
#include "rooms/RoomGame.h"
#include "support/SeededGame.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// The device of a player who joined: the room's map as "setw" brought it, no year played.
std::unique_ptr<Game> joiner(const World& map)
{
    // Encoded and decoded again, so the device starts with no more than the online map carries and
    // cannot pass by sharing the room's own world.
    auto game = std::make_unique<Game>();
    game->setWorld(
        World::DecodeWorldOnline(World::EncodeMapForOnline(map), map.countriesNum(), map.size()));
    return game;
}

// Folds owner and sea into one number for each point, so a single comparison covers both: country
// 3 gives 6 on land and 7 at sea.
std::vector<int> owners(const World& w)
{
    std::vector<int> out;
    for (const PointState& p : w._matrix)
        out.push_back(p.CurOwner * 2 + p.isSeaPoint);
    return out;
}

} // namespace

TEST(OnlineTurn, TheDeviceSeesThePlayersCountryAsTheRoomHasIt)
{
    RoomGame room(Generator::makeGameWorld(11, 30, 5, 30), 11);
    // Taken before start(), while the room's map is still untouched by any year.
    std::unique_ptr<Game> device = joiner(*room.game().world());
    room.start({QStringLiteral("a"), QStringLiteral("b")});
    int turnsApplied = 0, linesOfNews = 0;
    for (int year = 0; year < 30 && !room.ended(); ++year) {
        // The ids are the players who are away, so the computer plays both countries and the years
        // pass without decisions.
        room.resolve({1, 2});
        const World& rw = *room.game().world();
        if (rw.country(2)->IsDead())
            break;
        const QVariantList turn = room.turnFor(2);
        ASSERT_TRUE(OnlineTurn::apply(*device, turn));
        ++turnsApplied;
        SCOPED_TRACE(room.year());
        const World& dw = *device->world();
        EXPECT_EQ(owners(dw), owners(rw));
        EXPECT_EQ(device->curYear(), room.year());
        EXPECT_EQ(device->curTurn(), 2);
        const Country& mine = *dw.country(2);
        const Country& theirs = *rw.country(2);
        // The computer played this country in the room, yet on the device it has to be the
        // player's own.
        EXPECT_FALSE(mine.IsRuledByAI());
        EXPECT_EQ(mine.eco->infoLine(), theirs.eco->infoLine());
        EXPECT_EQ(mine.sci->infoLine(), theirs.sci->infoLine());
        EXPECT_EQ(mine.TerrQuantity(), theirs.TerrQuantity());
        // Must stop here on a difference, since the loop below indexes both lists with one count.
        ASSERT_EQ(mine.warlordCount(), theirs.warlordCount());
        for (int i = 0; i < mine.warlordCount(); ++i)
            EXPECT_EQ(mine.warlords()[i]->infoLine(), theirs.warlords()[i]->infoLine());
        for (int n : mine.Neighbors) {
            if (n == 2)
                continue;
            EXPECT_EQ(dw.country(n)->TerrQuantity(), rw.country(n)->TerrQuantity());
            EXPECT_EQ(dw.country(n)->eco->citizens(), rw.country(n)->eco->citizens());
            EXPECT_TRUE(dw.country(n)->sci && dw.country(n)->ai) << "relations can be read";
        }
        for (const TorEventPtr& e : device->events().getEventsForCountry(2))
            linesOfNews += !e->info().isEmpty();
    }
    // The loop can end early when the room ends or the country dies; this makes sure that enough
    // turns were compared for the test to mean something.
    EXPECT_GT(turnsApplied, 3);
    EXPECT_GT(linesOfNews, 0);
}

TEST(OnlineTurn, AMessageThatIsNoTurnChangesNothing)
{
    RoomGame room(Generator::makeGameWorld(7, 20, 3, 20), 7);
    std::unique_ptr<Game> device = joiner(*room.game().world());
    room.start({QStringLiteral("a")});
    room.resolve({1});
    const QVariantList good = room.turnFor(1);
    const std::vector<int> before = owners(*device->world());

    // Changes one value of a turn that is otherwise good, so a refusal can only be due to that
    // value.
    auto with = [&](qsizetype i, const QVariant& v) {
        QVariantList out = good;
        out[i] = v;
        return out;
    };
    QVariantList shortMap = good;
    shortMap[2] = good[2].toByteArray().left(3);
    // The places are year, country, map, economy and science. Four values are one too few, country
    // 4 lies beyond the three on the map, and the foreign map has size 21 where the device has 20.
    const QVariantList cases[] = {
        {},
        good.mid(0, 4),
        with(0, QStringLiteral("2")),
        with(1, qint32(0)),
        with(1, qint32(4)),
        with(2, QStringLiteral("map")),
        shortMap,
        with(2, World::EncodeMapForOnline(*Generator::makeGameWorld(7, 21, 3, 20))),
        with(3, qint32(5)),
        good + QVariantList{qint32(7)},
        with(0, qint32(-5)),
        with(0, qint32(2147483647)),
        with(3, QStringLiteral("-2147483648|0|0|0|0")),
    };
    for (const QVariantList& bad : cases) {
        // All cases go to the same device, so a partial change left by one of them would also show
        // in those that follow.
        EXPECT_FALSE(OnlineTurn::apply(*device, bad));
        EXPECT_EQ(owners(*device->world()), before);
        EXPECT_EQ(device->curYear(), 0);
        EXPECT_TRUE(device->events().events().isEmpty());
    }
    // The unchanged message still applies after all the refusals, so it was the altered values
    // that were refused and not the turn as such.
    EXPECT_TRUE(OnlineTurn::apply(*device, good));
    EXPECT_NE(owners(*device->world()), before);
}
