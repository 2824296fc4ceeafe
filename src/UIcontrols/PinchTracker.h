#pragma once
#include <QPointF>

#include <optional>
#include <vector>

// The fingers on a zoomable view, in the order they came down, and the pinch they make: with
// exactly two fingers down, each move after the first gives the ratio of the new finger distance
// to the last one and the point between the fingers. Lifting a finger resets the baseline.
class PinchTracker
{
public:
    struct Touch
    {
        int id;
        QPointF pos;
    };
    struct Step
    {
        double k;
        QPointF mid;
    };

    // A finger down; answers whether it is the first one.
    bool begin(int id, QPointF pos);
    // A finger moved; a zoom step when two fingers make one.
    std::optional<Step> move(int id, QPointF pos);
    // A finger lifted (anywhere); answers whether none is left. An unknown id changes only the
    // baseline.
    bool end(int id);
    void clear();

    int count() const { return int(m_touches.size()); }
    bool tracking() const { return !m_touches.empty(); }
    double dist() const { return m_dist; }
    const std::vector<Touch>& touches() const { return m_touches; }

private:
    std::vector<Touch> m_touches;
    double m_dist = -1;
};
