#pragma once
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include "UIcontrols/PanZoomInput.h"

// The zoomable, pannable picture of a map: shows a crop of the full drawing, 1x to 4x, dragged by
// one finger or the mouse, zoomed by the wheel or a two-finger pinch about the point under them.
// The picture is a square that may be larger than its area (the parent item, which clips it): a
// drag first moves the crop and then the picture itself within its area, so every cell can be
// brought into view at every scale, and the map follows the finger exactly. While a touch that
// began on a map that can move is down, the game screen takes no swipes. A tap (a press and
// release that did not move) is reported as clicked() with the point in the view.
class MapImage : public QQuickItem, private PanZoomInput::Target
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QImage mapBmp READ mapBmp WRITE setMapBmp NOTIFY mapBmpChanged)
    Q_PROPERTY(bool hasBitmap READ hasBitmap NOTIFY mapBmpChanged)
    Q_PROPERTY(double curScale READ curScale NOTIFY curScaleChanged)
    Q_PROPERTY(double offsetX READ offsetX NOTIFY offsetXChanged)
    Q_PROPERTY(double offsetY READ offsetY NOTIFY offsetYChanged)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY isDraggingChanged)

public:
    static constexpr double minScale = 1;
    static constexpr double maxScale = 4;
    static constexpr double wheelIn = PanZoomInput::wheelIn;
    static constexpr double wheelOut = PanZoomInput::wheelOut;

    explicit MapImage(QQuickItem* parent = nullptr);
    ~MapImage() override;

    const QImage& mapBmp() const { return m_bmp; }
    // The same picture again (the world's kept drawing) changes nothing; another one, or none, is
    // shown whole.
    void setMapBmp(const QImage& bmp);
    bool hasBitmap() const { return !m_bmp.isNull(); }
    double curScale() const { return m_scale; }
    double offsetX() const { return m_offsetX; }
    double offsetY() const { return m_offsetY; }
    bool isDragging() const { return m_input.isDragging(); }
    // Whether a drag would move anything: the map is zoomed in, or larger than its area.
    bool canMove() const;

    // The part of the full drawing shown, in its pixels; always inside it. Empty without one.
    QRectF cropRect() const;

    // Pans by a displacement in stage pixels: the map moves by as much, as far as its edges let it.
    Q_INVOKABLE void moveMap(double dx, double dy);
    // Zooms by k about the point (view coordinates); the point under it stays in place.
    Q_INVOKABLE void scaleAtPoint(double px, double py, double k);
    // One wheel step at the point: forwards zooms in, anything else out.
    Q_INVOKABLE void wheelAt(double px, double py, double delta);
    // The world cell under a point of the view, as (x, y) of the world: a picture row is a world
    // x and a column a world y. (-1, -1) when there is no picture or no such point.
    Q_INVOKABLE QPoint cellAt(double x, double y, int size) const;

    // The pointer and the touch points, as the view's input handlers feed them (stage positions
    // for the pointer, view positions for the touches).
    void pointerDown(QPointF stagePos);
    void pointerMove(QPointF stagePos);
    void pointerUp();
    void touchBegin(int id, QPointF pos);
    void touchMove(int id, QPointF pos);
    void touchEnd(int id);
    const PinchTracker& pinch() const { return m_input.pinch(); }

Q_SIGNALS:
    void mapBmpChanged();
    void curScaleChanged();
    void offsetXChanged();
    void offsetYChanged();
    void isDraggingChanged();
    void clicked(double x, double y);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void panBy(QPointF stageDelta) override { moveMap(stageDelta.x(), stageDelta.y()); }
    void zoomAt(QPointF viewPos, double k) override { scaleAtPoint(viewPos.x(), viewPos.y(), k); }
    void tapped(QPointF viewPos) override { Q_EMIT clicked(viewPos.x(), viewPos.y()); }
    void grabbed() override;
    void released() override;
    void draggingChanged() override { Q_EMIT isDraggingChanged(); }
    // The picture centred in its area (after a change of size), or held inside it (after a drag).
    void centreInArea();
    void holdInArea(QPointF pos);
    void watchArea();

    void setView(double scale, double ox, double oy);
    // The scale and offsets held inside their limits (1..4, the crop inside the picture), and
    // the crop shown again.
    void place(double scale, double ox, double oy);

    QImage m_bmp;
    bool m_newTexture = false;
    double m_scale = 1;
    double m_offsetX = 0;
    double m_offsetY = 0;
    PanZoomInput m_input{*this, *this};
    QMetaObject::Connection m_areaWidth, m_areaHeight;
};
