#pragma once
#include "platform/ServiceEndpoint.h"
#include "platform/ServiceFrame.h"
#include "rooms/Room.h"
#include "rooms/RoomDirectory.h"
#include "rooms/RoomsSettings.h"
#include "rooms/TurnResolver.h"

#include <QHash>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class HallRoom;

// The room service: signs users in, holds the hall and the game rooms, and carries the rooms'
// messages to and from the clients' links. Every frame is checked before anything acts on it;
// a bad one is dropped whole, with a warning, and nothing changes.
class RoomService : public ServiceEndpoint, private RoomHost
{
public:
    using Clock = std::function<qint64()>;
    using ResolverFactory = std::function<std::unique_ptr<TurnResolver>()>;

    // Without a clock the service reads a monotonic one; without a factory the game rooms use the
    // game's own rules.
    explicit RoomService(RoomsSettings settings, Clock clock = {}, ResolverFactory resolvers = {},
                         std::unique_ptr<RoomDirectory> directory = {});
    ~RoomService() override;

    void peerOpened(PeerLink* link) override;
    void peerFrame(PeerLink* link, const QByteArray& frame) override;
    void peerClosed(PeerLink* link) override;
    void peerAlive(PeerLink* link) override;

    // What waits on the clock, run every second: closes the links that have been silent too
    // long (as dropped), lets the rooms hand on the seats of players away past their grace, and
    // drops the game rooms that have been empty for the grace period.
    void sweep();

    const RoomsSettings& settings() const override { return m_settings; }
    const RoomDirectory& tables() const { return *m_directory; }
    Room* room(const QString& id) const;
    int sessionCount() const { return int(m_sessions.size()); }

private:
    struct Connection
    {
        QString roomId;
        int member = 0;
    };
    struct Session
    {
        PeerLink* link = nullptr;
        QString userId; // empty until signed in
        QString deviceId;
        std::map<qint32, Connection> connections;
        qint32 lastConnection = 0;
        std::deque<qint64> chatTimes;
        std::deque<qint64> failedClaims;
        qint64 lastHeard = 0; // its last frame or pong
        bool closing = false;
    };
    struct MemberRef
    {
        Session* session = nullptr;
        qint32 connection = 0;
    };

    // RoomHost
    void deliver(const Member& to, const QString& type, const QVariantList& values) override;
    void expel(const Member& member) override;
    qint64 now() const override { return m_clock(); }
    RoomDirectory& directory() override { return *m_directory; }
    bool isInRoom(const QString& userId, const QString& roomId) const override;
    bool isInGameRoom(const QString& userId) const override;
    bool mayClaimSeat(const Member& member) override;
    void claimFailed(const Member& member) override;
    void gameAdvanced(const QString& roomId) override;
    void gameOver(const QString& roomId) override;
    // The file of a game room's state under the data folder (its id spelt in hex, so that no id
    // names another path).
    QString stateFile(const QString& roomId) const;
    void takeUpGames();

    void handle(Session& s, const ServiceFrame::ToService& frame);
    void signIn(Session& s, const ServiceFrame::SignIn& f);
    void create(Session& s, const ServiceFrame::CreateRoom& f);
    void join(Session& s, qint32 request, Room* room, const QVariantMap& joinData);
    void list(Session& s, const ServiceFrame::ListRooms& f);
    void send(Session& s, const ServiceFrame::Send& f);
    void leave(Session& s, qint32 connection);
    // A connection of a user to a room has ended, however it ended.
    void connectionEnded(const QString& userId, Room* room);
    bool allowChat(Session& s, QVariantList& values);
    void reply(Session& s, const ServiceFrame::ToClient& frame);
    void fail(Session& s, qint32 request, const QString& error);
    void updateEntry(Room* room);
    // Marks a session to be closed once the outermost frame has been handled.
    void close(Session& s);
    void dropSession(PeerLink* link, Leaving how);
    void finishClosing();

    RoomsSettings m_settings;
    Clock m_clock;
    ResolverFactory m_resolvers;
    std::unique_ptr<RoomDirectory> m_directory;
    std::map<PeerLink*, std::unique_ptr<Session>> m_sessions;
    std::map<QString, std::unique_ptr<Room>> m_rooms;
    HallRoom* m_hall = nullptr;
    QHash<int, MemberRef> m_members;
    int m_lastMember = 0;
    int m_depth = 0;
    std::vector<PeerLink*> m_closing;
};
