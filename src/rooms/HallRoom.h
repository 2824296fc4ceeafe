#pragma once
#include "rooms/Room.h"

#include <QList>

// The lobby, the one room of type "hall": it tells a user who enters who is there, tells the
// others of users who come and go, echoes chat to everyone and relays the game announcements
// with the sender's own id. Its table of users lives in the service's directory.
class HallRoom : public Room
{
public:
    HallRoom(RoomHost& host, const QString& id) : Room(host, id) {}

    RoomMessages::Room kind() const override { return RoomMessages::Room::Hall; }
    void entered(const Member& member, const QVariantMap& joinData) override;
    void left(const Member& member) override;
    void message(const Member& from, const QString& type, const QVariantList& values) override;
    int memberCount() const override { return int(m_members.size()); }

    // The service's note that a user entered or left a game room.
    void setInGame(const QString& userId, bool ingame);

private:
    void toAll(const QString& type, const QVariantList& values, const Member* except = nullptr);
    bool relayGame(const Member& from, const QString& type, QVariantList values);

    QList<Member> m_members; // in the order they entered
};
