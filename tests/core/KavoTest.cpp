/*
 * Checks the process-wide state behind Kavo: the steps from screen dpi to class and scale, and the
 * slot that owns the running game. The slot and the game room outlive a single test, so both slot
 * tests begin and end with a reset.
 */
#include "Kavo.h"
#include "GameLogic/Game.h"
#include "net/OnlineGameData.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(Kavo, ScreenDpiGivesClassAndScale)
{
    struct Case
    {
        double dpi;
        int dpiClass;
        // The upper bounds belong to the lower class: 140 is still 120 and 141 is 160.
        double scale;
    } cases[] = {{100, 120, 1},   {140, 120, 1}, {141, 160, 1}, {200, 160, 1}, {201, 240, 1.5},
                 {280, 240, 1.5}, {400, 320, 2}, {560, 480, 3}, {561, 640, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(Kavo::dpiClass(c.dpi), c.dpiClass) << c.dpi;
        EXPECT_EQ(Kavo::scaleForDpi(c.dpi), c.scale) << c.dpi;
    }
}

TEST(Kavo, TheGameSlotOwnsItsGameAndTellsItsWatchers)
{
    Kavo::reset();
    QSignalSpy changed(Kavo::notices(), &KavoNotices::gameChanged);
    auto* first = new Game;
    Kavo::setGame(first);
    EXPECT_EQ(Kavo::game(), first);
    QPointer<Game> watch(first);
    Kavo::setGame(new Game);
    // No event loop runs here, so the replaced game's deferred deletion is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull()) << "a replaced game is deleted";
    Kavo::setGame(nullptr);
    EXPECT_EQ(changed.count(), 3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Kavo::reset();
}

TEST(Kavo, TheRunningGameSpeaksToTheGameRoomWhileThereIsOne)
{
    Kavo::reset();
    OnlineGameData room(nullptr);
    auto* first = new Game;
    Kavo::setGame(first);
    EXPECT_FALSE(first->isOnline());
    Kavo::setGameConnection(&room);
    EXPECT_EQ(first->decisionPort(), &room);
    auto* second = new Game;
    Kavo::setGame(second);
    EXPECT_EQ(second->decisionPort(), &room) << "a game put in the slot meets the room";
    // The room is a local variable, so it is taken out before it goes out of scope.
    Kavo::setGameConnection(nullptr);
    EXPECT_FALSE(second->isOnline());
    Game beside;
    EXPECT_FALSE(beside.isOnline()) << "a game outside the slot never meets the room";
    Kavo::reset();
}
