// torvane-sim: plays whole offline games with the real rules and checks the model after every
// year. Country 1 is human-ruled (an all-computer game would end in year 1), and its turns are
// planned by its own computer opponent.
//
//   torvane-sim --games N --seed S --size Z --countries C [--water P] [--years Y]
//               [--save-every K]
//
// With --save-every K the running game is written to a save record every K years, turned into
// JSON text, read back into a new game and played on from there; the record read back must write
// the same text again.
//
// One JSON line per game, then a line of totals; the exit code is 1 when any check failed. The
// same arguments give the same output.

#include "GameLogic/Generator/GameWorld.h"
#include "Invariants.h"

#include "GameLogic/AI.h"
#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
#include "GameLogic/SaveLoad/SaveGameData.h"
#include "GameLogic/World.h"
#include "utils/Random.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct Options
{
    long long games = 1;
    long long seed = 1;
    int size = 50;
    int countries = 5;
    double water = 20;
    int years = 2000;
    int saveEvery = 0;
};

bool parse(const QStringList& args, Options& o)
{
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& key = args[i];
        if (i + 1 >= args.size())
            return false;
        const QString value = args[++i];
        bool ok = false;
        if (key == QLatin1String("--games"))
            o.games = value.toLongLong(&ok);
        else if (key == QLatin1String("--seed"))
            o.seed = value.toLongLong(&ok);
        else if (key == QLatin1String("--size"))
            o.size = value.toInt(&ok);
        else if (key == QLatin1String("--countries"))
            o.countries = value.toInt(&ok);
        else if (key == QLatin1String("--water"))
            o.water = value.toDouble(&ok);
        else if (key == QLatin1String("--years"))
            o.years = value.toInt(&ok);
        else if (key == QLatin1String("--save-every"))
            o.saveEvery = value.toInt(&ok);
        if (!ok)
            return false;
    }
    return o.games >= 0 && o.size >= 2 && o.size <= 1000 && o.countries >= 2 && o.countries <= 20 &&
           o.water >= 0 && o.water <= 90 && o.years >= 1 && o.saveEvery >= 0;
}

struct Result
{
    int years = 0;
    int winner = 0;
    int left = 0;
    bool ended = false;
    int loads = 0;
    QStringList failures;
};

// Saves the game, writes the record as JSON text, reads it back into a new game that goes on with
// the same random draws, and answers it (null when the record did not load, with the reason among
// the failures).
std::unique_ptr<Game> saveAndLoad(Game& game, QStringList& failures)
{
    const QByteArray text = game.getSaveData().toJson();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (!doc.isObject()) {
        failures << QStringLiteral("the record's JSON does not read: ") + error.errorString();
        return nullptr;
    }
    const SaveGameData back(doc.object());
    if (back.toJson() != text)
        failures << QStringLiteral("the record read back writes other JSON");
    auto loaded = std::make_unique<Game>();
    loaded->random() = game.random();
    QString why;
    if (!loaded->loadGame(back, &why)) {
        failures << QStringLiteral("the record did not load: ") + why;
        return nullptr;
    }
    return loaded;
}

Result play(std::uint64_t seed, const Options& o)
{
    Result r;
    std::unique_ptr<World> map = Generator::makeGameWorld(seed, o.size, o.countries, o.water);
    if (!map) {
        r.failures << QStringLiteral("the map generator made no map");
        return r;
    }
    auto game = std::make_unique<Game>();
    game->random().seed(seed);
    game->setWorld(std::move(map));
    Country* human = game->world()->Countries[1];
    human->setIsRuledByAI(false);
    human->setRulerName(QStringLiteral("sim"));
    game->setPlayersNum(1);
    auto invariants = std::make_unique<Invariants>();

    game->init();
    for (;;) {
        r.failures << invariants->check(*game);
        if (game->curTurn() == 0) {
            r.ended = true;
            break;
        }
        if (game->curYear() >= o.years)
            break;
        if (o.saveEvery > 0 && game->curYear() % o.saveEvery == 0) {
            game = saveAndLoad(*game, r.failures); // the game saved from is gone now
            if (!game)
                break;
            ++r.loads;
            human = game->world()->Countries[1];
            // A load keeps no kill counts, so the destroyed countries are looked at afresh.
            invariants = std::make_unique<Invariants>();
            r.failures << invariants->check(*game);
        }
        // The human turn: the country's own opponent plans it.
        if (human->ai)
            human->ai->DoMove();
        game->NextTurn();
    }
    if (game) {
        r.years = game->curYear();
        r.winner = game->winner();
        const World& world = *game->world();
        for (int id = 1; id <= world.countriesNum(); ++id)
            r.left += !world.Countries[std::size_t(id)]->IsDead();
    }
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Options o;
    if (!parse(app.arguments(), o)) {
        std::fprintf(stderr, "usage: torvane-sim --games N --seed S --size Z --countries C "
                             "[--water P] [--years Y] [--save-every K]\n"
                             "  size 2..1000, countries 2..20, water 0..90 (percent)\n");
        return 2;
    }
    long long failures = 0, ended = 0, years = 0, loads = 0;
    for (long long g = 0; g < o.games; ++g) {
        const std::uint64_t seed = std::uint64_t(o.seed + g);
        const Result r = play(seed, o);
        failures += r.failures.size();
        ended += r.ended;
        years += r.years;
        loads += r.loads;
        std::printf("{\"seed\":%llu,\"years\":%d,\"ended\":%s,\"winner\":%d,\"left\":%d,"
                    "\"loads\":%d,\"failures\":%lld}\n",
                    static_cast<unsigned long long>(seed), r.years, r.ended ? "true" : "false",
                    r.winner, r.left, r.loads, static_cast<long long>(r.failures.size()));
        for (qsizetype i = 0; i < r.failures.size() && i < 5; ++i)
            std::fprintf(stderr, "seed %llu: %s\n", static_cast<unsigned long long>(seed),
                         qPrintable(r.failures[i]));
        std::fflush(stdout);
    }
    std::printf("{\"games\":%lld,\"ended\":%lld,\"years\":%lld,\"loads\":%lld,"
                "\"failures\":%lld}\n",
                o.games, ended, years, loads, failures);
    return failures ? 1 : 0;
}
