// The pixel lines of a drawing come out the same whichever stores write them: every cell width
// of the drawings and more, rows of every length around the stores' sizes, and lines that do not
// start on a store's boundary. The guards past each line's end must stay untouched.
#include "GameLogic/Draw/PixelLines.h"
#include "GameLogic/Draw/PixelLinesPlain.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace {

constexpr std::uint32_t kGuard = 0xDEADBEEFu;

std::vector<std::uint32_t> rowOf(int count)
{
    std::vector<std::uint32_t> row(std::size_t(count) + 1);
    for (int i = 0; i < count; ++i)
        row[std::size_t(i)] = 0x01000000u * std::uint32_t(i + 1) + std::uint32_t(i) * 77u;
    return row;
}

TEST(PixelLines, WidenedRowsAgreeWithTheCellByCellLine)
{
    for (int width = 1; width <= 24; ++width) {
        for (int count = 0; count <= 37; ++count) {
            for (int shift = 0; shift < 3; ++shift) {
                const std::vector<std::uint32_t> row = rowOf(count);
                const std::size_t pixels = std::size_t(count) * std::size_t(width);
                std::vector<std::uint32_t> wide(pixels + 8, kGuard), plain(pixels + 8, kGuard);
                PixelLines::widen(wide.data() + shift, row.data(), count, width);
                PixelLines::widenPlain(plain.data() + shift, row.data(), count, width);
                std::vector<std::uint32_t> expected(pixels + 8, kGuard);
                for (std::size_t p = 0; p < pixels; ++p)
                    expected[p + std::size_t(shift)] = row[p / std::size_t(width)];
                ASSERT_EQ(wide, expected) << "width " << width << " count " << count;
                ASSERT_EQ(plain, expected) << "width " << width << " count " << count;
            }
        }
    }
}

TEST(PixelLines, CopiedLinesAgreeAndStopAtTheirEnd)
{
    for (std::size_t pixels = 0; pixels <= 80; ++pixels) {
        for (std::size_t shift = 0; shift < 3; ++shift) {
            std::vector<std::uint32_t> from(pixels + 8);
            std::iota(from.begin(), from.end(), 1u);
            std::vector<std::uint32_t> wide(pixels + 8, kGuard), plain(pixels + 8, kGuard);
            PixelLines::copy(wide.data() + shift, from.data() + 1, pixels);
            PixelLines::copyPlain(plain.data() + shift, from.data() + 1, pixels);
            std::vector<std::uint32_t> expected(pixels + 8, kGuard);
            for (std::size_t p = 0; p < pixels; ++p)
                expected[p + shift] = from[p + 1];
            ASSERT_EQ(wide, expected) << pixels;
            ASSERT_EQ(plain, expected) << pixels;
        }
    }
}

} // namespace
