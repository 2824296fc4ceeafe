#pragma once
#include <QObject>
#include <QtGlobal>

class QQuickWindow;

// Keeps a window's frames at the display's rate where the swap does not wait for the display
// (a virtual machine, a remote desktop, a driver with its swap interval off): without it the
// render loop draws as fast as it can while anything moves.
class FramePacer : public QObject
{
    Q_OBJECT

public:
    // The bookkeeping, apart from the clock and the sleep so that it can be stepped. Times are in
    // nanoseconds of a steady clock.
    class Clock
    {
    public:
        explicit Clock(qint64 periodNs) : m_periodNs(periodNs) {}

        // A frame has just been swapped at nowNs: how long to wait before the next one may
        // start. Nothing is waited until the swaps have come faster than half a period apart
        // several times in a row; from then on every frame waits out its period.
        qint64 afterSwap(qint64 nowNs);
        bool pacing() const { return m_pacing; }

        // Swaps in a row closer than half a period that show the swap does not wait.
        static constexpr int kFastSwapsToPace = 8;

    private:
        qint64 m_periodNs;
        qint64 m_frameStartNs = -1;
        int m_fastSwaps = 0;
        bool m_pacing = false;
    };

    // Paces the window's frames at its screen's refresh rate (60 Hz where the screen says none).
    explicit FramePacer(QQuickWindow* window);

    static qint64 periodNs(qreal refreshRate);

private:
    Clock m_clock;
};
