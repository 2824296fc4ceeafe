/*
 * Checks what one country's research costs, how its branches rise, how scientists move between
 * them and how the state is written as text. Each test builds its own game through the fixture,
 * acts on the branches and reads the figures back. Free scientists are held by the country's
 * economy and busy ones by the branches, so the assignment tests look at both sides. The order of
 * the branch list is state as well: taking scientists from other branches can change it.
 */
#include "GameLogic/Science.h"
#include "GameLogic/Economy.h"
#include "GameLogic/ScienceBranch.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// A game whose world has the given side and country count, and one country with research.
struct ScienceFixture
{
    // Declared first, so it is constructed before the constructor's body replaces the global game.
    GlobalReset reset;
    Game* game;
    Country* country;

    // The game is made global before the world is built, and the country is looked up after the
    // world has been handed over. The country must be initialised before its research is used.
    ScienceFixture(int size, int countries)
    {
        game = new Game;
        Kavo::setGame(game);
        auto world = std::make_unique<World>();
        world->CreateEmptyWorldWithCountries(size, countries);
        game->setWorld(std::move(world));
        country = game->world()->Countries[1];
        country->init();
    }
    Science& sci() { return *country->sci; }
};

std::vector<QString> order(const Science& s)
{
    std::vector<QString> names;
    for (const ScienceBranch* b : s.branches)
        names.push_back(b->Name());
    return names;
}

} // namespace

TEST(Science, BaseCostFollowsMapSizeAndCountryCount)
{
    struct Case
    {
        // The row of 5 countries and side 50 gives 59, the base cost that the later tests rely on.
        int countries, size, cost;
    } cases[] = {{20, 100, 100}, {5, 50, 59}, {10, 75, 86}};
    for (const Case& c : cases) {
        ScienceFixture f(c.size, c.countries);
        EXPECT_EQ(f.sci().Monetary->OriginalTNL(), c.cost) << c.countries << " " << c.size;
        // Six branches, each starting at level 1.
        EXPECT_EQ(f.sci().levelSum(), 6);
    }
}

TEST(Science, StartsWithItsBranchesInWorkingOrder)
{
    ScienceFixture f(50, 5);
    const std::vector<QString> start = {"Sci_sci",    "Pop_Den_sci", "Fin_sci",
                                        "Pop_Gr_sci", "War_sci",     "Agri_sci"};
    EXPECT_EQ(order(f.sci()), start);
    EXPECT_DOUBLE_EQ(f.sci().Monetary->Coeff(), 10);
    EXPECT_DOUBLE_EQ(f.sci().PopGrowth->Coeff(), 4);
}

TEST(Science, LevelCostsGrowAndOneLevelAYear)
{
    ScienceFixture f(50, 5);
    ScienceBranch& b = *f.sci().Agriculture;
    // Exactly the cost of each level: the branch rises with nothing left over.
    const int costs[] = {59, 80, 109, 149};
    for (int i = 0; i < 4; ++i) {
        // The costs fit a growth of 1.37 a level, cut to a whole number each time: 59 gives 80, 80
        // gives 109, 109 gives 149.
        EXPECT_EQ(b.ToNextLevel(), costs[i]);
        b.setBusyMen(costs[i]);
        b.Develop();
        EXPECT_EQ(b.CurLevel(), i + 2);
        EXPECT_EQ(b.Progress(), 0);
    }
    EXPECT_NEAR(b.Coeff(), std::pow(1.05, 4), 1e-12);

    // Far more points: one level only, progress held just below the next cost.
    ScienceBranch& w = *f.sci().WarTech;
    // 1000 points against a cost of 59 would pay for several levels, yet the branch ends at level
    // 2 with progress 79, one short of the next cost of 80.
    w.setBusyMen(1000);
    w.Develop();
    EXPECT_EQ(w.CurLevel(), 2);
    EXPECT_EQ(w.Progress(), w.ToNextLevel() - 1);
    EXPECT_LE(w.NeedMen(), 1);

    // Short of the cost: progress only.
    ScienceBranch& m = *f.sci().Monetary;
    m.setBusyMen(10);
    m.Develop();
    EXPECT_EQ(m.CurLevel(), 1);
    EXPECT_EQ(m.Progress(), 10);
    // 59 less the 10 points already gained.
    EXPECT_EQ(m.NeedMen(), 49);
}

TEST(Science, LevelReachedIsLoggedWithTheBranchIcon)
{
    ScienceFixture f(50, 5);
    // Exactly the cost of the first level, so a single rise, to level 2, is logged.
    f.sci().PopGrowth->setBusyMen(59);
    f.sci().PopGrowth->Develop();
    ASSERT_EQ(Kavo::game()->events().events().size(), 1);
    const TorEvent& e = *Kavo::game()->events().events().front();
    EXPECT_EQ(e.country(), f.country);
    EXPECT_EQ(e.icon(), QString(QChar(0xE815)));
    EXPECT_EQ(e.color(), 0xFFFFFF);
    EXPECT_TRUE(e.info().contains(QStringLiteral(": 2 "))) << e.info().toStdString();
}

TEST(Science, ResearchSpeedLowersTheCostOfEveryBranch)
{
    ScienceFixture f(50, 5);
    f.sci().Scientific->setBusyMen(59);
    f.sci().Scientific->Develop();
    // Agriculture is still at level 1; its cost falls because Scientific rose: 59 / 1.12 is 52.7,
    // rounded up to 53.
    EXPECT_EQ(f.sci().Agriculture->ToNextLevel(), int(std::ceil(59 / 1.12)));
}

TEST(Science, ShortfallIsTakenInTheWalkOrder)
{
    ScienceFixture f(50, 5);
    Science& s = f.sci();
    s.Scientific->setBusyMen(5);
    s.PopulationDense->setBusyMen(10);
    f.country->eco->setScientists(0);

    // Nobody is free, so all 4 come from other branches: 3 from Scientific and 1 from
    // PopulationDense. The figures and the final order fit a walk by position in which a branch
    // gives one scientist and moves to the end, where the same pass can meet it again.
    s.setScientistsToBranch(4, s.Agriculture);

    EXPECT_EQ(s.Agriculture->BusyMen(), 4);
    EXPECT_EQ(s.Scientific->BusyMen(), 2);
    EXPECT_EQ(s.PopulationDense->BusyMen(), 9);
    EXPECT_EQ(f.country->eco->scientists(), 0);
    const std::vector<QString> expected = {"Fin_sci",  "Pop_Gr_sci",  "War_sci",
                                           "Agri_sci", "Pop_Den_sci", "Sci_sci"};
    EXPECT_EQ(order(s), expected);
}

TEST(Science, AssigningMoreThanExistGivesTheTargetEveryone)
{
    ScienceFixture f(50, 5);
    Science& s = f.sci();
    s.Scientific->setBusyMen(5);
    s.PopulationDense->setBusyMen(10);
    s.WarTech->setBusyMen(30);
    s.Agriculture->setBusyMen(2);
    f.country->eco->setScientists(3);

    // The request is cut to those who exist: 3 free and 5 + 10 + 30 + 2 busy, 50 in all.
    s.setScientistsToBranch(1000, s.Agriculture);

    EXPECT_EQ(s.Agriculture->BusyMen(), 50);
    EXPECT_EQ(f.country->eco->scientists(), 0);
    for (const ScienceBranch* b : s.branches) {
        if (b != s.Agriculture) {
            EXPECT_EQ(b->BusyMen(), 0) << b->Name().toStdString();
        }
    }
    EXPECT_EQ(f.country->totalScientists(), 50);
}

TEST(Science, AssigningFewerReturnsTheRestAndKeepsTheOrder)
{
    ScienceFixture f(50, 5);
    Science& s = f.sci();
    s.WarTech->setBusyMen(30);
    f.country->eco->setScientists(3);
    const auto before = order(s);

    // 18 of the 30 go back to the free pool, 3 + 18 = 21. No other branch has to give, so the
    // order stays.
    s.setScientistsToBranch(12, s.WarTech);
    EXPECT_EQ(s.WarTech->BusyMen(), 12);
    EXPECT_EQ(f.country->eco->scientists(), 21);
    EXPECT_EQ(order(s), before);

    // Sets the branch directly without drawing on the pool, so the removal below returns 12 + 4 to
    // the 21 free, which makes 37.
    s.Monetary->setBusyMen(4);
    s.removeAllScientists();
    EXPECT_EQ(f.country->eco->scientists(), 37);
    EXPECT_EQ(s.busyTotal(), 0);
    EXPECT_EQ(order(s), before);
}

TEST(Science, BranchTextsRoundTripAndRebuildTheCost)
{
    ScienceFixture f(50, 5);
    Science& s = f.sci();
    EXPECT_EQ(s.Monetary->GetScienceInfo(), QStringLiteral("1,0,0"));

    s.Monetary->SetScience(QStringLiteral("1,7,2"));
    EXPECT_DOUBLE_EQ(s.Monetary->Coeff(), 10);
    EXPECT_EQ(s.Monetary->OriginalTNL(), 59);

    // One truncation after the whole power, where play truncates at every level.
    s.Agriculture->SetScience(QStringLiteral("3,12,40"));
    // 59 * 1.37 * 1.37 is 110.7, cut once to 110; cutting at each level, as in the yearly rises,
    // gives 109.
    EXPECT_EQ(s.Agriculture->OriginalTNL(), 110);
    EXPECT_EQ(s.Agriculture->GetScienceInfo(), QStringLiteral("3,12,40"));
    EXPECT_NEAR(s.Agriculture->Coeff(), 1.05 * 1.05, 1e-12);
    s.PopGrowth->SetScience(QStringLiteral("4,0,0"));
    EXPECT_EQ(s.PopGrowth->OriginalTNL(), 151);
}

TEST(Science, InfoLineUsesTheOnlineOrder)
{
    ScienceFixture f(50, 5);
    // The levels 2 to 7 all differ, so a branch read from the wrong place shows. The text begins
    // with PopulationDense and ends with Scientific, unlike the working order, which begins with
    // Scientific.
    f.sci().setInfo(QStringLiteral("2,1,1|3,2,2|4,3,3|5,4,4|6,5,5|7,6,6"));
    EXPECT_EQ(f.sci().PopulationDense->CurLevel(), 2);
    EXPECT_EQ(f.sci().Monetary->BusyMen(), 2);
    EXPECT_EQ(f.sci().Scientific->CurLevel(), 7);
    EXPECT_EQ(f.sci().infoLine(), QStringLiteral("2,1,1|3,2,2|4,3,3|5,4,4|6,5,5|7,6,6"));
}
