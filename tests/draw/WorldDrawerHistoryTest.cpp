#include "DrawWorld.h"

#include "GameLogic/Draw/WorldDrawer.h"

#include <gtest/gtest.h>

using draw_testing::drawWorld;
using draw_testing::px;

namespace {

// A 30 x 30 map of nine small countries (none holds more than a thirteenth of the map, so every
// flag has the same share in both drawings), with seas of their own and open sea.
std::unique_ptr<World> smallCountries()
{
    std::vector<std::string> lines(30, std::string(30, '.'));
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 30; ++y) {
            const int c = 1 + (x / 10) * 3 + y / 10; // a 3 x 3 grid of 10 x 10 blocks
            const int dx = x % 10, dy = y % 10;
            if (dx >= 2 && dx < 9 && dy >= 1 && dy < 9) // 56 cells of land
                lines[std::size_t(x)][std::size_t(y)] = char('0' + c);
            else if (dx == 9 && c % 2 == 1)
                lines[std::size_t(x)][std::size_t(y)] = char('a' + c - 1);
            else if (dy == 0)
                lines[std::size_t(x)][std::size_t(y)] = '~';
        }
    return drawWorld(lines, 9);
}

bool samePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (memcmp(a.constScanLine(y), b.constScanLine(y), std::size_t(a.bytesPerLine())) != 0)
            return false;
    return true;
}

TEST(DrawHistory, SnapshotDrawsAsTheMapItWasTakenFrom)
{
    auto w = smallCountries();
    const QByteArray snapshot = World::EncodeMapForOnline(*w, false);
    const QImage map = WorldDrawer::DrawMap(w.get(), true);
    const QImage replay = WorldDrawer::DrawHistory(snapshot, 30);
    ASSERT_FALSE(replay.isNull());
    EXPECT_EQ(replay.size(), QSize(900, 900));
    EXPECT_TRUE(samePixels(map, replay));
    // Never cached, and a new picture each time.
    EXPECT_NE(WorldDrawer::DrawHistory(snapshot, 30).cacheKey(), replay.cacheKey());
    EXPECT_EQ(w->drawRes.value<QImage>().cacheKey(), map.cacheKey());
}

TEST(DrawHistory, ColoursFromTheBytesAndNoCrosses)
{
    // The cells of a 4 x 4 map in index order (x fastest): row y of this table is column y of
    // the picture.
    const unsigned char cells[16] = {
        1,   1,   2,   2,  // y = 0
        129, 0,   130, 20, // y = 1
        128, 148, 2,   2,  // y = 2
        1,   1,   1,   2,  // y = 3
    };
    const QByteArray snapshot(reinterpret_cast<const char*>(cells), 16);
    const QImage img = WorldDrawer::DrawHistory(snapshot, 4);
    ASSERT_EQ(img.size(), QSize(900, 900));
    const int ppu = 225;
    // Probes in the right part of each cell, clear of the flags at the column's left edge.
    const auto at = [&](int x, int y) { return px(img, y * ppu + 210, x * ppu + 100); };
    EXPECT_EQ(at(0, 0), 0xFF8B1414u);
    EXPECT_EQ(at(2, 0), 0xFF323232u);
    EXPECT_EQ(at(0, 1), 0x778B1414u);
    EXPECT_EQ(at(1, 1), 0u);
    EXPECT_EQ(at(2, 1), 0x77323232u);
    EXPECT_EQ(at(3, 1), 0xFF963232u);
    EXPECT_EQ(at(0, 2), 0x78000000u);
    EXPECT_EQ(at(1, 2), 0x77963232u);
    EXPECT_EQ(at(3, 3), 0xFF323232u);
    // A snapshot carries no capture marks: the diagonal of a land cell is its owner's colour.
    EXPECT_EQ(px(img, 3 * ppu + 180, 180), 0xFF8B1414u);
}

TEST(DrawHistory, FlagsOfTheSnapshotsCountries)
{
    // Country 2 holds the right half, 20 the left; both get flags, each at 0.075 of the width.
    QByteArray snapshot(100, char(2));
    for (int i = 0; i < 50; ++i)
        snapshot[i] = char(20);
    const QImage img = WorldDrawer::DrawHistory(snapshot, 10);
    // Country 20: five columns of ten; the first carries the flag, centred on its left edge and
    // held at the canvas's left edge: 67.5 x 45 pixels from (0, 427.5).
    int flagPixels = 0;
    for (int y = 432; y < 468; ++y)
        for (int x = 2; x < 64; ++x)
            flagPixels += px(img, x, y) != 0xFF963232u;
    EXPECT_GT(flagPixels, 62 * 36 / 20);
    EXPECT_EQ(px(img, 80, 450), 0xFF963232u);
    EXPECT_EQ(px(img, 2, 420), 0xFF963232u);
    // Country 2 from column 5: around the picture's middle, its white band left of the ring.
    EXPECT_GT(qRed(px(img, 424, 450)), 200);
    EXPECT_EQ(px(img, 500, 450), 0xFF323232u);
}

TEST(DrawHistory, RefusesWhatDoesNotFit)
{
    struct Case
    {
        qsizetype bytes;
        int size;
    };
    for (const Case& c : {Case{0, 4}, Case{15, 4}, Case{17, 4}, Case{16, 0}, Case{16, -4},
                          Case{1, 0}, Case{901 * 901, 901}, Case{4, 65538}})
        EXPECT_TRUE(WorldDrawer::DrawHistory(QByteArray(c.bytes, char(1)), c.size).isNull())
            << c.bytes << " bytes, size " << c.size;
    EXPECT_TRUE(WorldDrawer::DrawHistory(QByteArray(), 0).isNull());
}

TEST(DrawHistory, AnyBytesOfTheRightLengthDraw)
{
    // Seeded noise: every byte value, sizes across the cell sizes, lengths a byte off.
    std::uint32_t state = 2026;
    const auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (int round = 0; round < 60; ++round) {
        const int size = 1 + int(next() % 64);
        const qsizetype length = qsizetype(size) * size + qsizetype(next() % 3) - 1;
        QByteArray bytes(length, Qt::Uninitialized);
        for (char& b : bytes)
            b = char(next() >> 24);
        const QImage img = WorldDrawer::DrawHistory(bytes, size);
        EXPECT_EQ(img.isNull(), length != qsizetype(size) * size) << size << " " << length;
        if (!img.isNull()) {
            EXPECT_EQ(img.width(), size * (900 / size));
        }
    }
}

TEST(DrawHistory, OwnersOutsideTheTableAreNobody)
{
    // 21 and 127 are land of nobody, 149 and 255 sea of nobody.
    const unsigned char cells[4] = {21, 149, 127, 255};
    const QImage img =
        WorldDrawer::DrawHistory(QByteArray(reinterpret_cast<const char*>(cells), 4), 2);
    ASSERT_EQ(img.size(), QSize(900, 900));
    EXPECT_EQ(px(img, 200, 200), 0u);
    EXPECT_EQ(px(img, 200, 650), 0x78000000u);
    EXPECT_EQ(px(img, 650, 200), 0u);
    EXPECT_EQ(px(img, 650, 650), 0x78000000u);
}

} // namespace
