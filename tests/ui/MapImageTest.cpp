#include "UIcontrols/MapImage.h"
#include "Kavo.h"
#include "UIcontrols/PinchTracker.h"
#include "UiFixture.h"

#include <QSignalSpy>

#include <cmath>
#include <random>

namespace {

QImage picture(int side = 900)
{
    QImage img(side, side, QImage::Format_ARGB32);
    img.fill(0xFF336699u);
    return img;
}

class MapImageTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        image.setSize(QSizeF(450, 450));
        image.setMapBmp(bmp);
    }
    QImage bmp = picture();
    MapImage image;
};

TEST_F(MapImageTest, StartsWholeAndTheSamePictureKeepsTheZoom)
{
    EXPECT_EQ(image.curScale(), 1);
    EXPECT_EQ(image.cropRect(), QRectF(0, 0, 900, 900));
    image.scaleAtPoint(450, 450, 2);
    const QRectF zoomed = image.cropRect();
    // The world's kept drawing handed over again (a copy shares it): nothing changes.
    image.setMapBmp(QImage(bmp));
    EXPECT_EQ(image.curScale(), 2);
    EXPECT_EQ(image.cropRect(), zoomed);
    // A new drawing, or none, is shown whole.
    image.setMapBmp(picture());
    EXPECT_EQ(image.curScale(), 1);
    EXPECT_EQ(image.offsetX(), 0);
    image.scaleAtPoint(450, 450, 2);
    image.setMapBmp(QImage());
    EXPECT_EQ(image.curScale(), 1);
    EXPECT_TRUE(image.cropRect().isEmpty());
}

TEST_F(MapImageTest, WheelZoomsAboutThePointer)
{
    // At the top-left corner the offsets stay 0; at the bottom-right the picture's corner stays
    // under the pointer.
    image.wheelAt(0, 0, 120);
    EXPECT_DOUBLE_EQ(image.curScale(), 1.02);
    EXPECT_EQ(image.offsetX(), 0);
    EXPECT_EQ(image.offsetY(), 0);
    image.setMapBmp(picture());
    image.wheelAt(450, 450, 120);
    EXPECT_NEAR(image.offsetX(), 900 - 900 / 1.02, 1e-9);
    EXPECT_NEAR(image.offsetY(), 900 - 900 / 1.02, 1e-9);
    // A step with delta 0 zooms out.
    image.scaleAtPoint(0, 0, 2 / 1.02);
    image.wheelAt(450, 450, 0);
    EXPECT_NEAR(image.curScale(), 2 * 0.98, 1e-12);
}

TEST_F(MapImageTest, ScaleStaysWithinItsLimits)
{
    for (int i = 0; i < 200; ++i)
        image.wheelAt(100, 300, 120);
    EXPECT_EQ(image.curScale(), 4);
    const QRectF atMax = image.cropRect();
    image.wheelAt(10, 10, 120);
    EXPECT_EQ(image.curScale(), 4);
    EXPECT_EQ(image.cropRect(), atMax);
    for (int i = 0; i < 200; ++i)
        image.wheelAt(100, 300, -120);
    EXPECT_EQ(image.curScale(), 1);
    EXPECT_EQ(image.cropRect(), QRectF(0, 0, 900, 900));
    // Ratios that are no number, and zooms without a picture, do nothing.
    image.scaleAtPoint(10, 10, std::nan(""));
    image.scaleAtPoint(10, 10, INFINITY);
    EXPECT_EQ(image.curScale(), 1);
    MapImage empty;
    empty.setSize(QSizeF(100, 100));
    empty.wheelAt(50, 50, 120);
    EXPECT_EQ(empty.curScale(), 1);
}

TEST_F(MapImageTest, DragPansOnlyAMapThatCanMoveAndFollowsTheFinger)
{
    // A picture that fits its area stays still at scale 1.
    image.pointerDown(QPointF(100, 100));
    image.pointerMove(QPointF(60, 40));
    EXPECT_EQ(image.offsetX(), 0);
    EXPECT_EQ(image.offsetY(), 0);
    image.pointerUp();

    // Zoomed in, the map moves by as much as the finger: 900 picture pixels over 450 view pixels
    // at scale 1.02 are 2 / 1.02 picture pixels a view pixel.
    image.wheelAt(0, 0, 120);
    image.pointerDown(QPointF(100, 100));
    image.pointerMove(QPointF(99, 98));
    EXPECT_NEAR(image.offsetX(), 2 / 1.02, 1e-9);
    EXPECT_NEAR(image.offsetY(), 4 / 1.02, 1e-9);
    image.pointerUp();
    image.pointerMove(QPointF(0, 0));
    EXPECT_NEAR(image.offsetX(), 2 / 1.02, 1e-9);
}

TEST_F(MapImageTest, ADragBringsEveryCellIntoViewAtEveryScale)
{
    // The picture is a square as large as the larger side of its area; in an area that is not
    // square part of it stands outside. Dragged far enough each way, the area's corners show the
    // world's corner cells, at scale 1 and at full zoom, and a cell under the finger stays under
    // it while the map can move.
    struct Case
    {
        double areaW, areaH, scale;
    };
    const Case cases[] = {{360, 448, 1}, {360, 448, 4}, {640, 230, 1},
                          {640, 230, 4}, {450, 450, 1}, {450, 450, 2.5}};
    constexpr int size = 100;
    for (const Case& c : cases) {
        QQuickItem area;
        area.setSize(QSizeF(c.areaW, c.areaH));
        MapImage map(&area);
        map.setMapBmp(picture());
        const double side = std::max(c.areaW, c.areaH);
        map.setSize(QSizeF(side, side));
        map.scaleAtPoint(side / 2, side / 2, c.scale);
        // The cell shown at a point of the area.
        const auto cellAtArea = [&](double ax, double ay) {
            const QPointF p = map.mapFromItem(&area, QPointF(ax, ay));
            return map.cellAt(p.x(), p.y(), size);
        };
        const auto drag = [&](double dx, double dy) {
            map.pointerDown(QPointF(200, 200));
            map.pointerMove(QPointF(200 + dx, 200 + dy));
            map.pointerUp();
        };
        const QString label = QStringLiteral("%1x%2 at %3").arg(c.areaW).arg(c.areaH).arg(c.scale);

        // Along a side where the picture fits at scale 1, nothing moves.
        const bool alongX = c.scale > 1 || c.areaW < side;
        const bool alongY = c.scale > 1 || c.areaH < side;
        // A point inside a cell, away from its edges.
        const double px = c.areaW / 2 + 1.7, py = c.areaH / 2 + 1.7;
        const QPoint before = cellAtArea(px, py);
        drag(-10, -6);
        EXPECT_EQ(cellAtArea(px - (alongX ? 10 : 0), py - (alongY ? 6 : 0)), before)
            << qPrintable(label);

        drag(1e6, 1e6); // towards the top-left corner of the world
        EXPECT_EQ(cellAtArea(0.5, 0.5), QPoint(0, 0)) << qPrintable(label);
        drag(-1e6, -1e6); // towards the bottom-right corner
        EXPECT_EQ(cellAtArea(c.areaW - 0.5, c.areaH - 0.5), QPoint(size - 1, size - 1))
            << qPrintable(label);
        // The picture never leaves a gap in its area.
        const QRectF shown = map.mapRectToItem(&area, map.boundingRect());
        EXPECT_LE(shown.left(), 0);
        EXPECT_LE(shown.top(), 0);
        EXPECT_GE(shown.right(), c.areaW);
        EXPECT_GE(shown.bottom(), c.areaH);
        EXPECT_EQ(map.canMove(), c.scale > 1 || c.areaW != c.areaH) << qPrintable(label);
    }
}

TEST_F(MapImageTest, PinchNeedsExactlyTwoFingersAndABaseline)
{
    image.touchBegin(1, QPointF(100, 100));
    image.touchBegin(2, QPointF(200, 100));
    image.touchMove(2, QPointF(200, 100)); // baseline only
    EXPECT_EQ(image.curScale(), 1);
    image.touchMove(2, QPointF(300, 100)); // fingers 200 apart: twice the baseline
    EXPECT_DOUBLE_EQ(image.curScale(), 2);

    // A third finger: neither pinch nor drag.
    image.touchBegin(3, QPointF(50, 50));
    image.pointerDown(QPointF(50, 50));
    const QRectF before = image.cropRect();
    image.touchMove(2, QPointF(400, 100));
    image.pointerMove(QPointF(10, 10));
    EXPECT_EQ(image.cropRect(), before);
    EXPECT_DOUBLE_EQ(image.curScale(), 2);
    image.pointerUp();

    // Lifting one leaves two: the next move only sets a new baseline.
    image.touchEnd(3);
    EXPECT_EQ(image.pinch().count(), 2);
    image.touchMove(2, QPointF(500, 100));
    EXPECT_DOUBLE_EQ(image.curScale(), 2);
    image.touchMove(2, QPointF(300, 100)); // 200 from 400: half
    EXPECT_DOUBLE_EQ(image.curScale(), 1);
}

TEST_F(MapImageTest, TwoFingersOnOnePointAreIgnored)
{
    PinchTracker t;
    t.begin(1, QPointF(5, 5));
    t.begin(2, QPointF(5, 5));
    EXPECT_FALSE(t.move(2, QPointF(5, 5)));
    EXPECT_FALSE(t.move(2, QPointF(9, 5))); // from a zero baseline: a new baseline
    const auto step = t.move(2, QPointF(13, 5));
    ASSERT_TRUE(step);
    EXPECT_DOUBLE_EQ(step->k, 2);
    EXPECT_EQ(step->mid, QPointF(9, 5));
}

TEST_F(MapImageTest, ATouchOnAZoomedMapHoldsOffSwipes)
{
    image.touchBegin(1, QPointF(10, 10));
    EXPECT_FALSE(Kavo::noSwipe()); // at scale 1
    image.touchEnd(1);

    image.scaleAtPoint(0, 0, 1.5);
    image.touchBegin(1, QPointF(10, 10));
    image.touchBegin(2, QPointF(30, 10));
    EXPECT_TRUE(Kavo::noSwipe());
    image.touchEnd(1);
    EXPECT_TRUE(Kavo::noSwipe());
    image.touchEnd(2); // lifted wherever: the last finger clears it
    EXPECT_FALSE(Kavo::noSwipe());

    // A view that goes while a finger is down lets go of the guard.
    {
        MapImage gone;
        gone.setSize(QSizeF(100, 100));
        gone.setMapBmp(picture());
        gone.scaleAtPoint(0, 0, 2);
        gone.touchBegin(7, QPointF(1, 1));
        EXPECT_TRUE(Kavo::noSwipe());
    }
    EXPECT_FALSE(Kavo::noSwipe());
}

TEST_F(MapImageTest, CellUnderATap)
{
    struct Case
    {
        double x, y, scale, zoomX, zoomY;
        int size;
        QPoint cell;
    };
    // cell = (world x, world y) = (picture row, picture column)
    const Case cases[] = {
        {450, 0, 1, 0, 0, 100, {0, 99}},    // right edge: the last column
        {0, 450, 1, 0, 0, 100, {99, 0}},    // bottom edge: the last row
        {225, 225, 1, 0, 0, 100, {50, 50}}, // the middle
        {0, 0, 4, 450, 450, 100, {75, 75}}, // zoomed in at the bottom-right corner
        {449, 449, 4, 0, 0, 10, {2, 2}},    // a quarter of the picture shown, pointer at its end
        {-30, 9000, 1, 0, 0, 100, {99, 0}}, // outside the view: held inside the world
    };
    for (const Case& c : cases) {
        image.setMapBmp(picture());
        image.scaleAtPoint(c.zoomX, c.zoomY, c.scale);
        EXPECT_EQ(image.cellAt(c.x, c.y, c.size), c.cell) << c.x << "," << c.y << " s" << c.scale;
    }
    EXPECT_EQ(image.cellAt(std::nan(""), 0, 100), QPoint(-1, -1));
    EXPECT_EQ(image.cellAt(0, 0, 0), QPoint(-1, -1));
    MapImage empty;
    EXPECT_EQ(empty.cellAt(0, 0, 100), QPoint(-1, -1));
}

// Whatever the player does, the crop shown stays inside the picture and the scale in 1..4.
TEST_F(MapImageTest, CropStaysInsideThePictureUnderAnyInput)
{
    for (const int side : {900, 896, 7}) {
        image.setMapBmp(picture(side));
        std::mt19937 rng(side);
        std::uniform_real_distribution<double> pos(-500, 1500), k(0.3, 3);
        for (int i = 0; i < 3000; ++i) {
            switch (rng() % 4) {
            case 0:
                image.scaleAtPoint(pos(rng), pos(rng), k(rng));
                break;
            case 1:
                image.moveMap(pos(rng), pos(rng));
                break;
            case 2:
                image.wheelAt(pos(rng), pos(rng), int(rng() % 3) - 1);
                break;
            default:
                image.touchBegin(int(rng() % 3), QPointF(pos(rng), pos(rng)));
                image.touchMove(int(rng() % 3), QPointF(pos(rng), pos(rng)));
                if (rng() % 2)
                    image.touchEnd(int(rng() % 3));
            }
            const QRectF crop = image.cropRect();
            ASSERT_GE(crop.left(), 0);
            ASSERT_GE(crop.top(), 0);
            ASSERT_LE(crop.right(), side + 1e-9);
            ASSERT_LE(crop.bottom(), side + 1e-9);
            ASSERT_GE(image.curScale(), 1);
            ASSERT_LE(image.curScale(), 4);
            const QPoint cell = image.cellAt(pos(rng), pos(rng), 75);
            ASSERT_TRUE(cell.x() >= 0 && cell.x() < 75 && cell.y() >= 0 && cell.y() < 75);
        }
    }
}

TEST_F(MapImageTest, NoticesFollowTheView)
{
    QSignalSpy scale(&image, &MapImage::curScaleChanged);
    QSignalSpy ox(&image, &MapImage::offsetXChanged);
    image.scaleAtPoint(450, 450, 2);
    EXPECT_EQ(scale.count(), 1);
    EXPECT_EQ(ox.count(), 1);
    image.scaleAtPoint(450, 450, 1); // nothing moves
    EXPECT_EQ(scale.count(), 1);
    EXPECT_EQ(ox.count(), 1);
}

} // namespace
