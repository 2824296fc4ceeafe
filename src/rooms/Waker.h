#pragma once
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <functional>

// Runs its function on its own thread whenever it is woken, from any thread. A wake carries
// nothing: what the other thread has for it goes through a Mailbox, whose lock both threads (and
// a thread checker) see.
class Waker : public QObject
{
public:
    explicit Waker(std::function<void()> onWake) : m_onWake(std::move(onWake)) {}
    void wake() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }

protected:
    // The wake is the only event of this type it gets; the event itself is not looked at, as it
    // was made on the other thread.
    void customEvent(QEvent*) override { m_onWake(); }

private:
    std::function<void()> m_onWake;
};
