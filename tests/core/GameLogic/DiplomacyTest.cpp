#include "CommanderTestWorld.h"

#include "GameLogic/Diplomacy.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Four countries: 1 small on the left, 2 large, 3 and 4 in between.
const std::vector<std::string> kFour = {
    "11222222", "11222222", "11222222", "33334444", "33334444", "33334444", "33334444", "33334444",
};

TEST(DiplomacyRelation, ItselfAndNobodyAreHappy)
{
    CommanderTestWorld t(kFour, 4);
    EXPECT_EQ(Diplomacy::getRelation(&t.c(1), &t.c(1)), Diplomacy::Happy);
    EXPECT_EQ(Diplomacy::getRelation(&t.c(1), &t.c(0)), Diplomacy::Happy);
    EXPECT_EQ(Diplomacy::getRelation(&t.c(0), &t.c(1)), Diplomacy::Happy);
}

TEST(DiplomacyRelation, EveryLeadOfTheOtherCountsAgainstIt)
{
    CommanderTestWorld t(kFour, 4);
    Country& a = t.c(1);
    Country& b = t.c(2);
    // a's figures leave its aggression at its base: people between half the limit and the
    // limit, territory not above three fair shares.
    a.ai->setBaseAgression(0.7);
    ASSERT_DOUBLE_EQ(a.ai->agression(), 0.7);
    b.eco->setScientists(5);
    b.setIsRuledByAI(false);
    b.CountriesKilled = 2;
    b.sci->WarTech->setCurLevel(2);
    // 6 - territory - people - scientists - human - two kills - war technology.
    EXPECT_EQ(Diplomacy::getRelation(&a, &b), -1);

    // A peaceful viewer minds the other's science instead.
    a.ai->setBaseAgression(0.3);
    EXPECT_EQ(Diplomacy::getRelation(&a, &b), 0);
    b.sci->Scientific->setCurLevel(3);
    EXPECT_EQ(Diplomacy::getRelation(&a, &b), -1);
}

TEST(DiplomacyRelation, AComputerCountryCanBeRegardedAtSix)
{
    CommanderTestWorld t(kFour, 4);
    t.c(2).ai->setBaseAgression(0.9);
    // 2 is larger than 1: 1 is behind in everything.
    EXPECT_EQ(Diplomacy::getRelation(&t.c(2), &t.c(1)), 6);
}

TEST(DiplomacyChoice, SortsTheNeighboursWithItsOwnIdLast)
{
    CommanderTestWorld t(kFour, 4);
    Country& c = t.c(3);
    ASSERT_EQ(t.c(1).TerrQuantity(), 6);
    ASSERT_EQ(t.c(2).TerrQuantity(), 18);
    ASSERT_EQ(t.c(4).TerrQuantity(), 20);
    c.Neighbors = {3, 1, 0, 4, 2};
    EXPECT_EQ(Diplomacy::GetWeakestEnemyID(&c), 0); // nobody owns no land at all
    EXPECT_EQ(c.Neighbors, (std::vector<int>{0, 1, 2, 4, 3}));
    EXPECT_EQ(Diplomacy::GetStrongestEnemyID(&c), 4);
    EXPECT_EQ(c.Neighbors, (std::vector<int>{4, 2, 1, 0, 3}));
}

TEST(DiplomacyChoice, OnlyItselfGivesNobody)
{
    CommanderTestWorld t(kFour, 4);
    Country& c = t.c(1);
    c.Neighbors = {1};
    EXPECT_EQ(Diplomacy::GetWeakestEnemyID(&c), 0);
    EXPECT_EQ(Diplomacy::GetStrongestEnemyID(&c), 0);
    EXPECT_EQ(Diplomacy::GetWorstEnemyID(&c), 0);
    EXPECT_EQ(c.Neighbors, std::vector<int>{1});
    c.Neighbors.clear();
    EXPECT_EQ(Diplomacy::GetWorstEnemyID(&c), 0);
}

TEST(DiplomacyChoice, TheWorstEnemyIsTheOneThatRegardsUsBest)
{
    CommanderTestWorld t(kFour, 4);
    Country& c = t.c(3);
    for (int id : {1, 2, 4})
        t.c(id).ai->setBaseAgression(0.9);
    c.Neighbors = {3, 2, 4, 1};
    c.CountriesKilled = 1; // everybody minds that
    // 4 is as large as 3 and minds only its kill (5); 2 and 1 are smaller in land and people
    // (3 each) and keep their list order.
    EXPECT_EQ(Diplomacy::GetWorstEnemyID(&c), 4);
    EXPECT_EQ(c.Neighbors, (std::vector<int>{4, 2, 1, 3}));
}

// Relations of viewers whose aggression lies from 0.4 to 0.6 draw a number each time; the choice
// must still give a permutation with the country's own id last.
TEST(DiplomacyChoice, RandomRelationsStillGiveAPermutation)
{
    std::vector<std::string> rows(20, std::string(20, '.'));
    for (int id = 1; id <= 9; ++id)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                rows[std::size_t(2 * id + y)][std::size_t(2 * (id % 3) + x)] = char('0' + id);
    CommanderTestWorld t(rows, 9);
    for (int id = 1; id <= 9; ++id)
        t.c(id).ai->setBaseAgression(0.5);
    Country& c = t.c(5);
    for (int round = 0; round < 200; ++round) {
        c.Neighbors = {5, 0, 1, 2, 3, 4, 6, 7, 8, 9};
        const int first = Diplomacy::GetWorstEnemyID(&c);
        ASSERT_EQ(c.Neighbors.size(), 10u);
        EXPECT_EQ(c.Neighbors.back(), 5);
        EXPECT_EQ(c.Neighbors.front(), first);
        std::vector<int> sorted = c.Neighbors;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
}

} // namespace
