#pragma once
#include <cstdint>
#include <memory>

class World;

namespace Generator {

// A game world on a random map of the map generator seeded with `seed`, decoded from the map text
// as the map-creation screen does; null when the generator refuses the arguments or its text does
// not decode. Tools, benchmarks and tests build their seeded games on it.
std::unique_ptr<::World> makeGameWorld(std::uint64_t seed, int size, int countries, double water);

} // namespace Generator
