/*
 * Keeps users, hall records and rooms in hashes and answers lookups with copies. Sign-in makes a
 * name distinct before storing it as the id. The hall and room tables are walked through their
 * order lists, so listings come out in order of first arrival. Signing out frees the id alone;
 * hall and game records have their own removals.
 */
#include "rooms/MemoryDirectory.h"

std::optional<QString> MemoryDirectory::signIn(const QString& name, int maxUsers)
{
    if (m_users.size() >= maxUsers)
        return std::nullopt;
    QString id = name;
    // The first free of "name", "name (2)", "name (3)", ...: it exists, since fewer than
    // maxUsers + 1 ids are taken.
    for (int n = 2; m_users.contains(id); ++n)
        id = QStringLiteral("%1 (%2)").arg(name).arg(n);
    // With "Ann" and "Ann (2)" signed in, a third Ann leaves the loop as "Ann (3)".
    m_users.insert(id);
    return id;
}

void MemoryDirectory::signOut(const QString& userId)
{
    m_users.remove(userId);
}

void MemoryDirectory::putHallUser(const HallUser& user)
{
    m_hall.put(user);
}

void MemoryDirectory::removeHallUser(const QString& userId)
{
    m_hall.remove(userId);
}

std::optional<HallUser> MemoryDirectory::hallUser(const QString& userId) const
{
    return m_hall.find(userId);
}

QList<HallUser> MemoryDirectory::hallUsers() const
{
    QList<HallUser> out;
    out.reserve(m_hall.order().size());
    for (const QString& id : m_hall.order())
        out.append(m_hall.at(id));
    return out;
}

void MemoryDirectory::setGameOf(const QString& userId, const QString& roomId)
{
    // No entry is kept for a user without a game, so gameOf() falls back to an empty string for
    // him.
    if (roomId.isEmpty())
        m_games.remove(userId);
    else
        m_games.insert(userId, roomId);
}

void MemoryDirectory::putRoom(const RoomEntry& room)
{
    m_rooms.put(room);
}

void MemoryDirectory::removeRoom(const QString& roomId)
{
    m_rooms.remove(roomId);
}

std::optional<RoomEntry> MemoryDirectory::room(const QString& roomId) const
{
    return m_rooms.find(roomId);
}

QList<RoomEntry> MemoryDirectory::listRooms(const QString& type, const QVariantMap& criteria,
                                            int limit, int offset) const
{
    QList<RoomEntry> out;
    int skipped = 0;
    for (const QString& id : m_rooms.order()) {
        if (out.size() >= limit)
            break;
        const RoomEntry& r = m_rooms.at(id);
        if (r.type != type || !r.visible)
            continue;
        bool match = true;
        for (auto c = criteria.begin(); match && c != criteria.end(); ++c)
            match = r.data.value(c.key()) == c.value();
        if (!match)
            continue;
        // Counts only rooms that matched: with five matches, offset 2 and limit 2 give the third
        // and fourth.
        if (skipped++ < offset)
            continue;
        out.append(r);
    }
    return out;
}

int MemoryDirectory::roomCount(const QString& type) const
{
    int n = 0;
    // Hidden rooms count here too, though listRooms() passes over them.
    for (const RoomEntry& r : m_rooms.byId())
        n += r.type == type;
    return n;
}
