/*
 * Builds a random map from a seed in the generator's own world type, then carries it as text into
 * the game's separate World type.
 */
#include "MapMaker.h"

#include "GameLogic/Generator/Creator.h"
#include "GameLogic/Generator/Rng.h"
#include "GameLogic/World.h"

std::unique_ptr<World> makeMap(std::uint64_t seed, int size, int countries, double water)
{
    Generator::Rng rng(seed);
    Generator::Creator creator(std::make_unique<Generator::World>(), rng);
    creator.GenerateRandomWorld(size, countries, water);
    // Checked before encoding, so an outcome other than Done never reaches the map text.
    if (creator.outcome() != Generator::Creator::Outcome::Done)
        return nullptr;
    const QString text = Generator::World::EncodeMap(creator.wrld());
    auto world = std::make_unique<World>();
    world->CreateEmptyWorldWithCountries(size, countries);
    if (!world->DecodeMap(text))
        return nullptr;
    return world;
}
