#pragma once
#include <QSocketNotifier>

#include <functional>
#include <memory>

// Runs a callback on the thread that made it, from its event loop, once any thread has rung
// (rings before it runs count once). The ring goes through a pipe rather than Qt's event queue:
// what the callback then reads was handed over by the pipe's write and read, which a thread
// checker sees, where the queue's own locks inside Qt it cannot.
class Wakeup
{
public:
    explicit Wakeup(std::function<void()> callback);
    ~Wakeup();
    Wakeup(const Wakeup&) = delete;
    Wakeup& operator=(const Wakeup&) = delete;

    // From any thread.
    void ring();

private:
    void drain();

    std::function<void()> m_callback;
    int m_read = -1;
    int m_write = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
