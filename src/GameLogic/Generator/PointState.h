#pragma once
#include <QPoint>

namespace Generator {

// One cell of the map being generated.
struct PointState
{
    PointState() = default;
    explicit PointState(QPoint p) : point(p) {}

    bool isSeaPoint = false;
    int CurOwner = 0; // 0 = nobody
    QPoint point;
};

} // namespace Generator
