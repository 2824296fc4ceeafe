// torvane-rooms: the room service of online play, the hall "Torvane" and the game rooms, over
// WebSockets.
#include "rooms/RoomLog.h"
#include "rooms/RoomService.h"
#include "rooms/RoomsServer.h"
#include "rooms/SqliteRoomStore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Splits at the last colon, so "::1:8080" gives the host "::1" and the port 8080. The host has to
// be a numeric address, since setAddress looks up no names. The port is written only on success.
bool parseListen(const QString& text, QHostAddress& address, quint16& port)
{
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    // Catches both a text without a colon (-1) and one with an empty host, as ":8080" (0).
    if (colon <= 0)
        return false;
    bool ok = false;
    // The range is checked while the number is still wide: cut to 16 bits, 65536 would turn into
    // 0, which asks for a free port.
    const uint p = text.mid(colon + 1).toUInt(&ok);
    if (!ok || p > 65535 || !address.setAddress(text.left(colon)))
        return false;
    port = quint16(p);
    return true;
}

} // namespace

// Reads the options into the settings, opens the store, then builds the service, the server on top
// of it and the timer that sweeps. Exits with 2 when an option's value is refused, and with 1 when
// the store or the listening address cannot be had.
int main(int argc, char* argv[])
{
    // Every line with its time; what clients wrote is quoted where a line names it.
    RoomLog::install();
    // With thousands of links the default event loop spends its time walking its list of sockets
    // each time one starts or stops waiting to write; the plain loop keeps them in a table.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    // The event loop is chosen while this object is built, so QT_NO_GLIB has to be set by now. A
    // value already in the environment is left as it is.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("torvane-rooms"));

    // Its initial values become the options' defaults below, so an option that is not given comes
    // back through the parser as the same number.
    RoomsSettings settings;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The room service of Torvane's online play."));
    parser.addHelpOption();
    const QCommandLineOption listen(
        QStringLiteral("listen"),
        QStringLiteral("Address and port to listen on; port 0 picks a free one."),
        QStringLiteral("HOST:PORT"),
        QStringLiteral("%1:%2")
            .arg(QLatin1String(ServiceDefaults::ListenHost))
            .arg(ServiceDefaults::ListenPort));
    const QCommandLineOption data(QStringLiteral("data"),
                                  QStringLiteral("Folder for the rooms' saved state."),
                                  QStringLiteral("DIR"));
    const QCommandLineOption noSave(
        QStringLiteral("no-save"),
        QStringLiteral("Run without saving the rooms, also when --data cannot be written."));
    // This default and the next go from milliseconds to whole seconds and back, so they have to be
    // whole seconds to survive: 2500 would come back as 2000.
    const QCommandLineOption grace(
        QStringLiteral("grace-seconds"), QStringLiteral("How long an empty game room is kept."),
        QStringLiteral("SECONDS"), QString::number(settings.gracePeriodMs / 1000));
    const QCommandLineOption away(
        QStringLiteral("away-seconds"),
        QStringLiteral("How long a player whose link dropped keeps his seat, the year waiting."),
        QStringLiteral("SECONDS"), QString::number(settings.awayGraceMs / 1000));
    const QCommandLineOption maxRooms(QStringLiteral("max-rooms"),
                                      QStringLiteral("Most game rooms at once."),
                                      QStringLiteral("N"), QString::number(settings.maxRooms));
    const QCommandLineOption maxUsers(QStringLiteral("max-users"),
                                      QStringLiteral("Most signed-in users at once."),
                                      QStringLiteral("N"), QString::number(settings.maxUsers));
    const QCommandLineOption minSize(QStringLiteral("min-map-size"),
                                     QStringLiteral("Fewest cells per side of a game's map."),
                                     QStringLiteral("N"), QString::number(settings.minMapSize));
    const QCommandLineOption workers(
        QStringLiteral("workers"),
        QStringLiteral("Threads that resolve the games' years, the store then written on a "
                       "thread of its own; by default as many as the machine has cores; 0 "
                       "resolves and writes on the network thread."),
        QStringLiteral("N"), QString::number(settings.workers));
    const QCommandLineOption ioThreads(
        QStringLiteral("io-threads"),
        QStringLiteral("Threads that the clients' sockets are read and written on; 0 keeps them on "
                       "the network thread. The default is a quarter of the cores, 1 to 4."),
        QStringLiteral("N"), QString::number(settings.ioThreads));
    parser.addOptions(
        {listen, data, noSave, grace, away, maxRooms, maxUsers, minSize, workers, ioThreads});
    // Ends the process itself on --help or an unknown option; what follows sees only a command
    // line that parsed.
    parser.process(app);

    QHostAddress address;
    quint16 port = 0;
    if (!parseListen(parser.value(listen), address, port)) {
        std::fprintf(stderr, "torvane-rooms: --listen takes HOST:PORT\n");
        return 2;
    }
    // Answers -1 for text that is no whole number, does not fit an int or is below the least
    // value: "abc" and, for min-map-size, "0" both give -1. That works as a mark only while no
    // option has a least value below 0.
    const auto number = [&parser](const QCommandLineOption& o, int least) {
        bool ok = false;
        const int n = parser.value(o).toInt(&ok);
        return ok && n >= least ? n : -1;
    };
    const int graceSeconds = number(grace, 0);
    const int awaySeconds = number(away, 0);
    settings.maxRooms = number(maxRooms, 0);
    settings.maxUsers = number(maxUsers, 0);
    settings.minMapSize = number(minSize, 1);
    settings.workers = number(workers, 0);
    settings.ioThreads = number(ioThreads, 0);
    if (graceSeconds < 0 || awaySeconds < 0 || settings.maxRooms < 0 || settings.maxUsers < 0 ||
        settings.minMapSize < 0 || settings.workers < 0 || settings.ioThreads < 0) {
        std::fprintf(stderr, "torvane-rooms: the bounds take whole numbers\n");
        return 2;
    }
    // Widened before multiplying: 3000000 seconds make 3000000000 ms, more than an int holds.
    settings.gracePeriodMs = qint64(graceSeconds) * 1000;
    settings.awayGraceMs = qint64(awaySeconds) * 1000;
    // A store that cannot be written would lose every game at the next restart: the service
    // does not start on it unless told to run without saving.
    std::unique_ptr<RoomStore> store;
    // When both options are given, --no-save wins and the folder is not touched. The store stays
    // null unless this branch runs to its end.
    if (parser.isSet(data) && !parser.isSet(noSave)) {
        if (!QDir().mkpath(parser.value(data))) {
            std::fprintf(stderr, "torvane-rooms: cannot make %s (--no-save runs without saving)\n",
                         qPrintable(parser.value(data)));
            return 1;
        }
        auto sqlite = std::make_unique<SqliteRoomStore>(parser.value(data));
        // open answers the error's text, and an empty one means success. Only a store that opened
        // is handed on, and dataDir is set only then.
        if (const QString error = sqlite->open(); !error.isEmpty()) {
            std::fprintf(stderr,
                         "torvane-rooms: cannot keep the rooms in %s: %s (--no-save runs without "
                         "saving)\n",
                         qPrintable(sqlite->where()), qPrintable(error));
            return 1;
        }
        settings.dataDir = parser.value(data);
        store = std::move(sqlite);
    } else if (parser.isSet(noSave)) {
        qCWarning(lcRooms, "running without saving (--no-save): a restart loses every game");
    }

    // The service takes over the store, and the local pointer is null from here on. The order of
    // declaration matters: the server and the sweeper's function refer to the service, and as
    // later locals they are destroyed before it.
    RoomService service(settings, {}, {}, {}, std::move(store));
    RoomsServer server(&service, settings.frameCap);
    // Set before listen, so that the limits are in place when the first client connects.
    server.setPingInterval(settings.pingIntervalMs);
    server.setHandshakeTimeout(settings.signInMs);
    server.setAcceptPause(settings.acceptPauseMs);
    server.setIoThreads(settings.ioThreads);
    if (!server.listen(address, port)) {
        std::fprintf(stderr, "torvane-rooms: cannot listen on %s: %s\n",
                     qPrintable(parser.value(listen)), qPrintable(server.errorString()));
        return 1;
    }
    // Prints the port the server really has, which differs from the one asked for when that was 0.
    // The flush gets the line out at once also when stdout is a pipe or a file, where it would
    // otherwise sit in the buffer.
    std::printf("torvane-rooms: listening on %s:%u\n", qPrintable(address.toString()),
                unsigned(server.port()));
    std::fflush(stdout);

    QTimer sweeper;
    QObject::connect(&sweeper, &QTimer::timeout, [&service] { service.sweep(); });
    // The sweep runs as often as the shortest of these times, held between 10 ms and 1 second: 300
    // ms gives 300, 60000 gives 1000. With --away-seconds 0 the lower bound gives 10, where a
    // timer of 0 would fire on every pass of the event loop. The upper bound also makes the cast
    // to int lose nothing.
    const qint64 shortest =
        std::min({settings.gracePeriodMs, settings.awayGraceMs, settings.silenceMs});
    sweeper.start(int(std::min<qint64>(1000, std::max<qint64>(shortest, 10))));
    return QCoreApplication::exec();
}
