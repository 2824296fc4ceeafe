/*
 * Shows a crop of a picture through a scene graph image node and turns input into panning and
 * zooming. Qt's events go to m_input, which answers through the private overrides such as panBy
 * and zoomAt. Both reach place, which limits scale and offsets before setView stores and announces
 * them. Offsets count picture pixels from its top left corner to that of the crop, while the
 * item's own position in its parent is moved separately. Rendering reads this state later, so a
 * change of view must be followed by update().
 */
#include "UIcontrols/MapImage.h"

#include "Kavo.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <cmath>

MapImage::MapImage(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

MapImage::~MapImage()
{
    // Done in the destructor body, while the members and overrides that the input may call back
    // still exist.
    m_input.releaseAll();
}

void MapImage::setMapBmp(const QImage& bmp)
{
    // Copies of a QImage share their cache key until one is modified, so the same picture is
    // recognised without comparing pixels, and the current zoom survives.
    if (bmp.cacheKey() == m_bmp.cacheKey() && bmp.isNull() == m_bmp.isNull())
        return;
    m_bmp = bmp;
    m_newTexture = true;
    setView(1, 0, 0);
    Q_EMIT mapBmpChanged();
    update();
}

void MapImage::setView(double scale, double ox, double oy)
{
    // The differences are noted first and all three values stored before any signal, so a slot
    // that reads the other properties never sees a half-changed view.
    const bool s = scale != m_scale, x = ox != m_offsetX, y = oy != m_offsetY;
    m_scale = scale;
    m_offsetX = ox;
    m_offsetY = oy;
    if (s)
        Q_EMIT curScaleChanged();
    if (x)
        Q_EMIT offsetXChanged();
    if (y)
        Q_EMIT offsetYChanged();
}

void MapImage::place(double scale, double ox, double oy)
{
    // Written as a negation so that NaN, which fails every comparison, also ends up at the
    // minimum.
    if (!(scale >= minScale))
        scale = minScale;
    if (scale > maxScale)
        scale = maxScale;
    const double w = m_bmp.isNull() ? 0 : m_bmp.width();
    const double h = m_bmp.isNull() ? 0 : m_bmp.height();
    // At scale 4 a picture 1000 pixels wide shows 250 of them, so the offset may run from 0 to
    // 750; at scale 1 only 0 is left.
    ox = std::clamp(std::isfinite(ox) ? ox : 0, 0.0, w - w / scale);
    oy = std::clamp(std::isfinite(oy) ? oy : 0, 0.0, h - h / scale);
    setView(scale, ox, oy);
    update();
}

QRectF MapImage::cropRect() const
{
    if (m_bmp.isNull())
        return {};
    const double w = m_bmp.width() / m_scale;
    const double h = m_bmp.height() / m_scale;
    const double x = std::clamp(m_offsetX, 0.0, m_bmp.width() - w);
    const double y = std::clamp(m_offsetY, 0.0, m_bmp.height() - h);
    return {x, y, w, h};
}

bool MapImage::canMove() const
{
    if (m_bmp.isNull())
        return false;
    const QQuickItem* area = parentItem();
    // The half pixel of slack keeps rounding in the layout from making a fitting picture count as
    // movable.
    return m_scale > 1 ||
           (area && (width() > area->width() + 0.5 || height() > area->height() + 0.5));
}

void MapImage::moveMap(double dx, double dy)
{
    if (m_bmp.isNull() || !std::isfinite(dx) || !std::isfinite(dy) || width() <= 0 || height() <= 0)
        return;
    // Picture pixels under one view pixel at this scale.
    const double perX = m_bmp.width() / (width() * m_scale);
    const double perY = m_bmp.height() / (height() * m_scale);
    // The crop takes what it can of the move; the rest moves the picture within its area.
    const double ox = m_offsetX, oy = m_offsetY;
    place(m_scale, ox - dx * perX, oy - dy * perY);
    // With a picture 1000 wide in a view 500 wide at scale 2, perX is 1. From offset 30 a drag of
    // 50 asks for -20 and gets 0, so restX = 50 + (0 - 30) / 1 = 20 remains for moving the item.
    const double restX = dx + (m_offsetX - ox) / perX;
    const double restY = dy + (m_offsetY - oy) / perY;
    if (restX != 0 || restY != 0)
        holdInArea(position() + QPointF(restX, restY));
}

void MapImage::scaleAtPoint(double px, double py, double k)
{
    if (!std::isfinite(k) || k <= 0 || m_bmp.isNull() || width() <= 0 || height() <= 0)
        return;
    if (!std::isfinite(px) || !std::isfinite(py))
        return;
    const double f = px / width();
    const double g = py / height();
    const double s = m_scale;
    const double s2 = std::clamp(s * k, minScale, maxScale);
    // The factor left after the limits, not the one asked for. At scale 2 with k = 3, s2 is 4 and
    // k2 is 2. For a picture 1000 wide at offset 100, zooming at the middle adds 1000 * 0.5 * 1 /
    // 4 = 125; picture pixel 350 lies under the point before and after.
    const double k2 = s2 / s;
    // The picture point under (px, py) stays there; at a limit (k2 = 1) nothing moves.
    place(s2, m_offsetX + m_bmp.width() * f * (k2 - 1) / s2,
          m_offsetY + m_bmp.height() * g * (k2 - 1) / s2);
}

void MapImage::wheelAt(double px, double py, double delta)
{
    scaleAtPoint(px, py, delta > 0 ? wheelIn : wheelOut);
}

QPoint MapImage::cellAt(double x, double y, int size) const
{
    const double w = width(), h = height();
    if (m_bmp.isNull() || size < 1 || !(w > 0) || !(h > 0))
        return {-1, -1};
    // Position as a fraction of the whole picture. The middle of the view at scale 2 and offset
    // 500 of 1000 gives 0.5 / 2 + 0.5 = 0.75, which is index 75 for size 100.
    const double fx = x / w / m_scale + m_offsetX / m_bmp.width();
    const double fy = y / h / m_scale + m_offsetY / m_bmp.height();
    if (!std::isfinite(fx) || !std::isfinite(fy))
        return {-1, -1};
    const auto index = [size](double f) {
        // A point on the far edge gives f = 1 and so index size; the clamp brings it, and points
        // beyond the picture, to the nearest edge cell.
        return int(std::clamp(std::floor(size * f), 0.0, double(size - 1)));
    };
    return {index(fy), index(fx)};
}

void MapImage::pointerDown(QPointF stagePos)
{
    m_input.pointerDown(stagePos);
}

void MapImage::pointerMove(QPointF stagePos)
{
    m_input.pointerMove(stagePos);
}

void MapImage::pointerUp()
{
    m_input.pointerUp();
}

void MapImage::touchBegin(int id, QPointF pos)
{
    m_input.touchBegin(id, pos);
}

void MapImage::touchMove(int id, QPointF pos)
{
    m_input.touchMove(id, pos);
}

void MapImage::touchEnd(int id)
{
    m_input.touchEnd(id);
}

void MapImage::grabbed()
{
    // A drag on a map that can move is no swipe between tabs.
    if (canMove())
        Kavo::setNoSwipe(true);
}

void MapImage::released()
{
    // Cleared without asking canMove, whose answer may have changed since the grab; swipes would
    // then stay blocked.
    Kavo::setNoSwipe(false);
}

void MapImage::mousePressEvent(QMouseEvent* event)
{
    m_input.mousePress(event);
}

void MapImage::mouseMoveEvent(QMouseEvent* event)
{
    m_input.mouseMove(event);
}

void MapImage::mouseReleaseEvent(QMouseEvent* event)
{
    m_input.mouseRelease(event);
}

void MapImage::mouseUngrabEvent()
{
    m_input.mouseUngrab();
}

void MapImage::wheelEvent(QWheelEvent* event)
{
    m_input.wheel(event);
}

void MapImage::touchEvent(QTouchEvent* event)
{
    m_input.touch(event);
}

void MapImage::touchUngrabEvent()
{
    m_input.releaseAll();
}

void MapImage::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // An item taken out of its window can't count on receiving the release events, so held
    // pointers are let go here.
    if (change == ItemSceneChange && value.window == nullptr)
        m_input.releaseAll();
    if (change == ItemParentHasChanged)
        watchArea();
}

void MapImage::watchArea()
{
    // Drops the links to the previous parent, whose resizing would otherwise still recentre the
    // picture. Before the first parent the handles are empty and disconnecting them does nothing.
    disconnect(m_areaWidth);
    disconnect(m_areaHeight);
    if (QQuickItem* area = parentItem()) {
        m_areaWidth = connect(area, &QQuickItem::widthChanged, this, &MapImage::centreInArea);
        m_areaHeight = connect(area, &QQuickItem::heightChanged, this, &MapImage::centreInArea);
    }
    centreInArea();
}

void MapImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only a change of size recentres. centreInArea moves the item, which leads back here, so
    // reacting to position would undo every drag.
    if (newGeometry.size() != oldGeometry.size())
        centreInArea();
}

void MapImage::centreInArea()
{
    const QQuickItem* area = parentItem();
    if (!area)
        return;
    setPosition(QPointF((area->width() - width()) / 2, (area->height() - height()) / 2));
}

void MapImage::holdInArea(QPointF pos)
{
    const QQuickItem* area = parentItem();
    if (!area)
        return;
    // Where the picture is larger than its area it may stand anywhere that leaves no gap;
    // where it fits it stays centred.
    const auto axis = [](double p, double areaSide, double side) {
        // A side of 700 in an area of 400 may stand from -300 to 0; a side of 300 is fixed at 50.
        return side <= areaSide ? (areaSide - side) / 2 : std::clamp(p, areaSide - side, 0.0);
    };
    setPosition(
        QPointF(axis(pos.x(), area->width(), width()), axis(pos.y(), area->height(), height())));
}

QSGNode* MapImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(old);
    // Qt passes in the node returned last time. Deleting it and returning null removes the picture
    // from the scene.
    if (m_bmp.isNull() || width() <= 0 || height() <= 0 || !window()) {
        delete node;
        return nullptr;
    }
    // A new picture gets a new node, which owns its texture and frees it with itself.
    if (node && m_newTexture) {
        delete node;
        node = nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(m_bmp));
        node->setFiltering(QSGTexture::Linear);
        m_newTexture = false;
    }
    // Set at every sync, so panning and zooming only change rectangles and reuse the texture
    // already made.
    node->setRect(boundingRect());
    node->setSourceRect(cropRect());
    return node;
}
