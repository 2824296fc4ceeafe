// The capture walk keeps its place in the game's border list and skips, in its later passes, the
// listed cells that found nothing to take when it last tried them. The walk as the rules write it
// (a position in a plain array, every position tried in every pass) is kept here as the
// reference, and both must leave the same map, lists and counts.
#include "GameLogic/Country.h"
#include "GameLogic/World.h"
#include "support/PlainBorderList.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

using testing_support::PlainBorderList;

namespace {

constexpr int kTryDx[4] = {1, 0, -1, 0};
constexpr int kTryDy[4] = {0, 1, 0, -1};

// A world whose lists are plain arrays (the world's own lists are left as they were made).
struct PlainWorld
{
    std::unique_ptr<World> w;
    std::vector<PlainBorderList> lists;
};

bool refIsBorderPoint(const World& w, int c, int x, int y)
{
    if (!w.inside(x, y) || w.matr(x, y).CurOwner != c)
        return false;
    for (int k = 0; k < 4; ++k) {
        const int nx = x + kTryDx[k], ny = y + kTryDy[k];
        if (w.inside(nx, ny) && w.matr(nx, ny).CurOwner != c)
            return true;
    }
    return false;
}

void refCatchPoint(PlainWorld& pw, int attacker, int victim, int x, int y)
{
    World& w = *pw.w;
    PointState& cell = w.matr(x, y);
    cell.CurOwner = attacker;
    cell.lastOwner = victim;
    if (refIsBorderPoint(w, attacker, x, y))
        pw.lists[std::size_t(attacker)].add(w.indexOf(x, y));
    if (victim == 0)
        return;
    PlainBorderList& list = pw.lists[std::size_t(victim)];
    list.remove(w.indexOf(x, y));
    const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
    for (int k = 0; k < 4; ++k) {
        const int nx = x + dx[k], ny = y + dy[k];
        if (w.inside(nx, ny) && w.matr(nx, ny).CurOwner == victim)
            list.add(w.indexOf(nx, ny));
    }
}

void refCheckBorderPoint(PlainWorld& pw, int c, std::size_t pos)
{
    PlainBorderList& list = pw.lists[std::size_t(c)];
    // A country taking from itself can pull the position past the end of its list.
    if (pos >= list.size())
        return;
    const QPoint p = pw.w->_matrix[std::size_t(list.at(pos))].point;
    if (!refIsBorderPoint(*pw.w, c, p.x(), p.y()))
        list.removeAt(pos);
}

int refTakeArea(PlainWorld& pw, int attacker, int victim, int amount, bool sea)
{
    if (amount <= 0)
        return 0;
    World& w = *pw.w;
    PlainBorderList& list = pw.lists[std::size_t(attacker)];
    Country* att = w.Countries[std::size_t(attacker)];
    Country* vic = w.Countries[std::size_t(victim)];
    int captured = 0;
    for (;;) {
        int taken = 0;
        for (std::size_t i = list.size(); i-- > 0 && captured < amount;) {
            for (int k = 0; k < 4; ++k) {
                const QPoint p = w._matrix[std::size_t(list.at(i))].point;
                const int tx = p.x() + kTryDx[k], ty = p.y() + kTryDy[k];
                if (!w.inside(tx, ty))
                    continue;
                const PointState& target = w.matr(tx, ty);
                if (target.CurOwner != victim || target.isSeaPoint != sea)
                    continue;
                refCatchPoint(pw, attacker, victim, tx, ty);
                refCheckBorderPoint(pw, attacker, i);
                ++captured;
                ++taken;
                (sea ? att->addSeaTerr(1) : att->addTerr(1));
                (sea ? vic->addSeaTerr(-1) : vic->addTerr(-1));
                if (captured >= amount || i >= list.size())
                    return captured;
            }
            refCheckBorderPoint(pw, attacker, i);
        }
        if (taken == 0 || captured >= amount)
            return captured;
    }
}

// Blocks of owners with scattered cells of others and patches of sea: long border lists with
// many cells that have nothing to take.
std::unique_ptr<World> randomWorld(std::uint32_t seed, int size, int countries)
{
    std::mt19937 rng(seed);
    auto w = std::make_unique<World>();
    w->CreateEmptyWorldWithCountries(size, countries);
    const int block = 2 + int(rng() % 6);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            PointState& p = w->matr(x, y);
            p.CurOwner = int((x / block * 7 + y / block * 3) % (countries + 1));
            if (rng() % 5 == 0)
                p.CurOwner = int(rng() % std::uint32_t(countries + 1));
            p.isSeaPoint = (x / block + y / block) % 3 == 0 || rng() % 9 == 0;
        }
    }
    for (const PointState& p : w->_matrix)
        (p.isSeaPoint ? w->Countries[std::size_t(p.CurOwner)]->addSeaTerr(1)
                      : w->Countries[std::size_t(p.CurOwner)]->addTerr(1));
    w->CalcBorders();
    return w;
}

PlainWorld plainOf(std::unique_ptr<World> w)
{
    PlainWorld pw{std::move(w), {}};
    for (const auto& list : pw.w->Borders)
        pw.lists.emplace_back(list->cells().toVector());
    return pw;
}

std::string difference(const World& a, const PlainWorld& pw)
{
    const World& b = *pw.w;
    for (std::size_t i = 0; i < a._matrix.size(); ++i)
        if (a._matrix[i].CurOwner != b._matrix[i].CurOwner ||
            a._matrix[i].lastOwner != b._matrix[i].lastOwner)
            return "cell " + std::to_string(i);
    for (std::size_t c = 0; c < a.Borders.size(); ++c) {
        if (a.Borders[c]->cells().toVector() != pw.lists[c].cells())
            return "border list " + std::to_string(c);
        if (a.Borders[c]->size() != pw.lists[c].size())
            return "length of list " + std::to_string(c);
        for (int cell = 0; cell < int(a._matrix.size()); ++cell)
            if (a.Borders[c]->contains(cell) != pw.lists[c].contains(cell))
                return "membership in list " + std::to_string(c);
        if (a.Countries[c]->TerrQuantity() != b.Countries[c]->TerrQuantity() ||
            a.Countries[c]->SeaTerrQuantity() != b.Countries[c]->SeaTerrQuantity())
            return "counts of " + std::to_string(c);
    }
    return {};
}

TEST(CaptureWalk, TheBorderTestAnswersAsThePlainOne)
{
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const int size = 5 + int(seed) * 3, countries = 1 + int(seed % 5);
        auto w = randomWorld(seed, size, countries);
        for (int c = 0; c <= countries + 1; ++c)
            for (int x = -1; x <= size; ++x)
                for (int y = -1; y <= size; ++y)
                    ASSERT_EQ(w->IsBorderPoint(c, x, y), refIsBorderPoint(*w, c, x, y))
                        << "seed " << seed << " country " << c << " at " << x << "," << y;
    }
}

// Captures between random pairs, from nobody too, with amounts from one cell to whole countries;
// now and then a country takes from itself, which removes entries in front of the walk, and now
// and then a country's sea goes back to nobody, to be taken again.
TEST(CaptureWalk, TheGamesWalkCapturesAsThePlainOne)
{
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        const int size = 12 + int(seed % 4) * 9, countries = 2 + int(seed % 7);
        auto fast = randomWorld(seed, size, countries);
        PlainWorld plain = plainOf(randomWorld(seed, size, countries));
        std::mt19937 rng(seed * 7919);
        for (int step = 0; step < 300; ++step) {
            const int attacker = 1 + int(rng() % std::uint32_t(countries));
            int victim = int(rng() % std::uint32_t(countries + 1));
            if (victim == attacker && step % 7 != 0)
                continue;
            if (step % 37 == 36) {
                fast->clearWater(victim);
                plain.w->clearWater(victim);
            }
            const int amount = 1 + int(rng() % (step % 10 == 0 ? 400 : 40));
            const bool sea = rng() % 3 == 0;
            const int got = fast->TakeArea(attacker, victim, amount, sea);
            const int want = refTakeArea(plain, attacker, victim, amount, sea);
            ASSERT_EQ(got, want) << "seed " << seed << " step " << step;
            ASSERT_EQ(difference(*fast, plain), "") << "seed " << seed << " step " << step;
        }
    }
}

} // namespace
