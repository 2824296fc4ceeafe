// The map drawing against the plainest drawing of the same world: every pixel of every cell set
// one by one to its owner's land or sea colour, a cross over each land cell captured this year,
// and the land runs collected cell by cell down each column. Over generated maps of every cell
// size, each pixel outside the flags and the flag anchors must agree.
#include "GameLogic/Country.h"
#include "GameLogic/Draw/CountryFlags.h"
#include "GameLogic/Draw/WorldDrawer.h"
#include "GameLogic/Generator/GameWorld.h"
#include "GameLogic/World.h"
#include "GameLogic/torUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

int valid(int id)
{
    return id >= 0 && id <= WorldDrawer::MaxCountries ? id : 0;
}

struct Plain
{
    QImage img;
    WorldDrawer::Lines lines;
};

Plain plainDrawing(const World& w)
{
    const int size = w.size(), ppu = WorldDrawer::MaxSide / size;
    const int n = std::min(w.countriesNum(), WorldDrawer::MaxCountries);
    Plain out{QImage(size * ppu, size * ppu, QImage::Format_ARGB32), WorldDrawer::Lines(n + 1)};
    const auto& colours = torUtils::EtalonCountryIntColors;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            const PointState& p = w.matr(x, y);
            const std::uint32_t land = colours[std::size_t(valid(p.CurOwner))];
            const std::uint32_t colour = p.isSeaPoint ? land - 0x88000000u : land;
            for (int r = 0; r < ppu; ++r)
                for (int c = 0; c < ppu; ++c)
                    out.img.setPixel(y * ppu + c, x * ppu + r, colour);
        }
    }
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const PointState& p = w.matr(x, y);
            const int loser = valid(p.lastOwner);
            if (p.isSeaPoint || loser == 0)
                continue;
            for (int k = 0; k < ppu; ++k) {
                out.img.setPixel(y * ppu + k, x * ppu + k, colours[std::size_t(loser)]);
                out.img.setPixel(y * ppu + ppu - 1 - k, x * ppu + k, colours[std::size_t(loser)]);
            }
        }
    }
    // Land runs: cells of one owner and kind, one after the other down a column.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size;) {
            const PointState& first = w.matr(x, y);
            int end = x + 1;
            while (end < size && w.matr(end, y).CurOwner == first.CurOwner &&
                   w.matr(end, y).isSeaPoint == first.isSeaPoint)
                ++end;
            const int owner = valid(first.CurOwner);
            if (!first.isSeaPoint && owner != 0 && owner <= n)
                out.lines[std::size_t(owner)].emplace_back(end - x, x, y);
            x = end;
        }
    }
    return out;
}

std::unique_ptr<World> generated(int size, std::uint64_t seed)
{
    std::unique_ptr<World> w = Generator::makeGameWorld(seed, size, 20, 40);
    if (!w)
        return nullptr;
    std::mt19937 marks{unsigned(seed)};
    std::vector<int> land(21, 0);
    for (PointState& p : w->_matrix) {
        if (!p.isSeaPoint)
            ++land[std::size_t(p.CurOwner)];
        // Captures of every kind: from a country, from nobody's id, from ids outside the tables,
        // on land and on sea.
        if (marks() % 23 == 0)
            p.lastOwner = int(marks() % 24) - 1;
    }
    for (int c = 1; c <= 20; ++c)
        w->Countries[std::size_t(c)]->setTerrQuantity(land[std::size_t(c)]);
    return w;
}

TEST(WorldDrawerReference, EveryCellSizeDrawsAsThePlainDrawing)
{
    // Cells of 30, 20, 18, 14, 9, 6, 4, 3, 2 and 1 pixels.
    for (int size : {30, 45, 50, 64, 100, 150, 200, 300, 450, 900}) {
        auto w = generated(size, std::uint64_t(size));
        ASSERT_TRUE(w) << size;
        w->drawRes = QVariant();
        const QImage img = WorldDrawer::DrawMap(w.get(), true);
        Plain plain = plainDrawing(*w);
        ASSERT_EQ(img.size(), plain.img.size()) << size;
        const std::vector<QPointF> anchors = WorldDrawer::GetFlagCoords(plain.lines, size);
        ASSERT_EQ(WorldDrawer::mapLines, plain.lines) << size;
        // The flags cover their rectangles; a pixel of margin for the rounding.
        std::vector<QRect> flags;
        for (int c = 1; c < int(anchors.size()); ++c) {
            if (anchors[std::size_t(c)] == QPointF(-1, -1))
                continue;
            const double share =
                WorldDrawer::FlagShare(w->Countries[std::size_t(c)]->TerrQuantity(), size);
            const QRectF r =
                WorldDrawer::FlagRect(anchors[std::size_t(c)], share, img.width(),
                                      QSizeF(CountryFlags::Width, CountryFlags::Height));
            flags.push_back(r.toAlignedRect().adjusted(-1, -1, 1, 1));
        }
        int compared = 0;
        for (int row = 0; row < img.height(); ++row) {
            for (int col = 0; col < img.width(); ++col) {
                bool underFlag = false;
                for (const QRect& f : flags)
                    underFlag = underFlag || f.contains(col, row);
                if (underFlag)
                    continue;
                ++compared;
                ASSERT_EQ(img.pixel(col, row), plain.img.pixel(col, row))
                    << "size " << size << " pixel (" << col << ", " << row << ")";
            }
        }
        EXPECT_GT(compared, img.width() * img.height() / 2) << size;
    }
}

} // namespace
