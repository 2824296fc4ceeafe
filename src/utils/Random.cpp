/*
 * Draws come from one 64-bit engine per object, so next() and index() advance the same sequence,
 * and seeding with the same number repeats it.
 */
#include "utils/Random.h"

Random::Random() : m_engine(std::random_device{}()) {}

Random::Random(std::uint64_t seed) : m_engine(seed) {}

double Random::next()
{
    // 53 random bits: exactly representable, strictly below 1.
    return double(m_engine() >> 11) * (1.0 / 9007199254740992.0);
}

int Random::index(int n)
{
    if (n < 1)
        return 0;
    return int(next() * 777) % n;
}

void Random::seed(std::uint64_t s)
{
    m_engine.seed(s);
}

Random& Random::app()
{
    static Random r;
    return r;
}
