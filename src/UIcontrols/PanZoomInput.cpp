/*
 * Turns mouse, wheel and touch events into pans, zooms, taps and grab or release notices on a
 * Target. The mouse and the first finger share one pointer path in scene positions, while each
 * finger also feeds the pinch tracker in view positions. A press opens the chance of a tap; once
 * lost, it stays lost until the next press, so a drag that returns to its start is no tap. Mouse
 * and fingers count as one hold: a grab or release is reported only after checking that the other
 * kind is not down.
 */
#include "UIcontrols/PanZoomInput.h"

#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QQuickItem>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWheelEvent>

PanZoomInput::PanZoomInput(QQuickItem& view, Target& target) : m_view(view), m_target(target) {}

void PanZoomInput::setDragging(bool v)
{
    if (m_dragging == v)
        return;
    m_dragging = v;
    m_target.draggingChanged();
}

bool PanZoomInput::isTap(QPointF stagePos) const
{
    // The limit itself is already a drag: with a start distance of 10, a point 9 away is a tap and
    // one 10 away is not.
    return m_tapPossible && QLineF(stagePos, m_pressPoint).length() <
                                QGuiApplication::styleHints()->startDragDistance();
}

void PanZoomInput::pointerDown(QPointF stagePos)
{
    setDragging(true);
    m_startPoint = stagePos;
}

void PanZoomInput::pointerMove(QPointF stagePos)
{
    // With two or more fingers down the pointer does not pan, so a pinch is not applied a second
    // time as a drag.
    if (!m_dragging || m_pinch.count() > 1)
        return;
    const QPointF d = stagePos - m_startPoint;
    // The start follows the pointer, so each pan carries only the latest step: x going 10, 14, 15
    // pans by 4, then 1.
    m_startPoint = stagePos;
    m_target.panBy(d);
}

void PanZoomInput::pointerUp()
{
    setDragging(false);
}

void PanZoomInput::touchBegin(int id, QPointF pos)
{
    // Asked before begin adds the finger, after which tracking would be true for the first one
    // too.
    if (!m_pinch.tracking() && !m_mouseDown)
        m_target.grabbed();
    m_pinch.begin(id, pos);
}

void PanZoomInput::touchMove(int id, QPointF pos)
{
    if (const auto step = m_pinch.move(id, pos))
        m_target.zoomAt(step->mid, step->k);
}

void PanZoomInput::touchEnd(int id)
{
    // After releaseAll the tracker is empty and end would answer true, sending released again for
    // a finger lifted late.
    if (!m_pinch.tracking())
        return;
    if (m_pinch.end(id) && !m_mouseDown)
        m_target.released();
}

void PanZoomInput::wheelAt(QPointF pos, double delta)
{
    // Only the sign of delta counts: 120 and 240 both zoom by 1.02.
    m_target.zoomAt(pos, delta > 0 ? wheelIn : wheelOut);
}

void PanZoomInput::releaseAll()
{
    // Read before the state below is cleared; released is due only if something was held.
    const bool held = m_pinch.tracking() || m_mouseDown;
    setDragging(false);
    m_tapPossible = false;
    m_mouseDown = false;
    m_pointerTouch = -1;
    m_pinch.clear();
    if (held)
        m_target.released();
}

void PanZoomInput::mousePress(QMouseEvent* event)
{
    // The mouse stands for the finger on a desktop.
    if (!m_pinch.tracking() && !m_mouseDown)
        m_target.grabbed();
    m_mouseDown = true;
    m_pressPoint = event->scenePosition();
    m_tapPossible = true;
    pointerDown(event->scenePosition());
    event->accept();
}

void PanZoomInput::mouseMove(QMouseEvent* event)
{
    if (!m_view.contains(event->position())) {
        // Rolled out of the view: the drag ends there.
        pointerUp();
        // m_mouseDown stays set, so released still waits for the button. Coming back in does not
        // resume the drag, as pointerMove needs m_dragging.
        m_tapPossible = false;
        return;
    }
    if (!isTap(event->scenePosition()))
        m_tapPossible = false;
    pointerMove(event->scenePosition());
}

void PanZoomInput::mouseRelease(QMouseEvent* event)
{
    pointerUp();
    // Worked out before m_tapPossible is cleared, since isTap reads it.
    const bool tap = isTap(event->scenePosition()) && m_view.contains(event->position());
    m_tapPossible = false;
    if (m_mouseDown) {
        m_mouseDown = false;
        if (!m_pinch.tracking())
            m_target.released();
    }
    if (tap)
        m_target.tapped(event->position());
}

void PanZoomInput::mouseUngrab()
{
    pointerUp();
    m_tapPossible = false;
    // An ungrab that follows an ordinary release finds the flag already cleared, so released is
    // not sent twice.
    if (m_mouseDown) {
        m_mouseDown = false;
        if (!m_pinch.tracking())
            m_target.released();
    }
}

void PanZoomInput::wheel(QWheelEvent* event)
{
    wheelAt(event->position(), event->angleDelta().y());
    event->accept();
}

void PanZoomInput::touch(QTouchEvent* event)
{
    for (const QEventPoint& p : event->points()) {
        const int id = p.id();
        switch (p.state()) {
        case QEventPoint::Pressed:
            touchBegin(id, p.position());
            // The count already includes this finger, so 1 means it is alone and becomes the
            // pointer.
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
                if (!m_view.contains(p.position())) {
                    pointerUp();
                    m_tapPossible = false;
                } else {
                    if (!isTap(p.scenePosition()))
                        m_tapPossible = false;
                    pointerMove(p.scenePosition());
                }
            }
            break;
        case QEventPoint::Released: {
            bool tap = false;
            if (id == m_pointerTouch) {
                pointerUp();
                tap = isTap(p.scenePosition()) && m_view.contains(p.position());
                m_tapPossible = false;
                m_pointerTouch = -1;
            }
            // Comes before tapped, so a tap by the last contact arrives after released, as it does
            // with the mouse.
            touchEnd(id);
            if (tap)
                m_target.tapped(p.position());
            break;
        }
        default:
            break;
        }
    }
    event->accept();
}
