#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// One game room's state as the store keeps it.
struct StoredRoom
{
    QString id;
    QByteArray state; // compact JSON text of GameRoom::state()
    int year = 0;
};

// Where the service keeps its rooms' state so that a restart loses no game. Every call answers
// empty on success or why it failed; a write that fails changes nothing that was stored. One
// write may carry several rooms, all kept or none, so that rooms that finish their year together
// can share one commit.
class RoomStore
{
public:
    virtual ~RoomStore() = default;
    // Opens the store and proves that it can be written.
    virtual QString open() = 0;
    // Keeps each room's state in place of what it had and forgets the rooms removed, in one
    // commit.
    virtual QString write(const std::vector<StoredRoom>& saves, const QStringList& removals) = 0;
    QString save(const StoredRoom& room) { return write({room}, {}); }
    QString remove(const QString& roomId) { return write({}, {roomId}); }
    // Every room kept, oldest first.
    virtual QString loadAll(std::vector<StoredRoom>& rooms) = 0;
    // Moves a room's state out of the rooms taken up at a start, kept for whoever looks into it.
    virtual QString setAside(const QString& roomId, const QString& why) = 0;
    // The store's place, for the log.
    virtual QString where() const = 0;
};
