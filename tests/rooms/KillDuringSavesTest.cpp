// The real service killed with SIGKILL while a burst of years is being saved: every year a player
// was shown is in the store afterwards, a "done" the other player heard of is kept with it, every
// row reads, and the service started again on the same folder and port lists the games and lets
// their players back in, the years going on from there.
//
// TORVANE_KILL_ROOMS sets the number of rooms (24 unless told), for a larger run by hand.
#include "WsSupport.h"

#include "rooms/SqliteRoomStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using namespace rooms_test;

namespace {

constexpr int kSide = 5;
constexpr int kLongWaitMs = 60'000; // a loaded machine may be slow; nothing here is timed

int roomCount()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("TORVANE_KILL_ROOMS", &ok);
    return ok && n > 0 ? n : 24;
}

// torvane-rooms on a folder, resolving the years on a pool and writing the store on a thread of
// its own; killed, never asked to stop, and killed with the test at the latest.
class Service
{
public:
    Service(const QString& data, quint16 wantedPort)
    {
        process.setProgram(QStringLiteral(TORVANE_ROOMS_EXE));
        process.setArguments({"--listen", QStringLiteral("127.0.0.1:%1").arg(wantedPort), "--data",
                              data, "--workers", "4", "--min-map-size", QString::number(kSide),
                              "--max-rooms", "5000", "--max-users", "20000"});
        // Its log would fill a pipe nobody reads and stall it.
        if (!qEnvironmentVariableIsSet("TORVANE_ROOMS_LOG"))
            process.setStandardErrorFile(QProcess::nullDevice());
        // Killed with the test, also when the test itself is killed or crashes.
        process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process.start();
        if (process.waitForStarted(WaitMs))
            port = listeningPort(process, said);
    }
    ~Service() { kill(); }
    // SIGKILL now; waiting for the end comes later, outside the handler that calls this.
    void killNow()
    {
        if (process.state() != QProcess::NotRunning)
            process.kill();
        killed = true;
    }
    void kill()
    {
        killNow();
        process.waitForFinished(kLongWaitMs);
    }
    QProcess process;
    bool killed = false;
    quint16 port = 0;
    QByteArray said;
};

// One player's device: what it was shown of its room.
struct Player
{
    QString name;
    QString device;
    std::unique_ptr<ServiceClient> client;
    std::unique_ptr<RoomConnection> room;
    bool signedIn = false;
    bool lost = false;
    int country = 0;
    int year = -1; // the highest year shown in a "turn"
    bool over = false;
    // The other players' "done"s it heard of, with the year it was playing then.
    std::vector<std::pair<QString, int>> heardDone;
};

struct PlayedRoom
{
    QString id;
    Player players[2];
    int seen() const { return std::max(players[0].year, players[1].year); }
    bool over() const { return players[0].over || players[1].over; }
};

// Where the burst is cut: once this many turns of the burst's year have arrived, once the
// players have heard of this many "done"s of the others, or at this share of the time the year
// before took from its "done"s to its last turn (its rooms being resolved and written then,
// however fast the machine).
struct KillPoint
{
    const char* what;
    bool everyoneDone = true; // else only the first player of each room ends his year
    int afterTurns = 0;
    int afterDonesHeard = 0;
    double ofBurst = -1;
};

// Every player's device, room by room, and what each was shown.
class Devices
{
public:
    explicit Devices(int rooms) : m_games(std::size_t(rooms))
    {
        for (int r = 0; r < rooms; ++r) {
            PlayedRoom& g = m_games[std::size_t(r)];
            g.id = QStringLiteral("tor_k%1").arg(r);
            for (int k = 0; k < 2; ++k) {
                g.players[k].name = QStringLiteral("p%1%2").arg(r).arg(QLatin1Char("ab"[k]));
                g.players[k].device = QStringLiteral("dev-") + g.players[k].name;
            }
        }
    }

    std::vector<PlayedRoom>& games() { return m_games; }
    int turnsSinceMark() const { return m_turns; }
    int donesHeardSinceMark() const { return m_dones; }
    void mark()
    {
        m_turns = m_dones = 0;
        m_sinceMark.start();
    }
    // How long the last year played took, from the "done"s to its last turn.
    qint64 burstNs() const { return m_burstNs; }
    // Run after every message a player records: a kill point fires inside it, as soon as what
    // was shown has been written down.
    std::function<void()> afterEach;

    void forEachPlayer(const std::function<void(PlayedRoom&, Player&)>& f)
    {
        for (PlayedRoom& g : m_games)
            for (Player& p : g.players)
                f(g, p);
    }

    bool signInAll(quint16 port)
    {
        // In batches: the service holds only so many links that have not signed in.
        std::vector<Player*> all;
        forEachPlayer([&](PlayedRoom&, Player& p) { all.push_back(&p); });
        constexpr std::size_t Batch = 100;
        for (std::size_t first = 0; first < all.size(); first += Batch) {
            const std::size_t end = std::min(all.size(), first + Batch);
            for (std::size_t i = first; i < end; ++i)
                signIn(*all[i], port);
            if (!QTest::qWaitFor(
                    [&] {
                        return std::all_of(all.begin() + qsizetype(first),
                                           all.begin() + qsizetype(end),
                                           [](const Player* p) { return p->signedIn; });
                    },
                    kLongWaitMs))
                return false;
        }
        return true;
    }

    // Every room made, its map set, its second player in, and started: every player has a turn.
    bool startAll()
    {
        const QByteArray map = mapBytes(kSide, 2);
        for (PlayedRoom& g : m_games)
            enter(g, g.players[0], true, [map](RoomConnection& c) {
                c.send(QStringLiteral("setw"), {map, qint32(2), qint32(kSide)});
            });
        if (!everyRoomHas(0))
            return false;
        for (PlayedRoom& g : m_games)
            enter(g, g.players[1], true, {});
        if (!everyRoomHas(1))
            return false;
        for (PlayedRoom& g : m_games)
            g.players[0].room->send(QStringLiteral("start"), {});
        return QTest::qWaitFor(
            [&] {
                return std::all_of(m_games.begin(), m_games.end(), [](const PlayedRoom& g) {
                    return g.players[0].year >= 0 && g.players[1].year >= 0;
                });
            },
            kLongWaitMs);
    }

    // Back after a restart: the players of a room join it again as the devices they were, and
    // what they are shown from then on is counted afresh.
    bool rejoin(PlayedRoom& g, quint16 port)
    {
        for (Player& p : g.players) {
            p.room.reset();
            p.signedIn = p.lost = false;
            p.year = -1;
            p.heardDone.clear();
            signIn(p, port);
        }
        if (!QTest::qWaitFor([&] { return g.players[0].signedIn && g.players[1].signedIn; },
                             kLongWaitMs))
            return false;
        for (Player& p : g.players)
            enter(g, p, false, {});
        return QTest::qWaitFor([&] { return g.players[0].room && g.players[1].room; }, kLongWaitMs);
    }

    // Every room's players end their year at once (or only the first of each room).
    void sendDones(bool everyone)
    {
        for (PlayedRoom& g : m_games)
            for (int k = 0; k < (everyone ? 2 : 1); ++k)
                g.players[k].room->send(QStringLiteral("done"), {});
    }

    // Every room's players are past these years, or their game is over.
    bool beyond(const std::map<QString, int>& years) const
    {
        return std::all_of(m_games.begin(), m_games.end(), [&](const PlayedRoom& g) {
            return g.over() ||
                   (g.players[0].year > years.at(g.id) && g.players[1].year > years.at(g.id));
        });
    }

    std::map<QString, int> yearsNow() const
    {
        std::map<QString, int> out;
        for (const PlayedRoom& g : m_games)
            out[g.id] = g.seen();
        return out;
    }

    // Plays one year in a burst to its end.
    bool playYear()
    {
        const auto before = yearsNow();
        mark();
        sendDones(true);
        // Busy until the last turn, so that its time is not that of a sleep between looks.
        while (!beyond(before) && m_sinceMark.elapsed() < kLongWaitMs)
            QCoreApplication::processEvents();
        m_burstNs = m_sinceMark.nsecsElapsed();
        return beyond(before);
    }

    bool allLinksLost()
    {
        return QTest::qWaitFor(
            [&] {
                bool all = true;
                forEachPlayer([&](PlayedRoom&, Player& p) { all = all && (!p.room || p.lost); });
                return all;
            },
            kLongWaitMs);
    }

private:
    void signIn(Player& p, quint16 port)
    {
        p.client = std::make_unique<ServiceClient>(std::make_unique<WebSocketTransport>(
            QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port))));
        p.client->signIn(QString::fromLatin1(ServiceDefaults::GameId), QStringLiteral("public"),
                         {{QStringLiteral("userId"), p.name}},
                         [&p](const QString& id, const QString&) { p.signedIn = id == p.name; });
    }

    void enter(PlayedRoom& g, Player& p, bool create, std::function<void(RoomConnection&)> then)
    {
        QVariantMap join{{QLatin1String(RoomKeys::Nick), p.name},
                         {QLatin1String(RoomKeys::DeviceId), p.device}};
        if (p.country) {
            join.insert(QLatin1String(RoomKeys::LastGame), g.id);
            join.insert(QLatin1String(RoomKeys::LastCountry), p.country);
        }
        auto take = [this, &p, then](std::unique_ptr<RoomConnection> c, const QString&) {
            if (!c)
                return;
            c->addHandler(QStringLiteral("turn"), [this, &p](const QVariantList& v) {
                if (v.size() < 2)
                    return;
                p.year = std::max(p.year, v[0].toInt());
                p.country = v[1].toInt();
                ++m_turns;
                if (afterEach)
                    afterEach();
            });
            c->addHandler(QStringLiteral("pldone"), [this, &p](const QVariantList& v) {
                if (v.isEmpty() || v[0].toString() == p.name)
                    return;
                p.heardDone.push_back({v[0].toString(), p.year});
                ++m_dones;
                if (afterEach)
                    afterEach();
            });
            for (const char* end : {"win", "lose"})
                c->addHandler(QLatin1String(end), [&p](const QVariantList&) { p.over = true; });
            c->setDisconnectHandler([&p] { p.lost = true; });
            if (then)
                then(*c);
            p.room = std::move(c);
        };
        if (create)
            p.client->createOrJoinRoom(g.id, rooms_test::Game, true, {}, join, take);
        else
            p.client->joinRoom(g.id, join, take);
    }

    bool everyRoomHas(int k)
    {
        return QTest::qWaitFor(
            [&] {
                return std::all_of(m_games.begin(), m_games.end(), [k](const PlayedRoom& g) {
                    return g.players[k].room != nullptr;
                });
            },
            kLongWaitMs);
    }

    std::vector<PlayedRoom> m_games;
    int m_turns = 0;
    QElapsedTimer m_sinceMark;
    qint64 m_burstNs = 0;
    int m_dones = 0;
};

// What the store holds of one room, read as the service reads it.
struct Row
{
    int year = 0;
    QJsonObject state;
};

// Whether the player's seat in a room's stored state has ended its year.
bool keptDone(const QJsonObject& state, const QString& who)
{
    for (const QJsonValue& s : state.value(QLatin1String("seats")).toArray())
        if (s.toObject().value(QLatin1String("nick")).toString() == who)
            return s.toObject().value(QLatin1String("done")).toBool();
    return false;
}

int damagedRows(const QString& data)
{
    const QByteArray path = QFile::encodeName(QDir(data).filePath(SqliteRoomStore::kFileName));
    sqlite3* db = nullptr;
    int n = -1;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM damaged", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            n = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return n;
}

} // namespace

TEST(KilledService, LosesNoYearAPlayerHasSeen)
{
    const std::vector<KillPoint> points = {
        {.what = "at the first turn of the burst", .afterTurns = 1},
        {.what = "with half the burst's turns out", .afterTurns = roomCount()},
        {.what = "a quarter into the burst", .ofBurst = 0.25},
        {.what = "half into the burst", .ofBurst = 0.5},
        {.what = "three quarters into the burst", .ofBurst = 0.75},
        {.what = "at the first word of a done", .everyoneDone = false, .afterDonesHeard = 1},
        {.what = "with half the words of dones out",
         .everyoneDone = false,
         .afterDonesHeard = std::max(1, roomCount() / 2)},
    };
    for (const KillPoint& point : points) {
        SCOPED_TRACE(point.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString data = folder.filePath(QStringLiteral("data"));
        auto service = std::make_unique<Service>(data, 0);
        ASSERT_NE(service->port, 0) << service->said.toStdString();
        const quint16 port = service->port;

        Devices devices(roomCount());
        ASSERT_TRUE(devices.signInAll(port));
        ASSERT_TRUE(devices.startAll());
        // A few years first, so that every room has rows written over and over.
        for (int year = 0; year < 2; ++year)
            ASSERT_TRUE(devices.playYear()) << "year " << year;
        const qint64 burstNs = devices.burstNs();
        const std::map<QString, int> before = devices.yearsNow();

        devices.mark();
        devices.afterEach = [&] {
            if ((point.afterTurns > 0 && devices.turnsSinceMark() >= point.afterTurns) ||
                (point.afterDonesHeard > 0 &&
                 devices.donesHeardSinceMark() >= point.afterDonesHeard))
                service->killNow();
        };
        devices.sendDones(point.everyoneDone);
        if (point.ofBurst >= 0) {
            // Busy: the delay is often below a millisecond, and the "done"s must go out meanwhile.
            const qint64 ns = qint64(point.ofBurst * double(burstNs));
            QElapsedTimer since;
            since.start();
            while (since.nsecsElapsed() < ns)
                QCoreApplication::processEvents();
            service->killNow();
        }
        // Busy too: a wait that sleeps between looks would hear the kill point late.
        QElapsedTimer waited;
        waited.start();
        while (!service->killed && waited.elapsed() < kLongWaitMs)
            QCoreApplication::processEvents();
        ASSERT_TRUE(service->killed) << "the kill point never came";
        service->kill();
        devices.afterEach = {};
        // What was on its way before the kill is read too: it was shown.
        ASSERT_TRUE(devices.allLinksLost());

        // The store beside the dead service: every row reads, and holds at least the year its
        // players saw, and the "done"s they heard of in that year.
        std::map<QString, Row> rows;
        {
            SqliteRoomStore store(data);
            ASSERT_EQ(store.open(), QString());
            std::vector<StoredRoom> stored;
            ASSERT_EQ(store.loadAll(stored), QString());
            for (const StoredRoom& r : stored) {
                QJsonParseError error;
                const QJsonDocument doc = QJsonDocument::fromJson(r.state, &error);
                EXPECT_EQ(error.error, QJsonParseError::NoError) << r.id.toStdString();
                EXPECT_EQ(doc.object().value(QLatin1String("id")).toString(), r.id);
                EXPECT_EQ(doc.object().value(QLatin1String("year")).toInt(-1), r.year);
                rows[r.id] = {r.year, doc.object()};
            }
        }
        EXPECT_EQ(rows.size(),
                  std::size_t(std::count_if(devices.games().begin(), devices.games().end(),
                                            [](const PlayedRoom& g) { return !g.over(); })));
        // How the kill fell, for the log: rooms whose players were shown the burst's year, rooms
        // whose year was written but not yet shown, and rooms the kill left in the year before;
        // and of those last, the ones whose player heard of the other's "done", and the ones
        // where it was written.
        int shown = 0, writtenUnshown = 0, untouched = 0, doneHeard = 0, doneKept = 0;
        for (const PlayedRoom& g : devices.games()) {
            SCOPED_TRACE(g.id.toStdString());
            const auto row = rows.find(g.id);
            if (g.over()) {
                EXPECT_EQ(row, rows.end()) << "a game its players saw end is gone";
                continue;
            }
            ASSERT_NE(row, rows.end());
            const Row& stored = row->second;
            EXPECT_GE(stored.year, g.seen());
            if (g.seen() > before.at(g.id))
                ++shown;
            else if (stored.year > g.seen())
                ++writtenUnshown;
            else
                ++untouched;
            doneKept += stored.year == before.at(g.id) && keptDone(stored.state, g.players[0].name);
            for (const Player& p : g.players)
                for (const auto& [who, year] : p.heardDone) {
                    if (stored.year > year)
                        continue; // the year it was done in has been written since
                    ++doneHeard;
                    EXPECT_TRUE(keptDone(stored.state, who))
                        << p.name.toStdString() << " heard " << who.toStdString()
                        << " was done in year " << year;
                }
        }
        std::printf("[ killed %-32s] %d rooms: %d shown the next year, %d with it written "
                    "unshown, %d left in the year before, %d heard of a done, %d with it written "
                    "(a year takes %.2f ms)\n",
                    point.what, int(devices.games().size()), shown, writtenUnshown, untouched,
                    doneHeard, doneKept, double(burstNs) / 1e6);

        // Started again on the same folder and port: every room taken up, none set aside, all
        // listed with their year, and a room's players back in it, its years going on.
        service = std::make_unique<Service>(data, port);
        ASSERT_EQ(service->port, port) << service->said.toStdString();
        EXPECT_EQ(damagedRows(data), 0);
        ServiceClient looker(std::make_unique<WebSocketTransport>(
            QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port))));
        bool signedIn = false;
        looker.signIn(QString::fromLatin1(ServiceDefaults::GameId), QStringLiteral("public"),
                      {{QStringLiteral("userId"), QStringLiteral("looker")}},
                      [&](const QString& id, const QString&) { signedIn = !id.isEmpty(); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return signedIn; }, kLongWaitMs));
        // Page by page: the service answers a page of its own size at most.
        std::map<QString, int> listedYears;
        for (bool more = true; more;) {
            bool answered = false;
            looker.listRooms(
                rooms_test::Game, {}, ServiceFrame::MaxListedRooms, int(listedYears.size()),
                [&](const QList<ServiceFrame::RoomListing>& found, const QString&) {
                    for (const ServiceFrame::RoomListing& l : found)
                        listedYears[l.id] = l.roomData.value(QStringLiteral("year"), -1).toInt();
                    more = !found.isEmpty();
                    answered = true;
                });
            ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, kLongWaitMs));
        }
        for (const PlayedRoom& g : devices.games())
            if (!g.over()) {
                ASSERT_TRUE(listedYears.count(g.id)) << g.id.toStdString();
                EXPECT_GE(listedYears[g.id], g.seen()) << g.id.toStdString();
            }

        PlayedRoom* back = nullptr;
        for (PlayedRoom& g : devices.games())
            if (!back && !g.over())
                back = &g;
        ASSERT_NE(back, nullptr);
        const int seen = back->seen();
        ASSERT_TRUE(devices.rejoin(*back, port));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return back->players[0].year >= seen && back->players[1].year >= seen; },
            kLongWaitMs))
            << "shown again the year they saw, or a later one";
        const int resumed = back->players[0].year;
        for (Player& p : back->players)
            p.room->send(QStringLiteral("done"), {});
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return back->players[0].year > resumed && back->players[1].year > resumed; },
            kLongWaitMs))
            << "the years go on";
        service->kill();
    }
}
