/*
 * Runs the seeded generator, writes its map as run text and decodes that into a fresh game world,
 * so the two world classes share nothing but the text.
 */
#include "GameLogic/Generator/GameWorld.h"

#include "GameLogic/Generator/Creator.h"
#include "GameLogic/Generator/Rng.h"
#include "GameLogic/World.h"

namespace Generator {

std::unique_ptr<::World> makeGameWorld(std::uint64_t seed, int size, int countries, double water)
{
    Rng rng(seed);
    Creator creator(std::make_unique<Generator::World>(), rng);
    creator.GenerateRandomWorld(size, countries, water);
    if (creator.outcome() != Creator::Outcome::Done)
        return nullptr;
    const QString text = Generator::World::EncodeMap(creator.wrld());
    auto world = std::make_unique<::World>();
    // The text carries neither size nor countries, so both are given again here.
    world->CreateEmptyWorldWithCountries(size, countries);
    if (!world->DecodeMap(text))
        return nullptr;
    return world;
}

} // namespace Generator
