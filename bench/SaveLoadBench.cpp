// Saving and loading a game the way the saved-games store does: the record built and written as
// JSON text, and the text parsed and loaded into a new running game. Measured on a 200-cell map
// with 20 countries at years 1, 50 and 200 of a seeded game (the years go on being resolved after
// the human country has fallen; the save is then made for the lowest living country).
#include "GameLogic/AI.h"
#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
#include "GameLogic/GameEvents/EventManager.h"
#include "GameLogic/Generator/GameWorld.h"
#include "GameLogic/SaveLoad/SaveGameData.h"
#include "GameLogic/World.h"
#include "Kavo.h"
#include "utils/Random.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSize = 200;
constexpr int kCountries = 20;
constexpr std::uint64_t kSeed = 7;

// Plays the seeded game to the given year and answers the JSON text of its save.
QByteArray savedText(int year)
{
    std::unique_ptr<World> world = Generator::makeGameWorld(kSeed, kSize, kCountries, 30);
    auto* game = new Game;
    Kavo::setGame(game);
    game->random().seed(kSeed);
    game->setWorld(std::move(world));
    World& w = *game->world();
    Country* human = w.Countries[1];
    human->setIsRuledByAI(false);
    human->setRulerName(QStringLiteral("bench"));
    game->init();
    while (game->curYear() < year) {
        if (!human->IsDead() && game->curTurn() == human->ID())
            human->ai->DoMove();
        game->NextTurn();
    }
    if (human->IsDead() || game->curTurn() != human->ID()) {
        for (int id = 1; id <= w.countriesNum(); ++id) {
            Country* c = w.Countries[std::size_t(id)];
            if (!c->IsDead()) {
                c->setIsRuledByAI(false);
                c->setRulerName(QStringLiteral("bench"));
                game->setCurTurn(id);
                break;
            }
        }
    }
    return game->getSaveData().toJson();
}

void BM_Save(benchmark::State& state)
{
    const QByteArray text = savedText(int(state.range(0)));
    Game* game = new Game;
    Kavo::setGame(game);
    game->loadGame(SaveGameData(QJsonDocument::fromJson(text).object()));
    for (auto _ : state) {
        QByteArray out = game->getSaveData().toJson();
        benchmark::DoNotOptimize(out);
    }
    state.counters["record_kb"] = double(text.size()) / 1024.0;
    Kavo::reset();
}

void BM_Load(benchmark::State& state)
{
    const QByteArray text = savedText(int(state.range(0)));
    for (auto _ : state) {
        const SaveGameData record(QJsonDocument::fromJson(text).object());
        auto* game = new Game;
        Kavo::setGame(game);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!game->loadGame(record))
            state.SkipWithError("the record did not load");
    }
    state.counters["record_kb"] = double(text.size()) / 1024.0;
    Kavo::reset();
}

} // namespace

BENCHMARK(BM_Save)->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
