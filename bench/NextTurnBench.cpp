// One press of the next-turn button in an offline game of 20 countries: the other countries'
// computer turns and the year's resolution, up to the human country's next turn. This runs on
// the interface thread between two frames, so it is measured at the largest map (200 cells a
// side) and at 100 and 50, early (year 1), mid-game (year 50) and late (year 200).
//
// The position of year Y is reached by playing a seeded game: country 1 is human-ruled and its
// turns are planned by its own computer opponent. Games rarely keep their human country alive
// for 200 years; once it has fallen the years go on being resolved (each further press runs the
// computer turns and the resolution), and the press that is measured is made for the lowest
// living country, ruled by a human from then on. The slowest press met on the way to the
// position is reported beside it (counters slowest_press_us and slowest_press_year).
//
// Beside them, the press on the stored records of tests/fixtures/records/ that hold the largest
// unit counts a record may hold (the loader takes them, so a player can meet them).
#include "GameLogic/AI.h"
#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
#include "GameLogic/Generator/GameWorld.h"
#include "GameLogic/SaveLoad/SaveGameData.h"
#include "GameLogic/WarlordInfo.h"
#include "GameLogic/World.h"
#include "Kavo.h"
#include "utils/Random.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int kCountries = 20;
constexpr double kWater = 30;
constexpr std::uint64_t kSeed = 7;

std::unique_ptr<World> generatedMap(int size)
{
    return Generator::makeGameWorld(kSeed, size, kCountries, kWater);
}

// The slowest press met on the way to the position, and the year it was made in.
struct Worst
{
    double us = 0;
    int year = 0;
};

// Plays the seeded game into the human turn of the given year; answers the human country.
Country* playTo(int size, int year, Worst& worst)
{
    auto* game = new Game;
    Kavo::setGame(game);
    game->random().seed(kSeed);
    game->setWorld(generatedMap(size));
    World& w = *game->world();
    w.Countries[1]->setIsRuledByAI(false);
    game->setPlayersNum(1);
    game->init();
    Country* human = w.Countries[1];
    while (game->curYear() < year) {
        if (!human->IsDead() && game->curTurn() == human->ID())
            human->ai->DoMove();
        const int pressYear = game->curYear();
        const auto start = std::chrono::steady_clock::now();
        game->NextTurn();
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        if (took.count() > worst.us)
            worst = {took.count(), pressYear};
    }
    if (human->IsDead() || game->curTurn() != human->ID()) {
        for (int id = 1; id <= w.countriesNum(); ++id) {
            if (!w.Countries[std::size_t(id)]->IsDead()) {
                human = w.Countries[std::size_t(id)];
                break;
            }
        }
        human->setIsRuledByAI(false);
        game->setCurTurn(human->ID());
    }
    human->ai->DoMove();
    return human;
}

void NextTurnPress(benchmark::State& state)
{
    const int size = int(state.range(0));
    const int year = int(state.range(1));
    int living = 0, commanders = 0;
    // The slowest press on the way, least of all runs (a noisy machine only adds time).
    Worst least{1e300, 0};
    for (auto _ : state) {
        state.PauseTiming();
        Worst worst;
        playTo(size, year, worst);
        if (worst.us < least.us)
            least = worst;
        Game* game = Kavo::game();
        living = commanders = 0;
        for (const Country* c : game->world()->Countries) {
            if (c->ID() > 0 && !c->IsDead()) {
                ++living;
                commanders += c->warlordCount();
            }
        }
        state.ResumeTiming();
        game->NextTurn();
        state.PauseTiming();
        Kavo::reset();
        state.ResumeTiming();
    }
    state.counters["countries"] = living;
    state.counters["commanders"] = commanders;
    state.counters["slowest_press_us"] = least.us > 1e299 ? 0 : least.us;
    state.counters["slowest_press_year"] = least.year;
}
BENCHMARK(NextTurnPress)
    ->ArgsProduct({{200, 100, 50}, {1, 50, 200}})
    ->ArgNames({"size", "year"})
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);

const char* const kExtremeRecords[] = {"soldiers-of-a-human.json", "soldiers-of-a-computer.json",
                                       "every-pool-at-the-bound.json"};

void PressOnExtremeRecord(benchmark::State& state)
{
    const char* name = kExtremeRecords[state.range(0)];
    state.SetLabel(name);
    QFile f(QStringLiteral(TORVANE_SOURCE_DIR "/tests/fixtures/records/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) {
        state.SkipWithError("fixture missing");
        return;
    }
    const SaveGameData record(QJsonDocument::fromJson(f.readAll()).object());
    for (auto _ : state) {
        state.PauseTiming();
        auto* game = new Game;
        Kavo::setGame(game);
        game->random().seed(kSeed);
        if (!game->loadGame(record)) {
            state.SkipWithError("record refused");
            return;
        }
        state.ResumeTiming();
        game->NextTurn();
        state.PauseTiming();
        Kavo::reset();
        state.ResumeTiming();
    }
}
BENCHMARK(PressOnExtremeRecord)
    ->DenseRange(0, 2)
    ->ArgNames({"record"})
    ->Iterations(21)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
