/*
 * Turns a world or a yearly snapshot into an image through WorldDrawer and passes it to the
 * canvas. Both paths meet in show, which also sizes the canvas. Canvas and mask arrive through
 * properties after construction, so each may still be null, and a picture shown before there is a
 * canvas is dropped.
 */
#include "UIcontrols/MapControl.h"

#include "GameLogic/Draw/WorldDrawer.h"
#include "GameLogic/Game.h"
#include "GameLogic/World.h"
#include "Kavo.h"

#include <algorithm>

MapControl::MapControl(QQuickItem* parent) : QQuickItem(parent)
{
    // The image follows its area when the area is resized (a turned phone, a screen laid out
    // after the map was set), so it never stays at a stale or zero size.
    connect(this, &MapControl::layoutChanged, this, &MapControl::watchArea);
    connect(this, &QQuickItem::widthChanged, this, &MapControl::sizeCanvas);
    connect(this, &QQuickItem::heightChanged, this, &MapControl::sizeCanvas);
}

void MapControl::watchArea()
{
    if (!m_mask)
        return;
    // This runs at every layout change; unique connections keep repeated runs from stacking up
    // calls to sizeCanvas.
    connect(m_mask, &QQuickItem::widthChanged, this, &MapControl::sizeCanvas, Qt::UniqueConnection);
    connect(m_mask, &QQuickItem::heightChanged, this, &MapControl::sizeCanvas,
            Qt::UniqueConnection);
}

void MapControl::sizeCanvas()
{
    if (!m_canvas)
        return;
    const QQuickItem* area = m_mask ? m_mask : this;
    // A mask of 400 by 700 gives a canvas of 700 by 700, which covers it with a square picture.
    const double side = std::max(area->width(), area->height());
    m_canvas->setSize(QSizeF(side, side));
}

void MapControl::setDrawOnlyNeibs(bool v)
{
    if (m_onlyNeibs == v)
        return;
    // Takes effect at the next setWorld; the picture already shown is not redrawn here.
    m_onlyNeibs = v;
    Q_EMIT drawOnlyNeibsChanged();
}

QObject* MapControl::worldObject() const
{
    return m_world.data();
}

void MapControl::setWorldObject(QObject* world)
{
    setWorld(qobject_cast<World*>(world));
}

void MapControl::setWorld(World* world)
{
    // Setting the same world again still redraws it; only a different pointer is announced.
    const bool changed = m_world != world;
    m_world = world;
    if (!world) {
        if (m_canvas)
            m_canvas->setMapBmp(QImage());
    } else if (m_onlyNeibs) {
        const Game* game = Kavo::game();
        show(WorldDrawer::DrawNeibs(world, true, game ? game->curCountry() : nullptr));
    } else {
        show(WorldDrawer::DrawMap(world, true));
    }
    if (changed)
        Q_EMIT worldChanged();
}

void MapControl::ShowHistory(const QByteArray& snapshot)
{
    const Game* game = Kavo::game();
    if (snapshot.isEmpty() || !game || !game->world())
        return;
    show(WorldDrawer::DrawHistory(snapshot, game->world()->size()));
}

void MapControl::show(const QImage& picture)
{
    if (!m_canvas)
        return;
    m_canvas->setMapBmp(picture);
    sizeCanvas();
}
