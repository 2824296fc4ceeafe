#include "utils/Random.h"

std::mt19937_64& Random::engine()
{
    static std::mt19937_64 e{std::random_device{}()};
    return e;
}

double Random::next()
{
    // 53 random bits: exactly representable, strictly below 1.
    return double(engine()() >> 11) * (1.0 / 9007199254740992.0);
}

int Random::index(int n)
{
    if (n < 1)
        return 0;
    return int(next() * 777) % n;
}

void Random::seed(std::uint64_t s)
{
    engine().seed(s);
}
