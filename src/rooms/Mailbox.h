#pragma once
#include <mutex>
#include <utility>
#include <vector>

// What one thread leaves for another, taken all at once: whoever puts the first item into an
// empty box wakes the taker, so what is put together costs the taker one wake.
template <typename T>
class Mailbox
{
public:
    // Answers whether the box was empty, and its taker must be woken.
    bool put(T item)
    {
        std::lock_guard lock(m_lock);
        m_items.push_back(std::move(item));
        return m_items.size() == 1;
    }
    std::vector<T> take()
    {
        std::vector<T> out;
        {
            std::lock_guard lock(m_lock);
            out.swap(m_items);
        }
        return out;
    }

private:
    std::mutex m_lock;
    std::vector<T> m_items;
};
