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
    m_users.insert(id);
    return id;
}

void MemoryDirectory::signOut(const QString& userId)
{
    m_users.remove(userId);
}

void MemoryDirectory::putHallUser(const HallUser& user)
{
    if (!m_hall.contains(user.id))
        m_hallOrder.append(user.id);
    m_hall.insert(user.id, user);
}

void MemoryDirectory::removeHallUser(const QString& userId)
{
    if (m_hall.remove(userId))
        m_hallOrder.removeOne(userId);
}

std::optional<HallUser> MemoryDirectory::hallUser(const QString& userId) const
{
    const auto it = m_hall.constFind(userId);
    if (it == m_hall.constEnd())
        return std::nullopt;
    return *it;
}

QList<HallUser> MemoryDirectory::hallUsers() const
{
    QList<HallUser> out;
    out.reserve(m_hallOrder.size());
    for (const QString& id : m_hallOrder)
        out.append(m_hall.value(id));
    return out;
}

void MemoryDirectory::putRoom(const RoomEntry& room)
{
    if (!m_rooms.contains(room.id))
        m_roomOrder.append(room.id);
    m_rooms.insert(room.id, room);
}

void MemoryDirectory::removeRoom(const QString& roomId)
{
    if (m_rooms.remove(roomId))
        m_roomOrder.removeOne(roomId);
}

std::optional<RoomEntry> MemoryDirectory::room(const QString& roomId) const
{
    const auto it = m_rooms.constFind(roomId);
    if (it == m_rooms.constEnd())
        return std::nullopt;
    return *it;
}

QList<RoomEntry> MemoryDirectory::listRooms(const QString& type, const QVariantMap& criteria,
                                            int limit, int offset) const
{
    QList<RoomEntry> out;
    int skipped = 0;
    for (const QString& id : m_roomOrder) {
        if (out.size() >= limit)
            break;
        const RoomEntry& r = m_rooms[id];
        if (r.type != type || !r.visible)
            continue;
        bool match = true;
        for (auto c = criteria.begin(); match && c != criteria.end(); ++c)
            match = r.data.value(c.key()) == c.value();
        if (!match)
            continue;
        if (skipped++ < offset)
            continue;
        out.append(r);
    }
    return out;
}

int MemoryDirectory::roomCount(const QString& type) const
{
    int n = 0;
    for (const RoomEntry& r : m_rooms)
        n += r.type == type;
    return n;
}
