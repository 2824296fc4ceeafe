/*
 * Checks the grid of cells, the border lists of the countries and the captures that move cells
 * between them. Maps are drawn as rows of characters, where a digit is owned land, a capital
 * letter owned sea, a dot free land and a tilde open sea. TakeArea changes owners, lists and
 * counts together, so checkBorders and checkCounts compare them with the cells after captures.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <random>

using namespace testing_support;

namespace {

// Keeps the order of the list, which matters because a capture starts from the cell listed last.
std::vector<QPoint> listed(const World& w, int c)
{
    std::vector<QPoint> out;
    for (int i : w.Borders[std::size_t(c)]->cells())
        out.push_back(w._matrix[std::size_t(i)].point);
    return out;
}

} // namespace

TEST(World, EmptyWorldHasCellsWithTheirCoordinatesAndCountriesWithTheirLists)
{
    GlobalReset reset;
    World w;
    w.CreateEmptyWorldWithCountries(3, 2);
    ASSERT_EQ(w._matrix.size(), 9u);
    EXPECT_EQ(w.matr(2, 1).point, QPoint(2, 1));
    // Cells are stored row by row, so (2, 1) on a map of side 3 is 1 * 3 + 2 = 5.
    EXPECT_EQ(&w.matr(2, 1), &w._matrix[5]);
    // Two countries make three entries, since index 0 stands for nobody.
    ASSERT_EQ(w.Countries.size(), 3u);
    for (int id = 0; id <= 2; ++id) {
        EXPECT_EQ(w.Countries[std::size_t(id)]->ID(), id);
        EXPECT_EQ(w.Countries[std::size_t(id)]->Border, w.Borders[std::size_t(id)].get());
    }
    EXPECT_EQ(w.cellAt(3, 0), nullptr);
    EXPECT_EQ(w.cellAt(-1, 2), nullptr);
    EXPECT_EQ(w.country(3), nullptr);
}

// The row of a cell is found by a multiplication on maps up to the largest it is exact for, and
// by a division beyond.
TEST(World, EveryCellIsInItsRow)
{
    for (const int size : {1, 2, 3, 7, 200, 900, World::kFastRows, World::kFastRows + 1}) {
        World w;
        w.CreateEmptyWorld(size);
        for (int cell = 0; cell < size * size; ++cell)
            ASSERT_EQ(w.rowOf(cell), cell / size) << "size " << size << " cell " << cell;
    }
}

TEST(World, BordersAreFoundAlongTheEdgesInVisitOrder)
{
    GlobalReset reset;
    Game* g = makeGame({"12", "11"}, 2);
    const World& w = *g->world();
    // Cell (0, 1) meets country 2 just at a corner and is not listed: a border needs a shared
    // edge.
    EXPECT_EQ(listed(w, 1), (std::vector<QPoint>{{0, 0}, {1, 1}}));
    EXPECT_EQ(listed(w, 2), (std::vector<QPoint>{{1, 0}}));
    EXPECT_FALSE(w.IsBorderPoint(1, 0, 1)) << "the map edge alone makes no border";
    EXPECT_TRUE(w.IsBorderPoint(1, 0, 0));
}

TEST(World, UnownedCellsAreNeverListedAndInnerCellsAreNoBorder)
{
    GlobalReset reset;
    Game* g = makeGame({"111.", "111~", "111.", "...."}, 1);
    const World& w = *g->world();
    EXPECT_FALSE(w.IsBorderPoint(1, 1, 1));
    EXPECT_TRUE(w.Borders[0]->empty());
    // The corner (2, 2) has foreign cells both below and to its right but is listed once.
    EXPECT_EQ(listed(w, 1), (std::vector<QPoint>{{0, 2}, {1, 2}, {2, 2}, {2, 0}, {2, 1}}));
    EXPECT_EQ(g->world()->Countries[1]->TerrQuantity(), 9);
}

TEST(World, CaptureTriesRightDownLeftUpFromTheLastListedCell)
{
    GlobalReset reset;
    Game* g = makeGame({"222", "212", "222"}, 2);
    World& w = *g->world();
    // Each call takes one cell, starting from the one captured before. The centre takes (2, 1) on
    // its right; that cell has the map edge on its right, so (2, 2) below follows; from there
    // right and down are both off the map, so (1, 2) on the left is next.
    const QPoint expected[] = {{2, 1}, {2, 2}, {1, 2}};
    for (const QPoint& p : expected) {
        ASSERT_EQ(w.TakeArea(1, 2, 1, false), 1);
        EXPECT_EQ(w.matr(p.x(), p.y()).CurOwner, 1) << p.x() << "," << p.y();
        EXPECT_EQ(w.matr(p.x(), p.y()).lastOwner, 2);
    }
    EXPECT_EQ(checkBorders(w), "");
    EXPECT_EQ(checkCounts(w), "");
}

TEST(World, OneCaptureWalksTheWholeCrossBeforeANewPass)
{
    struct Case
    {
        int amount;
        std::vector<QPoint> taken;
    } cases[] = {
        {4, {{2, 1}, {1, 2}, {0, 1}, {1, 0}}},
        // The centre stops being a border cell and leaves the list; the next pass starts at the
        // cell captured last.
        {5, {{2, 1}, {1, 2}, {0, 1}, {1, 0}, {2, 0}}},
    };
    for (const Case& c : cases) {
        GlobalReset reset;
        Game* g = makeGame({"222", "212", "222"}, 2);
        World& w = *g->world();
        // Within one call the centre tries all four directions before another cell gets its turn.
        // With five asked for, the cross ends at (1, 0), whose right neighbour (2, 0) is the
        // fifth.
        EXPECT_EQ(w.TakeArea(1, 2, c.amount, false), c.amount);
        int owned = 0;
        for (const PointState& p : w._matrix)
            owned += p.CurOwner == 1;
        EXPECT_EQ(owned, 1 + c.amount);
        for (const QPoint& p : c.taken)
            EXPECT_EQ(w.matr(p.x(), p.y()).CurOwner, 1)
                << c.amount << ": " << p.x() << "," << p.y();
        EXPECT_FALSE(w.Borders[1]->contains(w.indexOf(1, 1)));
        EXPECT_EQ(checkBorders(w), "");
        EXPECT_EQ(checkCounts(w), "");
    }
}

TEST(World, CaptureTakesOnlyTheKindAskedAndAnswersWhatItFound)
{
    GlobalReset reset;
    Game* g = makeGame({"1BB", "12~", "22~"}, 2);
    World& w = *g->world();
    // The last argument chooses sea or land. Asking for 10 ends with the 3 that exist, and the
    // next call finds 0 left.
    EXPECT_EQ(w.TakeArea(1, 2, 10, false), 3) << "three land cells of country 2";
    EXPECT_EQ(w.matr(1, 0).CurOwner, 2) << "its sea stays";
    EXPECT_EQ(w.TakeArea(1, 2, 10, false), 0);
    EXPECT_EQ(w.TakeArea(1, 2, 0, true), 0);
    EXPECT_EQ(w.TakeArea(1, 2, 10, true), 2);
    EXPECT_EQ(w.Countries[1]->TerrQuantity(), 5);
    EXPECT_EQ(w.Countries[1]->SeaTerrQuantity(), 2);
    EXPECT_EQ(w.Countries[2]->TerrQuantity(), 0);
    EXPECT_EQ(w.Countries[2]->SeaTerrQuantity(), 0);
    EXPECT_EQ(checkCounts(w), "");
}

TEST(World, ExploringOpenSeaMarksNothingAndLowersNobodysCount)
{
    GlobalReset reset;
    Game* g = makeGame({"1~~", "1~~", "11~"}, 1);
    World& w = *g->world();
    EXPECT_EQ(w.TakeArea(1, 0, 2, true), 2);
    // Country 0 is charged for open sea like another owner, so its count falls to -2 while three
    // open cells remain; it does not tell how much sea is left.
    EXPECT_EQ(w.Countries[0]->SeaTerrQuantity(), -2);
    EXPECT_EQ(w.Countries[1]->SeaTerrQuantity(), 2);
    for (const PointState& p : w._matrix)
        EXPECT_EQ(p.lastOwner, 0);
    EXPECT_EQ(checkBorders(w), "");
}

TEST(World, ClearWaterLeavesTheListsAndMarksAlone)
{
    GlobalReset reset;
    Game* g = makeGame({"1A~", "1A~", "22~"}, 2);
    World& w = *g->world();
    const auto before = listed(w, 1);
    w.clearWater(1);
    EXPECT_EQ(w.matr(1, 0).CurOwner, 0);
    EXPECT_EQ(w.matr(0, 0).CurOwner, 1);
    // The list still holds the sea cell (1, 0), which now belongs to nobody, so after clearWater
    // neither list nor count can be taken as matching the cells.
    EXPECT_EQ(listed(w, 1), before);
    EXPECT_EQ(w.Countries[1]->SeaTerrQuantity(), 2) << "counts are not redone";

    w.TakeArea(2, 1, 1, false);
    w.clearLastOwners();
    for (const PointState& p : w._matrix)
        EXPECT_EQ(p.lastOwner, 0);
}

TEST(World, RandomCapturesKeepTheListsAndCountsTrue)
{
    // Many captures between random neighbours on a random map: after each one the border lists
    // and the counts agree with the cells.
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        GlobalReset reset;
        // The fixed seed repeats the same rounds on every run. Sizes are 6 to 15 with 2 to 6
        // countries, so one digit is enough to name an owner.
        const int size = 6 + int(rng() % 10), countries = 2 + int(rng() % 5);
        std::vector<std::string> rows(std::size_t(size), std::string(std::size_t(size), '.'));
        for (auto& row : rows)
            for (char& ch : row) {
                const int owner = int(rng() % unsigned(countries + 1));
                const bool sea = rng() % 3 == 0;
                // Owner 3 becomes 3 on land and C at sea.
                ch = owner == 0 ? (sea ? '~' : '.') : char((sea ? 'A' - 1 : '0') + owner);
            }
        Game* g = makeGame(rows, countries);
        World& w = *g->world();
        ASSERT_EQ(checkBorders(w), "");
        for (int step = 0; step < 60; ++step) {
            const int attacker = 1 + int(rng() % unsigned(countries));
            // The victim may be 0, which tries captures of unowned cells as well.
            const int victim = int(rng() % unsigned(countries + 1));
            if (victim == attacker)
                continue;
            const int amount = int(rng() % 6);
            const int got = w.TakeArea(attacker, victim, amount, rng() % 2 == 0);
            ASSERT_LE(got, amount);
            ASSERT_EQ(checkBorders(w), "") << "round " << round << " step " << step;
            ASSERT_EQ(checkCounts(w), "") << "round " << round << " step " << step;
        }
    }
}
