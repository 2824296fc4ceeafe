#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

// The ordered list of one country's border cells, by cell index. A cell stands at most once; new
// cells go to the end. The entries are kept in order in an array of slots, a removed entry leaving
// an empty slot behind (the array is closed up from time to time), and each cell knows its slot:
// adding, removing and looking up a cell take constant time while the order stays as if the list
// were a plain array that closes up behind a removed entry, and reading the list runs through the
// array in order. A bit a slot says which slots hold an entry, so the entry after or before a slot
// is found a word of 64 slots at a time.
//
// A capture walks a list from its end to its front, again and again, while cells are added and
// removed under it. The walk is kept by the list and moves as a position of such a plain array
// would: when the entry under it or one in front of it goes, it stands on the entry that came after
// its own; when it stands past the last entry the walk has run off the end. Entries that the
// capture has found spent (nothing left to take) lose a second bit, and the walk steps down over
// the entries that still have theirs, so later walks pass over the spent ones without visiting
// them. The array is not closed up during a capture.
class BorderList
{
public:
    explicit BorderList(int cellCount = 0) : m_slotOf(std::size_t(cellCount), -1) {}

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    bool contains(int cell) const { return m_slotOf[std::size_t(cell)] >= 0; }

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
            iterator(const int* at, const int* end) : m_at(at), m_end(end) { skipEmpty(); }
            int operator*() const { return *m_at; }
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
                while (m_at != m_end && *m_at < 0)
                    ++m_at;
            }
            const int* m_at = nullptr;
            const int* m_end = nullptr;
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
        const int* first() const { return m_list->m_slots.data(); }
        const int* last() const { return m_list->m_slots.data() + m_list->m_end; }
        const BorderList* m_list;
    };
    Cells cells() const { return Cells(*this); }

    // Appends the cell unless it is listed already.
    void add(int cell)
    {
        if (!contains(cell))
            append(cell);
    }

    // Removes the cell wherever it stands; a cell that is not listed changes nothing.
    void remove(int cell)
    {
        const int s = m_slotOf[std::size_t(cell)];
        if (s < 0)
            return;
        const std::uint64_t keep = ~(std::uint64_t(1) << (unsigned(s) % 64));
        m_used[unsigned(s) / 64] &= keep;
        m_live[unsigned(s) / 64] &= keep;
        m_slots[std::size_t(s)] = -1;
        m_slotOf[std::size_t(cell)] = -1;
        --m_count;
        // The entry under the walk went, or one in front of it and the array closed up: either
        // way the walk now stands on the entry after its own. (Outside a walk m_cur is -1.)
        if (s <= m_cur) {
            m_cur = nextUsed(std::size_t(m_cur) + (s < m_cur ? 1 : 0));
            m_pastEnd = m_cur < 0;
        }
    }

    void clear()
    {
        for (std::size_t s = 0; s < m_end; ++s)
            if (m_slots[s] >= 0)
                m_slotOf[std::size_t(m_slots[s])] = -1;
        std::fill(m_used.begin(), m_used.end(), 0);
        std::fill(m_live.begin(), m_live.end(), 0);
        m_end = 0;
        m_count = 0;
        m_cur = -1;
        m_pastEnd = false;
    }

    // A capture: every entry is unspent at first. The array is closed up before, when removed
    // entries have left many empty slots, so that the walks have less to pass over.
    void beginCapture()
    {
        if (manyEmpty())
            closeUp();
        m_capturing = true;
        std::copy(m_used.begin(), m_used.begin() + std::ptrdiff_t(words()), m_live.begin());
    }
    void endCapture()
    {
        m_capturing = m_pastEnd = false;
        m_cur = -1;
    }
    // One walk of the capture: begins on the last unspent entry; false when there is none.
    bool beginWalk()
    {
        m_pastEnd = false;
        m_cur = prevSet(m_live, m_end);
        return m_cur >= 0;
    }
    // Whether the walk has run off the end (stands past the last entry).
    bool walkPastEnd() const { return m_cur < 0; }
    // The cell the walk stands on; the walk must not be past the end.
    int current() const { return m_slots[std::size_t(m_cur)]; }
    // The entry the walk stands on is spent: later walks pass over it.
    void markSpent()
    {
        m_live[unsigned(m_cur) / 64] &= ~(std::uint64_t(1) << (unsigned(m_cur) % 64));
    }
    // To the nearest unspent entry before the one the walk stands on (before the end when it has
    // run off it); false when there is none.
    bool stepDown()
    {
        m_cur = prevSet(m_live, m_pastEnd ? m_end : std::size_t(m_cur));
        m_pastEnd = false;
        return m_cur >= 0;
    }

private:
    void append(int cell)
    {
        if (m_end == m_slots.size())
            makeRoom();
        const std::size_t s = m_end++;
        m_slots[s] = cell;
        const std::uint64_t bit = std::uint64_t(1) << (s % 64);
        m_used[s / 64] |= bit;
        m_live[s / 64] |= m_capturing ? bit : 0;
        m_slotOf[std::size_t(cell)] = int(s);
        ++m_count;
        // A walk past the end stands on the entry that comes there.
        if (m_pastEnd) {
            m_cur = int(s);
            m_pastEnd = false;
        }
    }

    // The slots are all in use: close the array up when it has many empty slots (never during a
    // capture), else make it twice as long.
    [[gnu::noinline]] void makeRoom()
    {
        if (!m_capturing && manyEmpty()) {
            closeUp();
            return;
        }
        const std::size_t grown = std::max<std::size_t>(2 * m_slots.size(), 64);
        m_slots.resize(grown, -1);
        m_used.resize(grown / 64, 0);
        m_live.resize(grown / 64, 0);
    }
    bool manyEmpty() const { return m_end - m_count > std::max<std::size_t>(2 * m_count, 64); }
    // The words of bits that cover the slots in use.
    std::size_t words() const { return (m_end + 63) / 64; }

    using Bits = std::vector<std::uint64_t>;
    // The first slot in use at from or after it, or -1.
    int nextUsed(std::size_t from) const
    {
        std::size_t w = from / 64;
        const std::size_t end = words();
        if (w >= end)
            return -1;
        std::uint64_t word = m_used[w] & (~std::uint64_t(0) << (from % 64));
        while (word == 0) {
            if (++w == end)
                return -1;
            word = m_used[w];
        }
        return int(w * 64) + std::countr_zero(word);
    }
    // The last set bit before `before`, or -1.
    static int prevSet(const Bits& bits, std::size_t before)
    {
        if (before == 0)
            return -1;
        std::size_t w = (before - 1) / 64;
        std::uint64_t word = bits[w] & (~std::uint64_t(0) >> (63 - (before - 1) % 64));
        while (word == 0) {
            if (w == 0)
                return -1;
            word = bits[--w];
        }
        return int(w * 64) + 63 - std::countl_zero(word);
    }
    // Drops the empty slots, keeping the order; never during a capture. The entries are found by
    // their bits, so the empty slots cost nothing but their share of the words.
    [[gnu::noinline]] void closeUp()
    {
        const std::size_t words = this->words();
        std::size_t kept = 0;
        for (std::size_t w = 0; w < words; ++w) {
            for (std::uint64_t word = m_used[w]; word != 0; word &= word - 1) {
                const int cell = m_slots[w * 64 + std::size_t(std::countr_zero(word))];
                m_slots[kept] = cell;
                m_slotOf[std::size_t(cell)] = int(kept);
                ++kept;
            }
        }
        m_end = kept;
        std::fill(m_used.begin(), m_used.begin() + std::ptrdiff_t(words), 0);
        std::fill(m_used.begin(), m_used.begin() + std::ptrdiff_t(kept / 64), ~std::uint64_t(0));
        if (kept % 64 != 0)
            m_used[kept / 64] = (std::uint64_t(1) << (kept % 64)) - 1;
        std::fill(m_live.begin(), m_live.begin() + std::ptrdiff_t(words), 0);
    }

    // The cell of each slot, or -1 when its entry was removed; the slots from m_end on are not in
    // use and hold anything (there are a multiple of 64 slots, so that the bits fill whole words).
    std::vector<int> m_slots;
    std::vector<int> m_slotOf; // by cell: its slot, or -1
    Bits m_used;               // by slot: holds an entry
    Bits m_live;               // by slot: holds an entry not yet spent in the running capture
    std::size_t m_end = 0;
    std::size_t m_count = 0;
    bool m_capturing = false;
    bool m_pastEnd = false;
    int m_cur = -1; // the slot the walk stands on, -1 past the end or below the front
};
