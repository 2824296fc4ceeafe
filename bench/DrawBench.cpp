// Drawing the map as the player sees it after a turn (the cache dropped, so the whole world is
// drawn afresh with its flags) and one replay year, at several map sizes with 20 countries,
// beside a plain fill of a picture of the same size: the least any drawing must cost.
#include "GameLogic/Country.h"
#include "GameLogic/Draw/WorldDrawer.h"
#include "GameLogic/Generator/GameWorld.h"
#include "GameLogic/World.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// A generated map of 20 countries and 40 % sea, with one land cell in 50 marked as captured so
// that crosses are drawn too.
World& worldOf(int size)
{
    static std::map<int, std::unique_ptr<World>> worlds;
    auto& w = worlds[size];
    if (!w) {
        w = Generator::makeGameWorld(std::uint64_t(size), size, 20, 40);
        std::vector<int> land(21, 0);
        int marked = 0;
        for (PointState& cell : w->_matrix) {
            if (cell.isSeaPoint || cell.CurOwner < 1 || cell.CurOwner > 20)
                continue;
            ++land[std::size_t(cell.CurOwner)];
            if (++marked % 50 == 0)
                cell.lastOwner = cell.CurOwner % 20 + 1;
        }
        for (int c = 1; c <= 20; ++c)
            w->Countries[std::size_t(c)]->setTerrQuantity(land[std::size_t(c)]);
    }
    return *w;
}

int sideOf(int size)
{
    return size * (WorldDrawer::MaxSide / size);
}

void PlainFill(benchmark::State& state)
{
    const int side = sideOf(int(state.range(0)));
    for (auto _ : state) {
        QImage img(side, side, QImage::Format_ARGB32);
        img.fill(0xFF336699u);
        benchmark::DoNotOptimize(img.constBits());
    }
}

void DrawMap(benchmark::State& state)
{
    World& w = worldOf(int(state.range(0)));
    for (auto _ : state) {
        w.drawRes = QVariant();
        const QImage img = WorldDrawer::DrawMap(&w, true);
        benchmark::DoNotOptimize(img.constBits());
    }
    w.drawRes = QVariant();
}

void DrawHistory(benchmark::State& state)
{
    const int size = int(state.range(0));
    const QByteArray snapshot = World::EncodeMapForOnline(worldOf(size), false);
    for (auto _ : state) {
        const QImage img = WorldDrawer::DrawHistory(snapshot, size);
        benchmark::DoNotOptimize(img.constBits());
    }
}

BENCHMARK(PlainFill)->Arg(50)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawMap)->Arg(50)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawHistory)->Arg(50)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
