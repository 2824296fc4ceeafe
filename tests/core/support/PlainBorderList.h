#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace testing_support {

// A border list as a plain array: positions close up behind a removed entry, and a cell is found
// by searching the array. The reference the lists of the game are checked against.
class PlainBorderList
{
public:
    PlainBorderList() = default;
    explicit PlainBorderList(std::vector<int> cells) : m_cells(std::move(cells)) {}

    std::size_t size() const { return m_cells.size(); }
    int at(std::size_t pos) const { return m_cells[pos]; }
    const std::vector<int>& cells() const { return m_cells; }
    bool contains(int cell) const
    {
        return std::find(m_cells.begin(), m_cells.end(), cell) != m_cells.end();
    }
    void add(int cell)
    {
        if (!contains(cell))
            m_cells.push_back(cell);
    }
    void removeAt(std::size_t pos) { m_cells.erase(m_cells.begin() + std::ptrdiff_t(pos)); }
    // Answers the position the cell stood at, or -1.
    std::ptrdiff_t remove(int cell)
    {
        const auto it = std::find(m_cells.begin(), m_cells.end(), cell);
        if (it == m_cells.end())
            return -1;
        const std::ptrdiff_t pos = it - m_cells.begin();
        m_cells.erase(it);
        return pos;
    }

private:
    std::vector<int> m_cells;
};

} // namespace testing_support
