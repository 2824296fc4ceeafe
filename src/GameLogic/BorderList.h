#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The ordered list of one country's border cells, by cell index. A cell stands at most once.
class BorderList
{
public:
    explicit BorderList(int cellCount = 0) : m_member(std::size_t(cellCount), 0) {}

    std::size_t size() const { return m_cells.size(); }
    bool empty() const { return m_cells.empty(); }
    int at(std::size_t pos) const { return m_cells[pos]; }
    bool contains(int cell) const { return m_member[std::size_t(cell)] != 0; }
    const std::vector<int>& cells() const { return m_cells; }

    // Appends the cell unless it is listed already.
    void add(int cell)
    {
        if (contains(cell))
            return;
        m_member[std::size_t(cell)] = 1;
        m_cells.push_back(cell);
    }

    void removeAt(std::size_t pos)
    {
        m_member[std::size_t(m_cells[pos])] = 0;
        m_cells.erase(m_cells.begin() + std::ptrdiff_t(pos));
    }

    // Removes the cell wherever it stands; a cell that is not listed changes nothing.
    void remove(int cell)
    {
        if (!contains(cell))
            return;
        for (std::size_t i = m_cells.size(); i-- > 0;) {
            if (m_cells[i] == cell) {
                removeAt(i);
                return;
            }
        }
    }

    void clear()
    {
        for (int c : m_cells)
            m_member[std::size_t(c)] = 0;
        m_cells.clear();
    }

private:
    std::vector<int> m_cells;
    std::vector<std::uint8_t> m_member;
};
