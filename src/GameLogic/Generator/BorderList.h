#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Generator {

// An ordered list of cells (by cell index) in which a cell stands at most once. Membership is
// answered from a table by cell; a list made without the table searches itself from the front,
// which gives the same answers more slowly and serves as the reference in tests.
class BorderList
{
public:
    explicit BorderList(int cellCount, bool indexed = true)
        : m_member(indexed ? std::size_t(cellCount) : 0, 0), m_indexed(indexed)
    {}

    std::size_t size() const { return m_cells.size(); }
    bool empty() const { return m_cells.empty(); }
    int at(std::size_t pos) const { return m_cells[pos]; }
    int back() const { return m_cells.back(); }
    const std::vector<int>& cells() const { return m_cells; }

    bool contains(int cell) const
    {
        if (m_indexed)
            return m_member[std::size_t(cell)] != 0;
        return std::find(m_cells.begin(), m_cells.end(), cell) != m_cells.end();
    }

    // Appends the cell unless it stands in the list already.
    void add(int cell)
    {
        if (contains(cell))
            return;
        if (m_indexed)
            m_member[std::size_t(cell)] = 1;
        m_cells.push_back(cell);
    }

    void removeAt(std::size_t pos)
    {
        if (m_indexed)
            m_member[std::size_t(m_cells[pos])] = 0;
        m_cells.erase(m_cells.begin() + std::ptrdiff_t(pos));
    }

    // Removes the cell wherever it stands; a cell not in the list changes nothing. The cells taken
    // from a list are mostly those added to it lately, so the search goes from the end.
    void remove(int cell)
    {
        if (!contains(cell))
            return;
        const auto it = std::find(m_cells.rbegin(), m_cells.rend(), cell);
        removeAt(std::size_t(m_cells.rend() - it) - 1);
    }

    void clear()
    {
        if (m_indexed)
            for (int c : m_cells)
                m_member[std::size_t(c)] = 0;
        m_cells.clear();
    }

private:
    std::vector<int> m_cells;
    std::vector<std::uint8_t> m_member;
    bool m_indexed;
};

} // namespace Generator
