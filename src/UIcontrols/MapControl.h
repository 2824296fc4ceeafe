#pragma once
#include <QByteArray>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "UIcontrols/MapImage.h"

class World;

// The map view of every screen that shows a world or a yearly snapshot: draws it through the
// world renderer and hands the picture to its zoomable image, sized to a square as large as the
// larger side of its visible area. The layout (background, sea picture, clipped image) comes from
// MapControl.qml.
class MapControl : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapControlBase)
    Q_MOC_INCLUDE("GameLogic/World.h")

    Q_PROPERTY(MapImage* mapCanvas MEMBER m_canvas NOTIFY layoutChanged)
    Q_PROPERTY(QQuickItem* mapMask MEMBER m_mask NOTIFY layoutChanged)
    Q_PROPERTY(
        bool drawOnlyNeibs READ drawOnlyNeibs WRITE setDrawOnlyNeibs NOTIFY drawOnlyNeibsChanged)
    // A World, or null for no map.
    Q_PROPERTY(QObject* world READ worldObject WRITE setWorldObject NOTIFY worldChanged)

public:
    explicit MapControl(QQuickItem* parent = nullptr);

    MapImage* mapCanvas() const { return m_canvas; }
    bool drawOnlyNeibs() const { return m_onlyNeibs; }
    void setDrawOnlyNeibs(bool v);

    // Draws the world (its kept drawing while it has one) or, with null, shows nothing.
    void setWorld(World* world);
    QObject* worldObject() const;
    void setWorldObject(QObject* world);

    // Draws one yearly snapshot of the running game's map; an empty one does nothing.
    Q_INVOKABLE void ShowHistory(const QByteArray& snapshot);

Q_SIGNALS:
    void layoutChanged();
    void drawOnlyNeibsChanged();
    void worldChanged();

private:
    void watchArea();
    void sizeCanvas();
    void show(const QImage& picture);

    MapImage* m_canvas = nullptr;
    QQuickItem* m_mask = nullptr;
    bool m_onlyNeibs = false;
    QPointer<World> m_world;
};
