#pragma once
#include <QPoint>

#include <cstddef>
#include <cstdint>

// One cell of the map.
struct PointState
{
    PointState() = default;
    explicit PointState(QPoint p) : point(p) {}

    bool isSeaPoint = false;
    // Kept 0, so that the kind and the owner, the first eight bytes, compare as one word.
    std::uint8_t padding[3] = {0, 0, 0};
    int CurOwner = 0;  // 0 = nobody: unowned land or open sea
    int lastOwner = 0; // the owner it was captured from in the last year's resolution
    QPoint point;
};
static_assert(sizeof(bool) == 1 && offsetof(PointState, CurOwner) == 4);
