// Map generation as the player waits for it behind the spinner: random maps of 20 countries at
// several sizes and sea shares, and traced maps from a land and sea mask.
#include "GameLogic/Generator/Creator.h"
#include "GameLogic/Generator/Rng.h"
#include "support/PlainCreator.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void RandomWorld(benchmark::State& state)
{
    const int size = int(state.range(0));
    const double water = double(state.range(1));
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Generator::Rng rng(seed++);
        Generator::Creator creator(std::make_unique<Generator::World>(), rng);
        creator.GenerateRandomWorld(size, 20, water);
        benchmark::DoNotOptimize(creator.wrld());
    }
}
BENCHMARK(RandomWorld)
    ->ArgsProduct({{50, 100, 150, 200}, {0, 30, 60}})
    ->ArgNames({"size", "water"})
    ->Unit(benchmark::kMillisecond);

// The same maps made by the plain walks over plain lists (every entry of a list visited in full at
// every step, members searched from the front): what the faster walks save.
void RandomWorldPlainWalks(benchmark::State& state)
{
    const int size = int(state.range(0));
    const double water = double(state.range(1));
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Generator::Rng rng(seed++);
        testing_support::PlainCreator creator(rng);
        creator.GenerateRandomWorld(size, 20, water);
        benchmark::DoNotOptimize(creator.wrld());
    }
}
BENCHMARK(RandomWorldPlainWalks)
    ->Args({200, 60})
    ->ArgNames({"size", "water"})
    ->Unit(benchmark::kMillisecond);

// A mask with continents of smooth outline covering about 60 % of the map, in the pixel layout
// the map-creation screen samples (alpha, red, green, blue; white sea).
QByteArray continents(int size)
{
    QByteArray mask(4 * size * size, char(255));
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            const double u = double(col) / size, v = double(row) / size;
            const double height = std::sin(6.1 * u + 0.7) * std::cos(4.3 * v - 0.4) +
                                  0.5 * std::sin(13.7 * u * v + 1.1) + 0.25;
            if (height > 0) {
                char* px = mask.data() + 4 * (row * size + col);
                px[1] = char(112);
                px[2] = char(156);
                px[3] = char(84);
            }
        }
    }
    return mask;
}

void TracedWorld(benchmark::State& state)
{
    const int size = int(state.range(0));
    const QByteArray mask = continents(size);
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Generator::Rng rng(seed++);
        Generator::Creator creator(std::make_unique<Generator::World>(), rng);
        creator.GenerateRealWorld(size, 20, mask);
        benchmark::DoNotOptimize(creator.wrld());
    }
}
BENCHMARK(TracedWorld)->Arg(100)->Arg(200)->ArgName("size")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
