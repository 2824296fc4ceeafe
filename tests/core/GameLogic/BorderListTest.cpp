// The border list of the game against a plain array: the same order, length and membership after
// any mix of additions and removals, and a walk that stands where a position in the array would.
#include "GameLogic/BorderList.h"
#include "support/PlainBorderList.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using testing_support::PlainBorderList;

namespace {

constexpr int kCells = 64;

std::string difference(const BorderList& fast, const PlainBorderList& plain)
{
    if (fast.cells().toVector() != plain.cells())
        return "order";
    if (fast.size() != plain.size() || fast.empty() != (plain.size() == 0))
        return "length";
    for (int cell = 0; cell < kCells; ++cell)
        if (fast.contains(cell) != plain.contains(cell))
            return "membership of " + std::to_string(cell);
    return {};
}

TEST(BorderList, AddsAndRemovesAsAPlainArray)
{
    std::mt19937 rng(5);
    BorderList fast(kCells);
    PlainBorderList plain;
    for (int step = 0; step < 20000; ++step) {
        const int cell = int(rng() % kCells);
        const unsigned op = rng() % 100;
        if (op < 50) {
            fast.add(cell);
            plain.add(cell);
        } else if (op < 99) {
            fast.remove(cell);
            plain.remove(cell);
        } else {
            fast.clear();
            plain = PlainBorderList();
        }
        ASSERT_EQ(difference(fast, plain), "") << "step " << step;
    }
}

// The walk of a capture in the plain array: a position that stays where it is while entries in
// front of it close up, stepping down past the entries marked spent.
struct PlainWalk
{
    PlainBorderList& list;
    std::set<int> spent;
    std::ptrdiff_t pos = -1;

    bool skipSpent()
    {
        while (pos >= 0 && spent.count(list.at(std::size_t(pos))))
            --pos;
        return pos >= 0;
    }
    bool begin()
    {
        pos = std::ptrdiff_t(list.size()) - 1;
        return skipSpent();
    }
    bool stepDown()
    {
        --pos;
        return skipSpent();
    }
    bool pastEnd() const { return pos >= std::ptrdiff_t(list.size()); }
    int current() const { return list.at(std::size_t(pos)); }
};

TEST(BorderList, TheWalkStandsWhereAPositionInAPlainArrayWould)
{
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        BorderList fast(kCells);
        PlainBorderList plain;
        for (int i = 0; i < 30; ++i) {
            const int cell = int(rng() % kCells);
            fast.add(cell);
            plain.add(cell);
        }
        fast.beginCapture();
        PlainWalk walk{plain, {}, -1};
        bool on = fast.beginWalk();
        ASSERT_EQ(on, walk.begin());
        for (int step = 0; step < 3000; ++step) {
            const std::string where =
                "seed " + std::to_string(seed) + " step " + std::to_string(step);
            if (!on) {
                // The walk went below the front: a new one starts at the end.
                on = fast.beginWalk();
                ASSERT_EQ(on, walk.begin()) << where;
                if (!on) {
                    const int cell = int(rng() % kCells);
                    fast.add(cell);
                    plain.add(cell);
                }
                continue;
            }
            // Past the end a capture either stops or steps down at once.
            const unsigned op = walk.pastEnd() ? 99 : rng() % 100;
            if (op < 20) {
                // The entry the walk stands on goes.
                const int cell = walk.current();
                fast.remove(cell);
                plain.remove(cell);
                walk.spent.erase(cell);
            } else if (op < 40) {
                // Any entry goes, in front of the walk or behind it.
                const int cell = int(rng() % kCells);
                fast.remove(cell);
                plain.remove(cell);
                walk.spent.erase(cell);
            } else if (op < 65) {
                const int cell = int(rng() % kCells);
                fast.add(cell);
                plain.add(cell);
            } else if (op < 75) {
                fast.markSpent();
                walk.spent.insert(walk.current());
            } else {
                on = fast.stepDown();
                ASSERT_EQ(on, walk.stepDown()) << where;
            }
            ASSERT_EQ(difference(fast, plain), "") << where;
            if (!on)
                continue;
            ASSERT_EQ(fast.walkPastEnd(), walk.pastEnd()) << where;
            if (!walk.pastEnd()) {
                ASSERT_EQ(fast.current(), walk.current()) << where;
            }
        }
        fast.endCapture();
    }
}

} // namespace
