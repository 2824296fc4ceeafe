/*
 * Checks the commander price, death by age, the commander names, the rating score and the country
 * tables. All of these are reached as static members of one class that refuses to be constructed.
 * The death check takes its random source as an argument, so a seeded one makes that test
 * repeatable.
 */
#include "GameLogic/torUtils.h"
#include "support/TestWorld.h"
#include "utils/Str.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace testing_support;

TEST(torUtils, CommanderPriceGrowsWithTheSquareOfTheSide)
{
    struct Case
    {
        int side, age, skill, speed, price;
    } cases[] = {
        {100, 60, 1, 2, 721},  {75, 60, 1, 2, 405},    {50, 60, 1, 2, 180},
        {10, 30, 50, 50, 500}, {20, 30, 50, 50, 2000},
    };
    // Half the side costs a quarter: 721 / 4 = 180.25 gives 180. The fraction is dropped, not
    // rounded, as side 75 shows: 721 * 0.5625 = 405.56 gives 405.
    for (const Case& c : cases)
        EXPECT_EQ(torUtils::warlordCostForSide(c.side, c.age, c.skill, c.speed), c.price) << c.side;

    GlobalReset reset;
    Game* game = makeGame(std::vector<std::string>(10, std::string(10, '.')), 1);
    EXPECT_EQ(torUtils::CalculateWarlordCost(game->world(), 30, 50, 50), 500)
        << "reads the game's map";
    EXPECT_EQ(torUtils::CalculateWarlordCost(nullptr, 30, 50, 50), 0) << "no map, no price";
}

TEST(torUtils, OldAgeKillsByChanceBetween61And83)
{
    Random random(99);
    EXPECT_FALSE(torUtils::isDead(60, random));
    EXPECT_FALSE(torUtils::isDead(15, random));
    EXPECT_TRUE(torUtils::isDead(84, random));
    EXPECT_TRUE(torUtils::isDead(120, random));
    // At 83 a commander dies in about half the years (389 of 777 draws).
    int deaths = 0;
    for (int i = 0; i < 20000; ++i)
        deaths += torUtils::isDead(83, random);
    // The expected share is about 0.5006. Over 20000 draws its standard error is about 0.0035, so
    // 0.02 leaves ample room.
    EXPECT_NEAR(deaths / 20000.0, 389.0 / 777.0, 0.02);
}

TEST(torUtils, CommanderNamesHaveTheirShapes)
{
    std::set<QString> seen;
    int initials = 0, single = 0, full = 0;
    for (int i = 0; i < torUtils::TorvaneNameCount; ++i) {
        const QString n = torUtils::GetTorvaneName(i);
        EXPECT_GE(n.size(), 5) << n.toStdString();
        EXPECT_LE(n.size(), 14) << n.toStdString();
        seen.insert(n);
        // Names with initials hold a space too, so they have to be tested first or they would
        // count as full names.
        if (n.contains(QStringLiteral(". ")))
            ++initials;
        else if (!n.contains(QLatin1Char(' ')))
            ++single;
        else
            ++full;
    }
    // 35 + 13 + 12 = 60, and a set of 60 means that no name occurs twice.
    EXPECT_EQ(seen.size(), 60u);
    EXPECT_EQ(initials, 35);
    EXPECT_EQ(single, 13);
    EXPECT_EQ(full, 12);
    EXPECT_EQ(torUtils::GetTorvaneName(60), QString());
    EXPECT_EQ(torUtils::GetTorvaneName(-1), QString());
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(seen.count(torUtils::GetRandomTorvaneName(Random::app())));
}

TEST(torUtils, ScoresRewardVictoriesAndPunishLongGamesAndSaves)
{
    struct Case
    {
        const char* name;
        RatingRecord r;
        int score;
    } cases[] = {
        {"a victory", {1, "R", 20, 100, 2, 80, 1, true, 3, 60}, 1027},
        {"a defeat", {1, "R", 10, 100, 2, 50, 0, false, 3, 50}, 174},
        {"neighbours never counted: no kill bonus", {1, "R", 20, 100, 2, 0, 0, true, -1, 0}, 200},
        {"neighbours never counted: no neighbour points", {1, "R", 0, 0, 0, 0, 0, false, -1, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(torUtils::CalculateScores(c.r), c.score) << c.name;
    // The result is the second score minus the first, 174 - 1027 = -853, so a sort that puts
    // negative results first lists the higher score ahead.
    EXPECT_EQ(torUtils::sortFunc(cases[0].r, cases[1].r), 174 - 1027);
    EXPECT_GT(torUtils::sortFunc(cases[1].r, cases[0].r), 0);
}

TEST(torUtils, CountryTablesAndTheStaticClass)
{
    EXPECT_EQ(torUtils::EtalonCountryIntColors.size(), 21u);
    EXPECT_EQ(torUtils::EtalonCountryIntColors[0], 0u);
    EXPECT_EQ(torUtils::EtalonCountryIntColors[1], 0xFF8B1414u);
    EXPECT_EQ(torUtils::EtalonCountryIntColors[20], 0xFF963232u);
    EXPECT_EQ(std::uint32_t(torUtils::BorderIntColor), 0xFF9B9B9Bu);
    EXPECT_EQ(torUtils::GetCountryName(3), Str::getBase("c3"));
    try {
        // The constructor has to throw here; if it returns, FAIL on the next line ends the test.
        torUtils t;
        FAIL() << "a static class was constructed";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "it's static class");
    }
}
