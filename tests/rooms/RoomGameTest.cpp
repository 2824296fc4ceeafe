// A game room's running game: the players' decisions reach their countries through the model's
// own operations, and the years come out as they do offline.
#include "rooms/RoomGame.h"
#include "GameLogic/DecisionPort.h"
#include "GameLogic/Economy.h"
#include "GameLogic/SaveLoad/SaveGameData.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "support/SeededGame.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

using Decisions = std::vector<std::pair<RoomMessage, QVariantList>>;

struct RecordingPort : DecisionPort
{
    Decisions heard;
    void decided(RoomMessage type, const QVariantList& values) override
    {
        heard.emplace_back(type, values);
    }
};

// A player who hires, researches, buys commanders and sends them at a neighbour, as a person
// would on the game screen; every decision is told through the game's port.
void playTurn(Country& c, int turn)
{
    Economy& eco = *c.eco;
    // The money is read again for each purchase, so the soldiers are hired from what the
    // scientists left. With 8000 this asks for 10 scientists; a negative balance gives 0.
    eco.HireScientists(std::max(eco.money() / 800, 0));
    eco.HireSoldiers(std::max(eco.money() / 400, 0));
    if (turn % 3 == 0)
        eco.BuyShips(1);
    // Turns 1, 5, 9 and so on; the lesser of the two numbers keeps it from dismissing more than
    // there are.
    if (turn % 4 == 1)
        eco.FireSoldiers(std::min(eco.soldiers(), 2));
    if (c.sci) {
        // Everyone is taken off first, so the shares are set from a known start. With 9
        // scientists, 4 and 2 are assigned by whole division and 3 stay free.
        c.sci->removeAllScientists();
        const int free = eco.scientists();
        c.sci->setScientistsToBranch(free / 2, c.sci->Agriculture);
        c.sci->setScientistsToBranch(free / 4, c.sci->Monetary);
        // Told once after the whole split is set, so the port hears the result and not the steps
        // towards it.
        c.sci->reportAllocation();
    }
    if (c.warlordCount() < 2)
        c.BuyWarLord(-1, 25, 30, 40, QStringLiteral("Kestrel %1").arg(turn));
    for (WarlordInfo* w : c.warlords()) {
        const QList<OrderChoice> orders = w->OrdersList();
        // Picked by the turn number, so every run gives the same orders: with 5 choices, turn 7
        // takes index 2. The list must not be empty, as its size is the divisor.
        const OrderChoice o = orders[turn % orders.size()];
        w->setAction(o.order);
        w->setTarget(o.target);
        w->GetAllSoldiers();
        w->GetAllShips();
        // Comes last, so that the order, the target and the units are all in place when they are
        // told.
        w->reportOrders();
    }
    // Turns 4, 9, 14 and so on. The commander has just been given orders, so the room hears an
    // order and a dismissal for the same one and must keep them in sequence.
    if (turn % 5 == 4 && c.warlordCount() > 1)
        c.warlords().first()->Fire();
}

// The game as its save record has it, as text that tells where two games part.
std::string state(Game& g)
{
    // Taking a record may move the save count, which is part of the state. It is put back below,
    // so looking at a game does not change it.
    const int saves = g.saveCount();
    const QByteArray text = g.getSaveData().toJson();
    g.setSaveCount(saves);
    // Parsed and printed again with one value to a line, so a failed comparison points at the
    // values that differ.
    return QJsonDocument::fromJson(text).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace

// Plays one game twice: the offline game takes the turns directly, and the room gets only the
// decisions heard from it. Their full states must agree after every year.
TEST(RoomGame, AYearInTheRoomIsTheYearOffline)
{
    for (const GameSetup& s : {GameSetup{7, 40, 8}, GameSetup{11, 30, 5}}) {
        SCOPED_TRACE(s.seed);
        // Offline: the player's turns on the device, every decision heard.
        std::unique_ptr<Game> offline = startSeededGame(s);
        RecordingPort port;
        offline->setDecisionPort(&port);
        // The room: the same map and seed, the player's decisions as they arrive.
        RoomGame room(Generator::makeGameWorld(s.seed, s.size, s.countries, s.water), s.seed);
        ASSERT_EQ(room.start({QStringLiteral("seeded")}), 1);
        EXPECT_EQ(state(room.game()), state(*offline)) << "the first turns stand alike";

        for (int turn = 0; turn < 40 && offline->curTurn() != 0; ++turn) {
            SCOPED_TRACE(offline->curYear());
            // Emptied before each turn, or the room would be given the decisions of earlier years
            // again.
            port.heard.clear();
            playTurn(*offline->curCountry(), turn);
            // Objects handed to deleteLater() go away only when their event is delivered. No event
            // loop runs here, so it is delivered by hand before the year is played.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            offline->NextTurn();
            // Repeated in the order heard, since a later decision can depend on the money or
            // commanders an earlier one left.
            for (const auto& [type, values] : port.heard)
                EXPECT_TRUE(room.decide(1, type, values)) << RoomMessages::name(type).toStdString();
            room.resolve();
            // Stops at the first difference: every later year would differ as well and hide where
            // the two games parted.
            ASSERT_EQ(state(room.game()), state(*offline));
        }
        EXPECT_GT(offline->curYear(), 5);
    }
}

TEST(RoomGame, WhatTheModelOrTheRoomRefusesChangesNothing)
{
    RoomGame room(Generator::makeGameWorld(7, 30, 5, 30), 7);
    room.start({QStringLiteral("a"), QStringLiteral("b")});
    Country& me = *room.game().world()->country(1);
    Country& other = *room.game().world()->country(2);
    me.eco->setMoney(1000);
    // Money for the purchase only; it is set to 0 again below. The commander gives the cases an id
    // that exists but belongs to someone else.
    other.eco->setMoney(100000);
    WarlordInfo* theirs = other.BuyWarLord(-1, 30, 30, 30, QStringLiteral("Theirs"));
    other.eco->setMoney(0);
    ASSERT_TRUE(theirs);
    const std::string before = state(room.game());

    struct Case
    {
        const char* why;
        int country;
        RoomMessage type;
        QVariantList values;
        bool taken; // kept for the turn, to be refused (or not) by the model there
    };
    // Two kinds of refusal. The first five are well formed and are kept, to fail in the model at
    // the turn. The others fail in decide() at once, by type, count or range of the values, or
    // because nobody plays the country: two names were given, so 3 has no player.
    const Case cases[] = {
        {"hiring beyond the money", 1, RoomMessage::BuySoldiers, {qint32(1000000)}, true},
        {"a commander of another country",
         1,
         RoomMessage::SetWarlord,
         {qint32(theirs->ID()), qint32(WarlordInfo::REST), qint32(0), qint32(0), qint32(0)},
         true},
        {"dismissing another country's commander",
         1,
         RoomMessage::FireWarlord,
         {qint32(theirs->ID())},
         true},
        {"more scientists than there are",
         1,
         RoomMessage::SetScience,
         {qint32(900), qint32(0), qint32(0), qint32(0), qint32(0), qint32(0)},
         true},
        {"a commander too expensive",
         1,
         RoomMessage::BuyWarlord,
         {qint32(50), qint32(20), qint32(100), qint32(100), QStringLiteral("Dear")},
         true},
        {"negative units", 1, RoomMessage::SellShips, {qint32(-3)}, false},
        {"a negative id", 1, RoomMessage::FireWarlord, {qint32(-1)}, false},
        {"a count as text", 1, RoomMessage::BuySoldiers, {QStringLiteral("5")}, false},
        {"too few values", 1, RoomMessage::SetWarlord, {qint32(1)}, false},
        {"too many values", 1, RoomMessage::BuyShips, {qint32(1), qint32(2)}, false},
        {"not a decision", 1, RoomMessage::Start, {}, false},
        {"a country of nobody's", 3, RoomMessage::BuySoldiers, {qint32(1)}, false},
        {"a country outside the game", 9, RoomMessage::BuySoldiers, {qint32(1)}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(room.decide(c.country, c.type, c.values), c.taken) << c.why;
    EXPECT_EQ(state(room.game()), before) << "nothing is applied before the turn";

    // At the turn the model refuses each of them: the player's country and the other stay as a
    // year without decisions leaves them.
    RoomGame plain(Generator::makeGameWorld(7, 30, 5, 30), 7);
    // Repeats the setup step by step with the same seed, but without decisions. Any change to the
    // setup above has to be made here too, or the two states differ for a reason that is not under
    // test.
    plain.start({QStringLiteral("a"), QStringLiteral("b")});
    plain.game().world()->country(1)->eco->setMoney(1000);
    Country& plainOther = *plain.game().world()->country(2);
    plainOther.eco->setMoney(100000);
    plainOther.BuyWarLord(-1, 30, 30, 30, QStringLiteral("Theirs"));
    plainOther.eco->setMoney(0);
    room.resolve();
    plain.resolve();
    EXPECT_EQ(state(room.game()), state(plain.game()));
}

TEST(RoomGame, TheTurnMessageCarriesTheCountryItsNewsCommandersAndNeighbours)
{
    RoomGame room(Generator::makeGameWorld(11, 30, 5, 30), 11);
    room.start({QStringLiteral("a"), QStringLiteral("b")});
    Country& second = *room.game().world()->country(2);
    // Plenty, so the purchase below cannot fail for lack of money.
    second.eco->setMoney(1000000);
    WarlordInfo* old = second.BuyWarLord(-1, 30, 30, 30, QStringLiteral("Old Wexley"));
    ASSERT_TRUE(old);
    old->setAge(90); // dies at the country's next turn, which comes after the first player's
    room.resolve();

    const QVariantList turn = room.turnFor(2);
    // Five fixed values come first and the lines of text follow from index 5, so fewer than five
    // would make the reads below go out of range.
    ASSERT_GE(turn.size(), 5);
    EXPECT_EQ(turn[0].toInt(), room.year());
    EXPECT_EQ(turn[1].toInt(), 2);
    EXPECT_EQ(turn[2].toByteArray(), World::EncodeMapForOnline(*room.game().world()));
    EXPECT_EQ(turn[3].toString(), second.eco->infoLine());
    EXPECT_EQ(turn[4].toString(), second.sci->infoLine());
    QStringList lines;
    for (qsizetype i = 5; i < turn.size(); ++i)
        lines << turn[i].toString();
    EXPECT_TRUE(lines.contains(QStringLiteral("e|16711680|Old Wexley|Has_Died")))
        << "news made in the walk after the first player's turn still reach the player";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return l.startsWith("e|65280|Peasants_Grown|");
    }));
    int neighbours = 0;
    for (const QString& l : lines)
        neighbours += l.startsWith(QLatin1String("n|"));
    EXPECT_GT(neighbours, 0);
    EXPECT_FALSE(lines.contains(QStringLiteral("n|2|") + QString::number(second.TerrQuantity())))
        << "the player's own country is no neighbour";
    // Asked again with no year in between. turnFor() hands out the news and forgets it, so it is
    // no plain read: a second call for the same turn gives a shorter message.
    const QVariantList again = room.turnFor(2);
    EXPECT_FALSE(again.contains(QStringLiteral("e|16711680|Old Wexley|Has_Died")))
        << "news go out once";
}

TEST(RoomGame, PlayersAwayAreComputerPlayedAndTheFallenAreToldOnce)
{
    RoomGame room(Generator::makeGameWorld(3, 24, 4, 20), 3);
    room.start({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    std::map<int, int> told;
    // The limit only keeps a game that never ends from hanging the test; that the room did end is
    // asserted after the loop.
    for (int year = 0; year < 400 && !room.ended(); ++year) {
        room.resolve({1, 2, 3});
        // Takes the list away with each call, so asking every year adds up to one entry for a
        // fallen player and not one for each year since.
        for (const auto& [id, killer] : room.takeFallen()) {
            ++told[id];
            EXPECT_NE(killer, 0);
            EXPECT_NE(killer, id);
        }
    }
    ASSERT_TRUE(room.ended());
    EXPECT_NE(room.winner(), 0);
    // Only the fallen are checked, as the winner may be one of the players. A country that was
    // never told reads as 0 from the map and fails.
    for (int id : room.playerCountries())
        if (room.game().world()->country(id)->IsDead())
            EXPECT_EQ(told[id], 1) << id;
    // A year asked for after the end must not report the same fallen again.
    room.resolve();
    EXPECT_TRUE(room.takeFallen().empty());
}

TEST(RoomGame, ASavedRoomGoesOnWhereItStood)
{
    RoomGame room(Generator::makeGameWorld(7, 30, 5, 30), 7);
    room.start({QStringLiteral("a"), QStringLiteral("b")});
    for (int year = 0; year < 4; ++year)
        room.resolve({1, 2});
    // Sent through JSON text and back, as a stored record would be, so a value that does not
    // survive the text form shows up here.
    const SaveGameData record(QJsonDocument::fromJson(room.save().toJson()).object());
    std::unique_ptr<RoomGame> back = RoomGame::restore(record, 1);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->playerCountries(), room.playerCountries());
    // The save count is part of the compared state but says nothing about where the game stands,
    // so it is made equal first.
    back->game().setSaveCount(room.game().saveCount());
    EXPECT_EQ(state(back->game()), state(room.game())) << "the room stands where it stood";
    // It plays on (the computer opponents' moods are drawn anew, as after any load).
    const int year = back->year();
    for (int i = 0; i < 4 && !back->ended(); ++i)
        back->resolve({1, 2});
    EXPECT_GT(back->year(), year);

    QJsonObject broken = record.exportData();
    // Without its map the record is refused as a whole: restore() gives an empty pointer and no
    // half-built room.
    broken.remove(QStringLiteral("matrixFile"));
    EXPECT_FALSE(RoomGame::restore(SaveGameData(broken), 1));
}
