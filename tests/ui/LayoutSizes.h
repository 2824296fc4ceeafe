#pragma once
// The window sizes the layout checks try, the same as tests/qml/LayoutSizes.js: every 10 px of
// height from 320 to 1280 at a few widths, every 10 px of width at the heights of landscape
// phones, and common phones and tablets.
#include <QMetaObject>
#include <QQuickItem>
#include <QSize>

#include <vector>

inline std::vector<QSize> layoutSweep()
{
    std::vector<QSize> out;
    for (int w : {320, 360, 412, 600, 800})
        for (int h = 320; h <= 1280; h += 10)
            out.emplace_back(w, h);
    for (int h : {320, 360, 411})
        for (int w = 320; w <= 1280; w += 10)
            out.emplace_back(w, h);
    for (QSize s :
         {QSize(360, 640),  QSize(375, 667),  QSize(390, 844),  QSize(412, 915),  QSize(414, 896),
          QSize(568, 320),  QSize(640, 360),  QSize(667, 375),  QSize(732, 411),  QSize(740, 360),
          QSize(800, 360),  QSize(844, 390),  QSize(896, 414),  QSize(915, 412),  QSize(768, 1024),
          QSize(1024, 768), QSize(800, 1280), QSize(1280, 800), QSize(834, 1194), QSize(1194, 834),
          QSize(1280, 1280)})
        out.push_back(s);
    return out;
}

// Lays out every row, column, grid and list under the item at once, inner ones first, so a check
// can read the geometry of a new size without waiting for a frame.
inline void settleLayouts(QQuickItem* item)
{
    for (int pass = 0; pass < 2; ++pass) {
        const auto walk = [](auto& self, QQuickItem* i) -> void {
            for (QQuickItem* child : i->childItems())
                self(self, child);
            if (i->metaObject()->indexOfMethod("forceLayout()") >= 0)
                QMetaObject::invokeMethod(i, "forceLayout");
        };
        walk(walk, item);
    }
}
