/*
 * Carries frames between the clients' links and the rooms, and keeps the rooms' saves, sign-ins
 * and listing. A frame enters at peerFrame(), is checked, and reaches a room; the room answers
 * through the host calls, which find the session by member number. Long work and writes go to
 * pools, and their answers come back through a mailbox to run on the service's own thread, so
 * rooms and sessions need no lock. A session to be closed is usually only marked, and dropped once
 * the outermost call is done. Timeouts, retries and the removal of empty rooms depend on sweep()
 * being called regularly.
 */
#include "rooms/RoomService.h"

#include "rooms/GameRoom.h"
#include "rooms/HallRoom.h"
#include "rooms/MemoryDirectory.h"
#include "rooms/ModelResolver.h"
#include "rooms/RoomLog.h"
#include "rooms/SqliteRoomStore.h"
#include "rooms/Wakeup.h"
#include "rooms/WorkerPool.h"
#include "utils/OutsideText.h"
#include "utils/Str.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

Q_LOGGING_CATEGORY(lcRooms, "torvane.rooms", QtInfoMsg)

namespace {

// The time of the rooms' own delays, which the tests' hand-driven clock does not move.
qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

constexpr int MaxListing = 100;
// A device id is kept only to be matched, never shown: long enough for any id a device makes.
constexpr int DeviceIdLength = 64;

const QString HallId = QString::fromLatin1(ServiceDefaults::HallId);
const QString HallType = QString::fromLatin1(ServiceDefaults::HallType);
const QString GameType = QString::fromLatin1(ServiceDefaults::GameType);

// A room's listing data as its saved state gives it back: JSON keeps no integers, so a whole
// number in 32 bits is the integer it was; what a table cannot hold is left out.
QVariantMap tableFromJson(const QJsonObject& o)
{
    QVariantMap out;
    // The limit counts entries kept, so entries passed over take no place from later ones.
    for (auto it = o.begin(); it != o.end() && out.size() < ServiceFrame::MaxTableEntries; ++it) {
        if (it.key().size() > ServiceFrame::MaxKeyLength)
            continue;
        const QJsonValue v = it.value();
        if (v.isString() && v.toString().size() <= ServiceFrame::MaxTableText) {
            out.insert(it.key(), v.toString());
        } else if (v.isBool()) {
            out.insert(it.key(), v.toBool());
        } else if (v.isDouble()) {
            // A stored 12 reads back as 12.0 and becomes the integer 12; 2.5 and 3000000000 fail
            // the test below and are left out.
            const double d = v.toDouble();
            if (d >= std::numeric_limits<qint32>::min() &&
                d <= std::numeric_limits<qint32>::max() && d == std::trunc(d))
                out.insert(it.key(), qint32(d));
        }
    }
    return out;
}

const QVariantList NotSaved{QStringLiteral("notsaved")};
const QVariantList TooFast{QStringLiteral("tooFast")};

// A name as the service keeps it: no control or direction-steering characters, no tower of
// combining marks, no blanks around it, and cut at the length every screen takes.
QString cleanName(const QString& outside, int length)
{
    // Trimming comes last, so a name of nothing but blanks comes out empty; both callers test for
    // that.
    return OutsideText::clean(outside, length).trimmed();
}

// Counts the frames being handled, so that connections found too slow are closed only once the
// outermost one is done (a room may be in the middle of telling its members).
struct Depth
{
    explicit Depth(int& d) : d(d) { ++d; }
    ~Depth() { --d; }
    int& d;
};

} // namespace

// Order matters here. The hall is in place before saved games are taken up, so a saved room under
// the hall's id is found to be taken. The pools come last, so whatever a room offloads while it is
// taken up runs at once on this thread.
RoomService::RoomService(RoomsSettings settings, Clock clock, ResolverFactory resolvers,
                         std::unique_ptr<RoomDirectory> directory, std::unique_ptr<RoomStore> store)
    : m_settings(std::move(settings)), m_clock(std::move(clock)), m_resolvers(std::move(resolvers)),
      m_directory(std::move(directory)), m_store(std::move(store))
{
    // The default clock counts milliseconds from here. The timer is shared because a std::function
    // must be copyable, and it lives as long as the last copy of the clock.
    if (!m_clock) {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        m_clock = [timer] { return timer->elapsed(); };
    }
    if (!m_resolvers)
        m_resolvers = [] { return std::make_unique<ModelResolver>(); };
    if (!m_directory)
        m_directory = std::make_unique<MemoryDirectory>();
    // A store handed in is used as it is; only the one made here is opened. When opening fails
    // m_store stays null, and every later save takes the path without a store.
    if (!m_store && !m_settings.dataDir.isEmpty()) {
        auto store = std::make_unique<SqliteRoomStore>(m_settings.dataDir);
        if (const QString error = store->open(); error.isEmpty())
            m_store = std::move(store);
        else
            qCWarning(lcRooms, "%s cannot keep the rooms: %s; nothing will be saved",
                      qPrintable(store->where()), qPrintable(error));
    }
    RoomHost& host = *this;
    auto hall = std::make_unique<HallRoom>(host, HallId);
    m_hall = hall.get();
    m_rooms[HallId] = std::move(hall);
    m_directory->putRoom({HallId, HallType, true, {}, 0});
    takeUpGames();
    // With no workers there is no writer and no mailbox either: work, writes and their answers all
    // run inside the call that asks for them.
    if (m_settings.workers > 0) {
        // The games on the workers look their texts up; the texts are installed here, once.
        Str::settleLocaleChain();
        m_workers = std::make_unique<WorkerPool>(m_settings.workers);
        if (m_store)
            m_writer = std::make_unique<WorkerPool>(1);
        m_mailCame = std::make_unique<Wakeup>([this] { takeMail(); });
    }
}

QString RoomService::oldStateFile(const QString& roomId) const
{
    // The id is written as the hex of its UTF-8 bytes, so no slash or dot of it reaches the path:
    // the room "ab" had game-6162.json.
    return QDir(m_settings.dataDir)
        .filePath(QStringLiteral("game-%1.json").arg(QString::fromLatin1(roomId.toUtf8().toHex())));
}

// Writes on the calling thread. The destructor calls it after the writer pool is gone, so that two
// threads are never in the store together.
QString RoomService::commit(const std::vector<StoredRoom>& saves, const QString& what)
{
    const QStringList removals(m_unremoved.begin(), m_unremoved.end());
    const QString error = m_store->write(saves, removals);
    committed(saves, removals, error, what);
    return error;
}

// Settles the books after a write. On success the ids written leave m_unsaved and m_unremoved; on
// failure the removals stay owed and the saves are entered in m_unsaved, where sweep() finds them
// for another try. An id already in m_unsaved is not announced to its players again.
void RoomService::committed(const std::vector<StoredRoom>& saves, const QStringList& removals,
                            const QString& error, const QString& what)
{
    if (error.isEmpty()) {
        for (const QString& id : removals)
            m_unremoved.erase(id);
        for (const StoredRoom& r : saves)
            m_unsaved.erase(r.id);
        if (m_failedWrites > 0)
            qCInfo(lcRooms, "%s: writing again, after %d failed writes",
                   qPrintable(m_store->where()), m_failedWrites);
        m_failedWrites = 0;
        return;
    }
    // One line for a run of failures, which a full or read-only device brings by the hundred.
    if (m_failedWrites++ == 0)
        qCWarning(lcRooms,
                  "%s: %s failed: %s; the rooms keep what was saved before, and further failures "
                  "are counted until a write succeeds",
                  qPrintable(m_store->where()), qPrintable(what), qPrintable(error));
    // Their players learn once that the game they play may not survive a restart.
    for (const StoredRoom& r : saves)
        if (room(r.id) && m_unsaved.insert(r.id).second)
            tellNotSaved(r.id);
}

// One batch is under way at a time. What comes in meanwhile collects in m_toWrite, where a newer
// record of a room replaces the older, and goes out together when done() calls this again.
void RoomService::writeWaiting()
{
    if (m_writing || (m_toWrite.empty() && !m_removalsOwed))
        return;
    // Each batch carries every removal still in m_unremoved, but only this flag starts a batch
    // that has no saves. It is cleared here and not set again by a failure, so a store that
    // refuses is left alone until sweep() asks, instead of being tried in a loop.
    m_removalsOwed = false;
    auto saves = std::make_shared<std::vector<StoredRoom>>();
    auto records = std::make_shared<std::vector<std::shared_ptr<const RoomRecord>>>();
    for (auto& [id, w] : m_toWrite) {
        // The state is left empty for now: the job turns records[i] into the text of saves[i], so
        // both lists must keep the same order.
        saves->push_back({id, {}, w.record->year});
        records->push_back(std::move(w.record));
    }
    m_toWrite.clear();
    const QStringList removals(m_unremoved.begin(), m_unremoved.end());
    const QString what = saves->size() == 1 ? QStringLiteral("saving game %1 in year %2")
                                                  .arg(saves->front().id)
                                                  .arg(saves->front().year)
                         : saves->empty() ? QStringLiteral("removing the games that are over")
                                          : QStringLiteral("saving %1 games").arg(saves->size());
    // These are the answers owed for this batch only; later ones wait for the next. They run
    // whether the write succeeded or not, so a game goes on even while the store refuses it.
    auto then = std::make_shared<std::vector<std::function<void()>>>(std::move(m_afterWrite));
    m_afterWrite.clear();
    auto error = std::make_shared<QString>();
    const auto work = [store = m_store.get(), saves, records, removals, error] {
        for (std::size_t i = 0; i < saves->size(); ++i)
            (*saves)[i].state = (*records)[i]->text();
        // The text is made, so the records are let go before the slow part, the write.
        records->clear();
        *error = store->write(*saves, removals);
    };
    const auto done = [this, saves, removals, error, what, then] {
        // Cleared before the answers run, since one of them may call gameAdvanced() and start the
        // next batch itself. The call at the end then finds that batch under way and returns.
        m_writing = false;
        committed(*saves, removals, *error, what);
        for (const auto& f : *then)
            f();
        writeWaiting();
    };
    m_writing = true;
    if (!m_writer) {
        work();
        done();
        return;
    }
    // Counted on the service's thread before the job is posted, and taken off in handOn();
    // settle() relies on the count covering every job still out.
    ++m_out;
    m_writer->post([this, work = std::function<void()>(work), done]() mutable {
        work();
        // What the work held goes here, before the answer: nothing of it is let go on this
        // thread once the service's thread has it.
        work = nullptr;
        post(std::move(done));
    });
}

// Runs work on a worker and done back on the service's thread, so only done may touch rooms and
// sessions. Without workers both have run by the time this returns, and a caller must have its
// state in order before calling.
void RoomService::offload(std::function<void()> work, std::function<void()> done)
{
    if (!m_workers) {
        work();
        done();
        return;
    }
    ++m_out;
    m_workers->post([this, work = std::move(work), done = std::move(done)]() mutable {
        work();
        // The room's game and state that the work held are let go before the room hears back,
        // so that the room's last hold on them is on the service's thread.
        work = nullptr;
        post(std::move(done));
    });
}

// Called on the pools' threads: it hands the closure over and touches nothing of the rooms.
void RoomService::post(std::function<void()> done)
{
    // One wake for what comes back together.
    if (m_mail.put(std::move(done)))
        m_mailCame->ring();
}

void RoomService::takeMail()
{
    handOn(m_mail.take());
}

void RoomService::handOn(const std::vector<std::function<void()>>& mail)
{
    {
        // The answers may send to many members, so links found too slow meanwhile are only marked
        // until the whole batch has run.
        Depth depth(m_depth);
        for (const auto& done : mail) {
            // Taken off before the answer runs, because the answer may offload more work and raise
            // the count again.
            --m_out;
            done();
        }
    }
    finishClosing();
}

// Waits until nothing is out, including jobs that the answers themselves start: each of those
// raises m_out again and keeps the loop going.
void RoomService::settle()
{
    while (m_out > 0)
        handOn(m_mail.takeWhenThere());
}

// Runs `then` after a delay, or before returning when the delay is zero or less. One timer serves
// the whole queue and is set for its earliest entry.
void RoomService::after(qint64 ms, std::function<void()> then)
{
    if (ms <= 0) {
        then();
        return;
    }
    if (!m_afterTimer) {
        m_afterTimer = std::make_unique<QTimer>();
        m_afterTimer->setSingleShot(true);
        QObject::connect(m_afterTimer.get(), &QTimer::timeout, m_afterTimer.get(),
                         [this] { runDue(); });
    }
    const qint64 now = steadyMs();
    // If it is 1000 now and the first entry is due at 1500, a delay of 200 gives 1200 and sets the
    // timer anew; a delay of 900 gives 1900 and leaves the timer as it is.
    const bool first = m_afterQueue.empty() || now + ms < m_afterQueue.begin()->first;
    m_afterQueue.emplace(now + ms, std::move(then));
    // Starting a timer again is dear with many on this thread: only a new first one does.
    if (first || !m_afterTimer->isActive())
        m_afterTimer->start(int(std::max<qint64>(m_afterQueue.begin()->first - now, 0)));
}

void RoomService::runDue()
{
    {
        Depth depth(m_depth);
        while (!m_afterQueue.empty() && m_afterQueue.begin()->first <= steadyMs()) {
            // Taken out of the queue before it runs, since it may call after() and change the
            // queue. The clock is read again each round, so what falls due meanwhile runs in the
            // same pass.
            const std::function<void()> due = std::move(m_afterQueue.begin()->second);
            m_afterQueue.erase(m_afterQueue.begin());
            due();
        }
    }
    finishClosing();
    // If the timer fired a moment early, nothing was due above, and this sets it again for what is
    // left.
    if (!m_afterQueue.empty())
        m_afterTimer->start(int(std::max<qint64>(m_afterQueue.begin()->first - steadyMs(), 0)));
}

// Brings the listing's user count up to date. The room is looked up by its id because it may be
// gone by now.
void RoomService::caughtUp(const QString& roomId)
{
    if (Room* r = room(roomId))
        updateEntry(r);
}

// With onlyMember at 0 every member of the room is told; join() passes the number of the one who
// just came in.
void RoomService::tellNotSaved(const QString& roomId, int onlyMember)
{
    // A copy: telling a slow reader may mark its session to be closed.
    const QHash<int, MemberRef> members = m_members;
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (onlyMember && it.key() != onlyMember)
            continue;
        const auto c = it->session->connections.find(it->connection);
        if (c != it->session->connections.end() && c->second.roomId == roomId)
            reply(*it->session,
                  ServiceFrame::Deliver{it->connection, QStringLiteral("notice"), NotSaved});
    }
}

// Takes a room's record after a year and runs `then` once the batch holding it has been tried, or
// before returning when there is nothing to write.
void RoomService::gameAdvanced(const QString& roomId, std::shared_ptr<const RoomRecord> record,
                               std::function<void()> then)
{
    if (!m_store || !record) {
        then(); // nowhere to keep it, or a game with nothing worth keeping
        return;
    }
    // A room made again under the id of one removed is saved, not forgotten.
    m_unremoved.erase(roomId);
    m_toWrite[roomId] = {std::move(record)};
    m_afterWrite.push_back(std::move(then));
    writeWaiting();
}

// Forgets a finished game. A record still waiting is dropped, so that it is not written after the
// removal; if a batch is already writing the room, the removal goes out in a later batch and has
// the last word.
void RoomService::gameOver(const QString& roomId, std::function<void()> then)
{
    m_unsaved.erase(roomId);
    m_toWrite.erase(roomId);
    if (!m_store) {
        if (then)
            then();
        return;
    }
    // Owed until a write succeeds: a game that is over must not come back with a restart.
    m_unremoved.insert(roomId);
    m_removalsOwed = true;
    if (then)
        m_afterWrite.push_back(std::move(then));
    writeWaiting();
}

void RoomService::takeUpOldFiles()
{
    // The service of old kept a file a room. Each is taken into the store once, then removed; a
    // file that does not read is renamed aside. Nothing is lost either way.
    const QDir dir(m_settings.dataDir);
    const QStringList names = dir.entryList({QStringLiteral("game-*.json")}, QDir::Files);
    if (names.isEmpty())
        return;
    std::vector<StoredRoom> stored;
    // Without knowing what the store holds, a file could be taken over a newer row: they wait.
    if (const QString error = m_store->loadAll(stored); !error.isEmpty()) {
        qCWarning(lcRooms, "%s: the files of old stay until it reads: %s",
                  qPrintable(m_store->where()), qPrintable(error));
        return;
    }
    std::set<QString> known;
    for (const StoredRoom& r : stored)
        known.insert(r.id);
    // The time in the name keeps a file set aside now from meeting one set aside under the same
    // name at an earlier start.
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        QFile f(path);
        QJsonObject state;
        // A file that does not open or is over 64 MiB leaves the state empty; its id is then empty
        // too, and it is set aside as damaged below.
        if (f.open(QIODevice::ReadOnly) && f.size() <= 64 * 1024 * 1024)
            state = QJsonDocument::fromJson(f.readAll()).object();
        f.close();
        const QString id = state.value(QLatin1String("id")).toString();
        // The file must be the room's own: the id it holds names this file.
        QString aside;
        if (id.isEmpty() || oldStateFile(id) != path) {
            aside = path + QStringLiteral(".damaged-") + stamp;
        } else if (known.count(id)) {
            aside = path + QStringLiteral(".taken-up-") + stamp; // the store has it already
        } else {
            // Saved first, removed after. If the service stops between the two, the next start
            // finds the id in the store and sets the file aside, so the row is not overwritten.
            const QString error =
                m_store->save({id, QJsonDocument(state).toJson(QJsonDocument::Compact),
                               state.value(QLatin1String("year")).toInt()});
            if (!error.isEmpty()) {
                qCWarning(lcRooms, "%s could not be taken into %s, and stays: %s", qPrintable(name),
                          qPrintable(m_store->where()), qPrintable(error));
                // The file stays under its own name, so the next start tries it again.
                continue;
            }
            known.insert(id);
            if (QFile::remove(path))
                qCInfo(lcRooms, "%s taken into %s", qPrintable(name), qPrintable(m_store->where()));
            else
                qCWarning(lcRooms, "%s taken into %s, but it could not be removed",
                          qPrintable(name), qPrintable(m_store->where()));
            continue;
        }
        if (QFile::rename(path, aside))
            qCWarning(lcRooms, "%s %s: set aside as %s", qPrintable(name),
                      known.count(id) ? "is in the store already" : "does not read as a room",
                      qPrintable(QFileInfo(aside).fileName()));
        else
            qCWarning(lcRooms, "%s does not read as a room and could not be set aside",
                      qPrintable(name));
    }
}

// Rebuilds the rooms from the store's rows, and their listing entries with them. It runs once, in
// the constructor, while no client is connected.
void RoomService::takeUpGames()
{
    if (!m_store)
        return;
    takeUpOldFiles();
    std::vector<StoredRoom> stored;
    if (const QString error = m_store->loadAll(stored); !error.isEmpty()) {
        qCWarning(lcRooms, "%s: no game taken up: %s", qPrintable(m_store->where()),
                  qPrintable(error));
        return;
    }
    for (const StoredRoom& row : stored) {
        const QJsonObject state = QJsonDocument::fromJson(row.state).object();
        RoomHost& host = *this;
        std::unique_ptr<GameRoom> r = GameRoom::restore(host, state, m_resolvers());
        // The first reason that fits is kept, and null means the room can run. The null test must
        // stay first, as the others read r.
        const char* why = nullptr;
        if (!r)
            why = "it does not read as a game room's state";
        else if (r->id() != row.id)
            why = "it names another room";
        else if (room(r->id()))
            why = "a room of that id runs already";
        if (!why) {
            const QJsonObject entry = state.value(QLatin1String("entry")).toObject();
            QVariantMap data = tableFromJson(entry.value(QLatin1String("data")).toObject());
            // The restored room's year replaces the one saved with the listing data. The entry
            // starts with no users, since nobody has come back yet, and a state that does not say
            // whether it is visible is listed.
            data.insert(QStringLiteral("year"), r->year());
            m_directory->putRoom(
                {r->id(), GameType, entry.value(QLatin1String("visible")).toBool(true), data, 0});
            qCInfo(lcRooms, "game %s: taken up again in year %d", qPrintable(r->id()), r->year());
            m_rooms[r->id()] = std::move(r);
            continue;
        }
        // A state that does not take up is set aside, never lost, and the service goes on
        // without it.
        if (const QString error = m_store->setAside(row.id, QString::fromLatin1(why));
            error.isEmpty())
            qCWarning(lcRooms, "%s: room %s set aside as damaged: %s", qPrintable(m_store->where()),
                      qPrintable(row.id), why);
        else
            qCWarning(lcRooms, "%s: room %s passed over, %s; it could not be set aside: %s",
                      qPrintable(m_store->where()), qPrintable(row.id), why, qPrintable(error));
    }
}

RoomService::~RoomService()
{
    // The years under way are dropped unseen; the writes under way are finished.
    m_workers.reset();
    // Both pools go before anything else, because their jobs hold this object and the store. The
    // answers to the last writes are no longer taken in, so ids they removed may still stand in
    // m_unremoved and are sent once more below.
    m_writer.reset();
    if (!m_store || m_unremoved.empty())
        return;
    commit({}, QStringLiteral("removing the games that are over"));
    if (!m_unremoved.empty()) {
        const QStringList ids(m_unremoved.begin(), m_unremoved.end());
        qCWarning(lcRooms,
                  "%s still holds %d rooms that are gone (%s): they come back at the next "
                  "start",
                  qPrintable(m_store->where()), int(ids.size()), qPrintable(ids.join(", ")));
    }
}

// Null for an id that is not running. Rooms are dropped in sweep(), so work that comes back later
// carries the id and asks here again.
Room* RoomService::room(const QString& id) const
{
    const auto it = m_rooms.find(id);
    return it == m_rooms.end() ? nullptr : it->second.get();
}

void RoomService::peerOpened(PeerLink* link)
{
    auto s = std::make_unique<Session>();
    s->link = link;
    s->lastHeard = now();
    s->opened = s->lastHeard;
    Session& session = *s;
    // Entered before the cap is tested, because dropSession() finds a session by its link. One
    // turned away never had `waiting` set, so dropping it does not lower m_unsigned.
    m_sessions[link] = std::move(s);
    // Links that never sign in would hold the descriptors the players need: past the cap a new
    // one is closed at once. A run of them is logged once.
    if (m_unsigned >= m_settings.maxUnsigned) {
        if (m_turnedAway++ == 0)
            qCWarning(lcRooms,
                      "turning links away: %d have not signed in yet (further ones are counted)",
                      m_unsigned);
        session.closing = true;
        link->closeLink();
        dropSession(link, Leaving::Dropped);
        return;
    }
    // m_unsigned is the number of sessions whose `waiting` is set. The two change together: here,
    // at sign-in, and in dropSession().
    ++m_unsigned;
    session.waiting = true;
    if (m_turnedAway > 0) {
        qCInfo(lcRooms, "letting links in again, after turning %d away", m_turnedAway);
        m_turnedAway = 0;
    }
}

void RoomService::peerFrame(PeerLink* link, const QByteArray& bytes)
{
    {
        Depth depth(m_depth);
        const auto it = m_sessions.find(link);
        if (it == m_sessions.end() || it->second->closing)
            return;
        Session& s = *it->second;
        // Whatever arrives counts as a sign of life, even a frame that turns out malformed.
        s.lastHeard = now();
        const QByteArray who =
            s.userId.isEmpty() ? QByteArray("a client") : RoomLog::quoted(s.userId);
        // The size is tested before decoding, so an oversized frame is never parsed; its sender is
        // closed, while one who sends a malformed frame keeps his link.
        if (bytes.size() > m_settings.frameCap) {
            qCWarning(lcRooms, "closing %s: a frame of %lld bytes", who.constData(),
                      qlonglong(bytes.size()));
            close(s);
        } else if (const auto frame = ServiceFrame::decodeToService(bytes)) {
            handle(s, *frame);
        } else if (const auto request = ServiceFrame::malformedRequest(bytes)) {
            // The client waits for an answer to its request: it hears why there is none.
            qCWarning(lcRooms, "refused a malformed request from %s: %s", who.constData(),
                      qPrintable(request->reason));
            fail(s, request->request, request->reason);
        } else {
            qCWarning(lcRooms, "dropped a malformed frame of %lld bytes from %s",
                      qlonglong(bytes.size()), who.constData());
        }
    }
    finishClosing();
}

void RoomService::peerClosed(PeerLink* link)
{
    {
        Depth depth(m_depth);
        dropSession(link, Leaving::Dropped);
    }
    finishClosing();
}

// Keeps a link that sends no frames but still answers from being closed by sweep() as silent.
void RoomService::peerAlive(PeerLink* link)
{
    if (const auto it = m_sessions.find(link); it != m_sessions.end())
        it->second->lastHeard = now();
}

// Sign-in is the one frame taken from a session without a user id, so the functions called below
// can rely on s.userId being set.
void RoomService::handle(Session& s, const ServiceFrame::ToService& frame)
{
    using namespace ServiceFrame;
    if (const auto* f = std::get_if<SignIn>(&frame)) {
        signIn(s, *f);
        return;
    }
    if (s.userId.isEmpty()) {
        std::visit(
            [&](const auto& f) {
                // Decided at compile time for each frame type: one that carries a request number
                // gets an answer, as its sender waits for it; the others are only logged.
                if constexpr (requires { f.request; })
                    fail(s, f.request, QStringLiteral("not signed in"));
                else
                    qCWarning(lcRooms, "dropped a room frame from a client not signed in");
            },
            frame);
        return;
    }
    if (const auto* f = std::get_if<CreateRoom>(&frame)) {
        create(s, *f);
    } else if (const auto* f = std::get_if<JoinRoom>(&frame)) {
        if (Room* r = room(f->roomId))
            join(s, f->request, r, f->joinData);
        else
            fail(s, f->request, QStringLiteral("no such room"));
    } else if (const auto* f = std::get_if<ListRooms>(&frame)) {
        list(s, *f);
    } else if (const auto* f = std::get_if<Send>(&frame)) {
        send(s, *f);
    } else if (const auto* f = std::get_if<Leave>(&frame)) {
        leave(s, f->connection);
    }
}

// Each refusal leaves the session as it was, so the client may try again on the same link until
// closeUnsigned() finds its time up.
void RoomService::signIn(Session& s, const ServiceFrame::SignIn& f)
{
    if (!s.userId.isEmpty())
        return fail(s, f.request, QStringLiteral("already signed in"));
    if (f.gameId != m_settings.gameId)
        return fail(s, f.request, QStringLiteral("not this game's service"));
    if (f.connectionName != m_settings.connectionName)
        return fail(s, f.request, QStringLiteral("no such connection"));
    const QVariant name = f.args.value(QStringLiteral("userId"));
    if (name.typeId() != QMetaType::QString)
        return fail(s, f.request, QStringLiteral("no user name"));
    QString base = cleanName(name.toString(), m_settings.nickLength);
    if (base.isEmpty())
        base = QStringLiteral("player");
    const QVariant device = f.args.value(QStringLiteral("deviceID"));
    const QString deviceId =
        device.typeId() == QMetaType::QString ? device.toString().left(DeviceIdLength) : QString();
    // The same device signing in again has lost its old link, though that may still look open:
    // the old session ends as a dropped link, so its seats wait and its name is free again.
    if (Session* other = deviceId.isEmpty() ? nullptr : m_byDevice.value(deviceId);
        other && other != &s) {
        qCInfo(lcRooms, "%s: its device signed in again; the old link is closed",
               RoomLog::quoted(other->userId).constData());
        // Dropped here and now, not through close(), because the old name must be free before the
        // directory is asked below. The link is copied first, as dropSession() destroys the
        // session that `other` points to.
        PeerLink* older = other->link;
        older->closeLink();
        dropSession(older, Leaving::Dropped);
    }
    const auto id = m_directory->signIn(base, m_settings.maxUsers);
    if (!id)
        return fail(s, f.request, QStringLiteral("too many users"));
    // From here on the user goes by the id the directory gave, not by the name asked for; the
    // reply tells the client which it is.
    s.userId = *id;
    s.deviceId = deviceId;
    m_byUser.insert(s.userId, &s);
    if (!deviceId.isEmpty())
        m_byDevice.insert(deviceId, &s);
    if (std::exchange(s.waiting, false))
        --m_unsigned;
    reply(s, ServiceFrame::SignedIn{f.request, *id});
    qCInfo(lcRooms, "%s signed in (%d users)", RoomLog::quoted(*id).constData(),
           m_directory->userCount());
}

// Creating a room that already runs means joining it, so of two players who create the same id the
// second simply enters. That case comes before the room limit, so a full service still lets
// players into running games.
void RoomService::create(Session& s, const ServiceFrame::CreateRoom& f)
{
    if (f.roomType == HallType) {
        if (f.roomId != HallId)
            return fail(s, f.request, QStringLiteral("there is one hall"));
        return join(s, f.request, m_hall, f.joinData);
    }
    if (f.roomType != GameType)
        return fail(s, f.request, QStringLiteral("no such room type"));
    if (Room* r = room(f.roomId)) {
        if (r->kind() != RoomMessages::Room::Game)
            return fail(s, f.request, QStringLiteral("not a game room"));
        return join(s, f.request, r, f.joinData);
    }
    if (f.roomId.isEmpty())
        return fail(s, f.request, QStringLiteral("no room id"));
    // A room id goes into the listings and the log as it is: nothing in it may steer them.
    if (OutsideText::clean(f.roomId, ServiceFrame::MaxNameLength) != f.roomId)
        return fail(s, f.request, QStringLiteral("a room id of characters that cannot be shown"));
    if (m_directory->roomCount(GameType) >= m_settings.maxRooms)
        return fail(s, f.request, QStringLiteral("too many rooms"));
    RoomHost& host = *this;
    auto r = std::make_unique<GameRoom>(host, f.roomId, s.userId, m_resolvers());
    Room* created = r.get();
    // The room and its listing entry must both stand before join(), which corrects the entry's
    // user count from 0 once the player is in.
    m_rooms[f.roomId] = std::move(r);
    QVariantMap data = f.roomData;
    // What the listing says of the game is the service's to say: its creator and its year.
    data.insert(RoomKeys::Owner, s.userId);
    data.insert(RoomKeys::Year, 0);
    m_directory->putRoom({f.roomId, GameType, f.visible, data, 0});
    qCInfo(lcRooms, "game %s: created by %s", qPrintable(f.roomId), qPrintable(s.userId));
    join(s, f.request, created, f.joinData);
}

void RoomService::join(Session& s, qint32 request, Room* r, const QVariantMap& joinData)
{
    for (const auto& [id, c] : s.connections)
        if (c.roomId == r->id())
            return fail(s, request, QStringLiteral("already in this room"));
    // Connection numbers count within the session and are what the client sees; member numbers
    // count across the service and are what the rooms use. m_members leads from the second to the
    // first.
    const qint32 connection = ++s.lastConnection;
    const int member = ++m_lastMember;
    s.connections[connection] = {r->id(), member};
    m_members.insert(member, {&s, connection});
    // Sent before the room hears of the newcomer, so the client knows the connection's number when
    // the room's first messages reach it.
    reply(s, ServiceFrame::Joined{request, connection, r->id()});
    r->entered({member, s.userId}, joinData);
    if (m_unsaved.count(r->id()))
        tellNotSaved(r->id(), member);
    // Asked anew instead of taken as true, since a room can call expel() while it lets a member
    // in.
    if (r->kind() == RoomMessages::Room::Game)
        m_hall->setInGame(s.userId, isInGameRoom(s.userId));
    updateEntry(r);
}

void RoomService::list(Session& s, const ServiceFrame::ListRooms& f)
{
    ServiceFrame::Listed out{f.request, {}};
    // The client's wish is cut to MaxListing: a request for 500 rooms gets at most 100.
    const int limit = std::min<int>(f.limit, MaxListing);
    for (const RoomEntry& e : m_directory->listRooms(f.roomType, f.criteria, limit, f.offset))
        out.rooms.append({e.id, e.data, e.users});
    reply(s, out);
}

void RoomService::send(Session& s, const ServiceFrame::Send& f)
{
    const auto c = s.connections.find(f.connection);
    Room* r = c == s.connections.end() ? nullptr : room(c->second.roomId);
    if (!r) {
        qCWarning(lcRooms, "dropped %s from %s: no such connection",
                  RoomLog::quoted(f.type).constData(), RoomLog::quoted(s.userId).constData());
        return;
    }
    // This check must come before the chat and nick rules, which read values[0] without testing
    // that it is there.
    const auto* shape = RoomMessages::find(r->kind(), RoomMessages::Direction::ToRoom, f.type);
    if (!shape || !RoomMessages::matches(*shape, f.values)) {
        qCWarning(lcRooms, "%s %s: dropped %s from %s: %s",
                  qPrintable(RoomMessages::typeName(r->kind())), qPrintable(r->id()),
                  RoomLog::quoted(f.type).constData(), RoomLog::quoted(s.userId).constData(),
                  shape ? "values of the wrong number or type" : "a type the room does not take");
        return;
    }
    // A copy, because the two rules below shorten or clean the text in place; the room gets the
    // changed values.
    QVariantList values = f.values;
    if (f.type == QLatin1String("chat") && !allowChat(s, f.connection, values))
        return;
    if (f.type == QLatin1String("nick") && !allowNick(s, f.connection, values))
        return;
    r->message({c->second.member, s.userId}, f.type, values);
}

bool RoomService::allowChat(Session& s, qint32 connection, QVariantList& values)
{
    const QString line = values[0].toString();
    // An empty line is dropped without a word and does not count against the sender's burst.
    if (line.isEmpty())
        return false;
    if (!withinBurst(s, connection, s.chatTimes, m_settings.chatBurst, m_settings.chatWindowMs,
                     "chat lines"))
        return false;
    values[0] = line.left(m_settings.chatLength);
    return true;
}

bool RoomService::allowNick(Session& s, qint32 connection, QVariantList& values)
{
    // Cleaned before it counts: a nick of nothing but control characters is no nick.
    const QString nick = cleanName(values[0].toString(), m_settings.nickLength);
    if (nick.isEmpty()) {
        qCWarning(lcRooms, "dropped a nick of %s: nothing in it can be shown",
                  RoomLog::quoted(s.userId).constData());
        return false;
    }
    if (!withinBurst(s, connection, s.nickTimes, m_settings.nickBurst, m_settings.nickWindowMs,
                     "nicks"))
        return false;
    // The room gets the cleaned nick, never the text as it was sent.
    values[0] = nick;
    return true;
}

// A sliding window over accepted messages; refused ones are not entered, so going on too fast does
// not lengthen the wait. With a burst of 3 in 10000 ms and lines taken at 0, 1000 and 2000, one at
// 5000 is refused, and one at 10000 passes because the first has left the window.
bool RoomService::withinBurst(Session& s, qint32 connection, std::deque<qint64>& times, int burst,
                              qint64 windowMs, const char* what)
{
    const qint64 t = now();
    while (!times.empty() && t - times.front() >= windowMs)
        times.pop_front();
    if (int(times.size()) < burst) {
        times.push_back(t);
        s.tooFastLogged = false;
        return true;
    }
    // A flood logs one line, however long it lasts; the sender hears of every refusal, so that
    // his own screen tells him why his line did not appear.
    if (!s.tooFastLogged)
        qCWarning(lcRooms, "refusing %s of %s: more than %d in %lld s", what,
                  RoomLog::quoted(s.userId).constData(), burst, qlonglong(windowMs / 1000));
    s.tooFastLogged = true;
    reply(s, ServiceFrame::Deliver{connection, QStringLiteral("notice"), TooFast});
    return false;
}

void RoomService::leave(Session& s, qint32 connection)
{
    const auto c = s.connections.find(connection);
    if (c == s.connections.end())
        return;
    // Copied because the entry is erased next. The connection and member go before the room is
    // told, so its farewells do not go to the one who left, and isInGameRoom() no longer counts
    // this room.
    const Connection gone = c->second;
    s.connections.erase(c);
    m_members.remove(gone.member);
    if (Room* r = room(gone.roomId)) {
        r->left({gone.member, s.userId}, Leaving::Deliberately);
        connectionEnded(s.userId, r);
        updateEntry(r);
    }
}

// Tells the hall that a user left a game. He may still sit in another one, so the mark is worked
// out again; callers must first have taken the connection, or the whole session, out of the
// lookup.
void RoomService::connectionEnded(const QString& userId, Room* r)
{
    if (r->kind() != RoomMessages::Room::Game)
        return;
    m_hall->setInGame(userId, isInGameRoom(userId));
    m_hall->leftGame(userId, r->id());
}

void RoomService::deliver(const Member& to, const QString& type, const QVariantList& values)
{
    sendTail(to, ServiceFrame::encodeDeliverTail(type, values), false);
}

void RoomService::deliverEncoded(const Member& to, const EncodedMessage& message)
{
    sendTail(to, message.tail, false);
}

void RoomService::deliverToAll(const std::vector<Member>& to, const QString& type,
                               const QVariantList& values, Pace pace)
{
    // The message is encoded once for everybody; sendTail() only joins each member's connection
    // number to it.
    const QByteArray tail = ServiceFrame::encodeDeliverTail(type, values);
    const bool soon = pace == Pace::Soon && m_settings.hallPaceMs > 0;
    for (const Member& m : to)
        sendTail(m, tail, soon);
}

void RoomService::sendTail(const Member& to, const QByteArray& tail, bool soon)
{
    // A member who has left or been expelled is passed over, so a room may still name him while it
    // tells the others.
    const auto it = m_members.constFind(to.id);
    if (it == m_members.constEnd())
        return;
    const QByteArray frame = ServiceFrame::spliceDeliver(it->connection, tail);
    if (soon)
        sendSoon(*it->session, frame);
    else
        sendBytes(*it->session, frame);
}

// Ends a membership at the room's own wish. The room is not told through left(), as it asked for
// this itself; only the client and the hall hear of it.
void RoomService::expel(const Member& member)
{
    const auto it = m_members.constFind(member.id);
    if (it == m_members.constEnd())
        return;
    // Copied before the removal, which makes the iterator invalid. The room's id is likewise read
    // before the connection that holds it is erased.
    const MemberRef ref = *it;
    m_members.remove(member.id);
    const auto c = ref.session->connections.find(ref.connection);
    const QString roomId = c == ref.session->connections.end() ? QString() : c->second.roomId;
    ref.session->connections.erase(ref.connection);
    reply(*ref.session, ServiceFrame::Closed{ref.connection});
    if (Room* r = room(roomId))
        connectionEnded(member.userId, r);
}

// Only asks; claimFailed() does the counting, so claims that succeed cost nothing. The failures
// belong to the session, and trying in another room does not start a new count.
bool RoomService::mayClaimSeat(const Member& member)
{
    const auto it = m_members.constFind(member.id);
    if (it == m_members.constEnd())
        return false;
    std::deque<qint64>& times = it->session->failedClaims;
    const qint64 t = now();
    while (!times.empty() && t - times.front() >= m_settings.claimWindowMs)
        times.pop_front();
    return int(times.size()) < m_settings.claimBurst;
}

void RoomService::claimFailed(const Member& member)
{
    const auto it = m_members.constFind(member.id);
    if (it == m_members.constEnd())
        return;
    it->session->failedClaims.push_back(now());
    qCWarning(lcRooms, "%s claimed a seat that is not his (%d lately)", qPrintable(member.userId),
              int(it->session->failedClaims.size()));
}

void RoomService::reply(Session& s, const ServiceFrame::ToClient& frame)
{
    sendBytes(s, ServiceFrame::encode(frame));
}

void RoomService::sendBytes(Session& s, const QByteArray& frame)
{
    if (s.closing)
        return;
    // Frames put off by sendSoon() go first, so that this one does not overtake them.
    flushSoon(s);
    s.link->sendFrame(frame);
    closeIfBehind(s);
}

// Collects frames for a link until the pace timer sends them together. A link flushed early by
// sendBytes() can enter m_soonLinks a second time; the later flush then finds nothing to send.
void RoomService::sendSoon(Session& s, const QByteArray& frame)
{
    if (s.closing)
        return;
    if (s.soon.empty())
        m_soonLinks.push_back(s.link);
    s.soon.push_back(frame);
    // With a cap of 1000, 900 bytes held last time and 120 waiting here, the link is asked again;
    // if it has drained to 100 meanwhile, the sum is 220 and it stays open.
    s.soonBytes += frame.size();
    // Asking the link is dear for every frame of a crowded hall: what it held last time stands in.
    if (s.pendingThen + s.soonBytes > m_settings.sendQueueCap)
        closeIfBehind(s);
    if (!m_paceTimer) {
        m_paceTimer = std::make_unique<QTimer>();
        m_paceTimer->setSingleShot(true);
        m_paceTimer->setInterval(int(m_settings.hallPaceMs));
        QObject::connect(m_paceTimer.get(), &QTimer::timeout, m_paceTimer.get(),
                         [this] { flushAllSoon(); });
    }
    // A running timer is not started again, so a steady stream of frames cannot put off the first
    // one beyond a single interval.
    if (!m_paceTimer->isActive())
        m_paceTimer->start();
}

void RoomService::flushSoon(Session& s)
{
    if (s.soon.empty())
        return;
    // The list is emptied before sending, and for a closing session its frames are thrown away.
    const std::vector<QByteArray> frames = std::exchange(s.soon, {});
    s.soonBytes = 0;
    if (s.closing)
        return;
    for (const QByteArray& f : frames)
        s.link->sendFrame(f);
}

void RoomService::flushAllSoon()
{
    {
        Depth depth(m_depth);
        // A link gone meanwhile is no longer among the sessions; one made since under the same
        // address only has its frames sent a moment early.
        for (PeerLink* link : std::exchange(m_soonLinks, {}))
            if (const auto it = m_sessions.find(link); it != m_sessions.end()) {
                flushSoon(*it->second);
                closeIfBehind(*it->second);
            }
    }
    finishClosing();
}

void RoomService::closeIfBehind(Session& s)
{
    if (s.closing)
        return;
    // The fresh figure also serves sendSoon() as its estimate until the next time the link is
    // asked.
    s.pendingThen = s.link->pendingBytes();
    if (s.pendingThen + s.soonBytes > m_settings.sendQueueCap) {
        qCWarning(lcRooms, "closing %s: it does not read what it is sent",
                  qPrintable(s.userId.isEmpty() ? QStringLiteral("a client") : s.userId));
        close(s);
    }
}

void RoomService::fail(Session& s, qint32 request, const QString& error)
{
    reply(s, ServiceFrame::Failed{request, error});
}

// Writes to the directory only when the count has changed, and never makes an entry for a room
// that has none.
void RoomService::updateEntry(Room* r)
{
    if (auto e = m_directory->room(r->id()); e && e->users != r->memberCount()) {
        e->users = r->memberCount();
        m_directory->putRoom(*e);
    }
}

// Answers through m_byUser, so a user whose session is being dropped is already in no room.
bool RoomService::isInRoom(const QString& userId, const QString& roomId) const
{
    if (const Session* s = m_byUser.value(userId))
        for (const auto& [id, c] : s->connections)
            if (c.roomId == roomId)
                return true;
    return false;
}

bool RoomService::isInGameRoom(const QString& userId) const
{
    if (const Session* s = m_byUser.value(userId))
        for (const auto& [id, c] : s->connections)
            if (Room* r = room(c.roomId); r && r->kind() == RoomMessages::Room::Game)
                return true;
    return false;
}

// Ends a session at once. It leaves the lookups before any room is told, so a second call for the
// same link finds nothing, and isInGameRoom() answers false for the user throughout. The local
// pointer keeps the session alive until the rooms are done.
void RoomService::dropSession(PeerLink* link, Leaving how)
{
    const auto it = m_sessions.find(link);
    if (it == m_sessions.end())
        return;
    std::unique_ptr<Session> s = std::move(it->second);
    m_sessions.erase(it);
    // Compared with this session first, so that an entry that belongs to another session under the
    // same name stays.
    if (m_byUser.value(s->userId) == s.get())
        m_byUser.remove(s->userId);
    if (m_byDevice.value(s->deviceId) == s.get())
        m_byDevice.remove(s->deviceId);
    if (s->waiting)
        --m_unsigned;
    s->closing = true; // nothing more goes to it
    for (const auto& [id, c] : s->connections) {
        // Removed before the room hears of it, so that nothing the room sends in answer looks for
        // this member.
        m_members.remove(c.member);
        if (Room* r = room(c.roomId)) {
            r->left({c.member, s->userId}, how);
            connectionEnded(s->userId, r);
            updateEntry(r);
        }
    }
    if (!s->userId.isEmpty()) {
        // The name is given back last, once every room has been told that its user is gone.
        m_directory->signOut(s->userId);
        m_hall->setInGame(s->userId, false);
        qCInfo(lcRooms, "%s signed out (%d users)", qPrintable(s->userId),
               m_directory->userCount());
    }
}

// Drops the marked sessions, but only when no outer call is still working with them. Its own Depth
// makes calls from within the loop return at once; what they mark is added to m_closing and taken
// by this same loop.
void RoomService::finishClosing()
{
    if (m_depth > 0)
        return;
    Depth depth(m_depth);
    // Dropping one session tells its rooms, which may find another reader too slow: each round
    // closes at least one session, so the rounds end.
    while (!m_closing.empty()) {
        PeerLink* link = m_closing.back();
        m_closing.pop_back();
        // The link may have closed by itself since it was marked.
        if (!m_sessions.count(link))
            continue;
        link->closeLink();
        dropSession(link, Leaving::Dropped);
    }
}

// Marks only, because callers hold a reference to the session or are walking m_sessions. The flag
// stops further sending and keeps the link from being queued twice; the session lives until
// finishClosing().
void RoomService::close(Session& s)
{
    if (s.closing)
        return;
    s.closing = true;
    m_closing.push_back(s.link);
}

void RoomService::closeUnsigned(qint64 t)
{
    int closed = 0;
    for (const auto& [link, s] : m_sessions)
        if (s->waiting && !s->closing && t - s->opened >= m_settings.signInMs) {
            close(*s);
            ++closed;
        }
    if (closed > 0)
        qCInfo(lcRooms, "closed %d links that did not sign in within %lld ms", closed,
               qlonglong(m_settings.signInMs));
}

// The service's periodic housekeeping: late and silent links first, then the rooms' own sweeps,
// then saves and removals the store refused, and last the rooms left empty.
void RoomService::sweep()
{
    const qint64 t = now();
    closeUnsigned(t);
    for (const auto& [link, s] : m_sessions)
        if (t - s->lastHeard >= m_settings.silenceMs && !s->closing) {
            qCInfo(lcRooms, "closing %s: silent for %lld s",
                   qPrintable(s->userId.isEmpty() ? QStringLiteral("a client") : s->userId),
                   qlonglong((t - s->lastHeard) / 1000));
            close(*s);
        }
    // Done before the rooms' sweeps, so that they no longer count members whose links have just
    // been given up.
    finishClosing();
    {
        Depth depth(m_depth);
        for (const auto& [id, r] : m_rooms)
            r->sweep();
    }
    finishClosing();
    // What the store refused is tried again now and then, so that a device that has room again
    // holds the games before their next year comes.
    if (m_store && (!m_unsaved.empty() || !m_unremoved.empty()) &&
        t - m_lastRetry >= m_settings.storeRetryMs) {
        m_lastRetry = t;
        // A busy room is being written anyway once its job comes back.
        for (const QString& id : m_unsaved)
            if (auto* r = dynamic_cast<GameRoom*>(room(id)); r && !r->busy())
                if (auto record = r->record(); record)
                    m_toWrite[id] = {std::move(record)};
        // Set so that a batch goes out even when no game has a record to write and only removals
        // are left.
        m_removalsOwed = true;
        writeWaiting();
    }
    for (auto it = m_rooms.begin(); it != m_rooms.end();) {
        Room* r = it->second.get();
        // The hall always stays, as does a room with a job still out. With a grace period of 60000
        // ms, a room empty since 5000 goes at the first sweep from 65000 on.
        if (r != m_hall && !r->busy() && r->memberCount() == 0 && r->emptySince() >= 0 &&
            t - r->emptySince() >= m_settings.gracePeriodMs) {
            qCInfo(lcRooms, "game %s: dropped after standing empty", qPrintable(r->id()));
            // The saved game and the listing entry go first, while r is still there to give its
            // id; the erase destroys the room.
            gameOver(r->id(), {});
            m_directory->removeRoom(r->id());
            it = m_rooms.erase(it);
        } else {
            ++it;
        }
    }
}
