// N game rooms of 4 scripted players each on 10 x 10 maps, on the real WebSocket room service in
// this process: years handed on per second, the time from a room's last "done" to every player's
// "turn" (median and 99th percentile), and memory per room. The rooms resolve their years as the
// service does, by the game's own rules; the players' own clients run in the same thread.
#include "GameLogic/MapCode.h"
#include "platform/RoomConnection.h"
#include "platform/ServiceClient.h"
#include "platform/ws/WebSocketTransport.h"
#include "rooms/RoomService.h"
#include "rooms/RoomsServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

constexpr int PlayersPerRoom = 4;
constexpr int Side = 10;
constexpr qint64 WaitNs = 60'000'000'000;

qint64 residentKiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

QByteArray map()
{
    std::vector<MapCode::Cell> cells(Side * Side);
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = {int(i % PlayersPerRoom) + 1, false};
    return MapCode::deflateRaw(MapCode::encodeBytes(cells));
}

struct Player
{
    std::unique_ptr<ServiceClient> client;
    std::unique_ptr<RoomConnection> room;
    QString id;
    int year = 0;
};

// Runs the event loop until the condition holds; false after a minute.
bool until(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.nsecsElapsed() > WaitNs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void RoomsLoad(benchmark::State& state)
{
    const int rooms = int(state.range(0));
    const int years = 10;
    QLoggingCategory::setFilterRules(QStringLiteral("torvane.*.info=false"));
    RoomsSettings settings;
    settings.minMapSize = Side;
    settings.maxUsers = rooms * PlayersPerRoom + 10;
    settings.maxRooms = rooms + 10;
    const qint64 before = residentKiB();
    RoomService service(settings);
    RoomsServer server(&service, settings.frameCap);
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        state.SkipWithError("cannot listen");
        return;
    }
    const QUrl address(QStringLiteral("ws://127.0.0.1:%1").arg(server.port()));

    std::vector<Player> players(std::size_t(rooms) * PlayersPerRoom);
    std::vector<qint64> lastDone(std::size_t(rooms), 0);
    std::vector<int> got(std::size_t(rooms), 0);
    std::vector<double> latenciesMs;
    QElapsedTimer clock;
    clock.start();
    int signedIn = 0, joined = 0;
    // In batches: a few hundred connections opened in one go overflow the listening socket's
    // backlog, and the dropped ones wait out TCP's retry back-off, which measures nothing of ours.
    constexpr int Batch = 40;
    for (std::size_t first = 0; first < players.size(); first += Batch) {
        for (std::size_t i = first; i < std::min(players.size(), first + Batch); ++i) {
            Player& p = players[i];
            p.client =
                std::make_unique<ServiceClient>(std::make_unique<WebSocketTransport>(address));
            p.client->signIn(QString::fromLatin1(ServiceDefaults::GameId), QStringLiteral("public"),
                             {{QStringLiteral("userId"), QStringLiteral("p%1").arg(i)}},
                             [&](const QString& id, const QString&) { signedIn += !id.isEmpty(); });
        }
        const int expected = int(std::min(players.size(), first + Batch));
        if (!until([&] { return signedIn == expected; })) {
            state.SkipWithError("sign-in took too long");
            return;
        }
    }
    const QByteArray bytes = map();
    const auto enter = [&](std::size_t i) {
        const std::size_t room = i / PlayersPerRoom;
        Player& p = players[i];
        p.client->createOrJoinRoom(
            QStringLiteral("bench_%1").arg(room), QStringLiteral("game"), true, {}, {},
            [&, room, i](std::unique_ptr<RoomConnection> c, const QString&) {
                if (!c)
                    return;
                c->addHandler(QStringLiteral("turn"), [&, room, i](const QVariantList& v) {
                    players[i].year = v[0].toInt();
                    if (++got[room] == PlayersPerRoom && lastDone[room])
                        latenciesMs.push_back(double(clock.nsecsElapsed() - lastDone[room]) / 1e6);
                });
                players[i].room = std::move(c);
                ++joined;
            });
    };
    // The creators first, with their maps; then the others.
    for (int r = 0; r < rooms; ++r)
        enter(std::size_t(r) * PlayersPerRoom);
    if (!until([&] { return joined == rooms; }))
        return state.SkipWithError("creating the rooms took too long");
    for (int r = 0; r < rooms; ++r)
        players[std::size_t(r) * PlayersPerRoom].room->send(QStringLiteral("setw"),
                                                            {bytes, PlayersPerRoom, Side});
    for (std::size_t i = 0; i < players.size(); ++i)
        if (i % PlayersPerRoom)
            enter(i);
    if (!until([&] { return joined == int(players.size()); }))
        return state.SkipWithError("joining took too long");
    for (int r = 0; r < rooms; ++r)
        players[std::size_t(r) * PlayersPerRoom].room->send(QStringLiteral("start"), {});
    if (!until([&] {
            return std::all_of(got.begin(), got.end(), [](int n) { return n == PlayersPerRoom; });
        }))
        return state.SkipWithError("starting took too long");
    const qint64 setUp = residentKiB();

    QElapsedTimer total;
    total.start();
    for (auto _ : state) {
        for (int y = 0; y < years; ++y) {
            std::fill(got.begin(), got.end(), 0);
            for (int r = 0; r < rooms; ++r) {
                for (int k = 0; k < PlayersPerRoom; ++k) {
                    RoomConnection& c = *players[std::size_t(r) * PlayersPerRoom + k].room;
                    c.send(QStringLiteral("buysc"), {1});
                    c.send(QStringLiteral("setsc"), {1, 0, 0, 0, 0, 0});
                    c.send(QStringLiteral("done"), {});
                }
                lastDone[std::size_t(r)] = clock.nsecsElapsed();
            }
            if (!until([&] {
                    return std::all_of(got.begin(), got.end(),
                                       [](int n) { return n == PlayersPerRoom; });
                }))
                return state.SkipWithError("a year took too long");
        }
    }
    const double seconds = double(total.nsecsElapsed()) / 1e9;
    std::sort(latenciesMs.begin(), latenciesMs.end());
    const auto at = [&](double q) {
        return latenciesMs.empty() ? 0.0
                                   : latenciesMs[std::min(latenciesMs.size() - 1,
                                                          std::size_t(q * latenciesMs.size()))];
    };
    state.counters["years_per_s"] = double(rooms) * years / seconds;
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["KiB_per_room"] = double(setUp - before) / rooms;
}

} // namespace

// One iteration: the rooms play ten years; figures as counters. The larger run goes first, so
// that its memory figure is not helped by memory the smaller one freed.
BENCHMARK(RoomsLoad)->Arg(200)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
