#pragma once
// Integer helpers for the rules: every figure is a 32-bit integer, a real result is stored by
// truncating toward zero, and nothing may overflow (a figure saturates at the 32-bit bounds).

#include <cmath>
#include <cstdint>
#include <limits>

namespace Num {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Truncates toward zero and saturates; NaN becomes 0.
inline int toInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(kMax))
        return kMax;
    if (v <= static_cast<double>(kMin))
        return kMin;
    return static_cast<int>(v);
}

inline int clamp64(std::int64_t v)
{
    if (v > kMax)
        return kMax;
    if (v < kMin)
        return kMin;
    return static_cast<int>(v);
}

inline int add(int a, int b)
{
    return clamp64(std::int64_t(a) + b);
}
inline int sub(int a, int b)
{
    return clamp64(std::int64_t(a) - b);
}
inline int mul(int a, int b)
{
    return clamp64(std::int64_t(a) * b);
}

// The smallest integer not below v, saturated.
inline int ceilInt(double v)
{
    return toInt(std::ceil(v));
}

// The least n in [lo, hi] for which `holds` is true, where `holds` stays true once it is (so the
// answer is found by halving); hi + 1 when it holds nowhere.
template <class Pred>
std::int64_t firstWhere(std::int64_t lo, std::int64_t hi, Pred holds)
{
    while (lo <= hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (holds(mid))
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return lo;
}

} // namespace Num
