#include "UIcontrols/PinchTracker.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

bool PinchTracker::begin(int id, QPointF pos)
{
    m_touches.push_back({id, pos});
    return m_touches.size() == 1;
}

std::optional<PinchTracker::Step> PinchTracker::move(int id, QPointF pos)
{
    for (Touch& t : m_touches)
        if (t.id == id)
            t.pos = pos;
    if (m_touches.size() != 2)
        return std::nullopt;
    const QPointF a = m_touches[0].pos;
    const QPointF b = m_touches[1].pos;
    const double d = QLineF(a, b).length();
    // The first step only sets the baseline; so does a step from two fingers on one point, whose
    // ratio would be no number or infinite.
    if (m_dist <= 0 || !std::isfinite(d)) {
        m_dist = d;
        return std::nullopt;
    }
    const double k = d / m_dist;
    m_dist = d;
    if (k == 1 || !std::isfinite(k) || k <= 0)
        return std::nullopt;
    return Step{k, (a + b) / 2};
}

bool PinchTracker::end(int id)
{
    m_dist = -1;
    const auto it = std::find_if(m_touches.begin(), m_touches.end(),
                                 [id](const Touch& t) { return t.id == id; });
    if (it != m_touches.end())
        m_touches.erase(it);
    return m_touches.empty();
}

void PinchTracker::clear()
{
    m_touches.clear();
    m_dist = -1;
}
