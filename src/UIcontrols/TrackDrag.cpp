/*
 * Pairs each swipe lock with one unlock: press() and release() act only when the drag state
 * changes, and the destructor unlocks if a drag is still open.
 */
#include "UIcontrols/TrackDrag.h"

#include "Kavo.h"
#include "utils/Num.h"

#include <cmath>

TrackDrag::~TrackDrag()
{
    if (m_dragging)
        Kavo::setNoSwipe(false);
}

double TrackDrag::valueAt(double x, double width, double minimum, double maximum)
{
    const double room = width - 2 * kInset;
    // A track too narrow to drag along jumps to whichever end the finger is nearer.
    if (!(room > 0))
        return x < width / 2 ? minimum : maximum;
    // At width 128 the room is 100; on a range of 0 to 10, x = 64 gives 5 and x = 124 gives 11.
    const double v = minimum + (maximum - minimum) * ((x - kInset) / room);
    return Num::toInt(std::floor(v + 0.5));
}

void TrackDrag::press()
{
    if (m_dragging)
        return;
    m_dragging = true;
    Kavo::setNoSwipe(true);
    Q_EMIT draggingChanged();
}

void TrackDrag::release()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    Kavo::setNoSwipe(false);
    Q_EMIT draggingChanged();
}
