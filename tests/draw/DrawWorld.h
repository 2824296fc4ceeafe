#pragma once
// A small world for drawing tests, written as the picture shows it: line i holds the cells of
// world x = i, its character j the cell of world y = j.
//   '.'  unowned land     '~'  open sea
//   '1'..'9' land of that country, 'a'..'i' sea of country 1..9

#include "GameLogic/Country.h"
#include "GameLogic/World.h"

#include <QImage>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace draw_testing {

inline std::unique_ptr<World> drawWorld(const std::vector<std::string>& lines, int countries)
{
    const int size = int(lines.size());
    auto w = std::make_unique<World>();
    w->CreateEmptyWorldWithCountries(size, countries);
    std::vector<int> land(std::size_t(countries) + 1, 0);
    for (int x = 0; x < size; ++x) {
        if (int(lines[std::size_t(x)].size()) != size)
            throw std::invalid_argument("a test map must be square");
        for (int y = 0; y < size; ++y) {
            const char ch = lines[std::size_t(x)][std::size_t(y)];
            PointState& cell = w->matr(x, y);
            cell.isSeaPoint = ch == '~' || (ch >= 'a' && ch <= 'i');
            cell.CurOwner = ch >= '1' && ch <= '9'   ? ch - '0'
                            : ch >= 'a' && ch <= 'i' ? ch - 'a' + 1
                                                     : 0;
            if (!cell.isSeaPoint && cell.CurOwner > 0 && cell.CurOwner <= countries)
                ++land[std::size_t(cell.CurOwner)];
        }
    }
    for (int c = 1; c <= countries; ++c)
        w->Countries[std::size_t(c)]->setTerrQuantity(land[std::size_t(c)]);
    return w;
}

// The colour of a pixel: x across, y down the picture.
inline unsigned px(const QImage& img, int across, int down)
{
    return unsigned(img.pixel(across, down));
}

} // namespace draw_testing
