/*
 * Puts a country on small drawn maps and checks the figures left behind by founding, yearly
 * settlement, hiring, ageing and destruction. The tests follow one path: a GlobalReset, a world
 * from lonelyCountry or makeGame, figures forced through setters, one or more calls, then the
 * state read back. Event entries land in the log of Kavo::game(), shared by the whole process, and
 * online tests also install a shared connection there, so each test, and each row of a table that
 * builds worlds, makes its own GlobalReset before its world.
 */
#include "GameLogic/Economy.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "net/OnlineGameData.h"
#include "support/TestWorld.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Cells are filled row by row, cell i going to row i / 20 and column i % 20. With 100 land and 3
// sea, rows 0 to 4 become land and the first three cells of row 5 become sea. The sum of land and
// sea must not exceed 400, or the index runs past the last row.
Game* lonelyCountry(int land, int sea)
{
    // Country 1 owns the first `land` cells as land and the next `sea` as sea on a 20 x 20 map.
    std::vector<std::string> rows(20, std::string(20, '.'));
    for (int i = 0; i < land + sea; ++i)
        rows[std::size_t(i / 20)][std::size_t(i % 20)] = i < land ? '1' : 'A';
    Game* g = makeGame(rows, 2);
    // Entry 0, nobody, is initialised along with the real countries, and the first test relies on
    // that when it reads nobody's economy and science.
    for (Country* c : g->world()->Countries)
        c->init();
    return g;
}

// Index 0 of Countries is nobody, so the country that lonelyCountry gave its cells to sits at
// index 1.
Country& first(Game* g)
{
    return *g->world()->Countries[1];
}

// Keeps the order of the log, so position i here is the same entry as events()[i], and a test can
// check a text and an icon by one index.
QStringList texts()
{
    QStringList out;
    for (const auto& e : Kavo::game()->events().events())
        out << e->info();
    return out;
}

} // namespace

// Citizens come from land alone: 100 cells give 90. Nobody goes through the same setup but ends
// with 0 citizens, while still getting a science object.
TEST(Country, StartsWithNineTenthsOfItsLandAsCitizens)
{
    GlobalReset reset;
    Game* g = lonelyCountry(100, 0);
    EXPECT_EQ(first(g).eco->citizens(), 90);
    EXPECT_EQ(first(g).sci->levelSum(), 6);
    EXPECT_TRUE(first(g).ai != nullptr);
    EXPECT_EQ(g->world()->Countries[0]->eco->citizens(), 0) << "nobody is set up too";
    EXPECT_TRUE(g->world()->Countries[0]->sci != nullptr);
}

// Grain is the smaller of land and citizens: 10 workers on 100 cells bring 10, and 500 workers
// bring 100. Each harvested unit is worth 10 money, so 10 grain and 3 fish make 130.
TEST(Country, HarvestsAreLimitedByLandAndByWorkers)
{
    GlobalReset reset;
    Game* g = lonelyCountry(100, 3);
    Country& c = first(g);
    c.eco->setCitizens(10);
    EXPECT_EQ(c.GrainInc(), 10);
    EXPECT_EQ(c.FishInc(), 3);
    EXPECT_EQ(c.MoneyInc(), 130);
    c.eco->setCitizens(500);
    EXPECT_EQ(c.GrainInc(), 100);
    EXPECT_EQ(c.MaxPopulation(), 100);

    // Each upkeep is a power of the head count with the fraction cut off, so doubling a force more
    // than doubles its cost. The fleet counts 15 for each ship before the power is taken, which
    // turns 2 ships into 30.
    c.eco->setSoldiers(10);
    c.eco->setScientists(4);
    c.eco->setShips(2);
    EXPECT_EQ(c.ArmyExp(), 63);   // 10^1.8 = 63.1
    EXPECT_EQ(c.ScienceExp(), 9); // 4^1.6 = 9.19
    EXPECT_EQ(c.FleetExp(), 164); // 30^1.5 = 164.3
    EXPECT_EQ(c.Balance(), 103 * 10 - 63 - 9 - 164);
    // A ship counts as ten people, so 2 ships add the last 20 to a total of 534.
    EXPECT_EQ(c.totalPeople(), 500 + 4 + 10 + 20);
}

// Growth is 4% of the people with the fraction cut off, but at least one, and it never passes the
// limit. Ten people would give 0.4 and are raised to 1; 99 people under a limit of 100 would give
// 3 and are cut to 1. A sea cell multiplies the 4 of 100 people by 1.25, giving 5.
TEST(Country, GrowthIsAtLeastOneBelowTheLimitWithASeaBonus)
{
    struct Case
    {
        const char* name;
        int land, sea, citizens, inc;
    } cases[] = {
        {"a small people grows by one", 100, 0, 10, 1},
        {"4% of 50", 100, 0, 50, 2},
        {"4% of 100", 200, 0, 100, 4},
        {"one sea cell adds a quarter", 200, 1, 100, 5},
        {"no room above the limit", 100, 0, 100, 0},
        {"growth stops at the limit", 100, 0, 99, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalReset reset;
        Game* g = lonelyCountry(c.land, c.sea);
        first(g).eco->setCitizens(c.citizens);
        EXPECT_EQ(first(g).PeopleInc(), c.inc);
    }
}

TEST(Country, YearlySettlementGrowsPaysAndLogsInOrder)
{
    GlobalReset reset;
    Game* g = lonelyCountry(100, 2);
    Country& c = first(g);
    c.eco->setCitizens(50);
    c.eco->setMoney(-30); // a debt is forgiven first
    c.eco->setSoldiers(2);
    c.CalculateYear();
    // Growth: int(52 * 0.04) = 2, times 1.25 = 2.
    EXPECT_EQ(c.eco->citizens(), 52);
    // Harvest after growth: grain 52 (min of 100 land and 52 workers), fish 2, money (54) * 10;
    // the army costs int(2^1.8) = 3.
    EXPECT_EQ(c.eco->money(), 540 - 3);
    // The order of entries is part of what is checked, because the icons are read by position.
    // Entry 1 must carry both the 52 grain and its worth of 520, and entry 3 the army's cost of 3.
    const QStringList log = texts();
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(Kavo::game()->events().events()[0]->icon(), QString(QChar(0xE815)));
    EXPECT_EQ(Kavo::game()->events().events()[1]->icon(), QString(QChar(0xE80F)));
    EXPECT_EQ(Kavo::game()->events().events()[2]->icon(), QString(QChar(0xE80D)));
    EXPECT_EQ(Kavo::game()->events().events()[3]->icon(), QString(QChar(0xE804)));
    EXPECT_EQ(Kavo::game()->events().events()[3]->color(), 0xFFFF00);
    EXPECT_TRUE(log[1].contains(QStringLiteral("52 "))) << log[1].toStdString();
    EXPECT_TRUE(log[1].contains(QStringLiteral("520"))) << log[1].toStdString();
    EXPECT_TRUE(log[3].contains(QStringLiteral("3 "))) << log[3].toStdString();
}

// Ten cells of land hold ten people, so the country is already full when the year starts. The
// first entry is then the red notice about the limit.
TEST(Country, AtTheLimitNobodyIsAddedAndTheLimitIsLogged)
{
    GlobalReset reset;
    Game* g = lonelyCountry(10, 0);
    first(g).eco->setCitizens(10);
    first(g).CalculateYear();
    EXPECT_EQ(first(g).eco->citizens(), 10);
    ASSERT_FALSE(Kavo::game()->events().events().isEmpty());
    EXPECT_EQ(Kavo::game()->events().events()[0]->color(), 0xFF0000);
    EXPECT_EQ(Kavo::game()->events().events()[0]->icon(), QString(QChar(0xE802)));
}

// Checks the order in which units are given up when money does not cover the upkeep. Each row
// leaves just enough for one kind to survive, so a change of order shows up as the wrong kind
// missing. For example, 39 money pays exactly for 10 scientists, int(10^1.6) = 39, so even one
// soldier, costing 1, would be too much and all ten leave.
TEST(Country, DeficitTakesShipsThenSoldiersThenScientistsThenCommanders)
{
    // The seven numbers after the name are set before the year, and the last six are expected
    // after it in the same order, with money left out.
    struct Case
    {
        const char* name;
        int money, ships, soldiers, scientists, wlShips, wlSoldiers, busy;
        // after
        int aShips, aSoldiers, aScientists, aWlShips, aWlSoldiers, aBusy;
    } cases[] = {
        {"a sold ship pays for the soldiers", 0, 1, 10, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0},
        {"soldiers leave before scientists", 39, 0, 10, 10, 0, 0, 0, 0, 0, 10, 0, 0, 0},
        {"the free pools are emptied before a commander gives", 0, 0, 0, 1, 0, 3, 0, 0, 0, 0, 0, 0,
         0},
        {"a commander's unit, then a busy scientist, in one pass", 0, 0, 0, 0, 0, 3, 2, 0, 0, 0, 0,
         0, 0},
        {"a commander's ship goes before its soldiers", 0, 0, 0, 0, 1, 4, 0, 0, 0, 0, 0, 4, 0},
        {"money that covers the balance loses nothing", 1000, 1, 10, 10, 1, 3, 2, 1, 10, 10, 1, 3,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalReset reset;
        Game* g = lonelyCountry(0, 0); // no land: no income, every unit is a cost
        Country& k = first(g);
        k.eco->setCitizens(0);
        k.eco->setMoney(c.money);
        k.eco->setShips(c.ships);
        k.eco->setSoldiers(c.soldiers);
        k.eco->setScientists(c.scientists);
        k.sci->Agriculture->setBusyMen(c.busy);
        // The purse is filled only so that the hire cannot fail. The row's own sum is put back
        // afterwards, which keeps the commander's price out of the deficit.
        k.eco->setMoney(c.money + 1000000);
        WarlordInfo* w = k.BuyWarLord(-1, 30, 1, 1, QStringLiteral("Tester"));
        ASSERT_NE(w, nullptr);
        k.eco->setMoney(c.money);
        // The commander's units are set directly and not taken from the free pools, so the pools
        // keep the row's figures.
        w->setShips(c.wlShips);
        w->setSoldiers(c.wlSoldiers);

        k.CalculateYear();

        EXPECT_EQ(k.eco->ships(), c.aShips);
        EXPECT_EQ(k.eco->soldiers(), c.aSoldiers);
        EXPECT_EQ(k.eco->scientists(), c.aScientists);
        EXPECT_EQ(w->Ships(), c.aWlShips);
        EXPECT_EQ(w->Soldiers(), c.aWlSoldiers);
        EXPECT_EQ(k.sci->Agriculture->BusyMen(), c.aBusy);
        // Whatever the row gives up, the settlement must not leave a debt behind.
        EXPECT_GE(k.eco->money(), 0);
    }
}

TEST(Country, DeficitLossesAreLoggedWithTheirCounts)
{
    GlobalReset reset;
    Game* g = lonelyCountry(0, 0);
    Country& k = first(g);
    k.eco->setCitizens(0);
    k.eco->setMoney(1000000);
    WarlordInfo* w = k.BuyWarLord(-1, 30, 1, 1, QStringLiteral("Tester"));
    k.eco->setMoney(0);
    w->setSoldiers(3);
    k.sci->Agriculture->setBusyMen(2);
    k.CalculateYear();
    EXPECT_EQ(w->Soldiers(), 0);
    EXPECT_EQ(k.sci->Agriculture->BusyMen(), 0);
    // Picks out the red entries alone, so other entries in the year's log do not shift the
    // positions checked below.
    QStringList red;
    for (const auto& e : Kavo::game()->events().events())
        if (e->color() == 0xFF0000)
            red << e->info();
    // Population at its limit (no land), then 3 deserters and 2 lost scientists.
    ASSERT_EQ(red.size(), 3);
    EXPECT_TRUE(red[1].contains(QStringLiteral("3 "))) << red[1].toStdString();
    EXPECT_TRUE(red[2].contains(QStringLiteral("2 "))) << red[2].toStdString();
}

TEST(Country, HiringACommanderChecksItsFiguresAndPrice)
{
    // Each row breaks a single figure by stepping just past its range: age 14 or 61, skill 0 or
    // 101, speed 0 or 101. The other two figures stay acceptable, so the refusal can only come
    // from the broken one.
    struct Case
    {
        int age, skill, speed;
    } refused[] = {{14, 50, 50},  {61, 50, 50}, {30, 0, 50},
                   {30, 101, 50}, {30, 50, 0},  {30, 50, 101}};
    GlobalReset reset;
    Game* g = lonelyCountry(10, 0);
    Country& k = first(g);
    k.eco->setMoney(1000000);
    // A refusal must leave no trace: the purse is untouched and the id counter stays at 0, so the
    // next accepted hire still gets the first id.
    for (const Case& c : refused) {
        EXPECT_EQ(k.BuyWarLord(-1, c.age, c.skill, c.speed), nullptr) << c.age << " " << c.skill;
        EXPECT_EQ(k.eco->money(), 1000000);
        EXPECT_EQ(k.LastWl_ID(), 0);
    }
    // Side 20: price = 0.04 * 5000 * (50 + 200 + 50) / 30 = 2000.
    k.eco->setMoney(1999);
    // One coin short of the price of 2000 is refused, and the exact price is accepted and empties
    // the purse.
    EXPECT_EQ(k.BuyWarLord(-1, 30, 50, 50), nullptr);
    k.eco->setMoney(2000);
    WarlordInfo* w = k.BuyWarLord(-1, 30, 50, 50);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(k.eco->money(), 0);
    EXPECT_FALSE(w->Name().isEmpty());
    EXPECT_NE(w->Name(), QStringLiteral("AIgen"));
    EXPECT_EQ(w->Age(), 30);
    EXPECT_EQ(w->Morale(), 100);
    EXPECT_EQ(w->Action(), WarlordInfo::STUDY);
    EXPECT_EQ(k.warlords().size(), 1);
}

// A given id raises the counter only when it is higher: 7 lifts it from 3 to 7, 5 leaves it at 7,
// and the next automatic id is therefore 8. The list keeps the order of hiring, not of ids, so
// "Seven" is third.
TEST(Country, CommanderIdsCountUpOrFollowTheGivenOne)
{
    GlobalReset reset;
    Game* g = lonelyCountry(10, 0);
    Country& k = first(g);
    k.eco->setMoney(100000000);
    EXPECT_EQ(k.BuyWarLord(-1, 30, 1, 1)->ID(), 1);
    EXPECT_EQ(k.BuyWarLord(-1, 30, 1, 1)->ID(), 2);
    k.setLastWl_ID(3);
    EXPECT_EQ(k.BuyWarLord(7, 30, 1, 1, QStringLiteral("Seven"))->ID(), 7);
    EXPECT_EQ(k.LastWl_ID(), 7);
    EXPECT_EQ(k.BuyWarLord(5, 30, 1, 1)->ID(), 5);
    EXPECT_EQ(k.LastWl_ID(), 7);
    EXPECT_EQ(k.BuyWarLord(-1, 30, 1, 1)->ID(), 8);
    EXPECT_EQ(k.warlords()[2]->Name(), QStringLiteral("Seven"));
}

TEST(Country, HiringIsMirroredOnlyOnline)
{
    GlobalReset reset;
    Game* g = lonelyCountry(10, 0);
    Country& k = first(g);
    k.setIsRuledByAI(false); // the player's own country
    k.eco->setMoney(100000000);
    RecordingConnection link;
    OnlineGameData room(&link);
    k.BuyWarLord(-1, 30, 1, 1, QStringLiteral("A"));
    // The room exists already but is not yet installed as the game's connection, so the first hire
    // stays local.
    EXPECT_TRUE(link.sent.empty());
    Kavo::setGameConnection(&room);
    k.BuyWarLord(-1, 20, 2, 3, QStringLiteral("B"));
    k.BuyWarLord(-1, 14, 2, 3, QStringLiteral("C")); // refused
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0].first, QStringLiteral("buywl"));
    // The id sent is 2, because the offline hire already took 1. After it come age, skill, speed
    // and name.
    EXPECT_EQ(link.sent[0].second,
              (QVariantList{qint32(2), qint32(20), qint32(2), qint32(3), QStringLiteral("B")}));
}

// The two old commanders stand next to each other in the list, so a loop that skipped an entry
// after removing one would leave the second alive. Their units return to the free pools, 5 + 2 = 7
// soldiers and 1 ship, and the survivor's negative morale is brought up to 0.
TEST(Country, OldCommandersDieAndGiveTheirUnitsBack)
{
    GlobalReset reset;
    Game* g = lonelyCountry(10, 0);
    Country& k = first(g);
    k.eco->setMoney(100000000);
    WarlordInfo* a = k.BuyWarLord(-1, 30, 1, 1, QStringLiteral("Old One"));
    WarlordInfo* b = k.BuyWarLord(-1, 30, 1, 1, QStringLiteral("Old Two"));
    WarlordInfo* c = k.BuyWarLord(-1, 30, 1, 1, QStringLiteral("Young"));
    a->setAge(84);
    a->setSoldiers(5);
    a->setShips(1);
    b->setAge(90);
    b->setSoldiers(2);
    c->setMorale(-20);
    k.eco->setSoldiers(0);
    k.eco->setShips(0);

    k.WarlordsAging();

    ASSERT_EQ(k.warlords().size(), 1);
    EXPECT_EQ(k.warlords()[0]->Name(), QStringLiteral("Young"));
    EXPECT_EQ(k.warlords()[0]->Morale(), 0);
    EXPECT_EQ(k.eco->soldiers(), 7);
    EXPECT_EQ(k.eco->ships(), 1);
    ASSERT_EQ(Kavo::game()->events().events().size(), 2);
    EXPECT_TRUE(Kavo::game()->events().events()[0]->info().contains(QStringLiteral("Old One")));
    EXPECT_EQ(Kavo::game()->events().events()[1]->icon(), QString(QChar(0xE801)));
}

// A country's own id is in its lists too, since a border cell also looks at cells of its own
// country. Unowned land and open sea both appear as 0.
TEST(Country, NeighboursListUnownedLandAndOpenSeaAsNobody)
{
    GlobalReset reset;
    Game* g = makeGame({"11.~", "1122", "~A22", "~~22"}, 2);
    World& w = *g->world();
    for (Country* c : w.Countries)
        c->UpdateNeighbors(w);
    // Walked in border-list order, each cell looking right, left, down, up.
    EXPECT_EQ(w.Countries[1]->Neighbors, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(w.Countries[1]->SeaNeighbors, (std::vector<int>{1, 0}));
    EXPECT_EQ(w.Countries[1]->startNeibs, 2);
    EXPECT_EQ(w.Countries[2]->Neighbors, (std::vector<int>{2, 1, 0}));
    // The count taken at the first rebuild stays.
    w.TakeArea(1, 2, 20, false);
    w.Countries[1]->UpdateNeighbors(w);
    EXPECT_EQ(w.Countries[1]->startNeibs, 2);
}

TEST(Country, DestructionFeedsTheDestroyerAndEndsAHumanGame)
{
    GlobalReset reset;
    Game* g = makeGame({"11AA", "1122", "2222", "22BB"}, 2);
    for (Country* c : g->world()->Countries)
        c->init();
    Country& victim = *g->world()->Countries[2];
    Country& killer = *g->world()->Countries[1];
    victim.eco->setCitizens(91);
    victim.eco->setSoldiers(10);
    victim.setIsRuledByAI(false);
    // With no citizens of its own, everything the destroyer has afterwards comes from the victim.
    killer.eco->setCitizens(0);
    victim.eco->setMoney(1000000);
    WarlordInfo* w = victim.BuyWarLord(-1, 30, 1, 1);
    // A QPointer turns null by itself when its object is deleted, so it shows when the commander
    // is freed without touching freed memory.
    QPointer<WarlordInfo> watch(w);
    QSignalSpy over(g, &Game::game_over);

    victim.Die(&killer);

    EXPECT_TRUE(victim.IsDead());
    EXPECT_EQ(victim.KilledBy(), 1);
    EXPECT_EQ(killer.eco->citizens(), 50); // 101 people, halved
    EXPECT_EQ(g->world()->matr(2, 3).CurOwner, 0) << "its sea is nobody's";
    // This cell is the destroyer's own sea, which must stay with it while the victim's sea is
    // given up.
    EXPECT_EQ(g->world()->matr(2, 0).CurOwner, 1);
    EXPECT_TRUE(victim.warlords().isEmpty());
    EXPECT_FALSE(watch.isNull()) << "kept until the year's resolution ends";
    victim.releaseFallen();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(g->loser(), 2);
    EXPECT_EQ(over.count(), 1);
}

// The victim is human here as well, so the installed connection is what keeps game_over silent and
// the loser at 0.
TEST(Country, OnlineDestructionRaisesNothing)
{
    GlobalReset reset;
    Game* g = makeGame({"12", "22"}, 2);
    RecordingConnection link;
    OnlineGameData room(&link);
    Kavo::setGameConnection(&room);
    Country& victim = *g->world()->Countries[2];
    victim.setIsRuledByAI(false);
    QSignalSpy over(g, &Game::game_over);
    victim.Die(g->world()->Countries[1]);
    EXPECT_EQ(over.count(), 0);
    EXPECT_EQ(g->loser(), 0);
}
