#pragma once
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// One user of the hall as its "init" lists him.
struct HallUser
{
    QString id;
    QString nick;
    QString lang;
    bool ingame = false;
    bool operator==(const HallUser&) const = default;
};

// One room as the listing shows it.
struct RoomEntry
{
    QString id;
    QString type;
    bool visible = true;
    QVariantMap data;
    int users = 0;
};

// The service's shared tables: the signed-in users with their distinct ids, the hall's users, and
// the directory of rooms. One process keeps them in memory (MemoryDirectory); a shared store
// could take their place so that several service processes form one service.
class RoomDirectory
{
public:
    virtual ~RoomDirectory() = default;

    // A distinct user id for a name: the name itself while it is free, else the name with a
    // number. Nothing when maxUsers are signed in already.
    virtual std::optional<QString> signIn(const QString& name, int maxUsers) = 0;
    virtual void signOut(const QString& userId) = 0;
    virtual int userCount() const = 0;

    virtual void putHallUser(const HallUser& user) = 0; // adds or replaces
    virtual void removeHallUser(const QString& userId) = 0;
    virtual std::optional<HallUser> hallUser(const QString& userId) const = 0;
    // In the order they entered.
    virtual QList<HallUser> hallUsers() const = 0;
    // The game a user is in as the hall relayed it ("" for none): the lobby's player counts of
    // the listed games follow these records, so each user counts in one game at most.
    virtual QString gameOf(const QString& userId) const = 0;
    virtual void setGameOf(const QString& userId, const QString& roomId) = 0; // "" clears

    virtual void putRoom(const RoomEntry& room) = 0; // adds or replaces
    virtual void removeRoom(const QString& roomId) = 0;
    virtual std::optional<RoomEntry> room(const QString& roomId) const = 0;
    // Visible rooms of a type whose room data holds every criterion, oldest first.
    virtual QList<RoomEntry> listRooms(const QString& type, const QVariantMap& criteria, int limit,
                                       int offset) const = 0;
    virtual int roomCount(const QString& type) const = 0;
};
