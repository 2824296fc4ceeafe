#include "CommanderTestWorld.h"

#include "GameLogic/torUtils.h"

#include <gtest/gtest.h>

namespace {

using W = WarlordInfo;

// Three countries of 48 cells in columns; 144 / 3 = 48 cells is each one's fair share.
const std::vector<std::string> kThree(12, "111122223333");

struct AgressionCase
{
    double base;
    int citizens;
    bool large; // country 1 holds more than three fair shares
    double want;
};

class AIAgression : public ::testing::TestWithParam<AgressionCase>
{
};

TEST_P(AIAgression, TheBaseAdjustedByTheCountrysState)
{
    const AgressionCase& k = GetParam();
    // Six countries on 12 x 12: 24 cells a fair share, 72 for three; country 1 holds 96.
    const std::vector<std::string> rows(12, k.large ? "111111112345" : "111123456666");
    CommanderTestWorld t(rows, 6);
    Country& c = t.c(1);
    c.ai->setBaseAgression(k.base);
    c.eco->setCitizens(k.citizens * c.TerrQuantity() / 100);
    EXPECT_DOUBLE_EQ(c.ai->agression(), k.want);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AIAgression,
    ::testing::Values(AgressionCase{0.5, 40, false, 0.25},  // below half the limit
                      AgressionCase{0.5, 100, false, 1.0},  // at the limit: min(1.5, 1)
                      AgressionCase{0.2, 120, true, 0.6},   // the limit wins over the size
                      AgressionCase{0.3, 90, true, 0.6},    // large
                      AgressionCase{0.8, 90, true, 1.0},    // large: min(1.6, 1)
                      AgressionCase{0.3, 90, false, 0.3})); // otherwise the base

TEST(AINeeds, CommandersWantedByNeighbours)
{
    CommanderTestWorld t(kThree, 3);
    Country& c = t.c(1);
    c.Neighbors = {1, 2, 0, 3, 4};
    c.SeaNeighbors = {1, 0};
    EXPECT_EQ(c.ai->torvanesNeeded(), 3);
    EXPECT_EQ(c.ai->admiralsNeeded(), 1);
    c.Neighbors = {1};
    EXPECT_EQ(c.ai->torvanesNeeded(), 0);
    EXPECT_EQ(c.ai->MinBalanceAmount(), 48);
    W* w = t.add(1, 0, 0, W::STUDY, 0, 50, 40, 90);
    EXPECT_EQ(AI::CalcWarlordValue(*w), 40 + 16 + 90);
}

struct HireCase
{
    int goodCommanders;  // with morale above 50
    int tiredCommanders; // with morale 50
    int money;
    int age, skill, speed; // 0: nobody hired
};

class AIHire : public ::testing::TestWithParam<HireCase>
{
};

TEST_P(AIHire, SeeksTheBestCommanderTheBudgetAffords)
{
    const HireCase& k = GetParam();
    CommanderTestWorld t(kThree, 3);
    t.game->setCurYear(1);
    Country& c = t.c(1);
    c.ai->setBaseAgression(0);
    c.Neighbors = {1, 2, 3}; // two commanders wanted
    c.SeaNeighbors = {1, 0};
    for (int i = 0; i < k.goodCommanders; ++i)
        t.add(1, 0, 0, W::STUDY, 0, 50, 50, 51);
    for (int i = 0; i < k.tiredCommanders; ++i)
        t.add(1, 0, 0, W::STUDY, 0, 50, 50, 50);
    const int before = c.warlordCount();
    c.eco->setMoney(k.money);

    c.ai->BuyTorvane();

    if (k.age == 0) {
        EXPECT_EQ(c.warlordCount(), before);
        EXPECT_EQ(c.eco->money(), k.money);
        return;
    }
    ASSERT_EQ(c.warlordCount(), before + 1);
    const W* w = c.warlords().last();
    EXPECT_EQ(w->Age(), k.age);
    EXPECT_EQ(w->Skill(), k.skill);
    EXPECT_EQ(w->Speed(), k.speed);
    EXPECT_EQ(c.eco->money(),
              k.money - torUtils::CalculateWarlordCost(c.world(), k.age, k.skill, k.speed));
}

// On a side of 12 the first candidate (20, 10, 100) costs 851 and the next (21, 9, 98) 774; the
// budget is a quarter of the money in year 1 at aggression 0, shared by the commanders wanted.
INSTANTIATE_TEST_SUITE_P(
    Budgets, AIHire,
    ::testing::Values(HireCase{0, 0, 6400, 20, 10, 100}, HireCase{1, 0, 6400, 21, 9, 98},
                      HireCase{0, 1, 6400, 20, 10, 100}, HireCase{2, 0, 6400, 0, 0, 0},
                      HireCase{0, 0, 0, 0, 0, 0}, HireCase{0, 0, 48, 60, 1, 2}));

struct ShareCase
{
    int year;
    std::array<int, 3> soldiers; // countries 1..3
    std::array<int, 3> scientists;
    int asked;
    double sci, army;
};

class AIShares : public ::testing::TestWithParam<ShareCase>
{
};

TEST_P(AIShares, TheRankAmongTheCountriesSplitsTheMoney)
{
    const ShareCase& k = GetParam();
    CommanderTestWorld t(kThree, 3);
    t.game->setCurYear(k.year);
    for (int id = 1; id <= 3; ++id) {
        Country& c = t.c(id);
        c.eco->setCitizens(20); // keeps every aggression at its base
        c.eco->setSoldiers(k.soldiers[std::size_t(id - 1)]);
        c.eco->setScientists(k.scientists[std::size_t(id - 1)]);
        c.ai->setBaseAgression(0.4);
    }
    const AI::Shares s = t.c(k.asked).ai->unitShares();
    EXPECT_DOUBLE_EQ(s.scientists, k.sci);
    EXPECT_DOUBLE_EQ(s.army, k.army);
}

constexpr double kSci = 0.8 - 0.4 / 2;
constexpr double kArmy = 0.3 + 0.4 / 2;

INSTANTIATE_TEST_SUITE_P(
    Ranks, AIShares,
    ::testing::Values(ShareCase{5, {9, 5, 7}, {9, 5, 7}, 1, 0.25, 0.75},  // most of both
                      ShareCase{5, {9, 5, 7}, {9, 5, 7}, 2, 0.01, 0.99},  // least of both
                      ShareCase{5, {9, 5, 7}, {9, 5, 7}, 3, kSci, kArmy}, // in between in both
                      ShareCase{
                          4, {9, 5, 7}, {9, 5, 7}, 1, kSci, kArmy}, // years 1 to 4 ignore the rank
                      ShareCase{5, {9, 5, 7}, {7, 5, 9}, 1, 0.75, 0.25}, // most soldiers only
                      ShareCase{5, {9, 5, 7}, {7, 5, 9}, 3, 0.05, 0.95}, // most scientists only
                      ShareCase{5, {9, 5, 7}, {9, 7, 5}, 3, 0.6, 0.4},   // fewest scientists only
                      ShareCase{5, {9, 5, 7}, {9, 7, 5}, 2, 0.1, 0.9},   // fewest soldiers only
                      // Rising values never become the minimum: 5, 7, 9 leave it at 999999.
                      ShareCase{5, {5, 7, 9}, {1, 0, 2}, 1, kSci, kArmy}));

struct BuyCase
{
    double base;
    int scientists, soldiers, money;
};

class AIBuyUnits : public ::testing::TestWithParam<BuyCase>
{
};

TEST_P(AIBuyUnits, ScientistsFirstThenTheArmyFromWhatIsLeft)
{
    const BuyCase& k = GetParam();
    CommanderTestWorld t(kThree, 3);
    t.game->setCurYear(3);
    Country& c = t.c(1);
    c.SeaNeighbors = {1};     // no admirals wanted: the army's share is all soldiers
    c.eco->setCitizens(1000); // at its limit: aggression min(3 x base, 1)
    c.eco->setMoney(10000);
    c.ai->setBaseAgression(k.base);
    t.add(1, 0, 0);
    c.ai->BuyUnits();
    EXPECT_EQ(c.eco->scientists(), k.scientists);
    EXPECT_EQ(c.eco->soldiers(), k.soldiers);
    EXPECT_EQ(c.eco->money(), k.money);
}

INSTANTIATE_TEST_SUITE_P(EarlyYears, AIBuyUnits,
                         ::testing::Values(BuyCase{0, 80, 6, 1400},      // 0.8, then 0.3 of 2000
                                           BuyCase{0.2, 50, 30, 2000})); // 0.5, then 0.6

TEST(AIBuyUnits, TheFleetShareFollowsTheArmysExpense)
{
    CommanderTestWorld t(kThree, 3);
    Country& c = t.c(1);
    c.SeaNeighbors = {1, 0};
    c.eco->setCitizens(1000);
    c.eco->setMoney(40000);
    c.eco->setSoldiers(10); // army expense 63
    c.eco->setShips(2);     // fleet expense 164
    c.ai->BuyArmy(30000);
    EXPECT_TRUE(c.eco->soldiers() == 10 && c.eco->ships() == 2); // no commander, no army
    t.add(1, 0, 0);
    c.ai->BuyArmy(30000);
    // Soldiers get 30000 x 164 / 227, ships 30000 x 63 / 227.
    EXPECT_EQ(c.eco->soldiers(), 10 + 216);
    EXPECT_EQ(c.eco->ships(), 2 + 5);
    EXPECT_EQ(c.eco->money(), 40000 - 21600 - 7500);
}

TEST(AIScience, EachBranchGetsOneYearsNeedAndTheRestAreDismissed)
{
    CommanderTestWorld t(kThree, 3);
    Country& c = t.c(1);
    Science& sci = *c.sci;
    ASSERT_EQ(sci.Agriculture->ToNextLevel(), 4);
    sci.Agriculture->setProgress(3); // needs 1
    sci.Monetary->setProgress(1);    // needs 3
    sci.WarTech->setBusyMen(3);
    c.eco->setScientists(1000);
    const int citizens = c.eco->citizens();

    c.ai->SetupScience();

    const std::vector<ScienceBranch*> order = {sci.Agriculture,     sci.Monetary,  sci.Scientific,
                                               sci.PopulationDense, sci.PopGrowth, sci.WarTech};
    EXPECT_EQ(sci.branches, order);
    EXPECT_EQ(sci.Agriculture->BusyMen(), 1);
    EXPECT_EQ(sci.Monetary->BusyMen(), 3);
    EXPECT_EQ(sci.Scientific->BusyMen(), 4);
    EXPECT_EQ(sci.PopulationDense->BusyMen(), 4); // people at the limit: more room is studied
    EXPECT_EQ(sci.PopGrowth->BusyMen(), 0);       // and growth is not
    EXPECT_EQ(sci.WarTech->BusyMen(), 4);
    EXPECT_EQ(c.eco->scientists(), 0);
    EXPECT_EQ(c.eco->citizens(), citizens + 1003 - 16);
}

TEST(AIScience, FewScientistsGoToScienceFirstThenTheCheapestBranch)
{
    CommanderTestWorld t(kThree, 3);
    Country& c = t.c(1);
    Science& sci = *c.sci;
    sci.Agriculture->setProgress(3);
    c.eco->setScientists(5);
    c.ai->SetupScience();
    EXPECT_EQ(sci.Scientific->BusyMen(), 4);
    EXPECT_EQ(sci.Agriculture->BusyMen(), 1);
    EXPECT_EQ(sci.busyTotal(), 5);
    EXPECT_EQ(c.eco->scientists(), 0);
}

TEST(AIFiring, DismissesTheCostliestUnitsUntilTheBalanceIsKept)
{
    CommanderTestWorld t(kThree, 3);
    Country& c = t.c(1);
    c.sci->WarTech->setBusyMen(2);
    c.eco->setSoldiers(30);
    W* w = t.add(1, 20, 0);
    const int citizens = c.eco->citizens();

    c.ai->DoFiring();

    EXPECT_EQ(c.sci->WarTech->BusyMen(), 0);
    EXPECT_EQ(c.eco->scientists(), 2);
    EXPECT_EQ(w->Soldiers(), 0);
    // 29 soldiers cost 428 of an income of 480: a balance of 49, not below 48.
    EXPECT_EQ(c.eco->soldiers(), 29);
    EXPECT_EQ(c.eco->citizens(), citizens + 21);
    EXPECT_GE(c.Balance(), c.ai->MinBalanceAmount());
}

TEST(AIFiring, SellsShipsWhenTheFleetCostsMost)
{
    CommanderTestWorld t(kThree, 3);
    Country& c = t.c(1);
    c.eco->setShips(5);
    const int money = c.eco->money();
    c.ai->DoFiring();
    // 5 ships cost 290 and 4 cost 232 of 430; 3 cost 174: a balance of 256.
    EXPECT_EQ(c.eco->ships(), 3);
    EXPECT_EQ(c.eco->money(), money + 1000);
}

// Country 1 with open sea beside it; three commanders.
class AIOrders : public ::testing::Test
{
protected:
    AIOrders() : t(kThree, 3)
    {
        for (int id = 1; id <= 3; ++id)
            t.c(id).ai->setBaseAgression(0.9);
        c().eco->setSoldiers(40);
        c().eco->setShips(3);
    }
    Country& c() { return t.c(1); }
    CommanderTestWorld t;
};

TEST_F(AIOrders, TheFirstExploresAndTheBestAttacks)
{
    c().SeaNeighbors = {1, 0};
    W* first = t.add(1, 5, 0, W::DEFEND, 0, 10, 10, 95); // value 108
    W* best = t.add(1, 0, 1, W::DEFEND, 0, 60, 50, 80);  // value 150
    W* tired = t.add(1, 7, 0, W::ATTACK, 2, 30, 50, 70); // value 130
    c().ai->GiveOrders();
    EXPECT_EQ(first->Action(), W::EXPLORE);
    EXPECT_EQ(first->Ships(), 4);
    EXPECT_EQ(first->Soldiers(), 0);
    EXPECT_EQ(best->Action(), W::ATTACK);
    EXPECT_EQ(best->Target(), 2);
    EXPECT_EQ(best->Soldiers(), 52);
    EXPECT_EQ(best->Ships(), 0);
    EXPECT_EQ(tired->Action(), W::REST);
    EXPECT_EQ(tired->Soldiers(), 0);
    EXPECT_EQ(c().eco->soldiers(), 0);
    EXPECT_EQ(c().eco->ships(), 0);
}

TEST_F(AIOrders, AFirstThatIsAlsoTheBestLeadsEverything)
{
    c().SeaNeighbors = {1, 0};
    W* only = t.add(1, 0, 0, W::STUDY, 0, 60, 50, 95);
    c().ai->GiveOrders();
    EXPECT_EQ(only->Action(), W::ATTACK);
    EXPECT_EQ(only->Soldiers(), 40);
    EXPECT_EQ(only->Ships(), 3);
}

TEST_F(AIOrders, WithoutOpenSeaTheNextCommanderAttacksTheLargestSea)
{
    c().SeaNeighbors = {1, 2, 3};
    t.c(2).setSeaTerrQuantity(0);
    t.c(3).setSeaTerrQuantity(5);
    c().Neighbors = {1, 3};
    W* best = t.add(1, 0, 0, W::STUDY, 0, 60, 50, 95);
    W* admiral = t.add(1, 0, 0, W::STUDY, 0, 10, 10, 95);
    c().ai->GiveOrders();
    // The best attacks 3, a sea neighbour as well: it takes the ships too.
    EXPECT_EQ(best->Target(), 3);
    EXPECT_EQ(best->Ships(), 3);
    EXPECT_EQ(admiral->Action(), W::STUDY);

    c().Neighbors = {1, 2};
    c().SeaNeighbors = {1, 3};
    c().ai->GiveOrders();
    EXPECT_EQ(best->Target(), 2);
    EXPECT_EQ(best->Ships(), 0);
    EXPECT_EQ(admiral->Action(), W::ATTACK);
    EXPECT_EQ(admiral->Target(), 3);
    EXPECT_EQ(admiral->Ships(), 3);

    t.c(3).setSeaTerrQuantity(0); // no sea worth taking: the admiral defends
    c().ai->GiveOrders();
    EXPECT_EQ(admiral->Action(), W::DEFEND);
    EXPECT_EQ(admiral->Ships(), 3);
}

TEST_F(AIOrders, TheBestDefendsAgainstAStrongerHumanAttackingUs)
{
    c().SeaNeighbors = {1};
    c().Neighbors = {1, 2};
    W* best = t.add(1, 0, 0, W::STUDY, 0, 60, 50, 95);
    Country& human = t.c(2);
    human.setIsRuledByAI(false);
    W* theirs = t.add(2, 41, 0, W::ATTACK, 1);
    c().ai->GiveOrders();
    EXPECT_EQ(best->Action(), W::DEFEND);
    EXPECT_EQ(best->Target(), 2);
    EXPECT_EQ(best->Soldiers(), 40);

    theirs->setTarget(3); // not aimed at us
    c().ai->GiveOrders();
    EXPECT_EQ(best->Action(), W::ATTACK);
}

TEST(AITarget, SmallCountriesPickOnTheWeakestOthersOnWhatFallsInOneVictory)
{
    // 8 x 8 with four countries: a fair share of 16 cells.
    const std::vector<std::string> rows = {
        "11222222", "11222222", "11222222", "33334444",
        "33334444", "33334444", "33334444", "33334444",
    };
    CommanderTestWorld t(rows, 4);
    for (int id = 1; id <= 4; ++id)
        t.c(id).ai->setBaseAgression(0.9);
    // Country 1 (6 cells) is below 0.7 of a share: the weakest of 2 (18) and 3 (20).
    W* w1 = t.add(1, 0, 0);
    EXPECT_EQ(t.c(1).ai->findTarget(*w1), 2);
    // Country 2 has room to grow: the first neighbour small enough for one capture.
    Country& c2 = t.c(2);
    c2.Neighbors = {2, 4, 1, 3};
    c2.eco->setCitizens(10);
    W* w2 = t.add(2, 4, 0, W::STUDY, 0, 50); // captures 7 cells
    EXPECT_EQ(c2.ai->findTarget(*w2), 1);
    // A neighbour that was destroyed does not count.
    t.c(1).setKilledBy(3);
    EXPECT_NE(c2.ai->findTarget(*w2), 1);
    t.c(1).setKilledBy(0);
    // Only itself: nobody.
    t.c(1).Neighbors = {1};
    EXPECT_EQ(t.c(1).ai->findTarget(*w1), 0);
}

TEST(AIMove, WithoutCommandersNoArmyIsKept)
{
    CommanderTestWorld t(kThree, 3);
    t.game->setCurYear(2);
    Country& c = t.c(1);
    c.Neighbors = {1};
    c.SeaNeighbors = {1}; // wants no commander
    c.eco->setSoldiers(10);
    c.eco->setShips(2);
    c.eco->setMoney(5000);
    c.ai->DoMove();
    EXPECT_TRUE(c.warlords().isEmpty());
    EXPECT_EQ(c.eco->soldiers(), 0);
    EXPECT_EQ(c.eco->ships(), 0);
    EXPECT_GE(c.eco->money(), 0);
}

TEST(AIMove, ADestroyedCountryPlansNothing)
{
    CommanderTestWorld t(kThree, 3);
    Country& c = t.c(1);
    c.eco->setMoney(5000);
    c.setKilledBy(2);
    c.ai->DoMove();
    EXPECT_EQ(c.eco->money(), 5000);
}

} // namespace
