#pragma once
#include <cstddef>
#include <cstdint>

// The forms of the pixel lines without wide stores, which widen and copy fall back on, and
// whether the wide ones are in use: for the test that compares the two. The drawing itself goes
// through PixelLines.h only.
namespace PixelLines {

void widenPlain(std::uint32_t* line, const std::uint32_t* row, int count, int width);
void copyPlain(std::uint32_t* to, const std::uint32_t* from, std::size_t pixels);
bool wideStores();

} // namespace PixelLines
