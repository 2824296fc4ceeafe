#include "GameLogic/World.h"

#include <algorithm>

#include "GameLogic/Country.h"

#include <QTimer>

namespace {
// Side neighbours in the order the capture tries them.
constexpr int kTryDx[4] = {1, 0, -1, 0};
constexpr int kTryDy[4] = {0, 1, 0, -1};
} // namespace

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
    if (!inside(x, y) || matr(x, y).CurOwner != c)
        return false;
    for (int k = 0; k < 4; ++k) {
        const int nx = x + kTryDx[k], ny = y + kTryDy[k];
        if (inside(nx, ny) && matr(nx, ny).CurOwner != c)
            return true;
    }
    return false;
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

void World::CatchPoint(int attacker, int victim, int x, int y)
{
    PointState& cell = matr(x, y);
    cell.CurOwner = attacker;
    cell.lastOwner = victim;
    if (IsBorderPoint(attacker, x, y))
        Borders[std::size_t(attacker)]->add(indexOf(x, y));
    if (victim != 0) {
        Borders[std::size_t(victim)]->remove(indexOf(x, y));
        CheckForBorder(victim, x, y);
    }
}

void World::CheckForBorder(int victim, int x, int y)
{
    static constexpr int dx[4] = {-1, 1, 0, 0};
    static constexpr int dy[4] = {0, 0, -1, 1};
    BorderList& list = *Borders[std::size_t(victim)];
    for (int k = 0; k < 4; ++k) {
        const int nx = x + dx[k], ny = y + dy[k];
        if (inside(nx, ny) && matr(nx, ny).CurOwner == victim)
            list.add(indexOf(nx, ny));
    }
}

void World::CheckBorderPoint(int c, std::size_t pos)
{
    BorderList& list = *Borders[std::size_t(c)];
    const QPoint p = _matrix[std::size_t(list.at(pos))].point;
    if (!IsBorderPoint(c, p.x(), p.y()))
        list.removeAt(pos);
}

int World::TakeArea(int attacker, int victim, int amount, bool sea)
{
    if (amount <= 0 || attacker <= 0 || std::size_t(attacker) >= Borders.size() || victim < 0 ||
        std::size_t(victim) >= Countries.size())
        return 0;
    BorderList& list = *Borders[std::size_t(attacker)];
    Country* att = Countries[std::size_t(attacker)];
    Country* vic = Countries[std::size_t(victim)];
    // A listed cell whose four tries all fail has no neighbour left to take in this capture (cells
    // only pass from the victim to the attacker), and the border test that follows leaves it for
    // good: later passes walk over it without looking again.
    if (m_inert.size() != _matrix.size())
        m_inert.assign(_matrix.size(), 0);
    if (++m_inertEpoch == 0) {
        std::fill(m_inert.begin(), m_inert.end(), 0);
        m_inertEpoch = 1;
    }
    int captured = 0;
    for (;;) {
        int taken = 0;
        // Downward walk: removals at position i leave the positions below it unchanged.
        for (std::size_t i = list.size(); i-- > 0 && captured < amount;) {
            if (m_inert[std::size_t(list.at(i))] == m_inertEpoch)
                continue;
            bool tookHere = false;
            for (int k = 0; k < 4; ++k) {
                const QPoint p = _matrix[std::size_t(list.at(i))].point;
                const int tx = p.x() + kTryDx[k], ty = p.y() + kTryDy[k];
                if (!inside(tx, ty))
                    continue;
                const PointState& target = matr(tx, ty);
                if (target.CurOwner != victim || target.isSeaPoint != sea)
                    continue;
                CatchPoint(attacker, victim, tx, ty);
                CheckBorderPoint(attacker, i);
                tookHere = true;
                ++captured;
                ++taken;
                if (sea) {
                    att->addSeaTerr(1);
                    vic->addSeaTerr(-1);
                } else {
                    att->addTerr(1);
                    vic->addTerr(-1);
                }
                if (captured >= amount || i >= list.size())
                    return captured;
            }
            if (!tookHere && victim != attacker)
                m_inert[std::size_t(list.at(i))] = m_inertEpoch;
            CheckBorderPoint(attacker, i);
        }
        if (taken == 0 || captured >= amount)
            return captured;
    }
}

void World::clearWater(int id)
{
    for (PointState& cell : _matrix)
        if (cell.isSeaPoint && cell.CurOwner == id)
            cell.CurOwner = 0;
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
    QTimer::singleShot(HistoryDelayMs, this,
                       [this] { history.append(EncodeMapForOnline(*this, false)); });
}
