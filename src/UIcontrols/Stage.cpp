/*
 * Folds the item's visibility, its window's state and the application's state into one flag and
 * signals only when that flag flips. Each change leads to update(), which reads all three afresh,
 * so the order in which they arrive does not matter. The effect interval is separate: one number
 * shared by the whole process.
 */
#include "UIcontrols/Stage.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
int g_effectInterval = 0;
}

// The item is also the QObject parent, so this object is deleted with it and m_item can be a plain
// pointer.
Stage::Stage(QQuickItem* item) : QObject(item), m_item(item)
{
    connect(item, &QQuickItem::visibleChanged, this, &Stage::update);
    connect(item, &QQuickItem::windowChanged, this, &Stage::watchWindow);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &Stage::update);
    watchWindow(item->window());
}

Stage* Stage::qmlAttachedProperties(QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        qWarning("Stage is attached to items only");
        return nullptr;
    }
    return new Stage(item);
}

int Stage::effectInterval()
{
    return g_effectInterval;
}

int Stage::framesPerStep()
{
    // 33 ms gives 1.98, rounded to 2 frames; 0 ms gives 0, raised to 1 so that an effect still
    // moves.
    return qMax(1, qRound(g_effectInterval * 60 / 1000.0));
}

void Stage::setEffectInterval(int ms)
{
    g_effectInterval = qBound(0, ms, 1000);
}

bool Stage::windowShows(const QQuickWindow* window)
{
    if (!window || !window->isVisible() || !window->isExposed())
        return false;
    const QWindow::Visibility v = window->visibility();
    return v != QWindow::Hidden && v != QWindow::Minimized;
}

void Stage::watchWindow(QQuickWindow* window)
{
    if (m_window == window) {
        update();
        return;
    }
    if (m_window) {
        // Without this, a window the item has left would go on triggering updates here.
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = window;
    if (m_window) {
        // Exposure has no signal of its own; it comes as an event, and the window's state has
        // been updated by the time the event reaches it.
        m_window->installEventFilter(this);
        connect(m_window, &QWindow::visibilityChanged, this, &Stage::update);
        connect(m_window, &QWindow::visibleChanged, this, &Stage::update);
    }
    update();
}

bool Stage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Expose)
        update();
    return QObject::eventFilter(watched, event);
}

void Stage::update()
{
    const Qt::ApplicationState app = QGuiApplication::applicationState();
    // An inactive application still counts, so merely losing the focus does not stop the effects.
    const bool shown = m_item->isVisible() && windowShows(m_window) &&
                       app != Qt::ApplicationSuspended && app != Qt::ApplicationHidden;
    if (shown == m_shown)
        return;
    m_shown = shown;
    Q_EMIT shownChanged();
}
