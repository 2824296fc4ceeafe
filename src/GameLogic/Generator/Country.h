#pragma once
#include <vector>

namespace Generator {

class BorderList;
class World;

// A country of the map being generated: its id, its border list and the ids it touches.
class Country
{
public:
    Country(int id, BorderList* border) : Border(border), m_id(id) {}

    int ID() const { return m_id; }

    // Rebuilds both neighbour lists from the border list; each starts with the country itself.
    void UpdateNeighbors(const World& world);

    std::vector<int> Neighbors;
    std::vector<int> SeaNeighbors;
    BorderList* Border; // the world's border list of this id

private:
    int m_id;
};

} // namespace Generator
