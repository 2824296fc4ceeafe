#pragma once
#include "rooms/RoomDirectory.h"

#include <QHash>
#include <QSet>
#include <QStringList>

// The service's tables in this process's memory.
class MemoryDirectory : public RoomDirectory
{
public:
    std::optional<QString> signIn(const QString& name, int maxUsers) override;
    void signOut(const QString& userId) override;
    int userCount() const override { return int(m_users.size()); }

    void putHallUser(const HallUser& user) override;
    void removeHallUser(const QString& userId) override;
    std::optional<HallUser> hallUser(const QString& userId) const override;
    QList<HallUser> hallUsers() const override;

    void putRoom(const RoomEntry& room) override;
    void removeRoom(const QString& roomId) override;
    std::optional<RoomEntry> room(const QString& roomId) const override;
    QList<RoomEntry> listRooms(const QString& type, const QVariantMap& criteria, int limit,
                               int offset) const override;
    int roomCount(const QString& type) const override;

private:
    QSet<QString> m_users;
    QHash<QString, HallUser> m_hall;
    QStringList m_hallOrder;
    QHash<QString, RoomEntry> m_rooms;
    QStringList m_roomOrder;
};
