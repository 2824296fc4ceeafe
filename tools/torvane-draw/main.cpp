// torvane-draw: generates a map with the given size, countries, water and seed, optionally plays
// some years of it (country 1 human and idle, the others computer-ruled), and writes the drawing
// of the map (and, with --history K, the replay picture of year K) to PNG files.
#include "MapMaker.h"

#include "GameLogic/Country.h"
#include "GameLogic/Draw/WorldDrawer.h"
#include "GameLogic/Game.h"
#include "GameLogic/World.h"
#include "Kavo.h"
#include "utils/Random.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <memory>

namespace {

// The values used when an option is not given. A history of 0 means that no replay picture is
// wanted; the command line itself accepts only 1 or more.
struct Options
{
    int size = 100;
    int countries = 20;
    double water = 40;
    quint64 seed = 1;
    int years = 0;
    int history = 0;
    QString out = QStringLiteral("map.png");
};

// One buffered stream shared by all messages. Nothing here flushes it, so text may appear only
// when the stream is destroyed at exit.
QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

// An option that is not set counts as success and leaves value alone, which is how the defaults
// survive. Both bounds are allowed values, and value is written only after the check has passed.
bool readInt(const QCommandLineParser& p, const QString& name, int low, int high, int& value)
{
    if (!p.isSet(name))
        return true;
    bool ok = false;
    const int v = p.value(name).toInt(&ok);
    if (!ok || v < low || v > high) {
        err() << "--" << name << " must be a whole number from " << low << " to " << high << "\n";
        return false;
    }
    value = v;
    return true;
}

bool parse(const QCoreApplication& app, Options& o)
{
    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("Generates a map, plays it for some years and writes its drawing."));
    p.addHelpOption();
    p.addOptions({
        {QStringLiteral("size"), QStringLiteral("Cells per side (1..900)."), QStringLiteral("n")},
        {QStringLiteral("countries"), QStringLiteral("Countries (1..20)."), QStringLiteral("n")},
        {QStringLiteral("water"), QStringLiteral("Sea share in percent (0..100)."),
         QStringLiteral("p")},
        {QStringLiteral("seed"), QStringLiteral("Seed of the map and of the game."),
         QStringLiteral("s")},
        {QStringLiteral("years"), QStringLiteral("Years to play (0: draw the map as generated)."),
         QStringLiteral("y")},
        {QStringLiteral("history"),
         QStringLiteral("Also write the replay picture of year k (1..years)."),
         QStringLiteral("k")},
        {QStringLiteral("out"), QStringLiteral("The PNG of the map."), QStringLiteral("file")},
    });
    // For --help or an unknown option this call ends the program itself and does not return.
    p.process(app);
    // The chain stops at the first bad option, so only one message is printed.
    bool ok = readInt(p, QStringLiteral("size"), 1, WorldDrawer::MaxSide, o.size) &&
              readInt(p, QStringLiteral("countries"), 1, WorldDrawer::MaxCountries, o.countries) &&
              readInt(p, QStringLiteral("years"), 0, 100000, o.years) &&
              readInt(p, QStringLiteral("history"), 1, 100000, o.history);
    if (!ok)
        return false;
    if (p.isSet(QStringLiteral("water"))) {
        o.water = p.value(QStringLiteral("water")).toDouble(&ok);
        // Written as a negated range so that NaN is refused too: it fails both comparisons, while
        // a test for below 0 or above 100 would let it through.
        if (!ok || !(o.water >= 0 && o.water <= 100)) {
            err() << "--water must be a number from 0 to 100\n";
            return false;
        }
    }
    if (p.isSet(QStringLiteral("seed"))) {
        o.seed = p.value(QStringLiteral("seed")).toULongLong(&ok);
        if (!ok) {
            err() << "--seed must be a whole number of 0 or more\n";
            return false;
        }
    }
    // Years default to 0, so --history without --years ends here, as does --history 3 with --years
    // 2.
    if (o.history > o.years) {
        err() << "--history needs at least that many --years\n";
        return false;
    }
    if (p.isSet(QStringLiteral("out")))
        o.out = p.value(QStringLiteral("out"));
    return true;
}

// The replay picture's file: map.png gives map.year7.png.
QString historyFile(const QString& out, int year)
{
    // Only the last suffix is cut, so a.b.png gives a.b.year7.png, in the same folder as the map.
    const QFileInfo info(out);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".year%1.png").arg(year));
}

bool save(const QImage& img, const QString& file)
{
    if (img.isNull() || !img.save(file, "PNG")) {
        err() << "cannot write " << file << "\n";
        return false;
    }
    return true;
}

} // namespace

// Exit codes: 2 for bad arguments, 1 when no map could be made or a picture could not be produced,
// 0 otherwise.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Options o;
    if (!parse(app, o))
        return 2;

    const QString text = makeRandomMap(o.size, o.countries, o.water, o.seed);
    auto world = std::make_unique<World>();
    if (text.isEmpty() || !world->ImportWorld(o.size, text, o.countries)) {
        err() << "the generator made no map of " << o.size << " cells and " << o.countries
              << " countries\n";
        return 1;
    }

    auto* game = new Game;
    Kavo::setGame(game);
    // Seeded before init() and the first turn, so that draws from the game's own random source
    // start from the given seed. The map was made with a separate source.
    game->random().seed(o.seed);
    game->setWorld(std::move(world));
    // The local pointer is empty after the move; from here on the world is reached through the
    // game.
    World& w = *game->world();
    bool over = false;
    QObject::connect(game, &Game::game_over, [&over] { over = true; });
    if (o.years > 0) {
        w.Countries[1]->setIsRuledByAI(false);
        game->setPlayersNum(1);
        // The yearly snapshots are taken here, at the end of each year, rather than by the
        // game's timer, so that no event loop has to wait for them.
        int snapped = 0;
        // Appends one snapshot for each year not yet covered, so entry k - 1 of the history
        // belongs to year k. A call made when the year has not advanced adds nothing.
        const auto snapshot = [&] {
            for (; snapped < game->curYear(); ++snapped)
                w.history.append(World::EncodeMapForOnline(w, false));
        };
        game->init();
        // Covers any year that init() has already counted, before the first turn is played.
        snapshot();
        while (!over && game->curYear() < o.years) {
            game->NextTurn();
            snapshot();
        }
    } else {
        // Neither init() nor a turn runs on this path, so the territory is counted explicitly
        // before the summary and the drawing.
        game->CalcTerrAmount();
    }

    int living = 0;
    // Countries are numbered from 1 to countriesNum(), both included.
    for (int c = 1; c <= w.countriesNum(); ++c)
        living += !w.Countries[std::size_t(c)]->IsDead();
    QTextStream(stdout) << "map " << o.size << " x " << o.size << ", " << o.countries
                        << " countries, " << o.water << " % sea, seed " << o.seed << ": year "
                        << game->curYear() << (over ? " (game over)" : "") << ", " << living
                        << " countries alive, " << w.history.size() << " snapshots\n";

    // A failure here is remembered in rc, but the replay picture is still tried.
    int rc = save(WorldDrawer::DrawMap(&w, true), o.out) ? 0 : 1;
    if (o.history > 0) {
        // The game can end before the years asked for: with --years 10 --history 8 and an end in
        // year 5 there are five snapshots, and index 7 would lie outside the list.
        if (o.history > w.history.size()) {
            err() << "the game ended in year " << game->curYear() << ": no year " << o.history
                  << " to draw\n";
            rc = 1;
        } else if (!save(WorldDrawer::DrawHistory(w.history[o.history - 1], o.size),
                         historyFile(o.out, o.history))) {
            rc = 1;
        }
    }
    // Comes after the last use of game and w, which were reached through the global slot's game.
    Kavo::reset();
    return rc;
}
