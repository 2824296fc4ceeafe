#pragma once
#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QRectF>

#include <array>
#include <cstdint>
#include <vector>

#include "GameLogic/Draw/CountryLine.h"

class Country;
class World;

// Draws a world, or one yearly snapshot of it, into a square picture of at most 900 x 900 pixels
// (Format_ARGB32, straight alpha): each cell a small square, land in its owner's colour, sea as a
// translucent tint of it so that the sea picture behind the map shows through, a cross over every
// land cell captured this year in the colour of the country that lost it, and each country's flag
// over the broadest part of its land. World x runs down the picture and world y across it.
// All-static; one drawing at a time, on the interface thread.
class WorldDrawer
{
public:
    // A static class: constructing it is an error.
    WorldDrawer();

    static constexpr int MaxSide = 900;
    static constexpr int MaxCountries = 20;
    using Palette = std::array<std::uint32_t, MaxCountries + 1>;
    using Lines = std::vector<std::vector<CountryLine>>;

    // The whole world in the countries' own colours; a null image for no world, or for a world
    // that cannot be drawn (a size outside 1..900, cells missing). The drawing is kept in the
    // world's drawRes and returned as it is while that stays set.
    static QImage DrawMap(World* world, bool drawWarActions);
    // The world as the country sees it: only its neighbours in colour, other land white, other
    // seas and the open sea transparent, flags only on neighbours. The cached drawing, if any,
    // is returned instead, whatever it shows.
    static QImage DrawNeibs(World* world, bool drawWarActions, const Country* country);
    // One yearly snapshot (one byte a cell in index order: the owner, plus 128 for sea) of a map
    // of the given size, in the countries' own colours with their flags and no capture crosses.
    // A null image when the snapshot does not hold exactly size x size cells; owners outside
    // 0..20 are drawn as nobody's. Never cached.
    static QImage DrawHistory(const QByteArray& history, int size);

    // The flag anchor of each country (index = id) from its land runs, as fractions of the map:
    // (down, across) = ((X + length / 2) / size, Y / size) of the chosen run, or (-1, -1) when
    // the country has no run; entry 0 is (0, 0). Keeps the longest run of each column in the
    // lists (on equal length the later one), then chooses the middle run of the best-scoring
    // window of five runs.
    static std::vector<QPointF> GetFlagCoords(Lines& lines, int size);
    // The flag's share of the canvas width: 0.075, or its land's share of the map (at most 0.2)
    // for a country holding more than a thirteenth of it.
    static double FlagShare(int land, int size);
    // Where a flag of flagSize pixels goes on a canvas of the given side: scaled to share x side
    // pixels wide, centred on the anchor, its corner held inside the canvas.
    static QRectF FlagRect(QPointF anchor, double share, int canvasSide, QSizeF flagSize);

    static int PixelsPerUnit;
    // The palette of the last drawing of a world: land, sea and whether a flag may be drawn.
    static Palette CountryIntColors;
    static Palette CountryIntSeaColors;
    static Palette CountryIntBorderColors;
    // The land runs of each country of the last drawing, collected for its flags.
    static Lines mapLines;
    // Kept as the callers pass it; crosses are always drawn.
    static bool drawWarActions;

private:
    static QImage drawWorld(World* world);
};
