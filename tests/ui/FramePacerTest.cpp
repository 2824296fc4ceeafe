#include "platform/gui/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr qint64 kMs = 1000 * 1000;
constexpr qint64 kPeriod = 16667 * 1000; // 60 Hz

// Swaps the clock through frames that each take `drawMs` to draw and swap, as the render loop
// does: a frame starts when the wait after the last one is over. Answers the waits.
std::vector<qint64> run(FramePacer::Clock& clock, qint64& now, int frames, double drawMs)
{
    std::vector<qint64> waits;
    for (int f = 0; f < frames; ++f) {
        now += qint64(drawMs * kMs);
        const qint64 wait = clock.afterSwap(now);
        waits.push_back(wait);
        now += wait;
    }
    return waits;
}

TEST(FramePacerTest, ASwapThatWaitsForTheDisplayIsNeverHeldBack)
{
    FramePacer::Clock clock(kPeriod);
    qint64 now = 0;
    // The display's own rate, and a slow frame now and then.
    for (qint64 wait : run(clock, now, 100, 16.667))
        EXPECT_EQ(wait, 0);
    for (qint64 wait : run(clock, now, 3, 40))
        EXPECT_EQ(wait, 0);
    EXPECT_FALSE(clock.pacing());
}

TEST(FramePacerTest, SwapsBackToBackArePacedToThePeriod)
{
    FramePacer::Clock clock(kPeriod);
    qint64 now = 0;
    const qint64 start = now;
    run(clock, now, 200, 2);
    EXPECT_TRUE(clock.pacing());
    // After the few frames it takes to see it, every frame takes one period.
    const double frames = double(now - start) / kPeriod;
    EXPECT_GT(frames, 200 - FramePacer::Clock::kFastSwapsToPace - 2);
    EXPECT_LE(frames, 200);
    // A frame that is slow by itself waits no more.
    EXPECT_EQ(run(clock, now, 1, 30).front(), 0);
}

TEST(FramePacerTest, AFewQuickFramesAmongSlowOnesAreNoSign)
{
    FramePacer::Clock clock(kPeriod);
    qint64 now = 0;
    // A double-buffered driver that hands back some swaps early, and an effect that starts and
    // stops with long pauses between.
    for (int i = 0; i < 50; ++i) {
        run(clock, now, FramePacer::Clock::kFastSwapsToPace - 1, 2);
        run(clock, now, 1, 16.667);
        now += 500 * kMs;
    }
    EXPECT_FALSE(clock.pacing());
}

TEST(FramePacerTest, PeriodOfTheScreen)
{
    EXPECT_EQ(FramePacer::periodNs(60), 16666666);
    EXPECT_EQ(FramePacer::periodNs(120), 8333333);
    // A rate the screen does not know, or reports as nonsense, counts as 60 Hz.
    EXPECT_EQ(FramePacer::periodNs(0), 16666666);
    EXPECT_EQ(FramePacer::periodNs(-1), 16666666);
    EXPECT_EQ(FramePacer::periodNs(100000), 16666666);
}

} // namespace
