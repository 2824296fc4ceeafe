/*
 * Declares the in-memory directory and the small ordered table under its hall and room lists. The
 * table pairs a hash, for lookup by id, with a list of ids, for order; both hold the same ids
 * between calls. Signed-in names and users' games need no order and sit in a plain set and hash.
 * Nothing here locks, so callers must not use one directory from several threads at once.
 */
#pragma once
#include "rooms/RoomDirectory.h"

#include <QHash>
#include <QSet>
#include <QStringList>

// The service's tables in this process's memory.
class MemoryDirectory : public RoomDirectory
{
    // Records by id, read in the order they first came.
    template <class T>
    class Table
    {
    public:
        void put(const T& record)
        {
            // Replacing a record keeps its place in the order; one removed and put again goes to
            // the end.
            if (!m_byId.contains(record.id))
                m_order.append(record.id);
            m_byId.insert(record.id, record);
        }
        void remove(const QString& id)
        {
            if (m_byId.remove(id))
                m_order.removeOne(id);
        }
        std::optional<T> find(const QString& id) const
        {
            const auto it = m_byId.constFind(id);
            if (it == m_byId.constEnd())
                return std::nullopt;
            return *it;
        }
        const QStringList& order() const { return m_order; }
        // The id must be in the table, as those from order() are: there is no check for a missing
        // one.
        const T& at(const QString& id) const { return *m_byId.constFind(id); }
        // For walks where order does not matter.
        const QHash<QString, T>& byId() const { return m_byId; }

    private:
        QHash<QString, T> m_byId;
        QStringList m_order;
    };

public:
    std::optional<QString> signIn(const QString& name, int maxUsers) override;
    void signOut(const QString& userId) override;
    int userCount() const override { return int(m_users.size()); }

    void putHallUser(const HallUser& user) override;
    void removeHallUser(const QString& userId) override;
    std::optional<HallUser> hallUser(const QString& userId) const override;
    QList<HallUser> hallUsers() const override;
    QString gameOf(const QString& userId) const override { return m_games.value(userId); }
    void setGameOf(const QString& userId, const QString& roomId) override;

    void putRoom(const RoomEntry& room) override;
    void removeRoom(const QString& roomId) override;
    std::optional<RoomEntry> room(const QString& roomId) const override;
    QList<RoomEntry> listRooms(const QString& type, const QVariantMap& criteria, int limit,
                               int offset) const override;
    int roomCount(const QString& type) const override;

private:
    QSet<QString> m_users;
    Table<HallUser> m_hall;
    QHash<QString, QString> m_games;
    Table<RoomEntry> m_rooms;
};
