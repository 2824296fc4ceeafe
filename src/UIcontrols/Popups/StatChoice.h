#pragma once
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// What the statistic chooser lists and does: the names of the fifteen statistics, in their order,
// and the choice of one for the chart on the screen.
class StatChoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(int count READ count CONSTANT)

public:
    using QObject::QObject;

    static int count();
    // The name of statistic k as the chart shows it; empty outside 0..14.
    Q_INVOKABLE static QString label(int k);
    // The statistic the current screen's chart shows, or -1 when no chart is shown.
    Q_INVOKABLE static int current();
    // A tap on entry k: the current screen's chart shows statistic k; then every popup closes.
    Q_INVOKABLE static void choose(int k);
};
