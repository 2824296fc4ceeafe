/*
 * Runs the job on a QThread that start() makes and terminate() joins and deletes. The thread works
 * on copies of the job and the properties, and shares only the atomic cancel flag with the worker.
 */
#include "platform/BackgroundWorker.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QThread>

BackgroundWorker::BackgroundWorker(Job job, QObject* parent)
    : QObject(parent), m_job(std::move(job))
{}

BackgroundWorker::~BackgroundWorker()
{
    // The thread holds the address of m_cancel, so it must have ended before the members go.
    terminate();
}

bool BackgroundWorker::setSharedProperty(const QString& name, const QVariant& value)
{
    if (m_started)
        return false;
    m_properties.insert(name, value);
    return true;
}

bool BackgroundWorker::start()
{
    if (m_started)
        return false;
    m_started = true;
    // The job gets its own copy of the properties (the values themselves are shared, not copied:
    // a byte array stays one block for both sides).
    m_thread = QThread::create([job = m_job, properties = m_properties, cancel = &m_cancel] {
        if (!job)
            return;
        // An exception that left the thread's function would end the whole program.
        try {
            job(properties, *cancel);
        } catch (const std::exception& e) {
            qDebug() << "BackgroundWorker: the job failed:" << e.what();
        } catch (...) {
            qDebug() << "BackgroundWorker: the job failed";
        }
    });
    connect(m_thread, &QThread::finished, this, &BackgroundWorker::finished, Qt::QueuedConnection);
    m_thread->start();
    return true;
}

void BackgroundWorker::terminate()
{
    // The flag is not lowered again: a worker terminated before its start would run its job with
    // cancel already raised.
    cancel();
    if (m_thread == nullptr)
        return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

bool BackgroundWorker::isFinished() const
{
    return m_started && (m_thread == nullptr || m_thread->isFinished());
}

bool BackgroundWorker::wait(int msecs)
{
    // Also true before the start, unlike isFinished().
    if (m_thread == nullptr)
        return true;
    return m_thread->wait(msecs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                    : QDeadlineTimer(msecs));
}
