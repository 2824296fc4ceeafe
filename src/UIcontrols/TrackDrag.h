#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The slider skins' track drag: a finger pressed anywhere on the track drags the value along,
// frame by frame, and while it does the game screen takes no swipes. The value follows the finger
// between points 14 px inside each end of the skin, without clamping: a finger beyond an end gives
// a value beyond the range, and the slider's owner clamps where it needs to.
class TrackDrag : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)

public:
    static constexpr double kInset = 14;

    using QObject::QObject;
    ~TrackDrag() override;

    // round(minimum + span * (x - 14) / (w - 28)), halves upward.
    Q_INVOKABLE static double valueAt(double x, double width, double minimum, double maximum);

    bool dragging() const { return m_dragging; }
    // Press on the track; a second press during a drag changes nothing.
    Q_INVOKABLE void press();
    // The end of the drag: the finger lifted anywhere, or the slider left the stage.
    Q_INVOKABLE void release();

Q_SIGNALS:
    void draggingChanged();

private:
    bool m_dragging = false;
};
