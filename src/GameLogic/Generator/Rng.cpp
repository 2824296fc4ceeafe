/*
 * Scrambles a counter that moves by a fixed step a draw, so the state after n draws is the start
 * plus n steps.
 */
#include "GameLogic/Generator/Rng.h"

#include <random>

namespace Generator {

Rng::Rng()
{
    std::random_device device;
    m_state = (std::uint64_t(device()) << 32) ^ std::uint64_t(device());
}

double Rng::next()
{
    std::uint64_t z = (m_state += kGamma);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // 53 random bits: exactly representable, strictly below 1.
    return double(z >> 11) * (1.0 / 9007199254740992.0);
}

void Rng::skip(std::uint64_t count)
{
    // Wraps modulo 2^64, just as count single additions would.
    m_state += count * kGamma;
}

} // namespace Generator
