#pragma once
#include "GameLogic/Generator/Creator.h"
#include "support/PlainWorld.h"

#include <memory>

namespace testing_support {

// A generator whose growth, capture and carving walk their lists in full at every step, with no
// record of the entries that can no longer yield a cell, over a PlainWorld's lists: the plain
// reference the faster walks are checked against. Every entry of the water list draws its number
// when it is visited, where the faster walk passes over the draws of the entries it knows to be
// dry.
class PlainCreator : public Generator::Creator
{
public:
    explicit PlainCreator(Generator::Rng& rng) : Creator(std::make_unique<PlainWorld>(), rng) {}

protected:
    bool TryBorderGrow(int c) override
    {
        const std::size_t length = wrld()->border(c).size();
        for (std::size_t i = 0; i < length; ++i)
            if (claimBeside(c, i))
                return true;
        return false;
    }

    bool TryBorderGrowA(int taker, int victim) override
    {
        for (std::size_t i = 0; i < wrld()->border(taker).size(); ++i)
            if (captureBeside(taker, victim, i))
                return true;
        return false;
    }

    bool GrowWaterInCountry(int c) override
    {
        Generator::World& w = *wrld();
        const double borderLength = double(w.border(c).size());
        for (std::size_t i = 0; i < w.border(0).size(); ++i) {
            const int target = carveTarget(i, borderLength, waterReach(c, i));
            if (target >= 0) {
                carve(c, i, target);
                return true;
            }
        }
        return false;
    }
};

} // namespace testing_support
