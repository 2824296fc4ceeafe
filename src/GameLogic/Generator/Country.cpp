/*
 * Lists the ids touching a country by looking at the four sides of each of its border cells, so
 * the border list must be current.
 */
#include "GameLogic/Generator/Country.h"

#include "GameLogic/Generator/BorderList.h"
#include "GameLogic/Generator/World.h"

#include <algorithm>

namespace Generator {

namespace {
void addOnce(std::vector<int>& ids, int id)
{
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

// The order in which the neighbour lists visit the sides of a cell.
constexpr int kDx[4] = {1, -1, 0, 0};
constexpr int kDy[4] = {0, 0, 1, -1};
} // namespace

void Country::UpdateNeighbors(const World& world)
{
    Neighbors.assign(1, m_id);
    SeaNeighbors.assign(1, m_id);
    for (int cell : Border->cells()) {
        const QPoint p = world.pointAt(cell);
        for (int k = 0; k < 4; ++k) {
            const int nx = p.x() + kDx[k], ny = p.y() + kDy[k];
            if (!world.inside(nx, ny))
                continue;
            const PointState& n = world.GetPoint(nx, ny);
            // An id can stand in both lists, once in each. The order counts:
            // Creator::BalanceTerritory compares strictly, so of equal candidates the first found
            // wins.
            addOnce(n.isSeaPoint ? SeaNeighbors : Neighbors, n.CurOwner);
        }
    }
}

} // namespace Generator
