/*
 * Checks how a finger's place on a slider becomes a value, and that a drag keeps the global
 * no-swipe flag up until release or destruction.
 */
#include "UIcontrols/TrackDrag.h"
#include "UiFixture.h"

#include <memory>

namespace {

using TrackDragTest = UiFixture;

TEST_F(TrackDragTest, ValueFollowsTheFingerWithoutClamping)
{
    struct Case
    {
        double x, width, min, max, value;
    };
    // The rows fit a track inset by 14 at both ends, with rounding: x 124 of 228 gives (124 - 14)
    // / 200 * 10 = 5.5, so 6.
    const Case cases[] = {
        {114, 228, 0, 10, 5},    {124, 228, 0, 10, 6},  {0, 228, 0, 10, -1}, {14, 228, 0, 10, 0},
        {214, 228, 0, 10, 10},   {300, 228, 0, 10, 14}, {14, 228, 5, 50, 5}, {114, 228, -10, 10, 0},
        {104, 228, -10, 10, -1}, {57, 100, 0, 100, 60}, {10, 28, 0, 10, 0},  {20, 28, 0, 10, 10},
        {1, 0, 3, 9, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrackDrag::valueAt(c.x, c.width, c.min, c.max), c.value)
            << "x " << c.x << " w " << c.width << " [" << c.min << ", " << c.max << "]";
}

TEST_F(TrackDragTest, DragHoldsOffSwipesUntilReleased)
{
    TrackDrag drag;
    drag.press();
    EXPECT_TRUE(drag.dragging());
    EXPECT_TRUE(Kavo::noSwipe());
    drag.press(); // a second finger changes nothing
    // Presses are not counted: one release ends the drag after two of them.
    drag.release();
    EXPECT_FALSE(drag.dragging());
    EXPECT_FALSE(Kavo::noSwipe());
    drag.release();
    EXPECT_FALSE(Kavo::noSwipe());
}

TEST_F(TrackDragTest, SliderGoingAwayMidDragEndsIt)
{
    auto drag = std::make_unique<TrackDrag>();
    drag->press();
    drag.reset();
    EXPECT_FALSE(Kavo::noSwipe());
}

} // namespace
