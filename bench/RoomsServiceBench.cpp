// The room service as an operator runs it: torvane-rooms started as its own process with --data
// on a temporary folder, N game rooms of 4 players each on 30 x 30 maps, the players' clients on
// threads of this process. Every room's year moves in one burst; printed are the time from a
// room's last "done" to each of its players' "turn" (p50, p99, max), the years handed on per
// second, the service's CPU as cores used, and its memory a room. With --hall N, N users enter
// the hall instead while one game plays on: the service's CPU for their entering, and the game's
// year round trip meanwhile.
//
//   RoomsServiceBench [--service PATH] [--rooms N] [--years N] [--hall N] [--threads N]
//                     [-- extra torvane-rooms options]
#include "GameLogic/MapCode.h"
#include "platform/RoomConnection.h"
#include "platform/ServiceClient.h"
#include "platform/ServiceDefaults.h"
#include "platform/ws/WebSocketTransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Players are stored room by room: player i belongs to room i / PlayersPerRoom, and a remainder of
// 0 marks the one who creates the room, sends its map and starts it.
constexpr int PlayersPerRoom = 4;
// Also handed to the service as its minimum map size, so the two stay in step when this changes.
constexpr int Side = 30;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Splits one of the process's /proc files into its space-separated fields. The list is empty when
// the file cannot be opened, so callers check the size before they index.
QList<QByteArray> procFields(qint64 pid, const char* file)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = f.readAll();
    // The command name in stat may hold spaces: the fields start after its closing bracket.
    if (const int close = text.lastIndexOf(')'); close >= 0)
        text = text.mid(close + 2);
    return text.split(' ');
}

// The service's user and system CPU in seconds, and its resident memory in KiB.
double cpuSeconds(qint64 pid)
{
    // Both times are in clock ticks: at 100 ticks a second, utime 250 and stime 50 give 3.0
    // seconds.
    const QList<QByteArray> f = procFields(pid, "stat");
    // After the name: state is field 0, utime 11, stime 12.
    return f.size() > 12 ? double(f[11].toLongLong() + f[12].toLongLong()) / sysconf(_SC_CLK_TCK)
                         : 0;
}

// The CPU seconds of each of the service's threads, the busiest first.
std::vector<double> threadSeconds(qint64 pid)
{
    // These are totals since each thread began, not for the measured years alone. A thread that
    // ends between the listing and the read yields too few fields and is left out.
    std::vector<double> out;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QList<QByteArray> f =
            procFields(pid, qPrintable(QStringLiteral("task/%1/stat").arg(tid)));
        if (f.size() > 12)
            out.push_back(double(f[11].toLongLong() + f[12].toLongLong()) / sysconf(_SC_CLK_TCK));
    }
    std::sort(out.rbegin(), out.rend());
    return out;
}

qint64 residentKiB(qint64 pid)
{
    // The second field of statm is the resident size in pages: 5000 pages of 4096 bytes give 20000
    // KiB.
    const QList<QByteArray> f = procFields(pid, "statm");
    return f.size() > 1 ? f[1].toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

QByteArray map()
{
    // The numbers 1 to 4 repeat along the cells, so each gets 225 of the 900.
    std::vector<MapCode::Cell> cells(Side * Side);
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = {int(i % PlayersPerRoom) + 1, false};
    return MapCode::deflateRaw(MapCode::encodeBytes(cells));
}

bool until(const std::function<bool()>& done, int seconds = 120)
{
    // Waits for events rather than polling: the clients share the machine with the service.
    const auto start = Clock::now();
    // The loop below sleeps until an event comes, so with no traffic it would never look at the
    // deadline again. This timer wakes it every 100 ms, which is also about how far a wait can
    // overrun.
    QTimer tick;
    tick.start(100);
    while (!done()) {
        if (msSince(start) > seconds * 1000.0)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Members are destroyed in reverse order, so the room connection goes before the client that made
// it.
struct Player
{
    std::unique_ptr<ServiceClient> client;
    std::unique_ptr<RoomConnection> room;
};

// One thread's share of the rooms, driven by its own event loop.
class Rooms
{
public:
    // `first` only shifts the numbers in the room names, so that threads do not share a room; the
    // vectors are indexed from 0 within this share.
    Rooms(QUrl address, int first, int count, QString prefix)
        : m_address(std::move(address)), m_first(first), m_count(count), m_prefix(prefix),
          m_players(std::size_t(count) * PlayersPerRoom), m_lastDone(std::size_t(count)),
          m_got(std::size_t(count), 0)
    {}

    // Takes the rooms from nothing to their first turn: sign in, let the creators in, send the
    // maps, let the others in, start. Each wait guards the next step, since a player's `room` is
    // null until its join has been answered. Nothing is retried: a refused sign-in or join is just
    // not counted, and shows up as a wait that runs out.
    bool setUp()
    {
        int signedIn = 0, joined = 0;
        constexpr std::size_t Batch = 20;
        for (std::size_t first = 0; first < m_players.size(); first += Batch) {
            for (std::size_t i = first; i < std::min(m_players.size(), first + Batch); ++i) {
                m_players[i].client = std::make_unique<ServiceClient>(
                    std::make_unique<WebSocketTransport>(m_address));
                m_players[i].client->signIn(
                    QString::fromLatin1(ServiceDefaults::GameId), QStringLiteral("public"),
                    {{QStringLiteral("userId"), QStringLiteral("%1p%2").arg(m_prefix).arg(i)}},
                    [&](const QString& id, const QString&) { signedIn += !id.isEmpty(); });
            }
            // signedIn is never reset between batches, so the target is cumulative: 24 players
            // wait for 20, then for 24.
            const int expected = int(std::min(m_players.size(), first + Batch));
            if (!until([&] { return signedIn == expected; }))
                return std::fprintf(stderr, "signing in took too long\n"), false;
        }
        const auto enter = [&](std::size_t i) {
            const std::size_t r = i / PlayersPerRoom;
            m_players[i].client->createOrJoinRoom(
                QStringLiteral("%1r%2").arg(m_prefix).arg(m_first + int(r)), QStringLiteral("game"),
                true, {}, {}, [&, r, i](std::unique_ptr<RoomConnection> c, const QString&) {
                    if (!c)
                        return;
                    // The handler goes on running after setUp has returned, so it captures only
                    // `this` and the room's index, none of the locals. It is added before the join
                    // is counted, hence before "start" is sent, and the first turn cannot be
                    // missed.
                    c->addHandler(QStringLiteral("turn"), [this, r](const QVariantList&) {
                        // The turn that answers "start" follows no "done". It counts towards the
                        // room's four but leaves no latency.
                        if (m_lastDone[r] != Clock::time_point{})
                            m_latencies.push_back(msSince(m_lastDone[r]));
                        ++m_got[r];
                    });
                    m_players[i].room = std::move(c);
                    ++joined;
                });
        };
        for (int r = 0; r < m_count; ++r)
            enter(std::size_t(r) * PlayersPerRoom);
        if (!until([&] { return joined == m_count; }))
            return std::fprintf(stderr, "creating took too long\n"), false;
        const QByteArray bytes = map();
        for (int r = 0; r < m_count; ++r)
            m_players[std::size_t(r) * PlayersPerRoom].room->send(QStringLiteral("setw"),
                                                                  {bytes, PlayersPerRoom, Side});
        // The remaining three of each room, sent in only after the creators' maps have gone out.
        for (std::size_t i = 0; i < m_players.size(); ++i)
            if (i % PlayersPerRoom)
                enter(i);
        if (!until([&] { return joined == int(m_players.size()); }))
            return std::fprintf(stderr, "joining took too long\n"), false;
        for (int r = 0; r < m_count; ++r)
            m_players[std::size_t(r) * PlayersPerRoom].room->send(QStringLiteral("start"), {});
        return until([&] { return allTurned(); });
    }

    // Every room's moves in one burst, then every player's turn.
    bool playYear()
    {
        // Cleared before the first send, so that only turns answering this burst are counted. The
        // previous year has been waited for in full by then.
        std::fill(m_got.begin(), m_got.end(), 0);
        for (int r = 0; r < m_count; ++r) {
            for (int k = 0; k < PlayersPerRoom; ++k) {
                RoomConnection& c = *m_players[std::size_t(r) * PlayersPerRoom + k].room;
                c.send(QStringLiteral("buysc"), {1});
                c.send(QStringLiteral("setsc"), {1, 0, 0, 0, 0, 0});
                c.send(QStringLiteral("done"), {});
            }
            // Taken once the room's fourth "done" is sent. An early room's latency can therefore
            // include the time this thread spends sending for the rooms after it.
            m_lastDone[std::size_t(r)] = Clock::now();
        }
        return until([&] { return allTurned(); });
    }

    std::vector<double>& latencies() { return m_latencies; }

private:
    bool allTurned() const
    {
        // The count must be exactly four, one turn for each player, which is why it has to start
        // from zero every year.
        return std::all_of(m_got.begin(), m_got.end(), [](int n) { return n == PlayersPerRoom; });
    }

    QUrl m_address;
    int m_first, m_count;
    QString m_prefix;
    std::vector<Player> m_players;
    // By room; the default value means that no burst has been sent yet.
    std::vector<Clock::time_point> m_lastDone;
    std::vector<int> m_got;
    // One entry for each player's turn in a played year: 50 rooms over 10 years give 2000.
    std::vector<double> m_latencies;
};

// Picks the value at rank q and sorts the caller's vector in place. With 200 values, 0.5 takes
// index 100 and 0.99 index 198; 1.0 would give index 200, past the end, and is held to the last,
// the maximum.
double at(std::vector<double>& v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(q * double(v.size())))];
}

struct Service
{
    QProcess process;
    QTemporaryDir data;
    quint16 port = 0;

    // Port 0 lets the system choose a free port, so the real one has to be read from the line the
    // service prints. False means that the process did not start or that no such line came in
    // about ten seconds.
    bool start(const QString& program, QStringList args)
    {
        args << QStringLiteral("--listen") << QStringLiteral("127.0.0.1:0")
             << QStringLiteral("--data") << data.path() << QStringLiteral("--min-map-size")
             << QString::number(Side) << QStringLiteral("--max-users") << QStringLiteral("20000")
             << QStringLiteral("--max-rooms") << QStringLiteral("5000");
        process.setProgram(program);
        process.setArguments(args);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start();
        if (!process.waitForStarted(10000))
            return false;
        QByteArray out;
        const auto begun = Clock::now();
        // The output may arrive in pieces, so it is gathered until a whole line is there.
        while (!out.contains('\n') && msSince(begun) < 10000) {
            process.waitForReadyRead(50);
            out += process.readAllStandardOutput();
        }
        const auto m = QRegularExpression(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"))
                           .match(QString::fromUtf8(out));
        port = m.hasMatch() ? quint16(m.captured(1).toUInt()) : 0;
        return port != 0;
    }
    ~Service()
    {
        // Asks the process to end and kills it only after ten seconds. The body runs before the
        // members are destroyed, so the process has been waited for before its data folder is
        // removed.
        process.terminate();
        if (!process.waitForFinished(10000))
            process.kill();
        process.waitForFinished(10000);
    }
    qint64 pid() const { return process.processId(); }
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)); }
};

// Runs fn(i) on each of n threads, each with its own event loop.
void onThreads(int n, const std::function<void(int)>& fn)
{
    // The threads hold fn by reference, which works because all of them are joined before this
    // returns.
    std::vector<std::thread> threads;
    for (int i = 0; i < n; ++i)
        threads.emplace_back([&fn, i] {
            // A thread Qt did not start has no event dispatcher until a loop asks for one.
            QEventLoop loop;
            fn(i);
        });
    for (std::thread& t : threads)
        t.join();
}

// Each thread drives its own share of the rooms, and the barrier keeps them in step: set-up, each
// year's burst, the measuring and the tear-down. Thread 0 alone reads the service's figures, at
// points where the others are held at the barrier.
int gameRun(const QString& program, const QStringList& extra, int rooms, int years, int threads)
{
    Service service;
    if (!service.start(program, extra)) {
        std::fprintf(stderr, "the service did not start\n");
        return 1;
    }
    // Read before any client connects, so the growth divided by the rooms includes what each
    // room's four connections cost.
    const qint64 memBefore = residentKiB(service.pid());
    // Each thread's clients live and end on it.
    std::vector<std::unique_ptr<Rooms>> parts;
    // Sized before the threads start, so each fills its own slot without a lock.
    parts.resize(std::size_t(threads));
    std::vector<double> all;
    std::mutex allLock;
    std::atomic<bool> failed = false;
    double cpu0 = 0, cpu1 = 0;
    qint64 memAfter = 0;
    std::vector<double> busiest;
    Clock::time_point t0, t1;
    std::barrier sync(threads, [] {});
    onThreads(threads, [&](int t) {
        // One share ends where the next begins, so no room is lost or doubled: 200 rooms on 6
        // threads give 0 to 33, 33 to 66, and finally 166 to 200.
        const int first = rooms * t / threads, last = rooms * (t + 1) / threads;
        parts[std::size_t(t)] =
            std::make_unique<Rooms>(service.url(), first, last - first, QStringLiteral("g"));
        // A thread whose set-up failed still goes on to the barrier, where the others would
        // otherwise wait for it for ever.
        if (!parts[std::size_t(t)]->setUp()) {
            std::fprintf(stderr, "setting up took too long\n");
            failed = true;
        }
        sync.arrive_and_wait();
        // The others are held at the start of the first year until thread 0 arrives there too, so
        // no move is sent before these readings.
        if (t == 0) {
            cpu0 = cpuSeconds(service.pid());
            t0 = Clock::now();
        }
        for (int y = 0; y < years && !failed; ++y) {
            sync.arrive_and_wait();
            if (!parts[std::size_t(t)]->playYear())
                failed = true;
        }
        // Once every share has finished, thread 0 measures while the others wait at the next
        // barrier with their connections open, so the memory figure covers live rooms.
        sync.arrive_and_wait();
        if (t == 0) {
            t1 = Clock::now();
            cpu1 = cpuSeconds(service.pid());
            memAfter = residentKiB(service.pid());
            busiest = threadSeconds(service.pid());
        }
        sync.arrive_and_wait();
        {
            std::lock_guard lock(allLock);
            all.insert(all.end(), parts[std::size_t(t)]->latencies().begin(),
                       parts[std::size_t(t)]->latencies().end());
        }
        sync.arrive_and_wait();
        parts[std::size_t(t)].reset();
    });
    if (failed) {
        std::fprintf(stderr, "a phase took too long\n");
        return 1;
    }
    // Cores used is CPU time over elapsed time: 6 CPU seconds in 4 seconds print as 1.50.
    const double seconds = std::chrono::duration<double>(t1 - t0).count();
    std::printf("%5d rooms  p50 %8.1f ms  p99 %8.1f ms  max %8.1f ms  %8.1f years/s  %5.2f cores  "
                "%6.1f KiB a room\n",
                rooms, at(all, 0.5), at(all, 0.99), at(all, 1.0), rooms * years / seconds,
                (cpu1 - cpu0) / seconds, double(memAfter - memBefore) / rooms);
    std::printf("       the service's busiest threads, CPU s in all:");
    for (std::size_t i = 0; i < std::min<std::size_t>(4, busiest.size()); ++i)
        std::printf(" %.2f", busiest[i]);
    std::printf("\n");
    return 0;
}

int hallRun(const QString& program, const QStringList& extra, int users, int threads)
{
    Service service;
    if (!service.start(program, extra)) {
        std::fprintf(stderr, "the service did not start\n");
        return 1;
    }
    std::vector<double> rounds;
    std::atomic<int> entered = 0;
    std::atomic<bool> failed = false;
    double cpu0 = 0, cpu1 = 0, seconds = 0;
    // One place more than the hall's threads, for the thread that plays the game.
    std::barrier sync(threads + 1, [] {});
    std::thread player([&] {
        QEventLoop loop;
        Rooms game(service.url(), 0, 1, QStringLiteral("h"));
        if (!game.setUp())
            failed = true;
        game.latencies().clear();
        // Holds the hall's users back until the game is running, so its set-up is not in the
        // measured CPU.
        sync.arrive_and_wait();
        // Counts as this thread's arrival at the closing barrier and gives up its place, so it can
        // play on without the hall's threads waiting for it there.
        sync.arrive_and_drop(); // plays on until the hall is full
        while (entered < users && !failed)
            if (!game.playYear())
                failed = true;
        rounds = game.latencies();
    });
    onThreads(threads, [&](int t) {
        const int first = users * t / threads, last = users * (t + 1) / threads;
        std::vector<Player> hall(std::size_t(last - first));
        int signedIn = 0, inHall = 0;
        sync.arrive_and_wait();
        if (t == 0) {
            cpu0 = cpuSeconds(service.pid());
        }
        const auto begun = Clock::now();
        constexpr std::size_t Batch = 20;
        for (std::size_t b = 0; b < hall.size() && !failed; b += Batch) {
            const std::size_t end = std::min(hall.size(), b + Batch);
            for (std::size_t i = b; i < end; ++i) {
                hall[i].client = std::make_unique<ServiceClient>(
                    std::make_unique<WebSocketTransport>(service.url()));
                // Each user's steps are chained through callbacks: the sign-in's answer asks for
                // the hall, the join's answer adds the handler, and "init" counts the user as
                // inside. A failure at any step leaves the count short, and the wait below runs
                // out.
                hall[i].client->signIn(
                    QString::fromLatin1(ServiceDefaults::GameId), QStringLiteral("public"),
                    {{QStringLiteral("userId"), QStringLiteral("u%1").arg(first + int(i))}},
                    [&, i](const QString& id, const QString&) {
                        if (id.isEmpty())
                            return;
                        ++signedIn;
                        hall[i].client->createOrJoinRoom(
                            QString::fromLatin1(ServiceDefaults::HallId),
                            QString::fromLatin1(ServiceDefaults::HallType), true, {}, {},
                            [&, i](std::unique_ptr<RoomConnection> c, const QString&) {
                                if (!c)
                                    return;
                                c->addHandler(QStringLiteral("init"), [&](const QVariantList&) {
                                    // inHall is this thread's own count and paces its batches;
                                    // entered is shared by all threads and ends the game's loop.
                                    ++inHall;
                                    ++entered;
                                });
                                hall[i].room = std::move(c);
                            });
                    });
            }
            if (!until([&] { return inHall == int(end); }, 300))
                failed = true;
        }
        // Everyone's joins still on their way to the others.
        until([&] { return entered == users; }, 300);
        // The condition never holds, so this just handles events for one more second, which is
        // part of the elapsed time reported.
        until([] { return false; }, 1);
        if (t == 0) {
            cpu1 = cpuSeconds(service.pid());
            seconds = msSince(begun) / 1000;
        }
        // Keeps every thread's users connected until thread 0 has its readings; each thread then
        // destroys its own clients as it returns.
        sync.arrive_and_wait();
    });
    // The player's thread writes rounds as its last act, so they may be read only after this join.
    player.join();
    if (failed) {
        std::fprintf(stderr, "a phase took too long\n");
        return 1;
    }
    // The count in brackets is of turns, not years: the one game adds four for each year played.
    std::printf("%5d users enter the hall: %6.2f s of service CPU in %6.2f s; a year's round trip "
                "meanwhile p50 %6.1f ms  p99 %6.1f ms  max %6.1f ms (%zu)\n",
                users, cpu1 - cpu0, seconds, at(rounds, 0.5), at(rounds, 0.99), at(rounds, 1.0),
                rounds.size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("torvane.*.info=false"));
    QString program = QStringLiteral(TORVANE_ROOMS_EXE);
    int rooms = 200, years = 10, hall = 0;
    int threads = 6;
    QStringList extra;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // Empty when the option is the last argument; toInt then gives 0, which for the threads is
        // raised to 1.
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == QLatin1String("--")) {
            // Everything after the bare "--" goes to the service unread.
            extra = args.mid(i + 1);
            break;
        }
        if (a == QLatin1String("--service"))
            program = next;
        else if (a == QLatin1String("--rooms"))
            rooms = next.toInt();
        else if (a == QLatin1String("--years"))
            years = next.toInt();
        else if (a == QLatin1String("--hall"))
            hall = next.toInt();
        else if (a == QLatin1String("--threads"))
            threads = std::max(1, next.toInt());
        else
            continue;
        // Steps over the value just used. An unknown argument skips this line, so the word after
        // it is still looked at as an option.
        ++i;
    }
    // No more threads than rooms, so that none is left with an empty share: 3 rooms run on 3
    // threads, not 6.
    return hall > 0 ? hallRun(program, extra, hall, threads)
                    : gameRun(program, extra, rooms, years, std::min(threads, rooms));
}
