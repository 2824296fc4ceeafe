#pragma once
#include <QString>

#include <memory>
#include <vector>

#include "GameLogic/Generator/BorderList.h"
#include "GameLogic/Generator/Country.h"
#include "GameLogic/Generator/PointState.h"

namespace Generator {

// The generator's light world: the cells, the countries by id with their border lists, and the
// territory counts by id. Entry 0 is nobody; its border list is the water list while a sea is
// carved.
class World
{
public:
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    virtual ~World() = default;

    void CreateEmptyWorld(int size);
    void CreateEmptyWorldWithCountries(int size, int countriesNum);

    int size() const { return m_size; }
    int countriesNum() const { return m_countriesNum; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_size && y < m_size; }
    int indexOf(int x, int y) const { return x + y * m_size; }
    QPoint pointAt(int cell) const { return QPoint(cell % m_size, cell / m_size); }

    // The cell at (x, y), which must be inside the map.
    PointState& GetPoint(int x, int y) { return _matrix[std::size_t(x + y * m_size)]; }
    const PointState& GetPoint(int x, int y) const { return _matrix[std::size_t(x + y * m_size)]; }

    const std::vector<Country>& Countries() const { return m_countries; }
    Country& country(int id) { return m_countries[std::size_t(id)]; }
    BorderList& border(int id) { return *Borders[std::size_t(id)]; }
    const BorderList& border(int id) const { return *Borders[std::size_t(id)]; }

    // Whether some inside side neighbour of (x, y) is owned by another than id (nobody counts as
    // another). The cell's own owner is not looked at.
    bool IsBorderPoint(int id, int x, int y) const;

    // The map matrix string of the world: runs of one owner and kind, each a letter ('A' + owner
    // for land, 'a' + owner for sea) and its length. No world gives the empty text.
    static QString EncodeMap(const World* world);

    std::vector<PointState> _matrix;
    std::vector<std::unique_ptr<BorderList>> Borders;
    std::vector<int> TerrAmount;

protected:
    // The border list of one id, over a map of cellCount cells (the tests' reference world makes
    // lists that search themselves).
    virtual std::unique_ptr<BorderList> makeBorderList(int cellCount) const;

private:
    std::vector<Country> m_countries;
    int m_size = 0;
    int m_countriesNum = 0;
};

} // namespace Generator
