/*
 * Runs small games on a three-country map and checks the yearly series kept per country. A series
 * gains its first value when the statistics are created and one more with each turn, so index 0 is
 * the start year and the last entry is the current one. Slot 0 stands for nobody and stays empty.
 */
#include "GameLogic/GameEvents/StatisticManager.h"
#include "GameLogic/Economy.h"
#include "GameLogic/WarlordInfo.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Country 1 owns four land cells and, through the two 'A' cells, two of sea; the first test reads
// both numbers back.
const std::vector<std::string> kMap = {"1122", "1122", "33AA", "33~~"};

Game* startGame()
{
    Game* g = makeGame(kMap, 3);
    g->world()->Countries[1]->setIsRuledByAI(false);
    g->init();
    return g;
}

// Starts at id 1 because slot 0 has no values; n must stay below the size of CountryStats.
void expectLengths(const StatisticManager& s, int n, qsizetype length)
{
    for (int id = 1; id <= n; ++id)
        for (const QList<int>& series : s.CountryStats[std::size_t(id)].AllValues)
            EXPECT_EQ(series.size(), length) << "country " << id;
}

} // namespace

TEST(StatisticManager, ANewGameHoldsYearOneOnly)
{
    GlobalReset reset;
    Game* g = startGame();
    const StatisticManager& s = *g->stats();
    EXPECT_EQ(s.StartYear(), 1);
    // Three countries plus nobody; stops the test before the indexing below could run past the
    // end.
    ASSERT_EQ(s.CountryStats.size(), 4u);
    for (const QList<int>& series : s.CountryStats[0].AllValues)
        EXPECT_TRUE(series.isEmpty()) << "nobody gets no values";
    expectLengths(s, 3, 1);
    EXPECT_EQ(s.CountryStats[2].CountryId, 2);
    EXPECT_EQ(s.CountryStats[1].TerrytoryValues()[0], 4);
    EXPECT_EQ(s.CountryStats[1].WaterTerValues()[0], 2);
}

TEST(StatisticManager, EveryYearAddsOneValueAndCountsEveryUnit)
{
    GlobalReset reset;
    Game* g = startGame();
    Country& c = *g->world()->Countries[1];
    c.eco->setMoney(100000000);
    c.eco->setShips(2);
    c.eco->setSoldiers(3);
    WarlordInfo* w = c.BuyWarLord(-1, 30, 1, 1);
    w->setShips(1);
    w->setSoldiers(4);
    const int people = c.totalPeople();
    for (int year = 0; year < 3; ++year)
        g->NextTurn();
    const StatisticManager& s = *g->stats();
    // Counts both ends: years 1 to 4 give 4 - 1 + 1 = 4 values.
    expectLengths(s, 3, g->curYear() - s.StartYear() + 1);
    const Statistic& mine = s.CountryStats[1];
    // Index 1 is the first turn's value: 2 ships at home plus the commander's 1, and likewise 3 +
    // 4 soldiers.
    EXPECT_EQ(mine.ShipsValues()[1], 3);
    EXPECT_EQ(mine.SoldiersValues()[1], 7);
    EXPECT_GE(mine.PopulationValues()[1], people) << "a ship counts as ten people";
    EXPECT_EQ(mine.PopulationValues().last(), c.totalPeople());
    EXPECT_EQ(mine.PeasantsValues().last(), c.eco->citizens());
    EXPECT_EQ(mine.GrainValues().last(), c.GrainInc());
}

TEST(StatisticManager, ADestroyedCountryRecordsZeroFromThen)
{
    GlobalReset reset;
    Game* g = startGame();
    g->NextTurn(); // year 2
    g->world()->Countries[3]->Die(g->world()->Countries[2]);
    g->NextTurn(); // year 3
    Statistic& s = g->stats()->CountryStats[3];
    EXPECT_GT(s.TerrytoryValues()[1], 0);
    // The series keep growing after the country's end, with zeros, so they stay aligned by year
    // with the others.
    for (const QList<int>& series : s.AllValues)
        EXPECT_EQ(series.last(), 0);
}

TEST(StatisticManager, ALoadedYearIsRecordedAtOnce)
{
    GlobalReset reset;
    Game* g = startGame();
    g->setCurYear(12);
    StatisticManager s(3, 12, g->world());
    EXPECT_EQ(s.StartYear(), 12);
    expectLengths(s, 3, 1);
}
