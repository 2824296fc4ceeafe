#pragma once
#include <cstdint>
#include <random>

// The game's one source of random numbers: uniform in [0, 1). Unseeded in the app; tests and tools
// seed it so that a game can be replayed.
class Random
{
public:
    static double next();
    // (integer part of next() * 777) mod n; 0 when n < 1.
    static int index(int n);
    static void seed(std::uint64_t s);

private:
    static std::mt19937_64& engine();
};
