#pragma once
#include <cstdint>

namespace Generator {

// The map generator's own source of random numbers, uniform in [0, 1): unseeded in the app,
// seeded in tests and tools so that a map can be made again. A counter-based engine (SplitMix64),
// so that a run of draws whose values do not matter can be passed over at once.
class Rng
{
public:
    Rng();
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    virtual ~Rng() = default;

    virtual double next();
    // Passes over the next count draws, as if next() had been called that many times.
    virtual void skip(std::uint64_t count);

private:
    static constexpr std::uint64_t kGamma = 0x9E3779B97F4A7C15ull;
    std::uint64_t m_state;
};

} // namespace Generator
