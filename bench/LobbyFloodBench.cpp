// What a player in the lobby feels while a service that does not cut its lines floods the hall:
// the app's own objects (its service client, online session, lobby data) and the lobby screen in
// an offscreen window of phone size, fed through the in-process transport. Bob, a second user
// of the same in-process service, is in the hall; the frames that claim to be his lines or his
// games are put on the app's link as a hostile service would send them.
//
// Reported per run:
// - LongLine: one line of 1 MB, from its arrival to the end of the frame that shows it
//   (median_ms, slowest_ms over kLongLines lines; handled_median_ms up to the line in the log,
//   before the frame); the aim is under 5 ms.
// - ChatFlood: 10,000 lines spread over one second; the longest turn of the event loop and the
//   longest gap between two frames (slowest_turn_ms, slowest_frame_gap_ms; the aim is under
//   16.7 ms), and the resident memory once the lines have passed, against before (grown_mb;
//   the aim is under 20 MB).
// - GameFlood: 100,000 announced games in batches of 1,000 a turn; the longest turn while they
//   come and a click's answer (the Join of a listed game) once they have come (slowest_turn_ms,
//   click_ms; the aim is one frame).
#include "Kavo.h"
#include "KavoView.h"
#include "Screens/ScrOnlineHall.h"
#include "Settings.h"
#include "net/ChatLog.h"
#include "net/LobbyData.h"
#include "net/OnlineSession.h"
#include "platform/InProcessDispatcher.h"
#include "platform/RoomConnection.h"
#include "platform/ServiceClient.h"
#include "platform/ServiceDefaults.h"
#include "platform/ServiceFrame.h"
#include "rooms/RoomService.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <unistd.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(TorvanePlugin)

namespace {

constexpr int kAppLink = 1;
constexpr qint32 kHallConnection = 1; // the app's first connection is the hall
constexpr int kLongLines = 9;

qint64 residentKiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double msSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The app in the lobby, with Bob in the hall beside it.
struct Lobby
{
    Lobby()
        : service(settings()), dispatcher(&service),
          client(std::make_unique<ServiceClient>(dispatcher.newTransport())),
          session(client.get(), &Settings::onlinePrefs())
    {
        Kavo::setServiceClient(client.get());
        OnlineSession::setCurrent(&session);
        Settings::setPlayerName(QStringLiteral("ann"));
        window.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        window.setResizeMode(QQuickView::SizeRootObjectToView);
        window.resize(360, 640);
        window.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Torvane/Kavo.qml")));
        window.show();
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] {
            const qint64 now = clock.nsecsElapsed();
            if (lastFrame >= 0)
                slowestGap = std::max(slowestGap, double(now - lastFrame) / 1e6);
            lastFrame = now;
            ++frames;
        });
        clock.start();
        bob = std::make_unique<ServiceClient>(dispatcher.newTransport());
        // Bob is in the hall before the app comes: his lines are from a user the lobby knows.
        bob->signIn(QString::fromLatin1(ServiceDefaults::GameId),
                    QString::fromLatin1(ServiceDefaults::ConnectionName),
                    {{QStringLiteral("userId"), QStringLiteral("bob")}},
                    [](const QString&, const QString&) {});
        settle();
        bob->createOrJoinRoom(
            QString::fromLatin1(ServiceDefaults::HallId),
            QString::fromLatin1(ServiceDefaults::HallType), true, {},
            {{QStringLiteral("nick"), QStringLiteral("Bob")}},
            [this](std::unique_ptr<RoomConnection> c, const QString&) { bobHall = std::move(c); });
        settle();
        if (KavoView* view = KavoView::app())
            screen = qobject_cast<ScrOnlineHall*>(view->openScreen(Screen::OnlineHall));
        settle();
    }
    ~Lobby()
    {
        OnlineSession::end();
        settle();
        Kavo::setServiceClient(nullptr);
        OnlineSession::setCurrent(nullptr);
    }
    static RoomsSettings settings()
    {
        static QTemporaryDir dir;
        RoomsSettings s;
        s.dataDir = dir.path();
        s.silenceMs = 24LL * 3600 * 1000; // the in-process links answer no pings
        return s;
    }
    bool ready() const { return screen && bobHall && screen->state() == QLatin1String("normal"); }
    void settle()
    {
        for (int round = 0; round < 20; ++round) {
            QCoreApplication::processEvents();
            if (dispatcher.run(1000000) == 0)
                break;
        }
        QCoreApplication::processEvents();
    }
    void put(const QString& type, const QVariantList& values)
    {
        dispatcher.inject(
            kAppLink, InProcessDispatcher::Toward::Client,
            ServiceFrame::encode(ServiceFrame::Deliver{kHallConnection, type, values}));
    }
    // Runs the event loop until the window has drawn a frame after this call (at most 1 s).
    void nextFrame()
    {
        const int before = frames;
        window.requestUpdate();
        QElapsedTimer t;
        t.start();
        while (frames == before && t.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }

    RoomService service;
    InProcessDispatcher dispatcher;
    std::unique_ptr<ServiceClient> client;
    OnlineSession session;
    QQuickView window;
    ScrOnlineHall* screen = nullptr;
    std::unique_ptr<ServiceClient> bob;
    std::unique_ptr<RoomConnection> bobHall;
    QElapsedTimer clock;
    qint64 lastFrame = -1;
    double slowestGap = 0;
    int frames = 0;
};

void LongLine(benchmark::State& state)
{
    const QString line(1024 * 1024, QLatin1Char('w'));
    std::vector<double> ms, handled;
    for (auto _ : state) {
        Lobby lobby;
        if (!lobby.ready()) {
            std::fprintf(stderr, "screen %p bob %p state %s session %d\n", (void*)lobby.screen,
                         (void*)lobby.bobHall.get(),
                         lobby.screen ? qPrintable(lobby.screen->state()) : "-",
                         int(lobby.session.status()));
            state.SkipWithError("the lobby did not open");
            return;
        }
        lobby.nextFrame();
        for (int i = 0; i < kLongLines; ++i) {
            QElapsedTimer t;
            t.start();
            lobby.put(QStringLiteral("chat"), {QStringLiteral("bob"), line});
            lobby.dispatcher.run();
            QCoreApplication::processEvents();
            handled.push_back(msSince(t));
            lobby.nextFrame();
            ms.push_back(msSince(t));
        }
        // The lines reached the log (it keeps its last 100), cut for display.
        state.counters["log_rows"] = double(lobby.screen->chatLog()->rowCount());
        state.SetIterationTime(median(ms) / 1e3);
    }
    state.counters["median_ms"] = median(ms);
    // Up to the line in the log, before the frame: the app's own work.
    state.counters["handled_median_ms"] = median(handled);
    state.counters["slowest_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
}

void ChatFlood(benchmark::State& state)
{
    constexpr int kLines = 10000;
    double slowestTurn = 0, slowestGap = 0, grownMb = 0;
    for (auto _ : state) {
        Lobby lobby;
        if (!lobby.ready()) {
            state.SkipWithError("the lobby did not open");
            return;
        }
        lobby.nextFrame();
        const qint64 before = residentKiB();
        lobby.slowestGap = 0;
        lobby.lastFrame = -1;
        QElapsedTimer second;
        second.start();
        int sent = 0;
        while (sent < kLines) {
            QElapsedTimer turn;
            turn.start();
            // The lines due by now, as a service sending 10,000 in one second would have them.
            const int due = std::min(kLines, int(second.elapsed() * kLines / 1000) + 1);
            for (; sent < due; ++sent)
                lobby.put(
                    QStringLiteral("chat"),
                    {QStringLiteral("bob"), QStringLiteral("line %1 of the flood").arg(sent)});
            lobby.dispatcher.run();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            slowestTurn = std::max(slowestTurn, msSince(turn));
        }
        lobby.nextFrame();
        slowestGap = lobby.slowestGap;
        // Once the lines have passed: the log keeps its last 100.
        lobby.settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        lobby.nextFrame();
        grownMb = double(residentKiB() - before) / 1024.0;
        state.counters["log_rows"] = double(lobby.screen->chatLog()->rowCount());
        state.SetIterationTime(double(second.elapsed()) / 1e3);
    }
    state.counters["slowest_turn_ms"] = slowestTurn;
    state.counters["slowest_frame_gap_ms"] = slowestGap;
    state.counters["grown_mb"] = grownMb;
}

void GameFlood(benchmark::State& state)
{
    constexpr int kGames = 100000, kBatch = 1000;
    double slowestTurn = 0, clickMs = 0;
    for (auto _ : state) {
        Lobby lobby;
        if (!lobby.ready()) {
            state.SkipWithError("the lobby did not open");
            return;
        }
        lobby.nextFrame();
        for (int i = 0; i < kGames; i += kBatch) {
            QElapsedTimer turn;
            turn.start();
            for (int j = i; j < i + kBatch; ++j)
                lobby.put(QStringLiteral("newgame"),
                          {QStringLiteral("bob"), QStringLiteral("Bob"),
                           QStringLiteral("tor_%1").arg(j), qint32(6), qint32(40)});
            lobby.dispatcher.run();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            slowestTurn = std::max(slowestTurn, msSince(turn));
        }
        lobby.settle();
        lobby.nextFrame();
        // A click on a listed game, to the frame that shows the choice.
        const QVariantList games = lobby.screen->getGames();
        const QString id = games.isEmpty()
                               ? QString()
                               : games.last().value<QObject*>()->property("gameId").toString();
        QElapsedTimer click;
        click.start();
        lobby.screen->selectGame(id);
        lobby.nextFrame();
        clickMs = msSince(click);
        state.counters["games_listed"] = double(games.size());
        state.SetIterationTime(clickMs / 1e3);
    }
    state.counters["slowest_turn_ms"] = slowestTurn;
    state.counters["click_ms"] = clickMs;
}

BENCHMARK(LongLine)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ChatFlood)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GameFlood)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The frames are drawn on the main thread, so that what they cost is what the player waits.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(
        QStringLiteral("torvane.*.info=false\ntorvane.*.warning=false"));
    for (const char* f : {":/fonts/Roboto-Regular.ttf", ":/fonts/Roboto-Medium.ttf",
                          ":/fonts/Roboto-Bold.ttf", ":/fonts/TorvaneIcons.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(f));
    QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
