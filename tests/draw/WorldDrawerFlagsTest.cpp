#include "DrawWorld.h"

#include "GameLogic/Draw/CountryFlags.h"
#include "GameLogic/Draw/WorldDrawer.h"

#include <gtest/gtest.h>

using draw_testing::drawWorld;
using draw_testing::px;

namespace {

using Runs = std::vector<CountryLine>;

// The anchor of one country from its runs, and the runs left in its list.
QPointF anchorOf(Runs& runs, int size)
{
    WorldDrawer::Lines lines{{}, runs};
    const QPointF a = WorldDrawer::GetFlagCoords(lines, size)[1];
    runs = lines[1];
    return a;
}

TEST(FlagCoords, LongestRunOfEachColumnIsKept)
{
    // Collected out of order; column 2 holds three runs, the last two of equal length.
    Runs runs = {CountryLine(2, 0, 4), CountryLine(3, 1, 2), CountryLine(1, 5, 2),
                 CountryLine(3, 7, 2), CountryLine(4, 0, 3)};
    const QPointF a = anchorOf(runs, 10);
    EXPECT_EQ(runs, (Runs{CountryLine(3, 7, 2), CountryLine(4, 0, 3), CountryLine(2, 0, 4)}));
    // Three runs: the first one (leftmost column) carries the flag, at the middle of the run.
    EXPECT_DOUBLE_EQ(a.x(), (7 + 1.5) / 10);
    EXPECT_DOUBLE_EQ(a.y(), 0.2);
}

TEST(FlagCoords, ShorterNeighbourGoesWhicheverComesFirst)
{
    Runs longFirst = {CountryLine(5, 0, 1), CountryLine(2, 6, 1)};
    anchorOf(longFirst, 10);
    EXPECT_EQ(longFirst, (Runs{CountryLine(5, 0, 1)}));
    Runs tie = {CountryLine(2, 0, 1), CountryLine(2, 4, 1)};
    anchorOf(tie, 10);
    EXPECT_EQ(tie, (Runs{CountryLine(2, 4, 1)}));
}

TEST(FlagCoords, MiddleOfTheBestWindowOfFive)
{
    struct Case
    {
        std::vector<int> lengths; // one run a column, columns 0, 1, 2, ...
        int chosenColumn;
    };
    const Case cases[] = {
        {{9}, 0},
        {{1, 2, 3, 4, 9}, 0},             // five runs: the first stays chosen
        {{1, 1, 1, 1, 1, 9}, 2},          // the window ending at the last run is not scored
        {{1, 1, 1, 1, 1, 1, 9}, 2},       // ... here neither
        {{1, 1, 1, 1, 1, 9, 1}, 3},       // ... but the one before it is
        {{2, 2, 2, 2, 2, 2, 2, 2}, 2},    // on equal scores the first window wins
        {{1, 1, 1, 1, 1, 8, 8, 1, 1}, 4}, // windows 2..6 and 3..7 tie: the first of them
        {{5, 1, 1, 1, 1, 1, 1, 1}, 2},
    };
    for (const Case& c : cases) {
        Runs runs;
        for (int y = 0; y < int(c.lengths.size()); ++y)
            runs.emplace_back(c.lengths[std::size_t(y)], 10, y);
        const QPointF a = anchorOf(runs, 20);
        EXPECT_DOUBLE_EQ(a.y(), c.chosenColumn / 20.0) << "runs " << c.lengths.size();
        EXPECT_DOUBLE_EQ(a.x(), (10 + c.lengths[std::size_t(c.chosenColumn)] / 2.0) / 20);
    }
}

TEST(FlagCoords, NoRunsNoAnchor)
{
    WorldDrawer::Lines lines(3);
    lines[2] = {CountryLine(1, 3, 3)};
    const auto anchors = WorldDrawer::GetFlagCoords(lines, 4);
    ASSERT_EQ(anchors.size(), 3u);
    EXPECT_EQ(anchors[0], QPointF(0, 0));
    EXPECT_EQ(anchors[1], QPointF(-1, -1));
    EXPECT_EQ(anchors[2], QPointF(3.5 / 4, 0.75));
    WorldDrawer::Lines none;
    EXPECT_TRUE(WorldDrawer::GetFlagCoords(none, 4).empty());
}

TEST(FlagPlacement, ShareOfTheWidth)
{
    struct Case
    {
        int land, size;
        double share;
    };
    for (const Case& c : {Case{0, 100, 0.075}, Case{769, 100, 0.075}, Case{770, 100, 0.077},
                          Case{1500, 100, 0.15}, Case{2000, 100, 0.2}, Case{9000, 100, 0.2},
                          // real division: 1 of 9 cells is a ninth, not 0
                          Case{1, 3, 1.0 / 9}, Case{7, 10, 0.075}, Case{8, 10, 0.08}})
        EXPECT_DOUBLE_EQ(WorldDrawer::FlagShare(c.land, c.size), c.share)
            << c.land << " of " << c.size;
}

TEST(FlagPlacement, CentredOnTheAnchorAndHeldInsideTheCanvas)
{
    const QSizeF flag(300, 200);
    struct Case
    {
        QPointF anchor; // (down, across)
        double share;
        QRectF rect;
    };
    const Case cases[] = {
        {{0.5, 0.5}, 0.075, {416.25, 427.5, 67.5, 45}},
        {{0, 0}, 0.075, {0, 0, 67.5, 45}},            // held at the top and left edges
        {{0.01, 0.99}, 0.075, {857.25, 0, 67.5, 45}}, // may reach over the right edge
        {{1.5, 1.2}, 0.2, {900, 900, 180, 120}},      // never beyond the far edges
        {{0.5, 0.02}, 0.2, {0, 390, 180, 120}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorldDrawer::FlagRect(c.anchor, c.share, 900, flag), c.rect)
            << c.anchor.x() << "," << c.anchor.y();
}

// The share of the pixels inside the rectangle that are not the given colour.
double otherThan(const QImage& img, QRect r, unsigned colour)
{
    r = r.intersected(img.rect());
    int other = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            other += px(img, x, y) != colour;
    return double(other) / (r.width() * r.height());
}

TEST(FlagPlacement, FlagsSitOnTheirCountries)
{
    // 10 x 10: country 1 is large (a band of 3 columns), country 2 small, country 3 only sea.
    const std::vector<std::string> map = {
        "111.......", "111.......", "111.......", "111.......", "111.....22",
        "111.....22", "111.......", "111...cc..", "111...cc..", "111.......",
    };
    auto w = drawWorld(map, 3);
    const QImage img = WorldDrawer::DrawMap(w.get(), true);
    // Country 1: three columns of ten, the first chosen; 30 of 100 cells: share 0.2.
    const QRect one = WorldDrawer::FlagRect({0.5, 0}, 0.2, 900, {300, 200}).toRect();
    EXPECT_EQ(one, QRect(0, 390, 180, 120));
    EXPECT_GT(otherThan(img, one.adjusted(4, 4, -4, -4), 0xFF8B1414), 0.2);
    // Country 2 (4 cells of 100: not large): a flag of 67.5 x 45 around column 8, row 5.
    // Its left half lies over unowned land, which is transparent without the flag.
    const QRect two = WorldDrawer::FlagRect({0.5, 0.8}, 0.075, 900, {300, 200}).toRect();
    EXPECT_GT(otherThan(img,
                        QRect(two.left() + 3, two.top() + 3, two.width() / 2 - 6, two.height() - 6),
                        0),
              0.9);
    // No flag anywhere else: the unowned land right of country 1 and the sea of 3 stay clear.
    EXPECT_EQ(otherThan(img, QRect(300, 0, 240, 900), 0), 0.0);
    EXPECT_EQ(otherThan(img, QRect(540, 630, 180, 180), 0x774B6496), 0.0);
    EXPECT_TRUE(WorldDrawer::mapLines[3].empty());
}

TEST(FlagPlacement, LastRunOfAColumnIsFiledUnderItsOwner)
{
    auto w = drawWorld({"1111", "1111", "1111", "1211"}, 2);
    WorldDrawer::DrawMap(w.get(), true);
    ASSERT_EQ(WorldDrawer::mapLines.size(), 3u);
    EXPECT_EQ(WorldDrawer::mapLines[2], (Runs{CountryLine(1, 3, 1)}));
    EXPECT_EQ(WorldDrawer::mapLines[1], (Runs{CountryLine(4, 0, 0), CountryLine(3, 0, 1),
                                              CountryLine(4, 0, 2), CountryLine(4, 0, 3)}));
}

} // namespace
