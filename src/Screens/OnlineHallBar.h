#pragma once
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The lobby's tab bar: chat, games and users; its state names the selected tab, and its line
// slides under that tab a quarter of the way each frame.
class OnlineHallBar : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OnlineHallBarBase)

public:
    explicit OnlineHallBar(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    // The selection line's next position on its way to the tab.
    Q_INVOKABLE static double lineStep(double x, double target);
};
