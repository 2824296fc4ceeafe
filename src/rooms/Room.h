#pragma once
#include "GameLogic/RoomMessage.h"
#include "platform/ServiceFrame.h"
#include "rooms/RoomsSettings.h"

#include <QJsonObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

class RoomDirectory;
struct RoomRecord;

// One connection of a user to a room, as the room sees it: `id` is unique in the service.
struct Member
{
    int id = 0;
    QString userId;
    bool operator==(const Member&) const = default;
};

// How a member's connection to a room ended: the client's own Leave, or a link that went away
// (closed, silent, cut off by the service, or replaced by the same device's new one).
enum class Leaving
{
    Deliberately,
    Dropped
};

// What a room may ask of the service that holds it.
// A message encoded once, on whichever thread builds it (a year's turns are encoded by the worker
// that resolved the year), and delivered as it stands.
struct EncodedMessage
{
    EncodedMessage() = default;
    EncodedMessage(const QString& type, const QVariantList& values)
        : tail(ServiceFrame::encodeDeliverTail(type, values))
    {}
    // Of `count` values whose items were encoded one by one (ServiceFrame::encodeItems).
    EncodedMessage(const QString& type, qsizetype count, const QByteArray& items)
        : tail(ServiceFrame::joinDeliverTail(type, count, items))
    {}
    QByteArray tail; // the frame to a member but for its connection
};

class RoomHost
{
public:
    virtual ~RoomHost() = default;
    virtual void deliver(const Member& to, const QString& type, const QVariantList& values) = 0;
    virtual void deliverEncoded(const Member& to, const EncodedMessage& message) = 0;
    // One message to many, encoded once. Sent soon, it may wait a moment to go out together
    // with others to the same users; what goes to a user later goes after it all the same.
    enum class Pace
    {
        Now,
        Soon
    };
    virtual void deliverToAll(const std::vector<Member>& to, const QString& type,
                              const QVariantList& values, Pace pace = Pace::Now)
    {
        (void)pace;
        for (const Member& m : to)
            deliver(m, type, values);
    }
    // Ends that member's connection; the room hears no left() for it.
    virtual void expel(const Member& member) = 0;
    virtual qint64 now() const = 0;
    virtual const RoomsSettings& settings() const = 0;
    virtual RoomDirectory& directory() = 0;
    // Whether a user holds a connection to that room, or to any game room.
    virtual bool isInRoom(const QString& userId, const QString& roomId) const = 0;
    virtual bool isInGameRoom(const QString& userId) const = 0;
    // Whether that member's session may still claim a seat of a started game, and the note of a
    // claim that matched no seat: a device cannot try its way into someone else's country.
    virtual bool mayClaimSeat(const Member& member) = 0;
    virtual void claimFailed(const Member& member) = 0;
    // Runs work away from the service's own thread when it has workers, then done back on that
    // thread; a host without workers runs both at once. A room has one job out at a time, so its
    // game is never touched from two threads.
    virtual void offload(std::function<void()> work, std::function<void()> done)
    {
        work();
        done();
    }
    // A game room's state is worth keeping (a year resolved, a player done): then runs once the
    // state is durable, or once the store refused it. A game that is over is forgotten, then
    // runs once that is written. A null record is a game with nothing worth keeping.
    virtual void gameAdvanced(const QString& roomId, std::shared_ptr<const RoomRecord> record,
                              std::function<void()> then)
    {
        (void)roomId;
        (void)record;
        then();
    }
    // Runs `then` on the service's thread once `ms` have passed; at once when `ms` is 0.
    virtual void after(qint64 ms, std::function<void()> then)
    {
        (void)ms;
        then();
    }
    // A busy room has handled what waited for it (members may have come or gone).
    virtual void caughtUp(const QString& roomId) { (void)roomId; }
    virtual void gameOver(const QString& roomId, std::function<void()> then = {})
    {
        (void)roomId;
        if (then)
            then();
    }
};

// The logic of one room. The service has checked every message against the room's table of
// message types before message() sees it; the room checks what the values mean. The ranges of
// maps are the service's settings.
class Room : public RoomMessages::Limits
{
public:
    Room(RoomHost& host, const QString& id) : m_host(host), m_id(id) {}
    virtual ~Room() = default;
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    QString id() const { return m_id; }
    virtual RoomMessages::Room kind() const = 0;
    // The member is in the room: the join's answer has gone out before this.
    virtual void entered(const Member& member, const QVariantMap& joinData) = 0;
    virtual void left(const Member& member, Leaving how) = 0;
    virtual void message(const Member& from, const QString& type, const QVariantList& values) = 0;
    virtual int memberCount() const = 0;
    // The service's periodic look at the room, for what waits on the clock.
    virtual void sweep() {}
    // Whether a job of the room is out (its state is not to be read meanwhile).
    virtual bool busy() const { return false; }
    // When the room became empty, or -1 while someone is in it.
    qint64 emptySince() const { return m_emptySince; }
    RoomMessages::Bounds bounds(RoomMessages::Range range) const override
    {
        const RoomsSettings& s = m_host.settings();
        switch (range) {
        case RoomMessages::Range::Countries:
            return {s.minCountries, s.maxCountries};
        case RoomMessages::Range::MapSize:
            return {s.minMapSize, s.maxMapSize};
        default:
            return Limits::bounds(range);
        }
    }

protected:
    RoomHost& m_host;
    QString m_id;
    qint64 m_emptySince = -1;
};
