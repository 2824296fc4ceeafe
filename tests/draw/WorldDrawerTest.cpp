#include "DrawWorld.h"

#include "GameLogic/Draw/WorldDrawer.h"
#include "GameLogic/torUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

using draw_testing::drawWorld;
using draw_testing::px;

namespace {

constexpr unsigned Land1 = 0xFF8B1414, Sea1 = 0x778B1414;
constexpr unsigned Land2 = 0xFF323232, Sea2 = 0x77323232;
constexpr unsigned Land3 = 0xFF4B6496;
constexpr unsigned OpenSea = 0x78000000, White = 0xFFFFFFFF;

// Every country here holds land in the first picture column, so its flag sits on that column's
// left part (at most 0.2 x 900 = 180 pixels wide) and the probes stay clear of flags.
const std::vector<std::string> kColours = {
    "11a~",
    "1.b~",
    "22~2",
    "2~22",
};

// A probe inside cell (x, y), clear of the diagonals and of flags held at the left edge.
unsigned cellColour(const QImage& img, int x, int y)
{
    const int ppu = WorldDrawer::PixelsPerUnit;
    return px(img, y * ppu + ppu - 12, x * ppu + ppu / 2);
}

void expectCross(const QImage& img, int x, int y, unsigned loser, unsigned owner)
{
    const int ppu = WorldDrawer::PixelsPerUnit;
    const int left = y * ppu, top = x * ppu;
    for (int k = 0; k < ppu; ++k) {
        ASSERT_EQ(px(img, left + k, top + k), loser) << "k " << k;
        ASSERT_EQ(px(img, left + ppu - 1 - k, top + k), loser) << "k " << k;
    }
    EXPECT_EQ(px(img, left + ppu / 2, top + ppu / 4), owner);
}

TEST(WorldDrawer, IsStatic)
{
    try {
        WorldDrawer drawer;
        FAIL() << "constructed";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "it's static class");
    }
}

TEST(WorldDrawer, CanvasSideAndCellSize)
{
    struct Case
    {
        int size, side, ppu;
    };
    for (const Case& c : {Case{75, 900, 12}, Case{100, 900, 9}, Case{128, 896, 7},
                          Case{1, 900, 900}, Case{900, 900, 1}, Case{451, 451, 1}}) {
        World w;
        w.CreateEmptyWorldWithCountries(c.size, 2);
        const QImage img = WorldDrawer::DrawMap(&w, true);
        EXPECT_EQ(img.size(), QSize(c.side, c.side)) << c.size;
        EXPECT_EQ(img.format(), QImage::Format_ARGB32);
        EXPECT_EQ(WorldDrawer::PixelsPerUnit, c.ppu) << c.size;
        // Unowned land is transparent, every pixel 0.
        EXPECT_EQ(px(img, c.side - 1, c.side - 1), 0u);
        EXPECT_EQ(px(img, 0, 0), 0u);
    }
}

TEST(WorldDrawer, ColoursOfLandAndSea)
{
    auto w = drawWorld(kColours, 2);
    const QImage img = WorldDrawer::DrawMap(w.get(), true);
    ASSERT_EQ(WorldDrawer::PixelsPerUnit, 225);
    struct Case
    {
        int x, y;
        unsigned colour;
    };
    // World x runs down the picture, y across: (0, 3) is open sea at the top right, (3, 0) land
    // of country 2 at the bottom left.
    for (const Case& c : {Case{0, 0, Land1}, Case{0, 1, Land1}, Case{1, 0, Land1}, Case{0, 2, Sea1},
                          Case{0, 3, OpenSea}, Case{1, 3, OpenSea}, Case{1, 1, 0u},
                          Case{1, 2, Sea2}, Case{2, 0, Land2}, Case{2, 3, Land2}, Case{3, 0, Land2},
                          Case{3, 1, OpenSea}, Case{2, 2, OpenSea}})
        EXPECT_EQ(cellColour(img, c.x, c.y), c.colour) << "cell " << c.x << "," << c.y;
    // Cell edges: the top-left pixel of cell (0, 3) and the last pixel of cell (1, 2).
    EXPECT_EQ(px(img, 3 * 225, 0), OpenSea);
    EXPECT_EQ(px(img, 3 * 225 - 1, 2 * 225 - 1), Sea2);
    EXPECT_EQ(px(img, 3 * 225 - 1, 2 * 225), OpenSea);
}

TEST(WorldDrawer, OnePixelCells)
{
    // From 451 cells a side a cell is one pixel: the runs go straight into the canvas.
    World w;
    w.CreateEmptyWorldWithCountries(500, 2);
    for (PointState& cell : w._matrix)
        cell.isSeaPoint = true;
    w.matr(10, 20).CurOwner = 2;
    w.matr(30, 40).isSeaPoint = false;
    w.matr(499, 498).CurOwner = 1;
    const QImage img = WorldDrawer::DrawMap(&w, true);
    ASSERT_EQ(img.size(), QSize(500, 500));
    EXPECT_EQ(WorldDrawer::PixelsPerUnit, 1);
    EXPECT_EQ(px(img, 20, 10), Sea2);
    EXPECT_EQ(px(img, 40, 30), 0u);
    EXPECT_EQ(px(img, 498, 499), Sea1);
    EXPECT_EQ(px(img, 499, 498), OpenSea);
    EXPECT_EQ(px(img, 0, 0), OpenSea);
    EXPECT_EQ(px(img, 20, 11), OpenSea);
}

TEST(WorldDrawer, CaptureCrossInTheLosersColourOnLandOnly)
{
    auto w = drawWorld(kColours, 2);
    w->matr(2, 3).lastOwner = 1; // land of 2 taken from 1
    w->matr(3, 3).lastOwner = 2; // its own owner, as online marks are: an invisible cross
    w->matr(0, 3).lastOwner = 2; // open sea: never a cross
    w->matr(1, 2).lastOwner = 1; // sea of 2
    const QImage img = WorldDrawer::DrawMap(w.get(), false);
    expectCross(img, 2, 3, Land1, Land2);
    expectCross(img, 3, 3, Land2, Land2);
    const int ppu = WorldDrawer::PixelsPerUnit;
    for (int k = 0; k < ppu; k += 7) {
        EXPECT_EQ(px(img, 3 * ppu + k, k), OpenSea);
        EXPECT_EQ(px(img, 2 * ppu + k, ppu + k), Sea2);
    }
}

TEST(WorldDrawer, OwnersOutsideTheTablesAreNobody)
{
    auto w = drawWorld(kColours, 2);
    w->matr(1, 1).CurOwner = 25;
    w->matr(2, 3).lastOwner = -4;
    w->matr(3, 3).lastOwner = 99;
    w->matr(1, 3).CurOwner = 200; // sea
    const QImage img = WorldDrawer::DrawMap(w.get(), true);
    EXPECT_EQ(cellColour(img, 1, 1), 0u);
    EXPECT_EQ(cellColour(img, 1, 3), OpenSea);
    const int ppu = WorldDrawer::PixelsPerUnit;
    EXPECT_EQ(px(img, 3 * ppu, 2 * ppu), Land2);
    EXPECT_EQ(px(img, 3 * ppu, 3 * ppu), Land2);
}

TEST(WorldDrawer, NothingToDraw)
{
    EXPECT_TRUE(WorldDrawer::DrawMap(nullptr, true).isNull());
    EXPECT_TRUE(WorldDrawer::DrawNeibs(nullptr, true, nullptr).isNull());
    World empty;
    EXPECT_TRUE(WorldDrawer::DrawMap(&empty, true).isNull());
    World big;
    big.CreateEmptyWorld(901);
    EXPECT_TRUE(WorldDrawer::DrawMap(&big, true).isNull());
    auto cut = drawWorld(kColours, 2);
    cut->_matrix.pop_back();
    EXPECT_TRUE(WorldDrawer::DrawMap(cut.get(), true).isNull());
    EXPECT_FALSE(cut->drawRes.isValid());
}

TEST(WorldDrawer, CachedDrawingIsReturnedUntilDropped)
{
    auto w = drawWorld(kColours, 2);
    const QImage first = WorldDrawer::DrawMap(w.get(), true);
    ASSERT_TRUE(w->drawRes.isValid());
    EXPECT_EQ(w->drawRes.value<QImage>().cacheKey(), first.cacheKey());

    // A change of the cells shows only once the cache is dropped.
    w->matr(1, 1).CurOwner = 1;
    const QImage second = WorldDrawer::DrawMap(w.get(), true);
    EXPECT_EQ(second.cacheKey(), first.cacheKey());
    EXPECT_EQ(second.constBits(), first.constBits());
    // The cached picture comes back in the full palette, whatever was asked for.
    const QImage seen = WorldDrawer::DrawNeibs(w.get(), true, w->Countries[1]);
    EXPECT_EQ(seen.cacheKey(), first.cacheKey());
    EXPECT_EQ(cellColour(seen, 2, 3), Land2);

    w->drawRes = QVariant();
    const QImage fresh = WorldDrawer::DrawMap(w.get(), true);
    EXPECT_NE(fresh.cacheKey(), first.cacheKey());
    EXPECT_EQ(cellColour(fresh, 1, 1), Land1);
    EXPECT_EQ(cellColour(first, 1, 1), 0u);
}

TEST(WorldDrawer, NeighboursViewWhitensTheRest)
{
    // Country 1 sees 2 by land and its own sea only; 3 is no neighbour.
    auto w = drawWorld({"11a3", "2.c3", "22b~", "2~33"}, 3);
    Country* one = w->Countries[1];
    one->Neighbors = {1, 2};
    one->SeaNeighbors = {1};
    w->matr(2, 1).lastOwner = 3; // land of 2 taken from a country 1 does not see
    w->matr(3, 3).lastOwner = 2;
    const QImage img = WorldDrawer::DrawNeibs(w.get(), true, one);
    struct Case
    {
        int x, y;
        unsigned colour;
    };
    for (const Case& c : {Case{0, 1, Land1}, Case{1, 0, Land2}, Case{0, 3, White},
                          Case{1, 1, White}, Case{0, 2, Sea1}, Case{1, 2, 0u}, Case{2, 2, 0u},
                          Case{2, 3, 0u}, Case{3, 1, 0u}, Case{3, 2, White}})
        EXPECT_EQ(cellColour(img, c.x, c.y), c.colour) << "cell " << c.x << "," << c.y;
    expectCross(img, 2, 1, White, Land2);
    expectCross(img, 3, 3, Land2, White);
    // Country 3 would have its flag around the left edge of column 2, row 3: no flag there.
    const int ppu = WorldDrawer::PixelsPerUnit;
    EXPECT_EQ(px(img, 2 * ppu - 10, 3 * ppu + ppu / 2), 0u);
    EXPECT_EQ(px(img, 2 * ppu + 10, 3 * ppu + ppu / 2), White);
    // The palette tables say the same.
    EXPECT_EQ(WorldDrawer::CountryIntColors[3], White);
    EXPECT_EQ(WorldDrawer::CountryIntSeaColors[0], 0u);
    EXPECT_EQ(WorldDrawer::CountryIntBorderColors[3], 0u);
    EXPECT_EQ(WorldDrawer::CountryIntBorderColors[2], std::uint32_t(torUtils::BorderIntColor));
}

TEST(WorldDrawer, NeighboursViewOfNobodyShowsNoCountry)
{
    auto w = drawWorld(kColours, 2);
    const QImage img = WorldDrawer::DrawNeibs(w.get(), true, nullptr);
    EXPECT_EQ(cellColour(img, 0, 0), White);
    EXPECT_EQ(cellColour(img, 0, 2), 0u);
    EXPECT_EQ(cellColour(img, 0, 3), 0u);
}

TEST(WorldDrawer, FullPaletteOfAMap)
{
    auto w = drawWorld(kColours, 2);
    WorldDrawer::DrawMap(w.get(), true);
    EXPECT_EQ(WorldDrawer::CountryIntColors[0], 0u);
    EXPECT_EQ(WorldDrawer::CountryIntSeaColors[0], OpenSea);
    EXPECT_EQ(WorldDrawer::CountryIntSeaColors[20], 0x77963232u);
    EXPECT_EQ(WorldDrawer::CountryIntColors[7], 0xFFC80014u);
    EXPECT_EQ(WorldDrawer::CountryIntBorderColors[0], 0xFF9B9B9Bu);
}

} // namespace
