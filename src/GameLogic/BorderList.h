#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

// The ordered list of one country's border cells, by cell index. A cell stands at most once; new
// cells go to the end. The entries are kept in order in an array of slots, a removed entry leaving
// an empty slot behind (the array is closed up from time to time), and are linked both ways and
// found by cell: adding, removing and looking up a cell take constant time while the order stays
// as if the list were a plain array that closes up behind a removed entry, and reading the list
// runs through the array in order.
//
// A capture walks a list from its end to its front, again and again, while cells are added and
// removed under it. The walk is kept by the list and moves as a position of such a plain array
// would: when the entry under it or one in front of it goes, it stands on the entry that came after
// its own; when it stands past the last entry the walk has run off the end. Entries that the
// capture has found spent (nothing left to take) leave a second chain that the walk steps along,
// so later walks pass over them without visiting them. The array is not closed up during a
// capture.
class BorderList
{
    struct Slot
    {
        int cell = -1; // -1: the entry was removed
        int prev = -1;
        int next = -1;
        // The chain of entries not yet spent in the running capture.
        int livePrev = -1;
        int liveNext = -1;
        bool live = false;
    };

public:
    explicit BorderList(int cellCount = 0)
        : m_slotOf(std::size_t(cellCount), -1), m_member((std::size_t(cellCount) + 63) / 64, 0)
    {}

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    bool contains(int cell) const
    {
        return (m_member[std::size_t(cell) / 64] >> (std::size_t(cell) % 64)) & 1;
    }

    // The cells from the first entry to the last.
    class Cells
    {
    public:
        class iterator
        {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = int;
            using difference_type = std::ptrdiff_t;
            using pointer = const int*;
            using reference = int;

            iterator() = default;
            iterator(const Slot* at, const Slot* end) : m_at(at), m_end(end) { skipEmpty(); }
            int operator*() const { return m_at->cell; }
            iterator& operator++()
            {
                ++m_at;
                skipEmpty();
                return *this;
            }
            iterator operator++(int)
            {
                iterator was = *this;
                ++*this;
                return was;
            }
            bool operator==(const iterator& o) const { return m_at == o.m_at; }

        private:
            void skipEmpty()
            {
                while (m_at != m_end && m_at->cell < 0)
                    ++m_at;
            }
            const Slot* m_at = nullptr;
            const Slot* m_end = nullptr;
        };

        explicit Cells(const BorderList& list) : m_list(&list) {}
        iterator begin() const { return {first(), last()}; }
        iterator end() const { return {last(), last()}; }
        std::size_t size() const { return m_list->size(); }
        std::vector<int> toVector() const { return {begin(), end()}; }
        operator std::vector<int>() const { return toVector(); }
        bool operator==(const Cells& o) const { return toVector() == o.toVector(); }
        bool operator==(const std::vector<int>& v) const { return toVector() == v; }

    private:
        const Slot* first() const { return m_list->m_slots.data(); }
        const Slot* last() const { return m_list->m_slots.data() + m_list->m_slots.size(); }
        const BorderList* m_list;
    };
    Cells cells() const { return Cells(*this); }

    // Appends the cell unless it is listed already.
    void add(int cell)
    {
        if (contains(cell))
            return;
        if (!m_capturing && m_slots.size() - m_count > std::max<std::size_t>(2 * m_count, 64))
            closeUp();
        const int s = int(m_slots.size());
        m_slots.push_back({cell, m_tail, -1, -1, -1, false});
        (m_tail >= 0 ? m_slots[std::size_t(m_tail)].next : m_head) = s;
        m_tail = s;
        m_slotOf[std::size_t(cell)] = s;
        m_member[std::size_t(cell) / 64] |= std::uint64_t(1) << (std::size_t(cell) % 64);
        ++m_count;
        if (m_capturing)
            chainAtEnd(s);
        if (m_walking && m_pastEnd) {
            m_cur = s;
            m_pastEnd = false;
        }
    }

    // Removes the cell wherever it stands; a cell that is not listed changes nothing.
    void remove(int cell)
    {
        if (!contains(cell))
            return;
        const int s = m_slotOf[std::size_t(cell)];
        if (m_walking && s == m_below)
            m_below = m_slots[std::size_t(s)].livePrev;
        if (m_walking && m_cur >= 0) {
            if (s == m_cur) {
                moveUp();
            } else if (s < m_cur) {
                if (m_slots[std::size_t(m_cur)].live)
                    m_below = m_cur;
                moveUp();
            }
        }
        unchain(s);
        Slot& slot = m_slots[std::size_t(s)];
        (slot.prev >= 0 ? m_slots[std::size_t(slot.prev)].next : m_head) = slot.next;
        (slot.next >= 0 ? m_slots[std::size_t(slot.next)].prev : m_tail) = slot.prev;
        m_slotOf[std::size_t(cell)] = -1;
        m_member[std::size_t(cell) / 64] &= ~(std::uint64_t(1) << (std::size_t(cell) % 64));
        slot.cell = -1;
        --m_count;
    }

    void clear()
    {
        for (const Slot& slot : m_slots)
            if (slot.cell >= 0)
                m_slotOf[std::size_t(slot.cell)] = -1;
        std::fill(m_member.begin(), m_member.end(), 0);
        m_slots.clear();
        m_head = m_tail = -1;
        m_count = 0;
        m_liveTail = -1;
        m_cur = m_below = -1;
        m_pastEnd = false;
    }

    // A capture: every entry is unspent at first.
    void beginCapture()
    {
        m_capturing = true;
        m_liveTail = -1;
        for (int s = m_head; s >= 0; s = m_slots[std::size_t(s)].next)
            chainAtEnd(s);
    }
    void endCapture()
    {
        m_capturing = m_walking = m_pastEnd = false;
        m_cur = m_below = -1;
    }
    // One walk of the capture: begins on the last unspent entry; false when there is none.
    bool beginWalk()
    {
        m_walking = true;
        m_pastEnd = false;
        m_cur = m_liveTail;
        m_below = m_cur >= 0 ? m_slots[std::size_t(m_cur)].livePrev : -1;
        return m_cur >= 0;
    }
    // Whether the walk has run off the end (stands past the last entry).
    bool walkPastEnd() const { return m_cur < 0; }
    // The cell the walk stands on; the walk must not be past the end.
    int current() const { return m_slots[std::size_t(m_cur)].cell; }
    // The entry the walk stands on is spent: later walks pass over it.
    void markSpent() { unchain(m_cur); }
    // To the nearest unspent entry before the one the walk stands on; false when there is none.
    bool stepDown()
    {
        m_pastEnd = false;
        m_cur = m_below;
        m_below = m_cur >= 0 ? m_slots[std::size_t(m_cur)].livePrev : -1;
        return m_cur >= 0;
    }

private:
    // The walk's entry went or slid: it stands on the entry after its own.
    void moveUp()
    {
        m_cur = m_slots[std::size_t(m_cur)].next;
        m_pastEnd = m_cur < 0;
    }
    void chainAtEnd(int s)
    {
        Slot& slot = m_slots[std::size_t(s)];
        slot.live = true;
        slot.livePrev = m_liveTail;
        slot.liveNext = -1;
        if (m_liveTail >= 0)
            m_slots[std::size_t(m_liveTail)].liveNext = s;
        m_liveTail = s;
    }
    void unchain(int s)
    {
        Slot& slot = m_slots[std::size_t(s)];
        if (!m_capturing || !slot.live)
            return;
        slot.live = false;
        if (slot.livePrev >= 0)
            m_slots[std::size_t(slot.livePrev)].liveNext = slot.liveNext;
        (slot.liveNext >= 0 ? m_slots[std::size_t(slot.liveNext)].livePrev : m_liveTail) =
            slot.livePrev;
    }
    // Drops the empty slots, keeping the order; never during a capture.
    void closeUp()
    {
        std::size_t kept = 0;
        for (std::size_t s = 0; s < m_slots.size(); ++s) {
            if (m_slots[s].cell < 0)
                continue;
            m_slots[kept] = {m_slots[s].cell, int(kept) - 1, int(kept) + 1, -1, -1, false};
            m_slotOf[std::size_t(m_slots[kept].cell)] = int(kept);
            ++kept;
        }
        m_slots.resize(kept);
        if (kept > 0)
            m_slots.back().next = -1;
        m_head = kept > 0 ? 0 : -1;
        m_tail = int(kept) - 1;
    }

    std::vector<Slot> m_slots;
    std::vector<int> m_slotOf;           // by cell: its slot, or -1
    std::vector<std::uint64_t> m_member; // by cell, one bit: listed
    int m_head = -1, m_tail = -1;
    std::size_t m_count = 0;
    int m_liveTail = -1;
    bool m_capturing = false;
    bool m_walking = false;
    bool m_pastEnd = false;
    int m_cur = -1;   // the entry the walk stands on, -1 past the end
    int m_below = -1; // the nearest unspent entry before it
};
