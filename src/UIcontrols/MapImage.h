#pragma once
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include "UIcontrols/PinchTracker.h"

// The zoomable, pannable picture of a map: shows a crop of the full drawing, 1x to 4x, dragged by
// one finger or the mouse, zoomed by the wheel or a two-finger pinch about the point under them.
// While a touch that began on a zoomed map is down, the game screen takes no swipes. A tap (a
// press and release that did not move) is reported as clicked() with the point in the view.
class MapImage : public QQuickItem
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
    static constexpr double wheelIn = 1.02;
    static constexpr double wheelOut = 0.98;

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
    bool isDragging() const { return m_dragging; }

    // The part of the full drawing shown, in its pixels; always inside it. Empty without one.
    QRectF cropRect() const;

    // Pans by a displacement in stage pixels.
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
    const PinchTracker& pinch() const { return m_pinch; }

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

private:
    void setView(double scale, double ox, double oy);
    // The scale and offsets held inside their limits (1..4, the crop inside the picture), and
    // the crop shown again.
    void place(double scale, double ox, double oy);
    void setDragging(bool v);
    // Every finger and the pointer let go: the view left the stage or lost its grab.
    void releaseAll();
    bool isTap(QPointF stagePos) const;

    QImage m_bmp;
    bool m_newTexture = false;
    double m_scale = 1;
    double m_offsetX = 0;
    double m_offsetY = 0;
    bool m_dragging = false;
    QPointF m_startPoint;
    QPointF m_pressPoint;
    bool m_tapPossible = false;
    int m_pointerTouch = -1;
    PinchTracker m_pinch;
};
