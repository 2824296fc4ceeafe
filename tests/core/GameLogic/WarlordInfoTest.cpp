/*
 * Checks how a commander offers, names and carries out orders, how much it can capture, how units
 * move between it and its country's pools, how it is dismissed and how it is read from a text
 * line. The tests build a small CommanderTestWorld, place commanders with add and compare their
 * getters with worked numbers. Yearly orders and text lines run as tables, one commander per row.
 * The dismissal test also installs a global online connection, which has to be taken out before
 * the local objects behind it go away.
 */
#include "CommanderTestWorld.h"

#include "GameLogic/OrderChoice.h"
#include "net/OnlineGameData.h"
#include "platform/ServiceConnection.h"
#include "utils/Str.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using W = WarlordInfo;

// Two countries side by side; country 1 touches open sea along its left edge.
const std::vector<std::string> kCoast = {
    "~~1122", "~~1122", "~~1122", "~~1122", "~~1122", "~~1122",
};

TEST(WarlordInfoOrders, OffersAttacksThenExploreThenTheStandingOrders)
{
    CommanderTestWorld t(kCoast, 7);
    Country& c = t.c(1);
    // The lists are filled by hand, so countries 3 and 7 are offered though the map shows neither.
    // The country's own id 1 is dropped from both. Id 0 gives an attack among the land neighbours
    // and the explore order among the sea neighbours. Country 3 stands in both lists but is
    // offered once, at its land position.
    c.Neighbors = {1, 3, 0};
    c.SeaNeighbors = {1, 0, 3, 7};
    W* w = t.add(1, 0, 0);
    const QList<OrderChoice> expected = {{W::ATTACK, 3}, {W::ATTACK, 0}, {W::EXPLORE, 0},
                                         {W::ATTACK, 7}, {W::DEFEND, 0}, {W::REST, 0},
                                         {W::STUDY, 0}};
    EXPECT_EQ(w->OrdersList(), expected);
    EXPECT_EQ(w->ordersVariantList().size(), expected.size());
    EXPECT_EQ(w->ordersVariantList().at(3).value<OrderChoice>(), (OrderChoice{W::ATTACK, 7}));
}

TEST(WarlordInfoOrders, NoExploreWithoutOpenSeaAndNeverDawdle)
{
    CommanderTestWorld t(kCoast, 2);
    Country& c = t.c(2);
    c.Neighbors = {2, 1};
    // The one sea neighbour is the country itself, which is skipped, and without a 0 here there is
    // no explore order.
    c.SeaNeighbors = {2};
    W* w = t.add(2, 0, 0);
    const QList<OrderChoice> expected = {
        {W::ATTACK, 1}, {W::DEFEND, 0}, {W::REST, 0}, {W::STUDY, 0}};
    EXPECT_EQ(w->OrdersList(), expected);
}

TEST(WarlordInfoOrders, TextsOfTheOrders)
{
    CommanderTestWorld t(kCoast, 7);
    W* w = t.add(1, 0, 0, W::REST);
    EXPECT_EQ(w->Orders(W::DAWDLE, 0), Str::getBase("Dawdle"));
    EXPECT_EQ(w->Orders(W::DEFEND, 0), Str::getBase("Defend"));
    EXPECT_EQ(w->Orders(W::EXPLORE, 0), Str::getBase("Explore"));
    EXPECT_EQ(w->Orders(W::REST, 0), Str::getBase("Rest"));
    EXPECT_EQ(w->Orders(W::STUDY, 0), Str::getBase("Study"));
    EXPECT_EQ(w->Orders(W::ATTACK, 7), Str::getBase("Attack") + " " + Str::getBase("c7"));
    EXPECT_EQ(w->Orders(W::ATTACK, 0), Str::getBase("Attack") + " ");
    EXPECT_EQ(w->Orders(W::ATTACK, -3), Str::getBase("Attack") + " ");
    // An unknown code shows the commander's own order code.
    EXPECT_EQ(w->Orders(9, 0), QString::number(W::REST));
    EXPECT_EQ(w->Orders(-1, 0), QString::number(W::REST));
}

struct YearCase
{
    int action;
    int age;
    int skill;
    int morale;
    int wantSkill;
    int wantMorale;
    int wantAction;
};

class WarlordInfoYear : public ::testing::TestWithParam<YearCase>
{
};

TEST_P(WarlordInfoYear, CarriesOutItsOrder)
{
    const YearCase& k = GetParam();
    CommanderTestWorld t(kCoast, 2);
    W* w = t.add(1, 0, 0, k.action, 0, 50, k.skill, k.morale, k.age);
    // The gain is worked out with the age before the birthday: REST at 20 gives 11 - 2 = 9,
    // whereas 21 would already give 8.9, cut to 8. The age goes up by one even for the unknown
    // order 42.
    w->DoAction();
    EXPECT_EQ(w->Skill(), k.wantSkill);
    EXPECT_EQ(w->Morale(), k.wantMorale);
    EXPECT_EQ(w->Action(), k.wantAction);
    EXPECT_EQ(w->Age(), k.age + 1);
}

INSTANTIATE_TEST_SUITE_P(
    GainsByAge, WarlordInfoYear,
    ::testing::Values(
        // REST: morale + 11 - age / 10, truncated, then held within 0..100.
        YearCase{W::REST, 15, 50, 0, 50, 9, W::REST}, YearCase{W::REST, 20, 50, 0, 50, 9, W::REST},
        YearCase{W::REST, 21, 50, 0, 50, 8, W::REST}, YearCase{W::REST, 30, 50, 0, 50, 8, W::REST},
        YearCase{W::REST, 31, 50, 0, 50, 7, W::REST}, YearCase{W::REST, 41, 50, 0, 50, 6, W::REST},
        YearCase{W::REST, 51, 50, 0, 50, 5, W::REST}, YearCase{W::REST, 61, 50, 0, 50, 4, W::REST},
        YearCase{W::REST, 71, 50, 0, 50, 3, W::REST}, YearCase{W::REST, 81, 50, 0, 50, 2, W::REST},
        YearCase{W::REST, 90, 50, 0, 50, 2, W::REST},
        YearCase{W::REST, 35, 50, 95, 50, 100, W::REST}, // 102.5 -> 102 -> 100
        // STUDY: skill + 7 - age / 10, truncated; morale - 1.
        YearCase{W::STUDY, 15, 50, 50, 55, 49, W::STUDY},
        YearCase{W::STUDY, 21, 50, 50, 54, 49, W::STUDY},
        YearCase{W::STUDY, 31, 50, 50, 53, 49, W::STUDY},
        YearCase{W::STUDY, 41, 50, 50, 52, 49, W::STUDY},
        YearCase{W::STUDY, 51, 50, 50, 51, 49, W::STUDY},
        YearCase{W::STUDY, 61, 50, 50, 50, 49, W::STUDY},
        YearCase{W::STUDY, 71, 50, 50, 49, 49, W::STUDY},
        YearCase{W::STUDY, 75, 50, 50, 49, 49, W::STUDY}, // 49.5 -> 49
        YearCase{W::STUDY, 81, 50, 50, 48, 49, W::STUDY},
        YearCase{W::STUDY, 20, 95, 50, 100, 49, W::REST}, // exactly 100: rest next
        YearCase{W::STUDY, 20, 94, 50, 99, 49, W::STUDY},
        YearCase{W::STUDY, 21, 99, 50, 103, 49, W::STUDY}, // past 100 the order stays
        YearCase{W::STUDY, 30, 50, 0, 54, 0, W::STUDY},    // morale held at 0
        // DAWDLE: morale - 1, then the next order by morale.
        YearCase{W::DAWDLE, 30, 50, 90, 50, 89, W::REST},
        YearCase{W::DAWDLE, 30, 50, 91, 50, 90, W::STUDY},
        // DEFEND waits; an unknown order only ages.
        YearCase{W::DEFEND, 30, 50, 60, 50, 59, W::DEFEND},
        YearCase{W::DEFEND, 30, 50, 150, 50, 100, W::DEFEND},
        YearCase{42, 30, 50, 60, 50, 60, 42}));

TEST(WarlordInfoYear, DoSomethingRestsBelowNinety)
{
    CommanderTestWorld t(kCoast, 2);
    // The threshold is the one the DAWDLE rows show, where 90 drops to 89 and rests, and 91 drops
    // to 90 and studies.
    W* w = t.add(1, 0, 0, W::ATTACK, 2, 50, 50, 89);
    w->DoSomething();
    EXPECT_EQ(w->Action(), W::REST);
    w->setMorale(90);
    w->DoSomething();
    EXPECT_EQ(w->Action(), W::STUDY);
}

TEST(WarlordInfoCapture, SizesByUnitsSpeedAndWarTech)
{
    CommanderTestWorld t(kCoast, 2);
    W* w = t.add(1, 100, 10, W::STUDY, 0, 50);
    EXPECT_EQ(w->CaptureLand(), 158);
    EXPECT_EQ(w->CaptureSea(), 198);
    // One level of war technology: coefficient 1.12.
    t.c(1).sci->WarTech->setProgress(t.c(1).sci->WarTech->ToNextLevel());
    t.c(1).sci->WarTech->Develop();
    // The figure below holds at this coefficient, so a wrong level stops the test here. 158 * 1.12
    // is 176.96, in line with 177.
    ASSERT_DOUBLE_EQ(t.c(1).sci->WarTech->Coeff(), 1.12);
    EXPECT_EQ(w->CaptureLand(), 177);
    w->setSoldiers(0);
    w->setShips(0);
    EXPECT_EQ(w->CaptureLand(), 0);
    EXPECT_EQ(w->CaptureSea(), 0);
}

TEST(WarlordInfoExplore, TakesOpenSeaBesideTheBorderAndCostsTwoMorale)
{
    CommanderTestWorld t(kCoast, 2);
    W* w = t.add(1, 0, 1, W::EXPLORE, 0, 1, 50, 80);
    const int take = w->CaptureSea();
    // A take of 0 would let the comparisons below pass with nothing explored. The map has 12 open
    // sea cells, and the whole take must fit in them.
    ASSERT_GT(take, 0);
    w->DoAction();
    EXPECT_EQ(t.seaOf(1), take);
    EXPECT_EQ(t.c(1).SeaTerrQuantity(), take);
    EXPECT_EQ(w->Morale(), 78);

    // Without ships the order still costs its two morale, and the country keeps what the first
    // commander took.
    W* idle = t.add(1, 0, 0, W::EXPLORE, 0, 1, 50, 80);
    idle->DoAction();
    EXPECT_EQ(t.seaOf(1), take); // no ships, nothing taken
    EXPECT_EQ(idle->Morale(), 78);
}

TEST(WarlordInfoUnits, MovesBetweenTheCommanderAndThePools)
{
    CommanderTestWorld t(kCoast, 2);
    Economy& eco = *t.c(1).eco;
    eco.setSoldiers(120);
    eco.setShips(4);
    // Adding the commander leaves the pools alone, so collecting gives 120 + 10 = 130 soldiers and
    // 4 + 1 = 5 ships. FreeUnits hands over everything held, including the units the commander
    // began with.
    W* w = t.add(1, 10, 1);
    w->GetAllSoldiers();
    w->GetAllShips();
    EXPECT_EQ(w->Soldiers(), 130);
    EXPECT_EQ(w->Ships(), 5);
    EXPECT_EQ(eco.soldiers(), 0);
    EXPECT_EQ(eco.ships(), 0);
    w->FreeUnits();
    EXPECT_EQ(w->Soldiers(), 0);
    EXPECT_EQ(w->Ships(), 0);
    EXPECT_EQ(eco.soldiers(), 130);
    EXPECT_EQ(eco.ships(), 5);
}

// Records what was sent, and whether the commander was still listed at that moment.
class RecordingConnection : public ServiceConnection
{
public:
    bool isConnected() const override { return true; }
    void send(const QString& type, const QVariantList& values) override
    {
        sent.append(type);
        args = values;
        if (watched)
            listedWhenSent = watched->country()->warlords().contains(watched);
    }
    QStringList sent;
    QVariantList args;
    W* watched = nullptr;
    // Starts as true, so a dismissal that sends nothing fails the check instead of passing it.
    bool listedWhenSent = true;
};

TEST(WarlordInfoFire, ReturnsUnitsLeavesTheListAndReportsOnline)
{
    CommanderTestWorld t(kCoast, 2);
    Country& c = t.c(1);
    c.setIsRuledByAI(false); // the player's own country
    const int money = c.eco->money();
    W* keep = t.add(1, 1, 0);
    W* w = t.add(1, 50, 3);
    w->setID(7);

    RecordingConnection link;
    link.watched = w;
    OnlineGameData room(&link);
    // The global connection points at a local object. Setting it back to null right after Fire
    // keeps later code from reaching a dead object and makes the second half of the test run
    // offline.
    Kavo::setGameConnection(&room);
    QPointer<W> gone(w);
    w->Fire();
    Kavo::setGameConnection(nullptr);

    EXPECT_EQ(c.eco->soldiers(), 50);
    EXPECT_EQ(c.eco->ships(), 3);
    EXPECT_EQ(c.eco->money(), money); // nothing of the price comes back
    EXPECT_EQ(c.warlords(), QList<W*>{keep});
    EXPECT_EQ(link.sent, QStringList{"firewl"});
    EXPECT_EQ(link.args, QVariantList{qint32(7)});
    EXPECT_FALSE(link.listedWhenSent);
    // An object given to deleteLater is destroyed when its event is delivered. No event loop runs
    // here, so the test delivers those events itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());

    // Offline nothing is sent; a second dismissal of the same commander changes nothing.
    keep->Fire();
    // No events are delivered between the two calls, so keep is still there for the second one.
    // Its one soldier is returned once: 50 + 1 = 51.
    keep->Fire();
    EXPECT_EQ(link.sent.size(), 1);
    EXPECT_TRUE(c.warlords().isEmpty());
    EXPECT_EQ(c.eco->soldiers(), 51);
}

// The first field of a line is a tag, the second the name, and the nine numbers follow in the
// order of values.
struct LineCase
{
    const char* line;
    const char* name;
    std::array<int, 9> values; // ID Age Morale Skill Speed Soldiers Ships Action Target
};

class WarlordInfoLine : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(WarlordInfoLine, ReadsTheFieldsItHas)
{
    CommanderTestWorld t(kCoast, 2);
    // The starting values are not 0, so a field the line lacks is seen to be reset rather than
    // left as it was.
    W* w = t.add(1, 9, 9, W::ATTACK, 2, 9, 9, 9, 9);
    w->setInfo(QString::fromUtf8(GetParam().line));
    EXPECT_EQ(w->Name(), QString::fromUtf8(GetParam().name));
    const std::array<int, 9> got = {w->ID(),       w->Age(),   w->Morale(), w->Skill(), w->Speed(),
                                    w->Soldiers(), w->Ships(), w->Action(), w->Target()};
    EXPECT_EQ(got, GetParam().values);
}

// In the X row abc gives 0, 2x gives 2, 1.5 gives 1, empty fields give 0 and the number too large
// for an int stops at 2147483647. Negative morale and target are kept, while negative units end as
// 0, not as the earlier 9. Fields after the target are ignored.
INSTANTIATE_TEST_SUITE_P(
    Received, WarlordInfoLine,
    ::testing::Values(
        LineCase{
            "w|J. Wexley|3|44|87|61|12|150|4|5|2", "J. Wexley", {3, 44, 87, 61, 12, 150, 4, 5, 2}},
        LineCase{"w|Kestrel|5|30", "Kestrel", {5, 30, 0, 0, 0, 0, 0, 0, 0}},
        LineCase{"w", "", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        LineCase{"", "", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Numbers are read from their leading digits.
        LineCase{
            "w|X|abc|2x|-5|||99999999999|1.5|7|-2", "X", {0, 2, -5, 0, 0, 2147483647, 1, 7, -2}},
        // A negative count of units is not taken.
        LineCase{"w|Y|1|20|50|50|50|-10|-1|1|0", "Y", {1, 20, 50, 50, 50, 0, 0, 1, 0}},
        LineCase{"w|Z|1|2|3|4|5|6|7|1|2|extra|fields", "Z", {1, 2, 3, 4, 5, 6, 7, 1, 2}}));

} // namespace
