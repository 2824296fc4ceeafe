#pragma once
#include <cmath>
#include <cstdint>

#include "utils/Num.h"

// A row of yearly unit costs that rises with the count of units (scientists, soldiers or ships),
// with the power it rises by: the cost is about (count × perUnit) ^ power.
struct CostRow
{
    int (*cost)(int);
    double power;
    double perUnit;

    // The most units, up to `most`, whose cost is at most `level`; -1 when not even none is.
    // The answer is the one a halving over 0..most would find, as the costs rise with the count;
    // the power only gives the first guess, from which the answer is bracketed in a few steps.
    std::int64_t mostWithin(std::int64_t most, std::int64_t level) const
    {
        const auto within = [&](std::int64_t n) { return cost(int(n)) <= level; };
        if (most < 0 || !within(0))
            return -1;
        const double guess = std::pow(double(level), 1.0 / power) / perUnit;
        std::int64_t n = guess >= double(most) ? most : guess > 0 ? std::int64_t(guess) : 0;
        // lo is within, hi is not (or lies past most).
        std::int64_t lo = 0, hi = most + 1;
        if (within(n)) {
            lo = n;
            for (std::int64_t step = 1; lo < most; step *= 2) {
                const std::int64_t next = lo + step < most ? lo + step : most;
                if (!within(next)) {
                    hi = next;
                    break;
                }
                lo = next;
            }
        } else {
            hi = n;
            for (std::int64_t step = 1;; step *= 2) {
                const std::int64_t next = hi - step > 0 ? hi - step : 0;
                if (within(next)) {
                    lo = next;
                    break;
                }
                hi = next;
            }
        }
        return Num::firstWhere(lo + 1, hi - 1, [&](std::int64_t k) { return !within(k); }) - 1;
    }
};
