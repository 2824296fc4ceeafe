// One press of the next-turn button as the player makes it: through the game screen's bottom bar,
// with every tab of the screen made (map, news, hiring, science, commanders), so that every view
// of the current country follows the turn. Beside it, in the same run, the model's press alone
// (Game::NextTurn with no screen). Both play the same seeded game of 20 countries, one human
// country whose turns its own computer opponent plans, for kPresses presses from year 1; each
// press resolves one year. The screen stands in an offscreen window of phone size, and every
// press is followed (outside the timing) by the frames it asks for.
//
// Reported per run: the median and the slowest press (median_us, slowest_us) and, for the
// screen's press, its median as a multiple of the model's (ratio_to_model) and the slowest press
// that left the game screen standing (slowest_in_game_us; the press in which the player's
// country falls also builds the game-over screen). The screen draws a few
// random numbers of its own (the neighbours' faces, a commander's name), so the two games part
// after a while; they stay alike in size.
#include "GameLogic/AI.h"
#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
#include "GameLogic/Generator/GameWorld.h"
#include "GameLogic/World.h"
#include "Kavo.h"
#include "KavoView.h"
#include "Screens/GameBottomBar.h"
#include "Screens/GameTabBar.h"
#include "Screens/ScrGame.h"
#include "utils/Random.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(TorvanePlugin)

namespace {

constexpr int kCountries = 20;
constexpr double kWater = 30;
constexpr std::uint64_t kSeed = 7;
constexpr int kPresses = 60;

std::map<int, double> g_modelMedian; // by map size

std::unique_ptr<World> generatedMap(int size)
{
    return Generator::makeGameWorld(kSeed, size, kCountries, kWater);
}

// A new game in the running slot, country 1 human, at its first turn.
Game* newGame(int size)
{
    auto* game = new Game;
    Kavo::setGame(game);
    game->random().seed(kSeed);
    game->setWorld(generatedMap(size));
    game->world()->Countries[1]->setIsRuledByAI(false);
    game->setPlayersNum(1);
    game->init();
    return game;
}

Country* humanToMove(Game* game)
{
    Country* c = game->curCountry();
    return (c && !c->IsDead() && !c->IsRuledByAI()) ? c : nullptr;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void report(benchmark::State& state, const std::vector<double>& us)
{
    state.counters["presses"] = double(us.size());
    state.counters["median_us"] = median(us);
    state.counters["slowest_us"] = us.empty() ? 0 : *std::max_element(us.begin(), us.end());
}

using Clock = std::chrono::steady_clock;

double microseconds(Clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

void ModelPress(benchmark::State& state)
{
    const int size = int(state.range(0));
    std::vector<double> us;
    for (auto _ : state) {
        Game* game = newGame(size);
        us.clear();
        for (int i = 0; i < kPresses; ++i) {
            Country* human = humanToMove(game);
            if (!human)
                break;
            human->ai->DoMove();
            const auto start = Clock::now();
            game->NextTurn();
            const double took = microseconds(start);
            us.push_back(took);
        }
        state.SetIterationTime(median(us) / 1e6);
        Kavo::reset();
    }
    report(state, us);
    g_modelMedian[size] = median(us);
}

qint64 g_clock = 0;
qint64 benchClock()
{
    return g_clock;
}

void ScreenPress(benchmark::State& state)
{
    const int size = int(state.range(0));
    ScrGame::setClock(&benchClock);
    std::vector<double> us, playing;
    for (auto _ : state) {
        QQuickView window;
        window.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        window.setResizeMode(QQuickView::SizeRootObjectToView);
        window.resize(360, 640);
        window.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Torvane/Kavo.qml")));
        window.show();
        KavoView* view = KavoView::app();
        Game* game = newGame(size);
        auto* screen = view ? qobject_cast<ScrGame*>(view->openScreen(Screen::Game)) : nullptr;
        GameBottomBar* bar = screen ? screen->findChild<GameBottomBar*>() : nullptr;
        if (!screen || !bar || !screen->mainTabs()) {
            state.SkipWithError("the game screen did not open");
            return;
        }
        // Every tab is made at its first showing and kept; the commanders tab is left last.
        for (const char* tab : {"info", "hiring", "science", "warlords"}) {
            screen->mainTabs()->setCurrentState(QString::fromLatin1(tab));
            QCoreApplication::processEvents();
        }
        us.clear();
        playing.clear();
        for (int i = 0; i < kPresses; ++i) {
            Country* human = humanToMove(game);
            if (!human || view->curScreen() != screen)
                break;
            human->ai->DoMove();
            g_clock += 1000; // past the next-turn guard
            const auto start = Clock::now();
            bar->endTurn();
            const double took = microseconds(start);
            us.push_back(took);
            // The press in which the player's country falls also builds the game-over screen.
            if (view->curScreen() == screen)
                playing.push_back(took);
            // The frames the press asked for, outside the timing; the commanders tab again, as a
            // player coming back to it would find it.
            QCoreApplication::processEvents();
            if (view->curScreen() == screen)
                screen->mainTabs()->setCurrentState(QStringLiteral("warlords"));
            QCoreApplication::processEvents();
        }
        state.SetIterationTime(median(us) / 1e6);
        Kavo::reset();
    }
    ScrGame::setClock(nullptr);
    report(state, us);
    state.counters["slowest_in_game_us"] =
        playing.empty() ? 0 : *std::max_element(playing.begin(), playing.end());
    if (const double model = g_modelMedian[size]; model > 0)
        state.counters["ratio_to_model"] = median(us) / model;
}

BENCHMARK(ModelPress)
    ->Arg(200)
    ->Arg(100)
    ->Arg(50)
    ->ArgName("size")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ScreenPress)
    ->Arg(200)
    ->Arg(100)
    ->Arg(50)
    ->ArgName("size")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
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
