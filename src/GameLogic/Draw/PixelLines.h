#pragma once
#include <cstddef>
#include <cstdint>

// Writing a picture's pixel lines, the bulk of a map drawing's stores. Where the processor has
// 32-byte stores they are used, chosen once when the program first draws; the plain forms
// (PixelLinesPlain.h) give the same pixels everywhere.
namespace PixelLines {

// One row of cells into one pixel line, each cell `width` pixels wide (width >= 1).
void widen(std::uint32_t* line, const std::uint32_t* row, int count, int width);
// `pixels` pixels from one line to another; the two do not overlap.
void copy(std::uint32_t* to, const std::uint32_t* from, std::size_t pixels);

} // namespace PixelLines
