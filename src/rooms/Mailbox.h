#pragma once
#include <condition_variable>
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
        bool first = false;
        {
            std::lock_guard lock(m_lock);
            m_items.push_back(std::move(item));
            first = m_items.size() == 1;
        }
        m_came.notify_all();
        return first;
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
    // The same, once there is something to take: for a taker that has nothing else to wait on.
    std::vector<T> takeWhenThere()
    {
        std::vector<T> out;
        {
            std::unique_lock lock(m_lock);
            m_came.wait(lock, [this] { return !m_items.empty(); });
            out.swap(m_items);
        }
        return out;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_came;
    std::vector<T> m_items;
};
