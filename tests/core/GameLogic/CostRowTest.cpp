// The most units a cost level allows, found from a guess, against a plain halving over every count
// from none to the most: the same answer on every row, at the 32-bit bound and with guesses that
// are far off.
#include "GameLogic/CostRow.h"
#include "GameLogic/Country.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

std::int64_t byHalving(const CostRow& row, std::int64_t most, std::int64_t level)
{
    return Num::firstWhere(0, most, [&](std::int64_t n) { return row.cost(int(n)) > level; }) - 1;
}

struct Row
{
    const char* name;
    CostRow row;
};

const Row kRows[] = {
    {"science", {&Country::ScienceExpOf, 1.6, 1}},
    {"army", {&Country::ArmyExpOf, 1.8, 1}},
    {"fleet", {&Country::FleetExpOf, 1.5, 15}},
    // Guesses far too high and far too low: only the number of steps may change.
    {"army guessed high", {&Country::ArmyExpOf, 1.0, 0.001}},
    {"science guessed low", {&Country::ScienceExpOf, 9.0, 1000}},
};

TEST(CostRow, TheMostWithinALevelIsWhatAHalvingFinds)
{
    const std::int64_t kMax = Num::kMax;
    std::vector<std::int64_t> mosts = {-1, 0, 1, 2, 7, 1000, 46340, 150000, kMax};
    std::vector<std::int64_t> levels = {-1, 0, 1, 2, 99, 100, 101, kMax - 1, kMax};
    std::mt19937_64 rng(11);
    for (int i = 0; i < 100; ++i) {
        mosts.push_back(std::int64_t(rng() % std::uint64_t(kMax)));
        levels.push_back(std::int64_t(rng() % std::uint64_t(kMax)));
    }
    for (const Row& r : kRows) {
        // The levels where the row steps up, and the level just below each.
        std::vector<std::int64_t> steps = levels;
        for (int n : {1, 2, 3, 10, 1000, 20000, 150000}) {
            steps.push_back(r.row.cost(n));
            steps.push_back(std::int64_t(r.row.cost(n)) - 1);
        }
        for (std::int64_t most : mosts)
            for (std::int64_t level : steps)
                ASSERT_EQ(r.row.mostWithin(most, level), byHalving(r.row, most, level))
                    << r.name << ", most " << most << ", level " << level;
    }
}

} // namespace
