#include "GameLogic/Draw/PixelLines.h"
#include "GameLogic/Draw/PixelLinesPlain.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TORVANE_WIDE_STORES 1
#include <immintrin.h>
#endif

namespace {

// Cells of a width known when compiling: each cell's pixels are a few stores of one value.
template <int Width>
void widenFixed(std::uint32_t* line, const std::uint32_t* row, int count)
{
    int y = 0;
    // Four cells a pass, their four values read before any store: the compiler cannot know that
    // the line does not overlap the row, and would otherwise read again after every store.
    for (; y + 4 <= count; y += 4, line += 4 * Width) {
        const std::uint32_t c0 = row[y], c1 = row[y + 1], c2 = row[y + 2], c3 = row[y + 3];
        for (int k = 0; k < Width; ++k)
            line[k] = c0;
        for (int k = 0; k < Width; ++k)
            line[Width + k] = c1;
        for (int k = 0; k < Width; ++k)
            line[2 * Width + k] = c2;
        for (int k = 0; k < Width; ++k)
            line[3 * Width + k] = c3;
    }
    for (; y < count; ++y, line += Width) {
        const std::uint32_t c = row[y];
        for (int k = 0; k < Width; ++k)
            line[k] = c;
    }
}

using WidenFn = void (*)(std::uint32_t*, const std::uint32_t*, int);
// Widths 0 to 20 have a loop of their own: the 900-pixel map of 45 cells or more has cells of 20
// pixels or fewer, so only the smallest maps (30 to 44 cells) take the general fill.
constexpr int kFixedWidths = 21;

template <int... Widths>
constexpr std::array<WidenFn, sizeof...(Widths)> widenTable(std::integer_sequence<int, Widths...>)
{
    return {&widenFixed<Widths>...};
}
// The loop of each fixed width, indexed by the width.
constexpr auto kWidenFixed = widenTable(std::make_integer_sequence<int, kFixedWidths>());

#ifdef TORVANE_WIDE_STORES

// Four cells of four pixels: two 32-byte stores, each two cells spread over eight pixels.
__attribute__((target("avx2"))) void widenFourWide(std::uint32_t* line, const std::uint32_t* row,
                                                   int count)
{
    const __m256i low = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1);
    const __m256i high = _mm256_setr_epi32(2, 2, 2, 2, 3, 3, 3, 3);
    int y = 0;
    for (; y + 4 <= count; y += 4, line += 16) {
        const __m256i four =
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + y)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(line),
                            _mm256_permutevar8x32_epi32(four, low));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(line + 8),
                            _mm256_permutevar8x32_epi32(four, high));
    }
    widenFixed<4>(line, row + y, count - y);
}

__attribute__((target("avx2"))) void copyWide(std::uint32_t* to, const std::uint32_t* from,
                                              std::size_t pixels)
{
    auto* d = reinterpret_cast<__m256i*>(to);
    const auto* s = reinterpret_cast<const __m256i*>(from);
    constexpr std::size_t perStore = sizeof(__m256i) / sizeof(std::uint32_t);
    std::size_t stores = pixels / perStore;
    for (; stores >= 4; stores -= 4, d += 4, s += 4) {
        const __m256i a = _mm256_loadu_si256(s), b = _mm256_loadu_si256(s + 1);
        const __m256i c = _mm256_loadu_si256(s + 2), e = _mm256_loadu_si256(s + 3);
        _mm256_storeu_si256(d, a);
        _mm256_storeu_si256(d + 1, b);
        _mm256_storeu_si256(d + 2, c);
        _mm256_storeu_si256(d + 3, e);
    }
    for (; stores > 0; --stores, ++d, ++s)
        _mm256_storeu_si256(d, _mm256_loadu_si256(s));
    if (const std::size_t rest = pixels % perStore; rest != 0)
        std::memcpy(d, s, rest * sizeof(std::uint32_t));
}

bool detectWideStores()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

#else

bool detectWideStores()
{
    return false;
}

#endif

} // namespace

namespace PixelLines {

bool wideStores()
{
    static const bool wide = detectWideStores();
    return wide;
}

void widenPlain(std::uint32_t* line, const std::uint32_t* row, int count, int width)
{
    if (width < kFixedWidths) {
        kWidenFixed[std::size_t(width)](line, row, count);
        return;
    }
    for (int y = 0; y < count; ++y)
        std::fill_n(line + std::size_t(y) * std::size_t(width), width, row[y]);
}

void copyPlain(std::uint32_t* to, const std::uint32_t* from, std::size_t pixels)
{
    std::memcpy(to, from, pixels * sizeof(std::uint32_t));
}

void widen(std::uint32_t* line, const std::uint32_t* row, int count, int width)
{
#ifdef TORVANE_WIDE_STORES
    if (width == 4 && wideStores()) {
        widenFourWide(line, row, count);
        return;
    }
#endif
    widenPlain(line, row, count, width);
}

void copy(std::uint32_t* to, const std::uint32_t* from, std::size_t pixels)
{
#ifdef TORVANE_WIDE_STORES
    if (wideStores()) {
        copyWide(to, from, pixels);
        return;
    }
#endif
    copyPlain(to, from, pixels);
}

} // namespace PixelLines
