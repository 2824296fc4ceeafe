#include "MapMaker.h"

#include "GameLogic/World.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int kDx[4] = {1, -1, 0, 0};
constexpr int kDy[4] = {0, 0, 1, -1};

// Grows regions from their start cells: each step takes a random cell of the frontier and gives
// it to the region of the neighbour that reached it. Answers the cells taken.
int grow(std::vector<int>& owner, int size, const std::vector<int>& starts, int free, int limit,
         std::mt19937_64& rng)
{
    int taken = 0;
    std::vector<int> frontier;
    std::vector<int> from(owner.size(), -1);
    auto push = [&](int cell, int region) {
        const int x = cell % size, y = cell / size;
        for (int k = 0; k < 4; ++k) {
            const int nx = x + kDx[k], ny = y + kDy[k];
            if (nx < 0 || ny < 0 || nx >= size || ny >= size)
                continue;
            const int n = nx + ny * size;
            if (owner[std::size_t(n)] == free && from[std::size_t(n)] == -1) {
                from[std::size_t(n)] = region;
                frontier.push_back(n);
            }
        }
    };
    for (int cell : starts)
        push(cell, owner[std::size_t(cell)]);
    while (!frontier.empty() && taken < limit) {
        std::uniform_int_distribution<std::size_t> pick(0, frontier.size() - 1);
        const std::size_t i = pick(rng);
        const int cell = frontier[i];
        frontier[i] = frontier.back();
        frontier.pop_back();
        if (owner[std::size_t(cell)] != free)
            continue;
        owner[std::size_t(cell)] = from[std::size_t(cell)];
        ++taken;
        push(cell, owner[std::size_t(cell)]);
    }
    return taken;
}

} // namespace

std::unique_ptr<World> makeMap(std::uint64_t seed, int size, int countries, double water)
{
    size = std::max(size, 2);
    const int cells = size * size;
    countries = std::clamp(countries, 1, std::min(20, cells));
    water = std::clamp(water, 0.0, 90.0);
    std::mt19937_64 rng(seed ^ 0x9E3779B97F4A7C15ull);
    std::uniform_int_distribution<int> anyCell(0, cells - 1);

    // Sea first (region -2), grown from a few start cells, then the countries on the land left.
    constexpr int kSea = -2, kFree = -1;
    std::vector<int> owner(std::size_t(cells), kFree);
    const int seaCells = std::min(int(cells * water / 100.0), cells - countries);
    if (seaCells > 0) {
        std::vector<int> starts;
        const int seeds = 1 + size / 25;
        for (int i = 0; i < seeds; ++i) {
            const int c = anyCell(rng);
            if (owner[std::size_t(c)] == kFree) {
                owner[std::size_t(c)] = kSea;
                starts.push_back(c);
            }
        }
        grow(owner, size, starts, kFree, seaCells - int(starts.size()), rng);
    }
    std::vector<int> starts;
    for (int id = 1; id <= countries; ++id) {
        for (int tries = 0; tries < 64 * cells; ++tries) {
            const int c = anyCell(rng);
            if (owner[std::size_t(c)] == kFree) {
                owner[std::size_t(c)] = id;
                starts.push_back(c);
                break;
            }
        }
    }
    grow(owner, size, starts, kFree, cells, rng);

    auto world = std::make_unique<World>();
    world->CreateEmptyWorldWithCountries(size, countries);
    for (int i = 0; i < cells; ++i) {
        PointState& p = world->_matrix[std::size_t(i)];
        const int o = owner[std::size_t(i)];
        p.isSeaPoint = o == kSea;
        p.CurOwner = o > 0 ? o : 0; // land no country reached stays unowned
    }
    return world;
}
