#pragma once
#include <cstdint>
#include <memory>

class World;

// The map of a simulated game, made by the game's map generator (random mode) seeded with the
// game's seed and decoded from its map text as the map-creation screen does; null when the
// generator refuses the arguments or its text does not decode.
std::unique_ptr<World> makeMap(std::uint64_t seed, int size, int countries, double water);
