/*
 * Builds small worlds by hand and checks what the generator makes of them: the encoded text, the
 * country table, the border test and the neighbour lists. worldOf lays the cells out in index
 * order, x + y * size, and the tests query that world or let a country recompute its lists. The
 * last test puts two kinds of border list through the same calls and expects the same contents.
 */
#include "GameLogic/Generator/World.h"
#include "support/PlainWorld.h"

#include <gtest/gtest.h>

using Generator::World;

namespace {

struct Cell
{
    int owner;
    bool sea;
};

// Cells past the end of the list stay as the empty world made them, land of owner 0. The list must
// not be longer than size * size, since the index is not checked here.
std::unique_ptr<World> worldOf(int size, int countries, const std::vector<Cell>& cells)
{
    auto w = std::make_unique<World>();
    w->CreateEmptyWorldWithCountries(size, countries);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        w->_matrix[i].CurOwner = cells[i].owner;
        w->_matrix[i].isSeaPoint = cells[i].sea;
    }
    return w;
}

} // namespace

TEST(GeneratorWorld, EncodeMapWritesRunsOfOwnerAndKind)
{
    struct Case
    {
        int size;
        std::vector<Cell> cells;
        const char* text;
    };
    // The letter is 'A' plus the owner, lower case for sea, and the number is the length of the
    // run. A run carries on over the end of a row but stops when owner or kind changes: two sea
    // cells and one land cell of country 20 give u2U1.
    const std::vector<Case> cases = {
        {2, {{0, false}, {1, false}, {1, false}, {0, true}}, "A1B2a1"},
        {50, {}, "A2500"},
        {1, {{1, false}}, "B1"},
        {2, {{20, true}, {20, true}, {20, false}, {0, true}}, "u2U1a1"},
        {2, {{3, true}, {3, false}, {3, true}, {3, true}}, "d1D1d2"},
    };
    for (const Case& c : cases) {
        const auto w = worldOf(c.size, 20, c.cells);
        EXPECT_EQ(World::EncodeMap(w.get()), QString::fromLatin1(c.text)) << c.text;
    }
}

TEST(GeneratorWorld, NoWorldEncodesAsTheEmptyText)
{
    EXPECT_EQ(World::EncodeMap(nullptr), QString());
}

TEST(GeneratorWorld, CreateEmptyWorldWithCountriesSharesTheBorderLists)
{
    World w;
    w.CreateEmptyWorldWithCountries(4, 3);
    ASSERT_EQ(w.Countries().size(), 4u);
    ASSERT_EQ(w.Borders.size(), 4u);
    for (int id = 0; id <= 3; ++id) {
        EXPECT_EQ(w.Countries()[std::size_t(id)].ID(), id);
        EXPECT_EQ(w.Countries()[std::size_t(id)].Border, w.Borders[std::size_t(id)].get());
    }
    EXPECT_EQ(w.TerrAmount, (std::vector<int>{16, 0, 0, 0}));
    EXPECT_EQ(w.GetPoint(3, 1).point, QPoint(3, 1));
    // Equal addresses show that GetPoint hands out the matrix cell itself, not a copy; (3, 1) is
    // index 3 + 1 * 4 = 7.
    EXPECT_EQ(&w.GetPoint(3, 1), &w._matrix[7]);
}

// The generator's border test asks only about the neighbours, never about the cell itself.
TEST(GeneratorWorld, BorderTestLooksOnlyAtTheNeighbours)
{
    // 1 1 2
    // 1 1 0
    // 1 1 1   (rows are y, columns x)
    const auto w = worldOf(3, 2,
                           {{1, false},
                            {1, false},
                            {2, false},
                            {1, false},
                            {1, false},
                            {0, false},
                            {1, false},
                            {1, false},
                            {1, false}});
    EXPECT_FALSE(w->IsBorderPoint(1, 0, 0)); // the map's edge counts for nothing
    EXPECT_TRUE(w->IsBorderPoint(1, 1, 0));  // touches country 2
    EXPECT_TRUE(w->IsBorderPoint(1, 1, 1));  // touches nobody
    EXPECT_FALSE(w->IsBorderPoint(1, 0, 2));
    EXPECT_TRUE(w->IsBorderPoint(0, 0, 0)); // a cell of 1 is a border cell for nobody
    EXPECT_TRUE(w->IsBorderPoint(2, 2, 0)); // the cell's own owner is not looked at
    EXPECT_TRUE(w->IsBorderPoint(2, 0, 0));
}

TEST(GeneratorWorld, NeighbourListsStartWithTheCountryAndSplitLandFromSea)
{
    // 1 2 .3    (.3 = sea cell of country 3)
    // 1 1 4
    // .2 1 1
    auto w = worldOf(3, 4,
                     {{1, false},
                      {2, false},
                      {3, true},
                      {1, false},
                      {1, false},
                      {4, false},
                      {2, true},
                      {1, false},
                      {1, false}});
    // worldOf fills no border lists, so the cells are added here: 4, 3 and 8 are (1,1), (0,1) and
    // (2,2). Their order decides the order in which neighbours are found.
    for (int cell : {4, 3, 8})
        w->border(1).add(cell);
    Generator::Country& c = w->country(1);
    c.UpdateNeighbors(*w);
    // (1,1): right 4, left 1, down 1, up 2; (0,1): right 1, down sea 2, up 1; (2,2): up 4.
    EXPECT_EQ(c.Neighbors, (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(c.SeaNeighbors, (std::vector<int>{1, 2}));

    Generator::Country& lonely = w->country(3);
    lonely.UpdateNeighbors(*w);
    EXPECT_EQ(lonely.Neighbors, (std::vector<int>{3}));
    EXPECT_EQ(lonely.SeaNeighbors, (std::vector<int>{3}));
}

TEST(GeneratorBorderList, PlainAndIndexedListsAgree)
{
    Generator::BorderList indexed(10);
    testing_support::PlainWorld::List searched(10);
    Generator::BorderList& plain = searched;
    for (auto* list : {&indexed, &plain}) {
        // The second 4 and 7 add nothing and removing the absent 3 changes nothing. The 4 dropped
        // by removeAt(0) can come back, now at the end.
        for (int cell : {4, 7, 4, 1, 9, 7})
            list->add(cell);
        list->remove(7);
        list->remove(3);
        list->removeAt(0);
        list->add(4);
    }
    EXPECT_EQ(indexed.cells(), (std::vector<int>{1, 9, 4}));
    EXPECT_EQ(plain.cells(), indexed.cells());
    for (int cell = 0; cell < 10; ++cell)
        EXPECT_EQ(plain.contains(cell), indexed.contains(cell)) << cell;
    // Clearing must also reset the membership that contains answers from, or a later add of 4
    // would be taken for a duplicate.
    indexed.clear();
    EXPECT_FALSE(indexed.contains(4));
}
