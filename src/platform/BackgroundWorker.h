#pragma once
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <atomic>
#include <functional>

class QThread;

// A job run once on a thread of its own. The launcher sets the worker's shared properties, then
// starts it; the job sees the properties as they were at the start and a cancel flag that the
// launcher may raise at any time (the job checks it between its steps). Results go back through
// whatever the properties carry (a MessageChannel). Destroying the worker cancels the job and
// waits for its thread.
class BackgroundWorker : public QObject
{
    Q_OBJECT

public:
    using Job = std::function<void(const QVariantMap& properties, const std::atomic<bool>& cancel)>;

    explicit BackgroundWorker(Job job, QObject* parent = nullptr);
    ~BackgroundWorker() override;

    // Shared properties may be set until the start; false after it.
    bool setSharedProperty(const QString& name, const QVariant& value);
    QVariant sharedProperty(const QString& name) const { return m_properties.value(name); }
    const QVariantMap& sharedProperties() const { return m_properties; }

    // Starts the job; a worker runs once, so a second start does nothing and answers false.
    bool start();
    // Asks the job to stop at its next check.
    void cancel() { m_cancel.store(true); }
    bool isCancelRequested() const { return m_cancel.load(); }
    // Cancels the job and waits until its thread has ended.
    void terminate();

    bool isStarted() const { return m_started; }
    bool isFinished() const;
    // Waits up to msecs for the job to end (any time when negative); true when it has ended.
    bool wait(int msecs = -1);

Q_SIGNALS:
    // The job has ended; delivered on the launcher's thread.
    void finished();

private:
    Job m_job;
    QVariantMap m_properties;
    std::atomic<bool> m_cancel{false};
    QThread* m_thread = nullptr;
    bool m_started = false;
};
