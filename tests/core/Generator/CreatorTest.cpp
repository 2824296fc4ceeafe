#include "GameLogic/Generator/Creator.h"
#include "GameLogic/Generator/Rng.h"

#include "Generator/MapText.h"
#include "support/PlainCreator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace Generator {
// Reaches the stages of a Creator, to run one of them on a world built by hand.
struct CreatorTestAccess
{
    static bool GenerateWater(Creator& c) { return c.GenerateWater(); }
    static void setTerNorm(Creator& c, int norm) { c.m_terNorm = norm; }
};
} // namespace Generator

using Generator::Creator;
using Generator::Rng;
using Generator::World;
using Outcome = Creator::Outcome;

namespace {

// A source that always gives the same number.
class ConstantRng : public Rng
{
public:
    explicit ConstantRng(double value) : Rng(0), m_value(value) {}
    double next() override { return m_value; }
    void skip(std::uint64_t) override {}

private:
    double m_value;
};

// A seeded source that raises the cancel flag at its n-th draw.
class CancellingRng : public Rng
{
public:
    CancellingRng(std::atomic<bool>& flag, int after) : Rng(5), m_flag(flag), m_left(after) {}
    double next() override
    {
        if (--m_left == 0)
            m_flag = true;
        return Rng::next();
    }

private:
    std::atomic<bool>& m_flag;
    int m_left;
};

struct Generated
{
    Outcome outcome;
    QString text;
    int terNorm;
    std::vector<int> starts;
    std::vector<int> balanced;
    std::vector<int> final;
};

// The generator of a run: the fast one, or with plain set the plain walks over plain lists.
std::unique_ptr<Creator> creatorOf(Rng& rng, bool plain)
{
    if (plain)
        return std::make_unique<testing_support::PlainCreator>(rng);
    return std::make_unique<Creator>(std::make_unique<World>(), rng);
}

Generated randomWorld(int size, int n, double water, std::uint64_t seed, bool plain = false)
{
    Rng rng(seed);
    const std::unique_ptr<Creator> made = creatorOf(rng, plain);
    Creator& creator = *made;
    creator.GenerateRandomWorld(size, n, water);
    return {creator.outcome(),
            World::EncodeMap(creator.wrld()),
            creator.TerNorm(),
            creator.startCells(),
            creator.balancedAmounts(),
            creator.wrld() ? creator.wrld()->TerrAmount : std::vector<int>{}};
}

// Pixels in the screen's layout (alpha, red, green, blue); sea is white.
QByteArray maskOf(int size, const std::function<bool(int row, int col)>& isSea)
{
    QByteArray mask(4 * size * size, char(255));
    for (int i = 0; i < size * size; ++i)
        if (!isSea(i / size, i % size))
            mask[4 * i + 3] = char(60);
    return mask;
}

Generated tracedWorld(int size, int n, const QByteArray& mask, std::uint64_t seed,
                      bool plain = false)
{
    Rng rng(seed);
    const std::unique_ptr<Creator> made = creatorOf(rng, plain);
    Creator& creator = *made;
    creator.GenerateRealWorld(size, n, mask);
    return {creator.outcome(),
            World::EncodeMap(creator.wrld()),
            creator.TerNorm(),
            creator.startCells(),
            creator.balancedAmounts(),
            creator.wrld() ? creator.wrld()->TerrAmount : std::vector<int>{}};
}

// Every land cell owned by 1..n, every sea cell by nobody; the text covers size x size cells.
void expectWellFormed(const Generated& g, int size, int n, const std::string& label)
{
    ASSERT_EQ(g.outcome, Outcome::Done) << label;
    const auto cells = expandMapText(g.text);
    ASSERT_TRUE(cells.has_value()) << label;
    ASSERT_EQ(cells->size(), std::size_t(size) * std::size_t(size)) << label;
    for (char letter : *cells) {
        const bool ownedLand = letter >= 'B' && letter < char('B' + n);
        ASSERT_TRUE(ownedLand || letter == 'a') << label << ": cell " << letter;
    }
    const std::set<int> distinct(g.starts.begin(), g.starts.end());
    EXPECT_EQ(g.starts.size(), std::size_t(n)) << label;
    EXPECT_EQ(distinct.size(), std::size_t(n)) << label;
}

std::size_t seaCells(const QString& text)
{
    const auto cells = expandMapText(text);
    return cells ? std::size_t(std::count(cells->begin(), cells->end(), 'a')) : 0;
}

} // namespace

TEST(Creator, RandomMapsAreWellFormedOverATableOfSizesCountsAndSea)
{
    struct Case
    {
        int size, n;
        double water;
    };
    const std::vector<Case> cases = {
        {1, 1, 0},   {2, 4, 0},   {3, 9, 50},  {5, 2, 30},    {10, 20, 0},  {10, 20, 60},
        {17, 3, 45}, {30, 1, 40}, {40, 7, 99}, {50, 20, 100}, {75, 20, 60}, {120, 20, 30},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            const std::string label = std::to_string(c.size) + "/" + std::to_string(c.n) + "/" +
                                      std::to_string(c.water) + " seed " + std::to_string(seed);
            const Generated g = randomWorld(c.size, c.n, c.water, seed);
            expectWellFormed(g, c.size, c.n, label);
            if (c.water == 0) {
                EXPECT_EQ(seaCells(g.text), 0u) << label;
            }
        }
    }
}

TEST(Creator, SeaCarvingLeavesEachLargerCountryOneBelowTheNorm)
{
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const Generated g = randomWorld(60, 8, 40, seed);
        ASSERT_EQ(g.outcome, Outcome::Done);
        ASSERT_EQ(g.balanced.size(), 9u);
        for (int c = 1; c <= 8; ++c) {
            const int before = g.balanced[std::size_t(c)], after = g.final[std::size_t(c)];
            if (before > g.terNorm)
                EXPECT_TRUE(after == g.terNorm - 1 || after == g.terNorm)
                    << "seed " << seed << " country " << c << ": " << before << " -> " << after;
            else
                EXPECT_EQ(after, before) << "seed " << seed << " country " << c;
        }
    }
}

TEST(Creator, LandIsSharedAtLeastAtTheNormWithoutSea)
{
    const Generated g = randomWorld(50, 10, 0, 11);
    ASSERT_EQ(g.outcome, Outcome::Done);
    EXPECT_EQ(g.terNorm, 250);
    int total = 0;
    for (int c = 1; c <= 10; ++c) {
        EXPECT_GE(g.final[std::size_t(c)], g.terNorm) << c;
        total += g.final[std::size_t(c)];
    }
    EXPECT_EQ(total, 2500);
}

TEST(Creator, TheSameSeedMakesTheSameMap)
{
    EXPECT_EQ(randomWorld(40, 6, 50, 9).text, randomWorld(40, 6, 50, 9).text);
    EXPECT_NE(randomWorld(40, 6, 50, 9).text, randomWorld(40, 6, 50, 10).text);
}

// The walks that skip entries known to yield nothing or go on from where they last took a cell,
// and the lists that know their members, must give the very map of the plain walks over plain
// lists: the same start cells, balanced amounts, cells and counts.
TEST(Creator, FastWalksGiveTheMapsOfThePlainWalks)
{
    struct Case
    {
        int size, n;
        double water;
        std::vector<std::uint64_t> seeds;
    };
    for (const Case& c : std::vector<Case>{{30, 3, 70, {1, 2, 3}},
                                           {64, 20, 60, {1, 2, 3}},
                                           {100, 20, 30, {1, 2, 3}},
                                           {90, 5, 95, {1, 2, 3}},
                                           {120, 20, 0, {4}},
                                           {200, 20, 60, {5}}}) {
        for (std::uint64_t seed : c.seeds) {
            const Generated fast = randomWorld(c.size, c.n, c.water, seed);
            const Generated plain = randomWorld(c.size, c.n, c.water, seed, true);
            ASSERT_EQ(fast.outcome, Outcome::Done);
            const std::string what = std::to_string(c.size) + "/" + std::to_string(c.n) + "/" +
                                     std::to_string(c.water) + " seed " + std::to_string(seed);
            EXPECT_EQ(fast.text, plain.text) << what;
            EXPECT_EQ(fast.starts, plain.starts) << what;
            EXPECT_EQ(fast.balanced, plain.balanced) << what;
            EXPECT_EQ(fast.final, plain.final) << what;
        }
    }
    const QByteArray mask = maskOf(
        80, [](int row, int col) { return std::sin(row * 0.11) + std::cos(col * 0.07) > 0.9; });
    for (std::uint64_t seed : {1u, 2u}) {
        const Generated fast = tracedWorld(80, 12, mask, seed);
        ASSERT_EQ(fast.outcome, Outcome::Done);
        EXPECT_EQ(fast.text, tracedWorld(80, 12, mask, seed, true).text) << seed;
    }
}

TEST(Creator, TracedMapKeepsTheMaskAndFitsTheCountriesOntoTheLand)
{
    const int size = 30;
    // A sea band across the picture's rows 10..19: world columns x 10..19.
    const QByteArray mask = maskOf(size, [](int row, int) { return row >= 10 && row < 20; });
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        Rng rng(seed);
        Creator creator(std::make_unique<World>(), rng);
        creator.GenerateRealWorld(size, 20, mask);
        ASSERT_EQ(creator.outcome(), Outcome::Done);
        const World& w = *creator.wrld();
        for (int x = 0; x < size; ++x) {
            for (int y = 0; y < size; ++y) {
                const auto& p = w.GetPoint(x, y);
                EXPECT_EQ(p.isSeaPoint, x >= 10 && x < 20) << x << "," << y;
                if (p.isSeaPoint)
                    EXPECT_EQ(p.CurOwner, 0);
                else
                    EXPECT_TRUE(p.CurOwner >= 1 && p.CurOwner <= 20) << x << "," << y;
            }
        }
        expectWellFormed({creator.outcome(), World::EncodeMap(&w), 0, creator.startCells(), {}, {}},
                         size, 20, "seed " + std::to_string(seed));
    }
}

TEST(Creator, TracedMapStartCellsMayFallOnSeaAndTheSeaStaysNobodys)
{
    // Exactly half sea: it still generates. With twenty countries on a hundred cells some start
    // falls on sea for this seed.
    const int size = 10;
    const QByteArray mask = maskOf(size, [](int row, int col) { return (row + col) % 2 == 0; });
    const Generated g = tracedWorld(size, 20, mask, 3);
    expectWellFormed(g, size, 20, "chequered");
    bool startOnSea = false;
    for (int cell : g.starts)
        startOnSea = startOnSea || ((cell % size) + (cell / size)) % 2 == 0;
    EXPECT_TRUE(startOnSea);
    EXPECT_EQ(seaCells(g.text), 50u);
}

TEST(Creator, TracedMaskOfMoreThanHalfSeaGivesNoWorld)
{
    const int size = 10;
    const auto halfAnd = [size](int extra) {
        return maskOf(size,
                      [extra, size](int row, int col) { return row * size + col < 50 + extra; });
    };
    EXPECT_EQ(tracedWorld(size, 4, halfAnd(0), 1).outcome, Outcome::Done);
    const Generated g = tracedWorld(size, 4, halfAnd(1), 1);
    EXPECT_EQ(g.outcome, Outcome::TooMuchSea);
    EXPECT_EQ(g.text, QString());
}

TEST(Creator, ArgumentsNoMapCanBeMadeOfAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        int size, n;
        double water;
    };
    for (const Case& c : std::vector<Case>{{0, 1, 0},
                                           {-5, 1, 0},
                                           {Creator::kMaxSize + 1, 2, 0},
                                           {10, 0, 0},
                                           {10, -1, 0},
                                           {10, 21, 0},
                                           {3, 10, 0},
                                           {10, 2, -1},
                                           {10, 2, 100.5},
                                           {10, 2, inf}}) {
        const Generated g = randomWorld(c.size, c.n, c.water, 1);
        EXPECT_EQ(g.outcome, Outcome::Refused) << c.size << "/" << c.n << "/" << c.water;
        EXPECT_EQ(g.text, QString());
    }
    EXPECT_EQ(tracedWorld(10, 2, QByteArray(399, char(255)), 1).outcome, Outcome::Refused);
    EXPECT_EQ(tracedWorld(10, 2, QByteArray(), 1).outcome, Outcome::Refused);
    EXPECT_EQ(tracedWorld(0, 2, QByteArray(), 1).outcome, Outcome::Refused);

    // A missing percentage (not a number) is a map without sea.
    const Generated noSea = randomWorld(10, 2, nan, 1);
    EXPECT_EQ(noSea.outcome, Outcome::Done);
    EXPECT_EQ(seaCells(noSea.text), 0u);
}

TEST(Creator, StartCellDrawIsBoundedOnACrowdedMap)
{
    // Every draw lands on cell (0, 0): the later countries take the next free cells instead.
    ConstantRng rng(0.0);
    Creator creator(std::make_unique<World>(), rng);
    creator.GenerateRandomWorld(2, 4, 0);
    ASSERT_EQ(creator.outcome(), Outcome::Done);
    EXPECT_EQ(creator.startCells(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(World::EncodeMap(creator.wrld()), QStringLiteral("B1C1D1E1"));
}

TEST(Creator, CancelStopsTheRunAndLeavesNoWorld)
{
    std::atomic<bool> flag{true};
    Rng rng(1);
    Creator before(std::make_unique<World>(), rng, &flag);
    before.GenerateRandomWorld(50, 10, 30);
    EXPECT_EQ(before.outcome(), Outcome::Cancelled);
    EXPECT_EQ(before.wrld(), nullptr);

    // Raised in the middle of the sea carving, which draws a number for every entry it visits.
    for (int after : {30, 1000}) {
        std::atomic<bool> late{false};
        CancellingRng cancelling(late, after);
        Creator creator(std::make_unique<World>(), cancelling, &late);
        creator.GenerateRandomWorld(100, 20, 60);
        EXPECT_EQ(creator.outcome(), Outcome::Cancelled) << after;
        EXPECT_EQ(creator.wrld(), nullptr);
    }
}

// A country whose seed has no cell of its own beside it: the fresh water list carves nothing, and
// carving would start over with the same seed for ever. The country is left as it is.
TEST(Creator, CarvingEndsWhenAFreshWaterListCarvesNothing)
{
    //  1 2 2 2
    //  2 2 2 2
    //  2 2 1 1
    //  2 2 1 2     (rows are y)
    auto world = std::make_unique<World>();
    world->CreateEmptyWorldWithCountries(4, 2);
    const int owners[16] = {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 1, 2};
    for (int i = 0; i < 16; ++i)
        world->_matrix[std::size_t(i)].CurOwner = owners[i];
    for (int cell : {10, 11, 14, 0}) // the seed, the last entry, is the lone (0, 0)
        world->border(1).add(cell);
    for (int cell : {1, 4, 6, 9, 13, 15, 5}) // its seed (1, 1) has cells of its own beside it
        world->border(2).add(cell);
    world->TerrAmount = {0, 4, 12};
    Rng rng(1);
    Creator creator(std::move(world), rng);
    Generator::CreatorTestAccess::setTerNorm(creator, 2);
    ASSERT_TRUE(Generator::CreatorTestAccess::GenerateWater(creator));
    const World& w = *creator.wrld();
    EXPECT_EQ(w.TerrAmount[1], 4);
    for (int cell : {0, 10, 11, 14})
        EXPECT_EQ(w._matrix[std::size_t(cell)].CurOwner, 1) << cell;
    // Country 2 was carved as usual, down to one below the norm (or to the norm, when its lone
    // corner cell was out of reach).
    EXPECT_TRUE(w.TerrAmount[2] == 1 || w.TerrAmount[2] == 2) << w.TerrAmount[2];
    EXPECT_EQ(w._matrix[5].CurOwner, 0);
}
