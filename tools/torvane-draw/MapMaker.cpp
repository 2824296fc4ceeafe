/*
 * Seeds a fresh random source, lets the generator fill a world of its own, and encodes that world
 * as text only when the outcome is Done.
 */
#include "MapMaker.h"

#include "GameLogic/Generator/Creator.h"
#include "GameLogic/Generator/Rng.h"
#include "GameLogic/Generator/World.h"

#include <memory>

QString makeRandomMap(int size, int countries, double water, std::uint64_t seed)
{
    Generator::Rng rng(seed);
    Generator::Creator creator(std::make_unique<Generator::World>(), rng);
    creator.GenerateRandomWorld(size, countries, water);
    if (creator.outcome() != Generator::Creator::Outcome::Done)
        return {};
    return Generator::World::EncodeMap(creator.wrld());
}
