#pragma once
#include <cstdint>
#include <random>

// A source of random numbers, uniform in [0, 1). Every game has its own, so that games running side
// by side never share draws and a game can be replayed from its seed; a new source is seeded from
// the device. Draws that belong to no game (a name offered, the order of the music) take the app's
// own source.
class Random
{
public:
    Random();
    explicit Random(std::uint64_t seed);

    double next();
    // (integer part of next() * 777) mod n; 0 when n < 1.
    int index(int n);
    void seed(std::uint64_t s);

    // The app's source, for draws outside any game.
    static Random& app();

private:
    std::mt19937_64 m_engine;
};
