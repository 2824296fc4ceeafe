#pragma once
#include <QPointF>

#include "UIcontrols/PinchTracker.h"

class QMouseEvent;
class QQuickItem;
class QTouchEvent;
class QWheelEvent;

// The input of a view that one finger or the mouse drags, the wheel or a two-finger pinch zooms
// and a still press taps: the pointer and touch bookkeeping every map view shares. The view hands
// its mouse, wheel and touch events over; the helper answers through the view's Target with pans
// (in stage pixels), zooms about a point (in the view's coordinates) and taps. The first finger
// is the pointer that drags and taps; a drag that leaves the view ends there.
class PanZoomInput
{
public:
    struct Target
    {
        virtual ~Target() = default;
        virtual void panBy(QPointF stageDelta) = 0;
        virtual void zoomAt(QPointF viewPos, double k) = 0;
        virtual void tapped(QPointF) {}
        // The first contact came down on the view (a mouse press or a first finger).
        virtual void grabbed() {}
        // The last contact went up, wherever it was, or the view let go of every one.
        virtual void released() {}
        virtual void draggingChanged() {}
    };

    static constexpr double wheelIn = 1.02;
    static constexpr double wheelOut = 0.98;

    PanZoomInput(QQuickItem& view, Target& target);

    bool isDragging() const { return m_dragging; }
    const PinchTracker& pinch() const { return m_pinch; }

    // The steps the events are made of (stage positions for the pointer, view positions for the
    // touches and the wheel).
    void pointerDown(QPointF stagePos);
    void pointerMove(QPointF stagePos);
    void pointerUp();
    void touchBegin(int id, QPointF pos);
    void touchMove(int id, QPointF pos);
    void touchEnd(int id);
    void wheelAt(QPointF pos, double delta);
    // Every finger and the pointer let go: the view left the stage or lost its grab.
    void releaseAll();

    void mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseRelease(QMouseEvent* event);
    void mouseUngrab();
    void wheel(QWheelEvent* event);
    void touch(QTouchEvent* event);

private:
    void setDragging(bool v);
    bool isTap(QPointF stagePos) const;

    QQuickItem& m_view;
    Target& m_target;
    bool m_dragging = false;
    QPointF m_startPoint;
    QPointF m_pressPoint;
    bool m_tapPossible = false;
    bool m_mouseDown = false;
    int m_pointerTouch = -1;
    PinchTracker m_pinch;
};
