#pragma once
#include "rooms/Room.h"
#include "rooms/RoomDirectory.h"

#include <QHash>
#include <QList>

// The lobby, the one room of type "hall": it tells a user who enters who is there, tells the
// others of users who come and go, echoes chat to everyone and relays the game announcements
// with the sender's own id. It keeps a record of the one game each user is in, so that the
// lobby's player counts neither grow on a second join nor fall on a leave of a game he is not
// in. Its tables live in the service's directory.
class HallRoom : public Room
{
public:
    HallRoom(RoomHost& host, const QString& id) : Room(host, id) {}

    RoomMessages::Room kind() const override { return RoomMessages::Room::Hall; }
    void entered(const Member& member, const QVariantMap& joinData) override;
    void left(const Member& member, Leaving how) override;
    void message(const Member& from, const QString& type, const QVariantList& values) override;
    int memberCount() const override { return int(m_members.size()); }

    // The service's note that a user entered or left a game room.
    void setInGame(const QString& userId, bool ingame);
    // The service's note that a user's connection to a game room ended, however it ended: the
    // hall tells everyone he left that game, once, if it had him in it.
    void leftGame(const QString& userId, const QString& roomId);

private:
    void toAll(const QString& type, const QVariantList& values, const Member* except = nullptr);
    // Answers why the message is dropped, or null when it was relayed.
    const char* relayGame(const Member& from, HallMessage type, QVariantList values);

    using Message = RoomMessages::Message<HallMessage>;
    void onChat(const Member& from, const Message& m);
    void onNick(const Member& from, const Message& m);
    // "newgame", "joingame" and "leavegame", relayed when they name the game he is in.
    void onGame(const Member& from, const Message& m);

    // A user's part of the "init" that each newcomer gets, encoded once for the record it was
    // made of: a hall of N users costs a newcomer N copies, not N encodings.
    const QByteArray& initItems(const HallUser& user);

    QList<Member> m_members; // in the order they entered
    struct InitItems
    {
        HallUser user;
        QByteArray items;
    };
    QHash<QString, InitItems> m_initItems;
};
