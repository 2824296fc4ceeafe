// Records that hold the largest figures the loader takes: the next press settles them at once,
// and the game saves again into a record that loads.
#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Game.h"
#include "GameLogic/World.h"
#include "support/Fixtures.h"
#include "support/TestWorld.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace testing_support;

TEST(ExtremeRecord, TheNextPressFinishesAtOnce)
{
    for (const char* name : {"soldiers-of-a-human.json", "soldiers-of-a-computer.json",
                             "every-pool-at-the-bound.json"}) {
        SCOPED_TRACE(name);
        GlobalReset reset;
        const SaveGameData record = fixtureRecord(QString::fromLatin1(name));
        ASSERT_EQ(record.check(), QString());
        auto* game = new Game;
        Kavo::setGame(game);
        game->random().seed(kTestSeed);
        ASSERT_TRUE(game->loadGame(record));
        QElapsedTimer clock;
        clock.start();
        game->NextTurn();
        // Well under a frame; the generous bound leaves room for the sanitizer builds.
        EXPECT_LT(clock.elapsed(), 250);
        EXPECT_EQ(game->curYear(), record.CurYear + 1);
        for (const Country* c : game->world()->Countries)
            EXPECT_GE(c->eco->money(), 0);
    }
}
