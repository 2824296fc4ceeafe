// A country's neighbour lists hold each id once, in the order the walk over its border list first
// meets them; the ids already listed are kept as bits. The plain lists, searched before each
// addition, are the reference, over random maps between random captures.
#include "GameLogic/Country.h"
#include "GameLogic/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

// Both lists open with the country's own id, so meeting its own cells adds nothing. An id is
// searched for in its list before it is appended, which keeps the order of first meeting.
void plainNeighbors(const World& w, int id, std::vector<int>& land, std::vector<int>& sea)
{
    land.assign(1, id);
    sea.assign(1, id);
    // The sides are tried as +x, -x, +y, -y. The lists are compared element by element, so another
    // order here could fail the test even with the same ids.
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    for (int cell : w.Borders[std::size_t(id)]->cells()) {
        const QPoint p = w._matrix[std::size_t(cell)].point;
        for (int k = 0; k < 4; ++k) {
            const int nx = p.x() + dx[k], ny = p.y() + dy[k];
            if (!w.inside(nx, ny))
                continue;
            const PointState& n = w.matr(nx, ny);
            // The kind of the neighbouring cell picks the list, not that of the border cell, so
            // one id may stand in both lists.
            std::vector<int>& list = n.isSeaPoint ? sea : land;
            if (std::find(list.begin(), list.end(), n.CurOwner) == list.end())
                list.push_back(n.CurOwner);
        }
    }
}

TEST(NeighborLists, TheBitsListAsThePlainSearch)
{
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        std::mt19937 rng(seed);
        // Seed 5, for example, gives a side of 10 and 7 countries; over the twelve seeds the
        // countries run from 3 to 14.
        const int size = 10 + int(seed % 5) * 6, countries = 2 + int(seed % 19);
        World w;
        w.CreateEmptyWorldWithCountries(size, countries);
        for (PointState& p : w._matrix) {
            p.CurOwner = int(rng() % std::uint32_t(countries + 1));
            p.isSeaPoint = rng() % 4 == 0;
            (p.isSeaPoint ? w.Countries[std::size_t(p.CurOwner)]->addSeaTerr(1)
                          : w.Countries[std::size_t(p.CurOwner)]->addTerr(1));
        }
        w.CalcBorders();
        for (int round = 0; round < 20; ++round) {
            for (int id = 0; id <= countries; ++id) {
                Country& c = *w.Countries[std::size_t(id)];
                c.UpdateNeighbors(w);
                std::vector<int> land, sea;
                plainNeighbors(w, id, land, sea);
                ASSERT_EQ(c.Neighbors, land) << "seed " << seed << " round " << round;
                ASSERT_EQ(c.SeaNeighbors, sea) << "seed " << seed << " round " << round;
            }
            // The attacker is drawn from 1 up, while the victim may also be 0. A draw of the same
            // id for both skips the capture for that round.
            const int attacker = 1 + int(rng() % std::uint32_t(countries));
            const int victim = int(rng() % std::uint32_t(countries + 1));
            if (victim != attacker)
                w.TakeArea(attacker, victim, 1 + int(rng() % 60), rng() % 3 == 0);
        }
    }
}

} // namespace
