// The game-room connection on the player's device against a room that sends what no sound room
// would: each message is taken whole or not at all, and what is shown stays true.
#include "net/OnlineGameData.h"
#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Game.h"
#include "GameLogic/GameEvents/EventKind.h"
#include "GameLogic/GameEvents/EventManager.h"
#include "GameLogic/GameEvents/TorEvent.h"
#include "GameLogic/WarlordInfo.h"
#include "GameLogic/World.h"
#include "Kavo.h"
#include "platform/ServiceConnection.h"
#include "rooms/RoomGame.h"
#include "support/SeededGame.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

using namespace testing_support;

namespace {

// A room link that hands the test's messages to whoever listens.
class FakeRoomLink : public ServiceConnection
{
public:
    bool isConnected() const override { return true; }
    void send(const QString&, const QVariantList&) override {}
    void addHandler(const QString& type, Handler h) override { m_handlers[type] = std::move(h); }
    void removeHandler(const QString& type) override { m_handlers.erase(type); }

    // Runs the handler before returning, so a test can check the result on the next line. Types
    // nobody listens for are ignored.
    void deliver(const QString& type, const QVariantList& values)
    {
        if (const auto it = m_handlers.find(type); it != m_handlers.end())
            it->second(values);
    }

private:
    std::map<QString, Handler> m_handlers;
};

// Ann's country, and so this device's: `init` names her as its player, and the turns it takes are
// for country 1.
constexpr int Own = 1;

// A device in a running game of three countries: the room's first turn for country 1 has come.
struct InGame : ::testing::Test
{
    // Two games exist side by side: the room's, which produces real messages, and the device's,
    // held by `Kavo`, which receives them. What the tests check is the second.
    void SetUp() override
    {
        // `Kavo` holds the game globally, so whatever an earlier test left there is dropped first.
        Kavo::reset();
        room = std::make_unique<RoomGame>(Generator::makeGameWorld(7, 30, 3, 20), 7);
        const World& map = *room->game().world();
        auto* game = new Game;
        // The device's world is decoded from the room's encoded map, so the two share no objects
        // and only messages can bring a change across.
        game->setWorld(World::DecodeWorldOnline(World::EncodeMapForOnline(map), map.countriesNum(),
                                                map.size()));
        // The device's game must be in place before the first turn is delivered, since that turn
        // is applied to it.
        Kavo::setGame(game);
        room->start({QStringLiteral("ann"), QStringLiteral("bob")});
        data = std::make_unique<OnlineGameData>(&link);
        link.deliver("init", {"ann", "ann", "Ann", "bob", "Bob"});
        room->resolve();
        // Kept as the pattern from which `turn()` makes further ones, so they differ from a real
        // turn only where a test wants them to.
        firstTurn = room->turnFor(Own);
        link.deliver("turn", firstTurn);
        // A fatal failure here keeps the test body from running on a device that never took its
        // first turn.
        ASSERT_EQ(Kavo::game()->curTurn(), Own);
    }
    void TearDown() override
    {
        // The connection goes before the game it works on. The link is a member declared earlier,
        // so it is still there when the connection is destroyed.
        data.reset();
        Kavo::reset();
    }

    // What the player sees of the game.
    struct Shown
    {
        int year, turn, winner, loser, killedBy, commanders;
        QString economy;
        std::vector<int> neighbours;
        // The defaulted comparison covers every member, so a value added to the struct is checked
        // as soon as `shown()` fills it.
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const
    {
        const Game& g = *Kavo::game();
        const Country& c = *g.world()->country(Own);
        return {g.curYear(),  g.curTurn(),      g.winner(),        g.loser(),
                c.KilledBy(), c.warlordCount(), c.eco->infoLine(), c.Neighbors};
    }

    // Values 0 and 1 of a turn are the year and the country; the rest is left as the room sent it.
    // They are stored as `qint32` to keep the type the message has.
    QVariantList turn(int year, int country = Own) const
    {
        QVariantList t = firstTurn;
        t[0] = qint32(year);
        t[1] = qint32(country);
        return t;
    }

    FakeRoomLink link;
    std::unique_ptr<RoomGame> room;
    std::unique_ptr<OnlineGameData> data;
    QVariantList firstTurn;
};

} // namespace

TEST_F(InGame, WhatTheGameCannotHaveComeToChangesNothing)
{
    const int year = Kavo::game()->curYear();
    // Value 3 is the economy line: money, soldiers, scientists, ships, citizens. The year stays
    // the current one, which is accepted in itself, so only the bad number can be the reason for a
    // refusal.
    auto economy = [&](const char* line) {
        QVariantList t = turn(year);
        t[3] = QString::fromLatin1(line);
        return t;
    };
    const struct
    {
        const char* what;
        const char* type;
        QVariantList values;
    } cases[] = {
        {"a win for another country", "win", {qint32(2)}},
        {"a loss of another country", "lose", {qint32(2), qint32(3)}},
        {"a loss by a killer outside the world", "lose", {qint32(Own), qint32(2147483647)}},
        {"a loss by nobody", "lose", {qint32(Own), qint32(0)}},
        {"a loss by the country itself", "lose", {qint32(Own), qint32(Own)}},
        {"a turn for another country", "turn", turn(year + 1, 2)},
        {"a year back", "turn", turn(year - 1)},
        {"a year skipped", "turn", turn(year + 2)},
        {"a negative year", "turn", turn(-5)},
        {"the largest year", "turn", turn(2147483647)},
        {"negative money", "turn", economy("-2147483648|10|10|1|100")},
        {"negative soldiers", "turn", economy("100|-100|10|1|100")},
        {"negative scientists", "turn", economy("100|10|-1|1|100")},
        {"negative ships", "turn", economy("100|10|10|-3|100")},
        {"negative citizens", "turn", economy("100|10|10|1|-99908")},
    };
    // Taken once for all the cases, since none of them may change anything. A case that did would
    // also fail those after it.
    const Shown before = shown();
    for (const auto& c : cases) {
        // New spies for each case, so their counts start from zero and the sum names the right
        // culprit.
        QSignalSpy won(data.get(), &OnlineGameData::won);
        QSignalSpy lost(data.get(), &OnlineGameData::lost);
        QSignalSpy turned(data.get(), &OnlineGameData::turnApplied);
        link.deliver(QString::fromLatin1(c.type), c.values);
        EXPECT_EQ(shown(), before) << c.what;
        EXPECT_EQ(won.size() + lost.size() + turned.size(), 0) << c.what;
    }
}

TEST_F(InGame, YearsRepeatOrGoForwardByOne)
{
    const int year = Kavo::game()->curYear();
    QSignalSpy turned(data.get(), &OnlineGameData::turnApplied);
    link.deliver("turn", turn(year)); // the room sends the turn again to a player who is back
    link.deliver("turn", turn(year + 1));
    // Two years past the start is taken here only because the year between has been applied. Sent
    // straight after the first turn, the same message is refused, as the test above shows.
    link.deliver("turn", turn(year + 2));
    EXPECT_EQ(turned.size(), 3);
    EXPECT_EQ(Kavo::game()->curYear(), year + 2);
    EXPECT_EQ(Kavo::game()->curTurn(), Own);
}

TEST_F(InGame, TheRoomsWordOnTheEndIsTakenForThePlayersOwnCountry)
{
    // Another country's fall is news of the year, not the end of the player's game.
    const auto fallen = [] {
        int n = 0;
        // Each match adds 1, so the count also shows a piece of news entered twice.
        for (const TorEventPtr& e : Kavo::game()->events().getEventsForCountry(Own))
            n += e->kind() == EventKind::Destroyed && e->params() == QStringList{"c2"};
        return n;
    };
    // The values are the country that fell and then its killer. For country 2 this adds an event,
    // while the game's `loser` stays 0.
    link.deliver("lose", {qint32(2), qint32(3)});
    EXPECT_EQ(fallen(), 1);
    EXPECT_EQ(Kavo::game()->loser(), 0);
    link.deliver("lose", {qint32(2), qint32(2147483647)});
    EXPECT_EQ(fallen(), 1) << "by a killer outside the world: nothing";

    QSignalSpy lost(data.get(), &OnlineGameData::lost);
    link.deliver("lose", {qint32(Own), qint32(2)});
    ASSERT_EQ(lost.size(), 1);
    EXPECT_EQ(Kavo::game()->loser(), Own);
    EXPECT_EQ(Kavo::game()->world()->country(Own)->KilledBy(), 2);
    QSignalSpy won(data.get(), &OnlineGameData::won);
    // A win is still taken after the loss, so the game ends this test with both `loser` and
    // `winner` set to the player's country.
    link.deliver("win", {qint32(Own)});
    EXPECT_EQ(won.size(), 1);
    EXPECT_EQ(Kavo::game()->winner(), Own);
}

TEST_F(InGame, BadLinesOfATurnAreLeftOutAndTheRestIsTaken)
{
    QVariantList t = turn(Kavo::game()->curYear() + 1);
    // In a "w" line the name comes first and then the id. Ada and Twin share 900, so the first to
    // come keeps it, and Bea with 901 shows that reading goes on after a refused line.
    t.append(QStringLiteral("w|Ada|900|30|100|5|5|10|0|0|0"));
    t.append(QStringLiteral("w|Twin|900|40|100|5|5|99|0|0|0"));
    t.append(QStringLiteral("w|Bea|901|30|100|5|5|10|0|0|0"));
    // An "n" line names another country, then its land and its citizens. One line has negative
    // land and the other negative citizens, so each number is tested by itself.
    t.append(QStringLiteral("n|2|-100|50"));
    t.append(QStringLiteral("n|3|40|-99908"));
    const World& w = *Kavo::game()->world();
    // Read before the turn is delivered, to show that country 2 keeps its old land and is not set
    // to some corrected value.
    const int landOf2 = w.country(2)->TerrQuantity();
    link.deliver("turn", t);
    const Country& own = *w.country(Own);
    QStringList names;
    // Ids from 900 up are those added above, which keeps commanders the country already had out of
    // the comparison.
    for (const WarlordInfo* c : own.warlords())
        if (c->ID() >= 900)
            names << c->Name();
    EXPECT_EQ(names, (QStringList{"Ada", "Bea"})) << "a second commander of one id is left out";
    EXPECT_NE(w.country(2)->TerrQuantity(), -100);
    EXPECT_GE(w.country(3)->eco->citizens(), 0);
    EXPECT_EQ(w.country(2)->TerrQuantity(), landOf2);
}

TEST_F(InGame, ASecondInitKeepsThePlayerWhoHeIs)
{
    ASSERT_EQ(data->myId(), QStringLiteral("ann"));
    // The two parts of the message are treated differently: the own id stays that of the first
    // `init`, while the list is replaced by mallory and ann, hence two users.
    link.deliver("init", {"mallory", "mallory", "Mallory", "ann", "Ann"});
    EXPECT_EQ(data->myId(), QStringLiteral("ann"));
    EXPECT_EQ(data->usersOnline(), 2) << "the room's users are those of the last init";
}

TEST_F(InGame, NamesAndLinesOfTheRoomAreShownCleaned)
{
    QSignalSpy lines(data.get(), &OnlineGameData::line);
    // U+202E reverses the direction of the text that follows and U+0007 is a control character.
    // Both must be gone from the line shown and from the stored nick.
    link.deliver("join", {"eve", QStringLiteral("\u202Eevil\u0007")});
    link.deliver("chat", {"eve", QStringLiteral("x").repeated(250000)});
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(0).at(0).toString().contains(QStringLiteral("evil")));
    EXPECT_FALSE(lines.at(0).at(0).toString().contains(QChar(0x202E)));
    EXPECT_EQ(data->players().at("eve")->nick(), QStringLiteral("evil"));
    // The bound holds for the whole line shown, whatever is put around the message, so 250,000
    // characters must come out as 520 at most.
    EXPECT_LE(lines.at(1).at(0).toString().size(), 520);
}
