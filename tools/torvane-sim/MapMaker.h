#pragma once
#include <cstdint>
#include <memory>

class World;

// A seeded map for the simulator: size x size cells, about water percent of them open sea, the
// land shared among the countries by random growth from one start cell each.
std::unique_ptr<World> makeMap(std::uint64_t seed, int size, int countries, double water);
