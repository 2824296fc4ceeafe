#include "UIcontrols/RealMapControl.h"
#include "UiFixture.h"

namespace {

// A picker of 300 x 300 whose frame is the whole picker.
class RealMapControlTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        picker.setSize(QSizeF(300, 300));
    }
    RealMapControl picker;
};

TEST_F(RealMapControlTest, StartsCentredOnTheFrameAtTwoAndAHalfFramesHigh)
{
    const double s = 2.5 * 300 / picker.picHeight();
    EXPECT_DOUBLE_EQ(picker.picScale(), s);
    EXPECT_DOUBLE_EQ(picker.picX(), -(s * picker.picWidth() / 2 - 150));
    EXPECT_DOUBLE_EQ(picker.picY(), -(s * picker.picHeight() / 2 - 150));
    // A later resize keeps what the player framed.
    picker.moveMap(10, 0);
    const double x = picker.picX();
    picker.setSize(QSizeF(200, 400));
    EXPECT_DOUBLE_EQ(picker.picX(), x);
}

TEST_F(RealMapControlTest, WheelZoomIsRefusedOnlyPastTheLimit)
{
    picker.setPicture(QPointF(0, 0), 3.99);
    picker.wheelAt(QPointF(10, 10), 120);
    EXPECT_NEAR(picker.picScale(), 4.0698, 1e-9);
    picker.wheelAt(QPointF(10, 10), 120);
    EXPECT_NEAR(picker.picScale(), 4.0698, 1e-9);
    picker.setPicture(QPointF(0, 0), 0.25);
    picker.wheelAt(QPointF(10, 10), -120);
    EXPECT_DOUBLE_EQ(picker.picScale(), 0.25);
    // The point under the pointer stays in place.
    picker.setPicture(QPointF(-100, -50), 1);
    picker.wheelAt(QPointF(40, 60), 120);
    EXPECT_NEAR(picker.picX() + 140 * picker.picScale(), 40, 1e-9);
}

TEST_F(RealMapControlTest, DragKeepsThePictureEdgesNearTheFrame)
{
    struct Case
    {
        double startX, scale, dx, wantX;
    };
    const double w = picker.picWidth();
    const Case cases[] = {
        {0, 1, 10, 10},                 // free
        {0, 1, 100, 300.0 / 8},         // left edge at most an eighth in
        {-w + 300, 1, -100, 262.5 - w}, // right edge at least seven eighths in
        // Narrower than three quarters of the frame the limits cross: the first one broken wins.
        {0, 0.05, 50, 300.0 / 8},
        {0, 0.05, -10, 262.5 - 0.05 * w},
    };
    for (const Case& c : cases) {
        picker.setPicture(QPointF(c.startX, 0), c.scale);
        picker.moveMap(c.dx, 0);
        EXPECT_DOUBLE_EQ(picker.picX(), c.wantX) << c.startX << " " << c.dx;
    }
}

TEST_F(RealMapControlTest, PinchZoomsAboutTheFingers)
{
    picker.setPicture(QPointF(0, 0), 1);
    picker.touchBegin(1, QPointF(100, 100));
    picker.touchBegin(2, QPointF(200, 100));
    picker.touchMove(2, QPointF(200, 100));
    EXPECT_DOUBLE_EQ(picker.picScale(), 1);
    picker.touchMove(2, QPointF(300, 100));
    EXPECT_DOUBLE_EQ(picker.picScale(), 2);
    // The picture point between the fingers, (200, 100), stays where it was.
    EXPECT_DOUBLE_EQ(picker.picX(), 200 - 2 * 200);
    // A drag with two fingers down moves nothing.
    picker.pointerDown(QPointF(0, 0));
    picker.pointerMove(QPointF(50, 50));
    EXPECT_DOUBLE_EQ(picker.picX(), -200);
    picker.touchEnd(2);
    picker.touchEnd(1);
}

} // namespace
