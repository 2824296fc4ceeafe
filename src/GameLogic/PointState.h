#pragma once
#include <QPoint>

// One cell of the map.
struct PointState
{
    PointState() = default;
    explicit PointState(QPoint p) : point(p) {}

    bool isSeaPoint = false;
    int CurOwner = 0;  // 0 = nobody: unowned land or open sea
    int lastOwner = 0; // the owner it was captured from in the last year's resolution
    QPoint point;
};
