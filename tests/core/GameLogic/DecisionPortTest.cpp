// The decisions of a game's player leave the model through its port, and only through it.
#include "GameLogic/DecisionPort.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Keeps each decision under its message name, in the order of arrival, so a test can compare the
// whole sequence.
struct RecordingPort : DecisionPort
{
    std::vector<std::pair<QString, QVariantList>> heard;
    void decided(RoomMessage type, const QVariantList& values) override
    {
        heard.emplace_back(RoomMessages::name(type), values);
    }
};

} // namespace

// Makes one decision of each kind for a human country and compares what the port heard as a single
// ordered list. Comparing the whole list also shows that the setters in between send nothing
// themselves.
TEST(DecisionPort, EveryDecisionGoesOutWithItsValues)
{
    GlobalReset reset;
    Game* game = makeGame({"1122", "1122", "~~~~", "~~~~"}, 2);
    for (Country* c : game->world()->Countries)
        c->init();
    Country& me = *game->world()->country(1);
    me.eco->setMoney(1000000);
    me.eco->setCitizens(1000);
    // Only a country not ruled by the computer reports its decisions, so this has to come before
    // the first order that should be heard.
    me.setIsRuledByAI(false);
    RecordingPort port;
    game->setDecisionPort(&port);

    Country& computer = *game->world()->country(2);
    computer.eco->setMoney(100000);
    computer.eco->HireSoldiers(3); // a computer country's moves are the room's own: not heard
    me.eco->HireScientists(6);
    // Moving scientists is silent; reportAllocation then sends all six branch figures in one
    // message. Four of the six scientists just hired go to WarTech, the fourth figure.
    me.sci->setScientistsToBranch(4, me.sci->WarTech);
    me.sci->reportAllocation();
    WarlordInfo* w = me.BuyWarLord(-1, 30, 20, 40, QStringLiteral("Kestrel"));
    ASSERT_TRUE(w);
    me.eco->HireSoldiers(5);
    // Hands the five soldiers just hired to the commander, which is where the 5 in the expected
    // "setwl" values comes from.
    w->GetAllSoldiers();
    w->setAction(WarlordInfo::ATTACK);
    w->setTarget(2);
    // Action and target are changed without a message, and this call sends them together with the
    // commander's units as one.
    w->reportOrders();
    w->Fire();

    const std::vector<std::pair<QString, QVariantList>> expected = {
        {"buysc", {6}},
        {"setsc", {0, 0, 0, 4, 0, 0}},
        {"buywl", {w->ID(), 30, 20, 40, QStringLiteral("Kestrel")}},
        {"buysol", {5}},
        {"setwl", {w->ID(), int(WarlordInfo::ATTACK), 2, 5, 0}},
        {"firewl", {w->ID()}},
    };
    // The sizes must match before the loop, which indexes both lists by the same position.
    ASSERT_EQ(port.heard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(port.heard[i].first, expected[i].first);
        EXPECT_EQ(port.heard[i].second, expected[i].second) << expected[i].first.toStdString();
    }

    // Without a port, and for another game, nothing is heard.
    game->setDecisionPort(nullptr);
    me.eco->HireScientists(1);
    me.sci->reportAllocation();
    // The port now listens to a different game, so the next hire shows that a decision goes to the
    // port of its own game and not to whichever port exists.
    Game other;
    other.setDecisionPort(&port);
    me.eco->HireSoldiers(1);
    EXPECT_EQ(port.heard.size(), expected.size());
}

TEST(DecisionPort, OneTableNamesEveryMessageOnce)
{
    using namespace RoomMessages;
    // Every game-room type is the row of its name in its direction.
    for (int t = 0; t <= int(RoomMessage::ChatLine); ++t) {
        // The loop depends on the order of the enum: types before Init go to the room, those from
        // Init up to ChatLine go to the player. A type added on the wrong side would be looked up
        // in the wrong direction.
        const RoomMessage type = RoomMessage(t);
        const bool toRoomSide = t < int(RoomMessage::Init);
        // The direction is needed because a name alone is not unique: "setw" is SetWorld on the
        // way to the room and WorldSet on the way back.
        const auto back = toRoomSide ? toRoom(name(type)) : toPlayer(name(type));
        ASSERT_TRUE(back.has_value()) << shape(type).type;
        EXPECT_EQ(*back, type) << shape(type).type;
        // Compares addresses, so find must return the very row that shape returns and not an equal
        // one.
        EXPECT_EQ(
            find(Room::Game, toRoomSide ? Direction::ToRoom : Direction::FromRoom, name(type)),
            &shape(type));
    }
    // The loop above would still pass if a name were changed in the table, so some names are
    // pinned here as literal text.
    const std::pair<RoomMessage, const char*> named[] = {
        {RoomMessage::SetWorld, "setw"},    {RoomMessage::SetScience, "setsc"},
        {RoomMessage::BuyWarlord, "buywl"}, {RoomMessage::ForceTurn, "forceturn"},
        {RoomMessage::Init, "init"},        {RoomMessage::WorldSet, "setw"},
        {RoomMessage::Turn, "turn"},        {RoomMessage::ChatLine, "chat"},
    };
    for (const auto& [type, text] : named)
        EXPECT_EQ(name(type), QLatin1String(text));
    EXPECT_FALSE(toRoom(u"turn").has_value()) << "the room sends turns, never takes one";
    for (RoomMessage t :
         {RoomMessage::BuySoldiers, RoomMessage::SetWarlord, RoomMessage::FireWarlord})
        EXPECT_TRUE(isDecision(t)) << shape(t).type;
    for (RoomMessage t :
         {RoomMessage::Done, RoomMessage::Start, RoomMessage::Chat, RoomMessage::Turn})
        EXPECT_FALSE(isDecision(t)) << shape(t).type;
    EXPECT_FALSE(toPlayer(u"buysc").has_value());
    EXPECT_TRUE(matches(shape(RoomMessage::BuyWarlord),
                        {qint32(1), qint32(30), qint32(20), qint32(40), QStringLiteral("K")}));
    // The same number of values, but the name is an integer, so the types of the values are
    // checked and not just their count.
    EXPECT_FALSE(matches(shape(RoomMessage::BuyWarlord),
                         {qint32(1), qint32(30), qint32(20), qint32(40), qint32(5)}));
    EXPECT_TRUE(matches(shape(RoomMessage::Turn),
                        {qint32(1), qint32(2), QByteArray(), QStringLiteral("e"),
                         QStringLiteral("s"), QStringLiteral("w|x"), QStringLiteral("n|1")}));
}
