#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include <map>

// The records a room connection keeps by id (its users, the lobby's games), children of the
// connection. A record that another takes the place of, or that leaves, is deleted later: a view
// may still show it.
template <class T>
class OwnedTable
{
public:
    using Map = std::map<QString, QPointer<T>>;

    explicit OwnedTable(QObject* owner) : m_owner(owner) {}

    const Map& entries() const { return m_map; }
    int size() const { return int(m_map.size()); }

    T* find(const QString& id) const
    {
        const auto it = m_map.find(id);
        return it == m_map.end() ? nullptr : it->second.data();
    }

    void put(const QString& id, T* item)
    {
        item->setParent(m_owner);
        QPointer<T>& slot = m_map[id];
        if (slot)
            slot->deleteLater();
        slot = item;
    }

    void remove(const QString& id)
    {
        const auto it = m_map.find(id);
        if (it == m_map.end())
            return;
        if (it->second)
            it->second->deleteLater();
        m_map.erase(it);
    }

    void clear()
    {
        for (auto& [id, item] : m_map)
            if (item)
                item->deleteLater();
        m_map.clear();
    }

private:
    QObject* m_owner;
    Map m_map;
};
