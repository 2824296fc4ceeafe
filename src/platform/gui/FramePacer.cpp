#include "platform/gui/FramePacer.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>

#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcRender)

qint64 FramePacer::Clock::afterSwap(qint64 nowNs)
{
    if (m_frameStartNs < 0) {
        m_frameStartNs = nowNs;
        return 0;
    }
    const qint64 sinceLast = nowNs - m_frameStartNs;
    if (!m_pacing) {
        // A pause between two effects is no sign; only frames drawn back to back are.
        m_fastSwaps = sinceLast < m_periodNs / 2 ? m_fastSwaps + 1 : 0;
        m_pacing = m_fastSwaps >= kFastSwapsToPace;
    }
    const qint64 wait = m_pacing && sinceLast < m_periodNs ? m_periodNs - sinceLast : 0;
    m_frameStartNs = nowNs + wait;
    return wait;
}

qint64 FramePacer::periodNs(qreal refreshRate)
{
    // Some platforms report 0 or nonsense for the rate.
    if (refreshRate < 20 || refreshRate > 500)
        refreshRate = 60;
    return qint64(1e9 / refreshRate);
}

FramePacer::FramePacer(QQuickWindow* window)
    : QObject(window), m_clock(periodNs(window->screen() ? window->screen()->refreshRate() : 60))
{
    // frameSwapped comes on the render thread with the threaded loop: waiting there holds back
    // only the drawing, never the input.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this, timer] {
            const bool wasPacing = m_clock.pacing();
            const qint64 wait = m_clock.afterSwap(timer->nsecsElapsed());
            if (!wasPacing && m_clock.pacing())
                qCInfo(lcRender, "the swap does not wait for the display: frames paced");
            if (wait > 0)
                QThread::usleep(static_cast<unsigned long>(wait / 1000));
        },
        Qt::DirectConnection);
}
