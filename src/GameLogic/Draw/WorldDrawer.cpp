#include "GameLogic/Draw/WorldDrawer.h"

#include "GameLogic/Country.h"
#include "GameLogic/Draw/CountryFlags.h"
#include "GameLogic/Draw/PixelLines.h"
#include "GameLogic/MapCode.h"
#include "GameLogic/World.h"
#include "GameLogic/torUtils.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

// Every world a record or a game room may hold can be drawn.
static_assert(MapCode::MaxSize <= WorldDrawer::MaxSide);

int WorldDrawer::PixelsPerUnit = 0;
WorldDrawer::Palette WorldDrawer::CountryIntColors{};
WorldDrawer::Palette WorldDrawer::CountryIntSeaColors{};
WorldDrawer::Palette WorldDrawer::CountryIntBorderColors{};
WorldDrawer::Lines WorldDrawer::mapLines;
bool WorldDrawer::drawWarActions = true;

namespace {

// A sea is its owner's colour less 0x88000000: alpha 0x77 for a country, and black at alpha 0x78
// for the open sea, whose colour 0 wraps around.
constexpr std::uint32_t seaOf(std::uint32_t land)
{
    return land - 0x88000000u;
}

constexpr int validOwner(int id)
{
    return id >= 0 && id <= WorldDrawer::MaxCountries ? id : 0;
}

int pixelsPerUnit(int size)
{
    return WorldDrawer::MaxSide / size;
}

// The canvas of one drawing. Each cell is written into a grid of one pixel a cell, laid out as the
// picture's rows (the canvas itself when a cell is one pixel); the runs of all columns tile the
// grid, so nothing needs clearing. The grid is small and is drawn again and again, so it stays in
// the cache while the walk writes it down the columns. complete() then widens each row of the grid,
// read in order, into the top pixel line of its row of cells and copies that line down over the
// rest: the canvas is written with wide sequential stores and copies, not pixel by pixel down the
// columns.
class Canvas
{
public:
    explicit Canvas(int size)
        : ppu(pixelsPerUnit(size)), img(size * ppu, size * ppu, QImage::Format_ARGB32),
          bits(img.bits()), bpl(img.bytesPerLine())
    {
        if (ppu == 1) {
            grid = reinterpret_cast<std::uint32_t*>(bits);
            xStride = std::size_t(bpl) / sizeof(std::uint32_t);
            yStride = 1;
        } else {
            // Row by row of the picture, as it is widened.
            // Kept from drawing to drawing (one at a time): the walk writes every cell.
            static std::vector<std::uint32_t> cells;
            cells.resize(std::size_t(size) * size);
            grid = cells.data();
            xStride = std::size_t(size);
            yStride = 1;
        }
    }

    // The run of len cells from cell (x, y) down its column.
    void fillRun(int x, int y, int len, std::uint32_t colour)
    {
        std::uint32_t* cell = grid + std::size_t(x) * xStride + std::size_t(y) * yStride;
        for (int i = 0; i < len; ++i, cell += xStride)
            *cell = colour;
    }
    // The grid cell (0, y), and the step from a cell to the next one down its column.
    std::uint32_t* column(int y) { return grid + std::size_t(y) * yStride; }
    std::size_t down() const { return xStride; }

    // Blows the grid up to the canvas; once every run is in, before crosses and flags.
    void complete()
    {
        if (ppu == 1)
            return;
        const int cellsPerSide = img.width() / ppu;
        const auto width = std::size_t(img.width());
        for (int x = 0; x < cellsPerSide; ++x) {
            std::uint32_t* line = pixel(0, x * ppu);
            PixelLines::widen(line, grid + std::size_t(x) * xStride, cellsPerSide, ppu);
            for (int r = 1; r < ppu; ++r)
                PixelLines::copy(pixel(0, x * ppu + r), line, width);
        }
    }

    // Both diagonals of cell (x, y).
    void cross(int x, int y, std::uint32_t colour)
    {
        auto* line = reinterpret_cast<uchar*>(pixel(y * ppu, x * ppu));
        for (int k = 0; k < ppu; ++k, line += bpl) {
            reinterpret_cast<std::uint32_t*>(line)[k] = colour;
            reinterpret_cast<std::uint32_t*>(line)[ppu - 1 - k] = colour;
        }
    }

    const int ppu;
    QImage img;

private:
    std::uint32_t* pixel(int left, int top)
    {
        return reinterpret_cast<std::uint32_t*>(bits + top * bpl) + left;
    }

    uchar* bits;
    qsizetype bpl;
    std::uint32_t* grid = nullptr;
    std::size_t xStride = 0, yStride = 0;
};

bool opaque(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] >> 24) != 255)
                return false;
    }
    return true;
}

struct ScaledFlag
{
    QImage img;
    bool opaque = false; // every pixel: drawn by copying its lines
};

// A flag scaled smoothly to the pixel size it is drawn at. The sizes seen in a game are few, so
// they are kept; the store is emptied if it ever grows large.
ScaledFlag scaledFlag(int id, QSize size)
{
    static QHash<quint64, ScaledFlag> store;
    const quint64 key =
        (quint64(id) << 40) | (quint64(size.width()) << 20) | quint64(size.height());
    auto it = store.constFind(key);
    if (it != store.constEnd())
        return *it;
    if (store.size() > 512)
        store.clear();
    const QImage flag = CountryFlags::GetCountryFlag(id);
    if (flag.isNull())
        return {};
    ScaledFlag scaled;
    scaled.img = flag.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32);
    scaled.opaque = opaque(scaled.img);
    store.insert(key, scaled);
    return scaled;
}

// One pixel over another, both of straight alpha.
std::uint32_t over(std::uint32_t src, std::uint32_t dst)
{
    const int sa = int(src >> 24), da = int(dst >> 24);
    const int weight = da * (255 - sa); // the share of dst, times 255
    const int total = sa * 255 + weight;
    if (total == 0)
        return 0;
    std::uint32_t out = std::uint32_t((total + 127) / 255) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const int sc = int(src >> shift) & 0xFF, dc = int(dst >> shift) & 0xFF;
        out |= std::uint32_t((sc * sa * 255 + dc * weight + total / 2) / total) << shift;
    }
    return out;
}

// Draws src over the canvas with its transparency, its corner at `at`; what falls outside the
// canvas is left out.
void drawOver(uchar* bits, qsizetype bpl, QSize side, const ScaledFlag& flag, QPoint at)
{
    const QImage& src = flag.img;
    const QRect r = QRect(at, src.size()).intersected(QRect(QPoint(0, 0), side));
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* s = reinterpret_cast<const std::uint32_t*>(src.constScanLine(y - at.y())) +
                        (r.left() - at.x());
        auto* d = reinterpret_cast<std::uint32_t*>(bits + y * bpl) + r.left();
        if (flag.opaque) {
            std::memcpy(d, s, std::size_t(r.width()) * sizeof(std::uint32_t));
            continue;
        }
        for (int i = 0; i < r.width(); ++i) {
            const std::uint32_t a = s[i] >> 24;
            if (a == 255)
                d[i] = s[i];
            else if (a != 0)
                d[i] = over(s[i], d[i]);
        }
    }
}

// Draws the flag of each listed country whose anchor was found, each with its share of the width.
template <typename ShareOf>
void drawFlags(QImage& img, const std::vector<QPointF>& anchors, int last, ShareOf shareOf)
{
    const QSizeF flagSize(CountryFlags::Width, CountryFlags::Height);
    uchar* bits = img.bits();
    const qsizetype bpl = img.bytesPerLine();
    for (int c = 1; c <= last && c < int(anchors.size()); ++c) {
        const QPointF anchor = anchors[std::size_t(c)];
        if (anchor == QPointF(-1, -1))
            continue;
        const double share = shareOf(c);
        if (share <= 0)
            continue;
        const QRectF rect = WorldDrawer::FlagRect(anchor, share, img.width(), flagSize);
        const QSize px(std::max(1, int(std::lround(rect.width()))),
                       std::max(1, int(std::lround(rect.height()))));
        const ScaledFlag flag = scaledFlag(c, px);
        if (!flag.img.isNull())
            drawOver(bits, bpl, img.size(), flag,
                     QPoint(int(std::lround(rect.left())), int(std::lround(rect.top()))));
    }
}

// A cell's kind and owner as one word: its first eight bytes (see PointState).
std::uint64_t kindAndOwner(const PointState& cell)
{
    std::uint64_t word;
    std::memcpy(&word, &cell, sizeof word);
    return word;
}

struct Capture
{
    int x, y;
    std::uint32_t colour;
};

// The land cells of a run, cells start..end - 1 of column y, that were captured this year. Kept
// out of the walk, whose registers are all taken, so that this loop has its own.
[[gnu::noinline]] void noteCaptures(const PointState* column, int start, int end, int y,
                                    std::vector<Capture>& captures)
{
    const auto note = [&](int i) {
        const int loser = validOwner(column[i].lastOwner);
        if (loser != 0)
            captures.push_back({i, y, WorldDrawer::CountryIntColors[std::size_t(loser)]});
    };
    // Few cells of a run were captured: four cells with no mark are passed at once.
    int i = start;
    for (; i + 4 <= end; i += 4) {
        if ((column[i].lastOwner | column[i + 1].lastOwner | column[i + 2].lastOwner |
             column[i + 3].lastOwner) == 0)
            continue;
        for (int k = i; k < i + 4; ++k)
            note(k);
    }
    for (; i < end; ++i)
        note(i);
}

// One pass down each column of the world, each cell written into the canvas's grid as it is
// passed: the cells of a run share owner and kind, and the land runs of countries 1..n are kept for
// the flags; a land cell captured this year is noted for its cross.
// Kept out of line, so that its loops have the registers to themselves.
[[gnu::noinline]] void walkColumns(const World& world, int n, Canvas& canvas,
                                   std::vector<Capture>& captures)
{
    const int size = world.size();
    const auto colourOf = [](int owner, bool sea) {
        return sea ? WorldDrawer::CountryIntSeaColors[std::size_t(validOwner(owner))]
                   : WorldDrawer::CountryIntColors[std::size_t(validOwner(owner))];
    };
    const std::size_t step = canvas.down();
    for (int y = 0; y < size; ++y) {
        const PointState* column = world._matrix.data() + std::size_t(y) * size;
        std::uint32_t* out = canvas.column(y);
        for (int x = 0; x < size;) {
            const int start = x;
            const int runOwner = column[x].CurOwner;
            const bool runSea = column[x].isSeaPoint;
            const std::uint32_t colour = colourOf(runOwner, runSea);
            const std::uint64_t runKind = kindAndOwner(column[x]);
            // Down the run two cells at a time; whether a cell of it was captured is looked at
            // once it ends.
            int lost = 0;
            while (x + 1 < size && ((kindAndOwner(column[x]) ^ runKind) |
                                    (kindAndOwner(column[x + 1]) ^ runKind)) == 0) {
                out[0] = colour;
                out[step] = colour;
                lost |= column[x].lastOwner | column[x + 1].lastOwner;
                x += 2;
                out += 2 * step;
            }
            // The pair failed at its first or its second cell: one more cell at most.
            if (x < size && kindAndOwner(column[x]) == runKind) {
                *out = colour;
                lost |= column[x].lastOwner;
                ++x;
                out += step;
            }
            if (runSea)
                continue;
            if (lost != 0)
                noteCaptures(column, start, x, y, captures);
            const int owner = validOwner(runOwner);
            if (owner != 0 && owner <= n)
                WorldDrawer::mapLines[std::size_t(owner)].emplace_back(x - start, start, y);
        }
    }
}

} // namespace

WorldDrawer::WorldDrawer()
{
    throw std::logic_error("it's static class");
}

QImage WorldDrawer::DrawMap(World* world, bool warActions)
{
    drawWarActions = warActions;
    for (int id = 0; id <= MaxCountries; ++id) {
        CountryIntColors[std::size_t(id)] = torUtils::EtalonCountryIntColors[std::size_t(id)];
        CountryIntSeaColors[std::size_t(id)] = seaOf(CountryIntColors[std::size_t(id)]);
        CountryIntBorderColors[std::size_t(id)] = std::uint32_t(torUtils::BorderIntColor);
    }
    return drawWorld(world);
}

QImage WorldDrawer::DrawNeibs(World* world, bool warActions, const Country* country)
{
    drawWarActions = warActions;
    std::array<bool, MaxCountries + 1> land{}, sea{};
    if (country) {
        for (int id : country->Neighbors)
            if (id >= 0 && id <= MaxCountries)
                land[std::size_t(id)] = true;
        for (int id : country->SeaNeighbors)
            if (id >= 0 && id <= MaxCountries)
                sea[std::size_t(id)] = true;
    }
    for (std::size_t id = 0; id <= MaxCountries; ++id) {
        const std::uint32_t colour = torUtils::EtalonCountryIntColors[id];
        CountryIntColors[id] = land[id] ? colour : 0xFFFFFFFFu;
        CountryIntSeaColors[id] = sea[id] ? seaOf(colour) : 0u;
        CountryIntBorderColors[id] = land[id] ? std::uint32_t(torUtils::BorderIntColor) : 0u;
    }
    CountryIntSeaColors[0] = 0;
    return drawWorld(world);
}

QImage WorldDrawer::drawWorld(World* world)
{
    if (!world)
        return {};
    if (world->drawRes.typeId() == QMetaType::QImage) {
        const QImage cached = world->drawRes.value<QImage>();
        if (!cached.isNull())
            return cached;
    }
    const int size = world->size();
    if (size < 1 || size > MaxSide || world->_matrix.size() != std::size_t(size) * size)
        return {};
    const int n = std::clamp(world->countriesNum(), 0, MaxCountries);

    Canvas canvas(size);
    PixelsPerUnit = canvas.ppu;
    // Emptied, not freed: the next drawing has about as many runs.
    mapLines.resize(std::size_t(n) + 1);
    for (std::vector<CountryLine>& runs : mapLines)
        runs.clear();
    // Emptied, not freed, like the runs.
    static std::vector<Capture> captures;
    captures.clear();
    walkColumns(*world, n, canvas, captures);

    canvas.complete();
    for (const Capture& c : captures)
        canvas.cross(c.x, c.y, c.colour);

    const std::vector<QPointF> anchors = GetFlagCoords(mapLines, size);
    drawFlags(canvas.img, anchors, n, [world, size](int c) {
        if (CountryIntBorderColors[std::size_t(c)] == 0)
            return 0.0;
        const Country* country = world->country(c);
        return FlagShare(country ? country->TerrQuantity() : 0, size);
    });
    // The flags belong to the kept drawing; it is stored last so that drawing them onto the
    // canvas does not make a copy of it.
    world->drawRes = QVariant::fromValue(canvas.img);
    return canvas.img;
}

QImage WorldDrawer::DrawHistory(const QByteArray& history, int size)
{
    if (history.isEmpty() || size < 1 || size > MaxSide || history.size() != qsizetype(size) * size)
        return {};
    const auto& colours = torUtils::EtalonCountryIntColors;
    Canvas canvas(size);
    Lines lines(MaxCountries + 1);
    const auto* bytes = reinterpret_cast<const unsigned char*>(history.constData());
    for (int y = 0; y < size; ++y) {
        const unsigned char* column = bytes + std::size_t(y) * size;
        int start = 0;
        for (int x = 1; x <= size; ++x) {
            if (x < size && column[x] == column[start])
                continue;
            const int len = x - start;
            const int b = column[start];
            const bool sea = b >= MapCode::SeaFlag;
            const int owner = validOwner(sea ? b - MapCode::SeaFlag : b);
            if (sea) {
                canvas.fillRun(start, y, len, seaOf(colours[std::size_t(owner)]));
            } else {
                canvas.fillRun(start, y, len, colours[std::size_t(owner)]);
                if (owner != 0)
                    lines[std::size_t(owner)].emplace_back(len, start, y);
            }
            start = x;
        }
    }
    canvas.complete();
    const std::vector<QPointF> anchors = GetFlagCoords(lines, size);
    drawFlags(canvas.img, anchors, MaxCountries, [](int) { return 0.075; });
    return canvas.img;
}

std::vector<QPointF> WorldDrawer::GetFlagCoords(Lines& lines, int size)
{
    std::vector<QPointF> anchors(lines.size(), QPointF(-1, -1));
    if (anchors.empty())
        return anchors;
    anchors[0] = QPointF(0, 0);
    if (size < 1)
        return anchors;
    for (std::size_t c = 1; c < lines.size(); ++c) {
        std::vector<CountryLine>& runs = lines[c];
        // The drawings collect the runs column by column, in order already.
        const auto byColumn = [](const CountryLine& a, const CountryLine& b) { return a.Y < b.Y; };
        if (!std::is_sorted(runs.begin(), runs.end(), byColumn))
            std::stable_sort(runs.begin(), runs.end(), byColumn);
        // One run a column: of two neighbours in a column the shorter goes, on equal length the
        // earlier one.
        std::size_t kept = 0;
        for (std::size_t i = 1; i < runs.size(); ++i) {
            if (runs[i].Y != runs[kept].Y)
                runs[++kept] = runs[i];
            else if (runs[kept].length <= runs[i].length)
                runs[kept] = runs[i];
        }
        if (runs.empty())
            continue;
        runs.resize(kept + 1);

        // The middle of the first window of five runs with the most cells; the window ending at
        // the last run is not scored, and with five runs or fewer the first run is taken.
        std::size_t chosen = 0;
        if (runs.size() > 5) {
            // The window slides one run on: it gains the run at its end and loses its first.
            int score = 0;
            for (std::size_t j = 0; j < 5; ++j)
                score += runs[j].length;
            int best = score;
            chosen = 2;
            for (std::size_t i = 1; i + 5 < runs.size(); ++i) {
                score += runs[i + 4].length - runs[i - 1].length;
                if (score > best) {
                    best = score;
                    chosen = i + 2;
                }
            }
        }
        const CountryLine& run = runs[chosen];
        anchors[c] = QPointF((run.X + run.length / 2.0) / size, double(run.Y) / size);
    }
    return anchors;
}

double WorldDrawer::FlagShare(int land, int size)
{
    const double area = double(size) * size;
    if (size >= 1 && land > area / 13)
        return std::min(0.2, land / area);
    return 0.075;
}

QRectF WorldDrawer::FlagRect(QPointF anchor, double share, int canvasSide, QSizeF flagSize)
{
    if (flagSize.width() <= 0)
        return {};
    const double k = share * canvasSide / flagSize.width();
    const double w = k * flagSize.width(), h = k * flagSize.height();
    const double side = canvasSide;
    const double left = std::clamp(side * anchor.y() - w / 2, 0.0, side);
    const double top = std::clamp(side * anchor.x() - h / 2, 0.0, side);
    return QRectF(left, top, w, h);
}
