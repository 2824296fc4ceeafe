/*
 * Lays out the generator's cells row by row, gives nobody and each country a border list and a
 * territory count, and writes the cells as run-length text. A world has to be created before its
 * cells or lists are used, since they are indexed without a check.
 */
#include "GameLogic/Generator/World.h"

namespace Generator {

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
    m_countriesNum = countriesNum < 0 ? 0 : countriesNum;
    const int cells = m_size * m_size;
    Borders.clear();
    m_countries.clear();
    for (int id = 0; id <= m_countriesNum; ++id) {
        // The raw pointer handed to the country stays good while Borders grows: the list is on the
        // heap and just its unique_ptr moves.
        Borders.push_back(makeBorderList(cells));
        m_countries.emplace_back(id, Borders.back().get());
    }
    TerrAmount.assign(std::size_t(m_countriesNum) + 1, 0);
    TerrAmount[0] = cells;
}

std::unique_ptr<BorderList> World::makeBorderList(int cellCount) const
{
    return std::make_unique<BorderList>(cellCount);
}

bool World::IsBorderPoint(int id, int x, int y) const
{
    static constexpr int kDx[4] = {-1, 1, 0, 0};
    static constexpr int kDy[4] = {0, 0, -1, 1};
    for (int k = 0; k < 4; ++k) {
        const int nx = x + kDx[k], ny = y + kDy[k];
        // A neighbour off the map does not count, so the map's edge alone makes no border.
        if (inside(nx, ny) && GetPoint(nx, ny).CurOwner != id)
            return true;
    }
    return false;
}

QString World::EncodeMap(const World* world)
{
    if (world == nullptr || world->_matrix.empty())
        return QString();
    QString out;
    const auto letter = [](const PointState& p) {
        return QChar((p.isSeaPoint ? 97 : 65) + p.CurOwner);
    };
    const std::size_t cells = world->_matrix.size();
    std::size_t start = 0;
    // Runs one step past the last cell to write the final run: land owners 0, 0, 1 give "A2B1".
    for (std::size_t i = 1; i <= cells; ++i) {
        if (i < cells && world->_matrix[i].CurOwner == world->_matrix[start].CurOwner &&
            world->_matrix[i].isSeaPoint == world->_matrix[start].isSeaPoint)
            continue;
        out += letter(world->_matrix[start]);
        out += QString::number(i - start);
        start = i;
    }
    return out;
}

} // namespace Generator
