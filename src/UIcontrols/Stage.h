#pragma once
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQuickWindow;

// Attached to an item: whether the player can see it. That is the item visible with all its
// parents, in a window that is shown, not minimised and exposed, while the app is in the
// foreground. The effects that run for ever bind their running to `shown`, so nothing ticks,
// and no frame is drawn for them, out of sight.
class Stage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Stage is an attached property")
    QML_ATTACHED(Stage)

    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // The least time in ms between two steps of a never-ending effect: 0 steps it every frame;
    // a renderer that draws on the CPU steps it less often, where the eye sees no difference.
    Q_PROPERTY(int effectInterval READ effectInterval CONSTANT)
    // How many frames of a 60 Hz display one such step stands for: an effect that turns so much
    // a frame turns that many times as much a step, and keeps its speed.
    Q_PROPERTY(int framesPerStep READ framesPerStep CONSTANT)

public:
    explicit Stage(QQuickItem* item);

    static Stage* qmlAttachedProperties(QObject* object);

    bool shown() const { return m_shown; }
    static int effectInterval();
    static int framesPerStep();
    // Set once at start, from the renderer the app draws with.
    static void setEffectInterval(int ms);

    // Whether a window in this state shows what it holds.
    static bool windowShows(const QQuickWindow* window);

Q_SIGNALS:
    void shownChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow(QQuickWindow* window);
    void update();

    QQuickItem* m_item;
    QPointer<QQuickWindow> m_window;
    bool m_shown = false;
};
