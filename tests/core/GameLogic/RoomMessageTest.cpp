// The table of the rooms' messages: each name reaches its own type in each direction, values are
// taken only within their row's ranges, and the object that takes a message narrows the ranges
// that depend on its game.
#include "GameLogic/RoomMessage.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace {

// Levels below critical are off by default, so whatever decode logs under them for the refused
// rows stays out of the test's output.
Q_LOGGING_CATEGORY(lcTest, "torvane.test.messages", QtCriticalMsg)

using RoomMessages::Bounds;
using RoomMessages::Direction;
using RoomMessages::Handler;
using RoomMessages::Range;

// The checker of handler tables refuses a table out of order, one too short, and one of the other
// direction; the objects' own tables are checked with it when they compile.
using Fn = int;
// The accepted table. The handlers are plain zeros because the checker is asked only about the
// message types and their order.
constexpr Handler<HallMessage, Fn> kHallToRoom[] = {
    {HallMessage::Nick, 0},     {HallMessage::Chat, 0},      {HallMessage::NewGame, 0},
    {HallMessage::JoinGame, 0}, {HallMessage::LeaveGame, 0},
};
// The same five types as above with the first two exchanged, so nothing but the order can make the
// checker refuse it.
constexpr Handler<HallMessage, Fn> kSwapped[] = {
    {HallMessage::Chat, 0},     {HallMessage::Nick, 0},      {HallMessage::NewGame, 0},
    {HallMessage::JoinGame, 0}, {HallMessage::LeaveGame, 0},
};
// Its rows are the right beginning of the accepted table, so a checker that compared only the rows
// present would let it pass.
constexpr Handler<HallMessage, Fn> kShort[] = {
    {HallMessage::Nick, 0},
    {HallMessage::Chat, 0},
    {HallMessage::NewGame, 0},
    {HallMessage::JoinGame, 0},
};
// These run at compile time: a checker that accepts or refuses the wrong table stops the build,
// not just a test.
static_assert(RoomMessages::coversInOrder(kHallToRoom, Direction::ToRoom));
static_assert(!RoomMessages::coversInOrder(kHallToRoom, Direction::FromRoom));
static_assert(!RoomMessages::coversInOrder(kSwapped, Direction::ToRoom));
static_assert(!RoomMessages::coversInOrder(kShort, Direction::ToRoom));

// From Full on, each row has its own number, so a lookup that lands on a neighbouring row there
// gives a different answer.
constexpr Handler<RoomMessage, Fn> kFromRoom[] = {
    {RoomMessage::Init, 0},       {RoomMessage::Join, 0},     {RoomMessage::Exit, 0},
    {RoomMessage::Host, 0},       {RoomMessage::WorldSet, 0}, {RoomMessage::Full, 1},
    {RoomMessage::PlayerDone, 2}, {RoomMessage::Turn, 3},     {RoomMessage::Lose, 4},
    {RoomMessage::Win, 5},        {RoomMessage::ChatLine, 6}, {RoomMessage::Away, 7},
    {RoomMessage::Notice, 8},
};
static_assert(RoomMessages::coversInOrder(kFromRoom, Direction::FromRoom));
// Turn stands at index 7 but holds 3, and Notice at index 12 holds 8, so a lookup that returned
// the position in place of the handler would fail.
static_assert(RoomMessages::handlerOf(kFromRoom, RoomMessage::Turn) == 3);
static_assert(RoomMessages::handlerOf(kFromRoom, RoomMessage::Notice) == 8);

// Looks each name up in both directions, then goes back from the type found to the name. The game
// and the hall have separate tables, because the same word can mean different types in them.
TEST(RoomMessageTable, EachNameReachesItsOwnTypeInEachDirection)
{
    const struct
    {
        const char* name;
        // An empty optional means that the name must not be known in that direction. The hall's
        // "newgame" is empty both ways here, so the game's lookups must refuse it.
        std::optional<RoomMessage> toRoom, toPlayer;
    } game[] = {
        {"chat", RoomMessage::Chat, RoomMessage::ChatLine},
        {"setw", RoomMessage::SetWorld, RoomMessage::WorldSet},
        {"buywl", RoomMessage::BuyWarlord, std::nullopt},
        {"forceturn", RoomMessage::ForceTurn, std::nullopt},
        {"turn", std::nullopt, RoomMessage::Turn},
        {"notice", std::nullopt, RoomMessage::Notice},
        {"newgame", std::nullopt, std::nullopt},
    };
    for (const auto& c : game) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RoomMessages::toRoom(QString::fromLatin1(c.name)), c.toRoom);
        EXPECT_EQ(RoomMessages::toPlayer(QString::fromLatin1(c.name)), c.toPlayer);
        // Both types of a shared name must lead back to the same text: Chat and ChatLine each give
        // "chat".
        for (const auto& t : {c.toRoom, c.toPlayer})
            if (t)
                EXPECT_EQ(RoomMessages::name(*t), QLatin1String(c.name));
    }
    const struct
    {
        const char* name;
        // "nick" is Nick on its way to the hall and Renamed on its way back. "turn", a name of the
        // game's messages, is unknown to the hall in both directions.
        std::optional<HallMessage> toHall, fromHall;
    } hall[] = {
        {"nick", HallMessage::Nick, HallMessage::Renamed},
        {"chat", HallMessage::Chat, HallMessage::ChatLine},
        {"newgame", HallMessage::NewGame, HallMessage::GameAnnounced},
        {"leavegame", HallMessage::LeaveGame, HallMessage::GameLeft},
        {"init", std::nullopt, HallMessage::Init},
        {"turn", std::nullopt, std::nullopt},
    };
    for (const auto& c : hall) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RoomMessages::toHall(QString::fromLatin1(c.name)), c.toHall);
        EXPECT_EQ(RoomMessages::fromHall(QString::fromLatin1(c.name)), c.fromHall);
        for (const auto& t : {c.toHall, c.fromHall})
            if (t)
                EXPECT_EQ(RoomMessages::name(*t), QLatin1String(c.name));
    }
}

// A taker in a game of 5 countries, in year 12.
class FiveCountries : public RoomMessages::Limits
{
public:
    // Replaces two ranges and leaves the others to the base class, so a new kind of range keeps
    // its general bounds here. The lower bound of the year is the game's own year: 11 is refused,
    // 12 is taken.
    Bounds bounds(Range range) const override
    {
        if (range == Range::Country)
            return {1, 5};
        if (range == Range::Year)
            return {12, RoomMessages::MaxYear};
        return Limits::bounds(range);
    }
};

// Each row is judged under the general limits and under those of the game above, and then decoded
// with the game's limits, which must agree with the second judgement.
TEST(RoomMessageTable, ValuesAreTakenOnlyWithinTheirRanges)
{
    const RoomMessages::Limits anywhere;
    const FiveCountries game;
    const QByteArray map("m");
    // Only the year and the country vary; the other values stay acceptable, so a refused turn is
    // refused for one of those two.
    const auto turn = [&](int year, int country) {
        return QVariantList{qint32(year), qint32(country), map, "e", "s"};
    };
    const struct
    {
        const char* what;
        RoomMessage type;
        QVariantList values;
        // True then false marks a value that is valid in general but not in this game, such as
        // year 11 or country 6. No row has false then true, since the game only narrows the
        // ranges.
        bool anywhere, inTheGame;
    } cases[] = {
        {"no soldiers hired", RoomMessage::BuySoldiers, {qint32(0)}, true, true},
        {"the most soldiers", RoomMessage::BuySoldiers, {qint32(2147483647)}, true, true},
        {"soldiers below none", RoomMessage::BuySoldiers, {qint32(-1)}, false, false},
        {"a commander's figure below 0",
         RoomMessage::SetWarlord,
         {qint32(3), qint32(1), qint32(2), qint32(-5), qint32(0)},
         false,
         false},
        {"the smallest map", RoomMessage::SetWorld, {map, qint32(2), qint32(30)}, true, true},
        {"the largest map", RoomMessage::SetWorld, {map, qint32(20), qint32(200)}, true, true},
        {"one country", RoomMessage::SetWorld, {map, qint32(1), qint32(50)}, false, false},
        {"21 countries", RoomMessage::SetWorld, {map, qint32(21), qint32(50)}, false, false},
        {"a map too small", RoomMessage::SetWorld, {map, qint32(4), qint32(29)}, false, false},
        {"a map too large", RoomMessage::SetWorld, {map, qint32(4), qint32(201)}, false, false},
        {"counts as decimal texts", RoomMessage::WorldSet, {map, "4", "50"}, true, true},
        {"a count that is no number", RoomMessage::WorldSet, {map, "four", "50"}, false, false},
        {"a size out of range as text", RoomMessage::WorldSet, {map, "4", "5000"}, false, false},
        {"the game's year", RoomMessage::Turn, turn(12, 3), true, true},
        {"a year back", RoomMessage::Turn, turn(11, 3), true, false},
        {"a negative year", RoomMessage::Turn, turn(-1, 3), false, false},
        {"the last year", RoomMessage::Turn, turn(RoomMessages::MaxYear, 3), true, true},
        {"beyond the last year", RoomMessage::Turn, turn(RoomMessages::MaxYear + 1, 3), false,
         false},
        {"a country outside the game", RoomMessage::Turn, turn(12, 6), true, false},
        {"country 0", RoomMessage::Win, {qint32(0)}, false, false},
        {"the most countries a map has", RoomMessage::Win, {qint32(20)}, true, false},
        {"a killer outside the game", RoomMessage::Lose, {qint32(1), qint32(9)}, true, false},
        {"a user id of a sign-in text", RoomMessage::Exit, {QString(256, u'u')}, true, true},
        {"a user id longer", RoomMessage::Exit, {QString(257, u'u')}, false, false},
        {"a long nick, cut when shown",
         RoomMessage::Join,
         {"eve", QString(10000, u'e')},
         true,
         true},
        {"a long chat line, cut when shown",
         RoomMessage::ChatLine,
         {"eve", QString(1 << 20, u'x')},
         true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RoomMessages::Shape& shape = RoomMessages::shape(c.type);
        // Every row must have the right count and types of values first, so that a refusal below
        // is due to a range. A misfit ends the whole test, as the later checks would prove
        // nothing.
        ASSERT_TRUE(RoomMessages::matches(shape, c.values));
        // A negative answer means that no value is out of range, so the comparison with 0 turns it
        // into the table's true or false.
        EXPECT_EQ(RoomMessages::outOfRange(shape, c.values, anywhere) < 0, c.anywhere);
        EXPECT_EQ(RoomMessages::outOfRange(shape, c.values, game) < 0, c.inTheGame);
        EXPECT_EQ(RoomMessages::decode(c.type, c.values, game, lcTest, QStringLiteral("test"))
                      .has_value(),
                  c.inTheGame);
    }
}

// Init carries one leading value and then groups of four, one for each user. The lang of 17
// characters is put in the second group, so a check that covered only the first group would let it
// through.
TEST(RoomMessageTable, TheHallsRangesHoldInTheRepeatedGroupsToo)
{
    const RoomMessages::Limits limits;
    const struct
    {
        const char* what;
        HallMessage type;
        QVariantList values;
        // Most refusals here come from ranges, but the Boolean nick has the wrong type. The limits
        // are tried from both sides where a room id of 64 characters is taken and one of 65 is
        // not.
        bool taken;
    } cases[] = {
        {"an init of two users",
         HallMessage::Init,
         {"me", "a", "A", "en_US", true, "b", "B", "de_DE", false},
         true},
        {"a lang of the second user too long",
         HallMessage::Init,
         {"me", "a", "A", "en_US", true, "b", "B", QString(17, u'l'), false},
         false},
        {"a nick as a Boolean", HallMessage::Init, {"me", "a", true, "en_US", true}, false},
        {"a game of map creation's range",
         HallMessage::GameAnnounced,
         {"ann", "Ann", "tor_1", qint32(20), qint32(200)},
         true},
        {"-5 countries",
         HallMessage::GameAnnounced,
         {"ann", "Ann", "tor_1", qint32(-5), qint32(50)},
         false},
        {"a map of -100",
         HallMessage::GameAnnounced,
         {"ann", "Ann", "tor_1", qint32(4), qint32(-100)},
         false},
        {"a room id longer than a room's",
         HallMessage::GameJoined,
         {"ann", QString(65, u'r')},
         false},
        {"a room id of a room's length", HallMessage::GameJoined, {"ann", QString(64, u'r')}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Decode is the single check here, because it covers both shape and range; asserting the
        // shape beforehand would fail on the row with the Boolean nick.
        EXPECT_EQ(RoomMessages::decode(c.type, c.values, limits, lcTest, QStringLiteral("test"))
                      .has_value(),
                  c.taken);
    }
}

// The general limits are used, so no game's narrower ranges can be the cause of a refusal.
TEST(RoomMessageTable, AMessageOfTheWrongShapeIsNotTaken)
{
    const RoomMessages::Limits limits;
    const struct
    {
        const char* what;
        RoomMessage type;
        // Each row breaks the shape in one way. WorldSet takes its counts as decimal texts, so the
        // number 4 is refused where the text "4" is taken, while BuyShips refuses the text "5".
        QVariantList values;
    } cases[] = {
        {"a value missing", RoomMessage::Lose, {qint32(1)}},
        {"a value too many", RoomMessage::Win, {qint32(1), qint32(2)}},
        {"a count as text", RoomMessage::BuyShips, {"5"}},
        {"a decimal count as a number", RoomMessage::WorldSet, {QByteArray("m"), qint32(4), "50"}},
        {"half a pair after init", RoomMessage::Init, {"me", "a"}},
        {"a turn line that is no text",
         RoomMessage::Turn,
         {qint32(1), qint32(1), QByteArray("m"), "e", "s", qint32(5)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The result is tested as a Boolean: an empty one means that the message was refused.
        EXPECT_FALSE(
            RoomMessages::decode(c.type, c.values, limits, lcTest, QStringLiteral("test")));
    }
}

} // namespace
