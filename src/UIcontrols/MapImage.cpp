#include "UIcontrols/MapImage.h"

#include "Kavo.h"

#include <QGuiApplication>
#include <QLineF>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QStyleHints>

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
    releaseAll();
}

void MapImage::setMapBmp(const QImage& bmp)
{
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
    if (!(scale >= minScale))
        scale = minScale;
    if (scale > maxScale)
        scale = maxScale;
    const double w = m_bmp.isNull() ? 0 : m_bmp.width();
    const double h = m_bmp.isNull() ? 0 : m_bmp.height();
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

void MapImage::moveMap(double dx, double dy)
{
    if (m_bmp.isNull() || !std::isfinite(dx) || !std::isfinite(dy))
        return;
    place(m_scale, m_offsetX - dx / m_scale, m_offsetY - dy / m_scale);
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
    const double fx = x / w / m_scale + m_offsetX / m_bmp.width();
    const double fy = y / h / m_scale + m_offsetY / m_bmp.height();
    if (!std::isfinite(fx) || !std::isfinite(fy))
        return {-1, -1};
    const auto index = [size](double f) {
        return int(std::clamp(std::floor(size * f), 0.0, double(size - 1)));
    };
    return {index(fy), index(fx)};
}

void MapImage::setDragging(bool v)
{
    if (m_dragging == v)
        return;
    m_dragging = v;
    Q_EMIT isDraggingChanged();
}

void MapImage::pointerDown(QPointF stagePos)
{
    setDragging(true);
    m_startPoint = stagePos;
}

void MapImage::pointerMove(QPointF stagePos)
{
    if (!m_dragging || m_pinch.count() > 1)
        return;
    const QPointF d = stagePos - m_startPoint;
    moveMap(d.x(), d.y());
    m_startPoint = stagePos;
}

void MapImage::pointerUp()
{
    setDragging(false);
}

void MapImage::touchBegin(int id, QPointF pos)
{
    if (m_scale > 1)
        Kavo::setNoSwipe(true);
    m_pinch.begin(id, pos);
}

void MapImage::touchMove(int id, QPointF pos)
{
    if (const auto step = m_pinch.move(id, pos))
        scaleAtPoint(step->mid.x(), step->mid.y(), step->k);
}

void MapImage::touchEnd(int id)
{
    if (!m_pinch.tracking())
        return;
    if (m_pinch.end(id))
        Kavo::setNoSwipe(false);
}

void MapImage::releaseAll()
{
    setDragging(false);
    m_tapPossible = false;
    m_pointerTouch = -1;
    if (m_pinch.tracking()) {
        m_pinch.clear();
        Kavo::setNoSwipe(false);
    }
}

bool MapImage::isTap(QPointF stagePos) const
{
    return m_tapPossible && QLineF(stagePos, m_pressPoint).length() <
                                QGuiApplication::styleHints()->startDragDistance();
}

void MapImage::mousePressEvent(QMouseEvent* event)
{
    // The mouse stands for the finger on a desktop: a drag on a zoomed map is no swipe either.
    if (m_scale > 1)
        Kavo::setNoSwipe(true);
    m_pressPoint = event->scenePosition();
    m_tapPossible = true;
    pointerDown(event->scenePosition());
    event->accept();
}

void MapImage::mouseMoveEvent(QMouseEvent* event)
{
    if (!contains(event->position())) {
        // Rolled out of the view: the drag ends there.
        pointerUp();
        m_tapPossible = false;
        return;
    }
    if (!isTap(event->scenePosition()))
        m_tapPossible = false;
    pointerMove(event->scenePosition());
}

void MapImage::mouseReleaseEvent(QMouseEvent* event)
{
    pointerUp();
    if (!m_pinch.tracking())
        Kavo::setNoSwipe(false);
    if (isTap(event->scenePosition()) && contains(event->position()))
        Q_EMIT clicked(event->position().x(), event->position().y());
    m_tapPossible = false;
}

void MapImage::mouseUngrabEvent()
{
    pointerUp();
    m_tapPossible = false;
    if (!m_pinch.tracking())
        Kavo::setNoSwipe(false);
}

void MapImage::wheelEvent(QWheelEvent* event)
{
    wheelAt(event->position().x(), event->position().y(), event->angleDelta().y());
    event->accept();
}

void MapImage::touchEvent(QTouchEvent* event)
{
    for (const QEventPoint& p : event->points()) {
        const int id = p.id();
        switch (p.state()) {
        case QEventPoint::Pressed:
            touchBegin(id, p.position());
            // The first finger is the pointer that drags and taps.
            if (m_pinch.count() == 1) {
                m_pointerTouch = id;
                m_pressPoint = p.scenePosition();
                m_tapPossible = true;
                pointerDown(p.scenePosition());
            } else {
                m_tapPossible = false;
            }
            break;
        case QEventPoint::Updated:
            touchMove(id, p.position());
            if (id == m_pointerTouch) {
                if (!contains(p.position())) {
                    pointerUp();
                    m_tapPossible = false;
                } else {
                    if (!isTap(p.scenePosition()))
                        m_tapPossible = false;
                    pointerMove(p.scenePosition());
                }
            }
            break;
        case QEventPoint::Released:
            if (id == m_pointerTouch) {
                pointerUp();
                if (isTap(p.scenePosition()) && contains(p.position()))
                    Q_EMIT clicked(p.position().x(), p.position().y());
                m_tapPossible = false;
                m_pointerTouch = -1;
            }
            touchEnd(id);
            break;
        default:
            break;
        }
    }
    event->accept();
}

void MapImage::touchUngrabEvent()
{
    releaseAll();
}

void MapImage::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window == nullptr)
        releaseAll();
}

QSGNode* MapImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(old);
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
    node->setRect(boundingRect());
    node->setSourceRect(cropRect());
    return node;
}
