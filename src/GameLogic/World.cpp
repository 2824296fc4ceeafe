#include "GameLogic/World.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "GameLogic/Country.h"
#include "GameLogic/Game.h"

#include <QTimer>

namespace {
// The sides of a cell in the order the capture tries them: right, down, left, up; and where each
// stands in the order the victim's cells beside a captured cell rejoin its list: left, right, up,
// down.
constexpr int kRejoinOrder[4] = {1, 3, 0, 2};
} // namespace

// For one capture, what the byte of a cell's side tells, a table for each side in the order of
// the tries: bit 0 (moved up by the side's place in the tries) whether the capture may take it,
// bit 4 (likewise) whether it is another's than the attacker's, bit 8 (moved up by its place in
// the rejoin order) whether the victim holds it. Outside the map a side tells nothing.
struct World::SideTables
{
    // Where each field of four bits, one a side, starts in a side's entry.
    static constexpr unsigned kTakeShift = 0;    // the capture may take it, by the tries' order
    static constexpr unsigned kForeignShift = 4; // another's than the attacker's, likewise
    static constexpr unsigned kHeldShift = 8;    // the victim holds it, by the rejoin order
    static constexpr unsigned kFourSides = 0xfu;

    // The fields of what around() answers, each with one bit a side.
    static unsigned takeable(unsigned bits) { return bits >> kTakeShift & kFourSides; }
    static unsigned foreign(unsigned bits) { return bits >> kForeignShift & kFourSides; }
    static unsigned held(unsigned bits) { return bits >> kHeldShift & kFourSides; }

    std::uint16_t bits[4][256];

    SideTables(int attacker, int victim, bool sea)
    {
        // A byte of neither country is another's, and neither taken nor held; only the bytes of
        // the two countries' land and sea differ from that, and outside the map.
        for (int side = 0; side < 4; ++side)
            std::fill(std::begin(bits[side]), std::end(bits[side]),
                      std::uint16_t(1u << (kForeignShift + side)));
        const unsigned want = unsigned(victim) | (sea ? kSeaKey : 0u);
        const auto tell = [&](unsigned key) {
            const unsigned owner = key & kOwnerKey;
            const unsigned match = key == want ? 1 : 0,
                           foreign = owner != unsigned(attacker) ? 1 : 0,
                           held = owner == unsigned(victim) ? 1 : 0;
            for (int side = 0; side < 4; ++side)
                bits[side][key] =
                    std::uint16_t(match << (kTakeShift + side) | foreign << (kForeignShift + side) |
                                  held << (kHeldShift + kRejoinOrder[side]));
        };
        for (const unsigned owner : {unsigned(attacker), unsigned(victim)}) {
            tell(owner);
            tell(owner | kSeaKey);
        }
        for (auto& side : bits)
            side[kPadKey] = 0;
    }

    // The bits of the four sides of the cell whose byte is at k.
    unsigned around(const std::uint8_t* k, std::ptrdiff_t row) const
    {
        return unsigned(bits[0][k[1]] | bits[1][k[row]] | bits[2][k[-1]] | bits[3][k[-row]]);
    }
};

World::World(QObject* parent) : QObject(parent) {}

World::~World()
{
    deleteCountries();
}

void World::deleteCountries()
{
    for (Country* c : Countries)
        delete c;
    Countries.clear();
}

PointState* World::cellAt(int x, int y)
{
    return inside(x, y) ? &matr(x, y) : nullptr;
}

Country* World::country(int id) const
{
    if (id < 0 || std::size_t(id) >= Countries.size())
        return nullptr;
    return Countries[std::size_t(id)];
}

void World::CreateEmptyWorld(int size)
{
    m_size = size < 0 ? 0 : size;
    _matrix.clear();
    _matrix.reserve(std::size_t(m_size) * std::size_t(m_size));
    for (int y = 0; y < m_size; ++y)
        for (int x = 0; x < m_size; ++x)
            _matrix.emplace_back(QPoint(x, y));
    rekey();
}

void World::CreateEmptyWorldWithCountries(int size, int countriesNum)
{
    CreateEmptyWorld(size);
    deleteCountries();
    Borders.clear();
    m_countriesNum = countriesNum < 0 ? 0 : countriesNum;
    for (int id = 0; id <= m_countriesNum; ++id) {
        Borders.push_back(std::make_unique<BorderList>(m_size * m_size));
        auto* c = new Country(id, this);
        c->Border = Borders.back().get();
        Countries.push_back(c);
    }
}

bool World::IsBorderPoint(int c, int x, int y) const
{
    if (!inside(x, y))
        return false;
    const PointState* cell = &matr(x, y);
    if (cell->CurOwner != c)
        return false;
    const std::ptrdiff_t row = m_size;
    return (x + 1 < m_size && cell[1].CurOwner != c) ||
           (y + 1 < m_size && cell[row].CurOwner != c) || (x > 0 && cell[-1].CurOwner != c) ||
           (y > 0 && cell[-row].CurOwner != c);
}

void World::listNeighbours(const BorderList& list, std::vector<int>& land,
                           std::vector<int>& sea) const
{
    // By cell byte: whether its owner is listed already, for its kind. Outside the map is never
    // listed.
    std::uint64_t listed[4] = {0, 0, 0, 0};
    const auto mark = [&](unsigned key) { listed[key / 64] |= std::uint64_t(1) << (key % 64); };
    mark(kPadKey);
    for (int id : land)
        if (id >= 0 && id < int(kOwnerKey))
            mark(unsigned(id));
    for (int id : sea)
        if (id >= 0 && id < int(kOwnerKey))
            mark(unsigned(id) | kSeaKey);
    const std::ptrdiff_t row = m_size + 1;
    const std::ptrdiff_t sides[4] = {1, -1, row, -row};
    for (const int cell : list.cells()) {
        const std::uint8_t* k = m_keys.data() + placeOf(cell);
        for (const std::ptrdiff_t side : sides) {
            const unsigned key = k[side];
            if ((listed[key / 64] >> (key % 64) & 1) != 0)
                continue;
            mark(key);
            ((key & kSeaKey) != 0 ? sea : land).push_back(int(key & kOwnerKey));
        }
    }
}

std::uint8_t World::keyOf(const PointState& cell)
{
    return std::uint8_t((unsigned(cell.CurOwner) & kOwnerKey) | (cell.isSeaPoint ? kSeaKey : 0u));
}

void World::rekey()
{
    m_rowReciprocal =
        m_size > 0 ? ((std::uint64_t(1) << 32) + unsigned(m_size) - 1) / unsigned(m_size) : 0;
    m_keys.assign(m_size > 0 ? std::size_t(m_size + 2) * std::size_t(m_size + 1) : 0,
                  std::uint8_t(kPadKey));
    for (int y = 0; y < m_size; ++y)
        for (int x = 0; x < m_size; ++x)
            m_keys[placeOf(x, y)] = keyOf(matr(x, y));
}

void World::addBorder(int cell)
{
    const int owner = _matrix[std::size_t(cell)].CurOwner;
    if (owner <= 0 || std::size_t(owner) >= Borders.size())
        return;
    Borders[std::size_t(owner)]->add(cell);
}

void World::CalcBorders()
{
    rekey();
    for (int x = 0; x < m_size; ++x) {
        for (int y = 0; y < m_size; ++y) {
            const int here = indexOf(x, y);
            if (x >= 1 && matr(x, y).CurOwner != matr(x - 1, y).CurOwner) {
                addBorder(here);
                addBorder(indexOf(x - 1, y));
            }
            if (y >= 1 && matr(x, y).CurOwner != matr(x, y - 1).CurOwner) {
                addBorder(here);
                addBorder(indexOf(x, y - 1));
            }
        }
    }
}

[[gnu::always_inline]] inline void World::CatchPoint(int attacker, int victim, int cell,
                                                     std::size_t place, const SideTables& sides,
                                                     BorderList& taker, BorderList* loser)
{
    PointState& here = _matrix[std::size_t(cell)];
    here.CurOwner = attacker;
    here.lastOwner = victim;
    std::uint8_t* k = m_keys.data() + place;
    *k = std::uint8_t((*k & kSeaKey) | unsigned(attacker));
    // One look at the four sides answers both whether the cell now borders another than the
    // attacker and which sides the victim still holds, in the order they rejoin its list.
    const unsigned bits = sides.around(k, m_size + 1);
    if (SideTables::foreign(bits) != 0)
        taker.add(cell);
    if (loser) {
        loser->remove(cell);
        const int side[4] = {-1, 1, -m_size, m_size};
        for (unsigned held = SideTables::held(bits); held != 0; held &= held - 1)
            loser->add(cell + side[std::countr_zero(held)]);
    }
}

[[gnu::always_inline]] inline bool World::CheckBorderPoint(BorderList& list, const Around& here)
{
    if (list.walkPastEnd() || (here.owned && here.foreign != 0))
        return false;
    list.remove(here.cell);
    return true;
}

[[gnu::always_inline]] inline World::Around World::around(int cell, int attacker,
                                                          const SideTables& sides) const
{
    const std::size_t place = placeOf(cell);
    const std::uint8_t* k = m_keys.data() + place;
    const unsigned bits = sides.around(k, m_size + 1);
    return {cell, place, (k[0] & kOwnerKey) == unsigned(attacker), SideTables::takeable(bits),
            SideTables::foreign(bits)};
}

int World::TakeArea(int attacker, int victim, int amount, bool sea)
{
    if (amount <= 0 || attacker <= 0 || std::size_t(attacker) >= Borders.size() || victim < 0 ||
        std::size_t(victim) >= Countries.size())
        return 0;
    BorderList& list = *Borders[std::size_t(attacker)];
    BorderList* loser = victim != 0 ? Borders[std::size_t(victim)].get() : nullptr;
    Country* att = Countries[std::size_t(attacker)];
    Country* vic = Countries[std::size_t(victim)];
    // A listed cell whose four tries all fail has no neighbour left to take in this capture (cells
    // only pass from the victim to the attacker), and the border test that follows leaves it for
    // good: it is marked spent and later passes walk past it without looking again.
    int captured = 0;
    // The list keeps the walk's place while captures change it (see BorderList).
    struct CaptureEnd
    {
        BorderList& list;
        ~CaptureEnd() { list.endCapture(); }
    } captureEnd{list};
    list.beginCapture();
    // The counts change once, by all that was taken.
    struct Counts
    {
        Country* att;
        Country* vic;
        bool sea;
        const int& captured;
        ~Counts()
        {
            if (sea) {
                att->addSeaTerr(captured);
                vic->addSeaTerr(-captured);
            } else {
                att->addTerr(captured);
                vic->addTerr(-captured);
            }
        }
    } counts{att, vic, sea, captured};
    const SideTables sides(attacker, victim, sea);
    // The steps to the sides, in the order of the tries, among cells and among their bytes.
    const int toCell[4] = {1, m_size, -1, -m_size};
    const std::ptrdiff_t toPlace[4] = {1, m_size + 1, -1, -(m_size + 1)};
    for (;;) {
        int taken = 0;
        // Downward walk: entries are removed only where the walk stands (or in front of it when a
        // country takes from itself) and added at the end, so the entries below stay as they are.
        for (bool more = list.beginWalk(); more && captured < amount; more = list.stepDown()) {
            bool tookHere = false;
            // The four sides of the cell the walk stands on, looked at once: a capture changes
            // only the side it takes, so the sides are looked at again only when another cell
            // has come to stand where the walk is.
            Around here = around(list.current(), attacker, sides);
            unsigned tries = here.match;
            while (tries != 0) {
                const int k = std::countr_zero(tries);
                CatchPoint(attacker, victim, here.cell + toCell[k],
                           std::size_t(std::ptrdiff_t(here.place) + toPlace[k]), sides, list,
                           loser);
                here.foreign &= ~(1u << k);
                // Only a country taking from itself moves the walk by a capture.
                if (loser == &list && !list.walkPastEnd() && list.current() != here.cell)
                    here = around(list.current(), attacker, sides);
                const bool moved = CheckBorderPoint(list, here);
                tookHere = true;
                ++captured;
                ++taken;
                if (captured >= amount || list.walkPastEnd())
                    return captured;
                if (moved)
                    here = around(list.current(), attacker, sides);
                tries = here.match & (~0u << (k + 1));
            }
            if (!tookHere && victim != attacker)
                list.markSpent();
            CheckBorderPoint(list, here);
        }
        if (taken == 0 || captured >= amount)
            return captured;
    }
}

void World::clearWater(int id)
{
    for (std::size_t i = 0; i < _matrix.size(); ++i) {
        PointState& cell = _matrix[i];
        if (cell.isSeaPoint && cell.CurOwner == id) {
            cell.CurOwner = 0;
            m_keys[placeOf(int(i))] = keyOf(cell);
        }
    }
}

void World::clearLastOwners()
{
    for (PointState& cell : _matrix)
        cell.lastOwner = 0;
}

std::vector<MapCode::Cell> World::codeCells() const
{
    std::vector<MapCode::Cell> cells;
    cells.reserve(_matrix.size());
    for (const PointState& p : _matrix)
        cells.push_back({p.CurOwner, p.isSeaPoint});
    return cells;
}

void World::setCells(const std::vector<MapCode::Cell>& cells)
{
    _matrix.clear();
    _matrix.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        PointState p(QPoint(int(i % std::size_t(m_size)), int(i / std::size_t(m_size))));
        p.CurOwner = cells[i].owner;
        p.isSeaPoint = cells[i].sea;
        _matrix.push_back(p);
    }
}

QString World::EncodeMap(const World& world)
{
    return MapCode::encodeRuns(world.codeCells());
}

bool World::DecodeMap(const QString& text)
{
    const auto cells = MapCode::decodeRuns(text, m_size, m_countriesNum);
    if (!cells)
        return false;
    setCells(*cells);
    return true;
}

bool World::ImportWorld(int size, const QString& text, int countriesNum)
{
    const auto cells = MapCode::decodeRuns(text, size, countriesNum);
    if (!cells)
        return false;
    CreateEmptyWorldWithCountries(size, countriesNum);
    setCells(*cells);
    return true;
}

QByteArray World::EncodeMapForOnline(const World& world, bool compress)
{
    const QByteArray bytes = MapCode::encodeBytes(world.codeCells());
    return compress ? MapCode::deflateRaw(bytes) : bytes;
}

std::unique_ptr<World> World::DecodeWorldOnline(const QByteArray& compressed, int countriesNum,
                                                int size)
{
    const auto cells = MapCode::decodeCompressed(compressed, size, countriesNum);
    if (!cells)
        return nullptr;
    auto world = std::make_unique<World>();
    world->CreateEmptyWorldWithCountries(size, countriesNum);
    world->setCells(*cells);
    world->CalcBorders();
    return world;
}

bool World::UpdateWorldOnline(const QByteArray& compressed)
{
    const auto cells = MapCode::decodeCompressed(compressed, m_size, m_countriesNum);
    if (!cells)
        return false;
    for (std::size_t i = 0; i < _matrix.size(); ++i) {
        PointState& p = _matrix[i];
        p.lastOwner = p.CurOwner;
        p.CurOwner = (*cells)[i].owner;
        p.isSeaPoint = (*cells)[i].sea;
    }
    CalcBorders();
    return true;
}

void World::pushHistory()
{
    pushHistory(m_game ? m_game->curYear() : 0);
}

void World::pushHistory(int year)
{
    m_pendingYears.append(year);
    QTimer::singleShot(HistoryDelayMs, this, &World::takeSnapshot);
}

void World::flushHistory()
{
    while (!m_pendingYears.isEmpty())
        takeSnapshot();
}

void World::takeSnapshot()
{
    // Each timer takes the earliest snapshot still due; one already taken by a flush leaves its
    // timer nothing to do.
    if (m_pendingYears.isEmpty())
        return;
    const int year = m_pendingYears.takeFirst();
    QByteArray snapshot = EncodeMapForOnline(*this, false);
    if (!historyYears.isEmpty() && historyYears.last() == year &&
        historyYears.size() == history.size()) {
        history.last() = std::move(snapshot);
        return;
    }
    history.append(std::move(snapshot));
    historyYears.append(year);
}
