// The service's thread woken by its workers: the callback runs on the thread that made the
// wake-up, from its event loop, once for the rings that came before it ran.
#include "rooms/Wakeup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Turns the event loop until the condition holds or a second has gone.
template <typename Condition>
bool spinUntil(Condition done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return done();
}

} // namespace

TEST(Wakeup, RingsFromOtherThreadsRunTheCallbackOnItsOwnThreadOnceForThoseBeforeIt)
{
    int calls = 0;
    QThread* ranOn = nullptr;
    Wakeup wake([&] {
        ++calls;
        ranOn = QThread::currentThread();
    });
    std::vector<std::thread> ringers;
    for (int i = 0; i < 4; ++i)
        ringers.emplace_back([&wake] {
            for (int k = 0; k < 100; ++k)
                wake.ring();
        });
    for (std::thread& t : ringers)
        t.join();
    EXPECT_EQ(calls, 0) << "nothing runs outside the event loop";
    ASSERT_TRUE(spinUntil([&] { return calls > 0; }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(calls, 1) << "400 rings before it ran, one call";
    EXPECT_EQ(ranOn, QThread::currentThread());

    std::thread([&wake] { wake.ring(); }).join();
    EXPECT_TRUE(spinUntil([&] { return calls == 2; })) << "a ring after the call, another";
}
