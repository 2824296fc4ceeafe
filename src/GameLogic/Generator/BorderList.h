#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Generator {

// An ordered list of cells (by cell index) in which a cell stands at most once. Membership is
// answered from a table by cell.
class BorderList
{
public:
    explicit BorderList(int cellCount) : m_member(std::size_t(cellCount), 0) {}
    virtual ~BorderList() = default;

    std::size_t size() const { return m_cells.size(); }
    bool empty() const { return m_cells.empty(); }
    int at(std::size_t pos) const { return m_cells[pos]; }
    int back() const { return m_cells.back(); }
    const std::vector<int>& cells() const { return m_cells; }

    // Virtual for the reference list of the tests, which answers by searching itself instead.
    virtual bool contains(int cell) const { return m_member[std::size_t(cell)] != 0; }

    // Appends the cell unless it stands in the list already.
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
        for (int c : m_cells)
            m_member[std::size_t(c)] = 0;
        m_cells.clear();
    }

private:
    std::vector<int> m_cells;
    std::vector<std::uint8_t> m_member;
};

} // namespace Generator
