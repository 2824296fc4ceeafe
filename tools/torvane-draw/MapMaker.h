#pragma once
#include <QString>

#include <cstdint>

// Makes the map matrix string of a new random map with the game's map generator; empty when the
// generator refuses the arguments.
QString makeRandomMap(int size, int countries, double water, std::uint64_t seed);
