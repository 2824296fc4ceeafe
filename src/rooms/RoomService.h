#pragma once
#include "platform/ServiceEndpoint.h"
#include "platform/ServiceFrame.h"
#include "rooms/Mailbox.h"
#include "rooms/Room.h"
#include "rooms/RoomDirectory.h"
#include "rooms/RoomStore.h"
#include "rooms/RoomsSettings.h"
#include "rooms/TurnResolver.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class HallRoom;
class Wakeup;
class WorkerPool;

// The room service: signs users in, holds the hall and the game rooms, and carries the rooms'
// messages to and from the clients' links. Every frame is checked before anything acts on it;
// a bad one is dropped whole, with a warning, and nothing changes.
class RoomService : public ServiceEndpoint, private RoomHost
{
public:
    using Clock = std::function<qint64()>;
    using ResolverFactory = std::function<std::unique_ptr<TurnResolver>()>;

    // Without a clock the service reads a monotonic one; without a factory the game rooms use the
    // game's own rules. The rooms' state goes to the store given, opened already; without one, to
    // the store in the settings' data folder, and nowhere when there is none.
    explicit RoomService(RoomsSettings settings, Clock clock = {}, ResolverFactory resolvers = {},
                         std::unique_ptr<RoomDirectory> directory = {},
                         std::unique_ptr<RoomStore> store = {});
    ~RoomService() override;

    void peerOpened(PeerLink* link) override;
    void peerFrame(PeerLink* link, const QByteArray& frame) override;
    void peerClosed(PeerLink* link) override;
    void peerAlive(PeerLink* link) override;

    // What waits on the clock, run every second: closes the links that have been silent too
    // long (as dropped), lets the rooms hand on the seats of players away past their grace, drops
    // the game rooms that have been empty for the grace period, and tries again to write what the
    // store refused.
    void sweep();

    const RoomsSettings& settings() const override { return m_settings; }
    const RoomDirectory& tables() const { return *m_directory; }
    Room* room(const QString& id) const;
    int sessionCount() const { return int(m_sessions.size()); }
    // Writes the store refused since its last good write.
    int failedWrites() const { return m_failedWrites; }
    // Waits until every year being resolved and every save under way has come back, and hands
    // their results on: what a test does before it looks.
    void settle();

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
        qint64 opened = 0;
        std::deque<qint64> nickTimes;
        bool tooFastLogged = false; // a run of refusals is logged once
        bool waiting = false;       // counted among the links that have not signed in
        // Frames sent soon and not yet handed to the link, in order, and their bytes.
        std::vector<QByteArray> soon;
        qint64 soonBytes = 0;
        qint64 pendingThen = 0; // what the link held at the last frame handed to it
    };
    struct MemberRef
    {
        Session* session = nullptr;
        qint32 connection = 0;
    };

    // RoomHost
    void deliver(const Member& to, const QString& type, const QVariantList& values) override;
    void deliverEncoded(const Member& to, const EncodedMessage& message) override;
    void deliverToAll(const std::vector<Member>& to, const QString& type,
                      const QVariantList& values, Pace pace) override;
    void expel(const Member& member) override;
    qint64 now() const override { return m_clock(); }
    RoomDirectory& directory() override { return *m_directory; }
    bool isInRoom(const QString& userId, const QString& roomId) const override;
    bool isInGameRoom(const QString& userId) const override;
    bool mayClaimSeat(const Member& member) override;
    void claimFailed(const Member& member) override;
    void offload(std::function<void()> work, std::function<void()> done) override;
    void gameAdvanced(const QString& roomId, std::shared_ptr<const RoomRecord> record,
                      std::function<void()> then) override;
    void gameOver(const QString& roomId, std::function<void()> then) override;
    void caughtUp(const QString& roomId) override;
    void after(qint64 ms, std::function<void()> then) override;
    // Hands on, on the service's thread, what the workers and the writer sent back.
    void post(std::function<void()> done);
    void takeMail();
    void handOn(const std::vector<std::function<void()>>& mail);
    // Writes every state waiting in one commit, unless one is under way already: the rooms that
    // finish while the disk is busy go together in the next one.
    void writeWaiting();
    // The file in which the service of old kept a game room's state, under the data folder (its
    // id spelt in hex, so that no id names another path).
    QString oldStateFile(const QString& roomId) const;
    void takeUpOldFiles();
    void takeUpGames();
    // Writes the rooms' states with every removal still owed, logging the first failure of a
    // run of them and the recovery; answers the store's error.
    QString commit(const std::vector<StoredRoom>& saves, const QString& what);
    void committed(const std::vector<StoredRoom>& saves, const QStringList& removals,
                   const QString& error, const QString& what);
    void tellNotSaved(const QString& roomId, int onlyMember = 0);

    void handle(Session& s, const ServiceFrame::ToService& frame);
    void signIn(Session& s, const ServiceFrame::SignIn& f);
    void create(Session& s, const ServiceFrame::CreateRoom& f);
    void join(Session& s, qint32 request, Room* room, const QVariantMap& joinData);
    void list(Session& s, const ServiceFrame::ListRooms& f);
    void send(Session& s, const ServiceFrame::Send& f);
    void leave(Session& s, qint32 connection);
    // A connection of a user to a room has ended, however it ended.
    void connectionEnded(const QString& userId, Room* room);
    bool allowChat(Session& s, qint32 connection, QVariantList& values);
    bool allowNick(Session& s, qint32 connection, QVariantList& values);
    // Whether one more line or nick fits the burst of the window; the sender hears it when not.
    bool withinBurst(Session& s, qint32 connection, std::deque<qint64>& times, int burst,
                     qint64 windowMs, const char* what);
    void closeUnsigned(qint64 t);
    void reply(Session& s, const ServiceFrame::ToClient& frame);
    void sendBytes(Session& s, const QByteArray& frame);
    // A room message to a member, its connection put in front of the rest of its frame.
    void sendTail(const Member& to, const QByteArray& tail, bool soon);
    // Queues a frame to go out with the others sent soon; what is sent at once goes after them.
    void sendSoon(Session& s, const QByteArray& frame);
    void flushSoon(Session& s);
    void flushAllSoon();
    // A reader that does not take what it is sent is closed before its queue grows without end.
    void closeIfBehind(Session& s);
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
    std::unique_ptr<RoomStore> m_store;
    // Rooms whose last save the store refused (their players have been told), and rooms removed
    // that the store still holds.
    std::set<QString> m_unsaved;
    std::set<QString> m_unremoved;
    int m_failedWrites = 0;
    qint64 m_lastRetry = 0;
    std::map<PeerLink*, std::unique_ptr<Session>> m_sessions;
    // The signed-in sessions by user and by device (a device has one: signing in again ends the
    // older), so that a question about one user does not walk every link.
    QHash<QString, Session*> m_byUser;
    QHash<QString, Session*> m_byDevice;
    std::map<QString, std::unique_ptr<Room>> m_rooms;
    HallRoom* m_hall = nullptr;
    QHash<int, MemberRef> m_members;
    int m_lastMember = 0;
    int m_depth = 0;
    std::vector<PeerLink*> m_closing;
    int m_unsigned = 0;   // sessions that have not signed in
    int m_turnedAway = 0; // links refused since the last one let in, the first one logged

    // The states waiting to be written (the newest of each room), and what waits on them.
    struct Waiting
    {
        std::shared_ptr<const RoomRecord> record;
    };
    std::map<QString, Waiting> m_toWrite;
    std::vector<std::function<void()>> m_afterWrite;
    bool m_removalsOwed = false;
    bool m_writing = false;
    // The years' workers and the store's own writer, none when the settings ask for none; the
    // answers they send back, and how many are still out.
    std::unique_ptr<WorkerPool> m_workers;
    std::unique_ptr<WorkerPool> m_writer;
    Mailbox<std::function<void()>> m_mail;
    std::unique_ptr<Wakeup> m_mailCame;
    int m_out = 0;
    // The sessions with frames sent soon, and the timer that hands them on.
    std::vector<PeerLink*> m_soonLinks;
    std::unique_ptr<QTimer> m_paceTimer;
    // What the rooms asked to run later, by when (on a steady clock), and its timer; gone with
    // the service, run or not.
    std::multimap<qint64, std::function<void()>> m_afterQueue;
    std::unique_ptr<QTimer> m_afterTimer;
    void runDue();
};
