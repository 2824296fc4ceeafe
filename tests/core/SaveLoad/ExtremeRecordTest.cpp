// Records at the edges of what the loader takes: the largest unit counts, the highest research
// levels, research that costs nothing, the largest map. Each plays its next press at once and
// saves again into a record that loads.
#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Game.h"
#include "GameLogic/MapCode.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/World.h"
#include "support/Fixtures.h"
#include "support/TestWorld.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

Game* loaded(const SaveGameData& record)
{
    auto* game = new Game;
    Kavo::setGame(game);
    game->random().seed(kTestSeed);
    return game->loadGame(record) ? game : nullptr;
}

} // namespace

TEST(ExtremeRecord, TheNextPressFinishesAtOnceAndSavesAgain)
{
    for (const char* name :
         {"soldiers-of-a-human.json", "soldiers-of-a-computer.json", "every-pool-at-the-bound.json",
          "branches-at-the-highest-level.json", "largest-map.json"}) {
        SCOPED_TRACE(name);
        GlobalReset reset;
        SaveGameData record = fixtureRecord(QString::fromLatin1(name));
        ASSERT_EQ(record.check(), QString());
        for (int year = 0; year < 2; ++year) {
            Game* game = loaded(record);
            ASSERT_NE(game, nullptr);
            QElapsedTimer clock;
            clock.start();
            game->NextTurn();
            // Well under a frame; the generous bound leaves room for the sanitizer builds (the
            // largest map's press is dominated by its 810000 cells).
            EXPECT_LT(clock.elapsed(), 500);
            EXPECT_EQ(game->curYear(), record.CurYear + 1);
            for (const Country* c : game->world()->Countries)
                EXPECT_GE(c->eco->money(), 0);
            if (game->curTurn() == 0)
                break; // the game is over: nothing more to save
            const SaveGameData again = game->getSaveData();
            ASSERT_EQ(again.check().toStdString(), "");
            record = SaveGameData(again.exportData());
        }
    }
}

TEST(ExtremeRecord, ABranchAtTheHighestLevelRisesNoFurther)
{
    GlobalReset reset;
    Game* game = loaded(fixtureRecord(QStringLiteral("branches-at-the-highest-level.json")));
    ASSERT_NE(game, nullptr);
    Science& sci = *game->world()->Countries[1]->sci;
    ASSERT_EQ(sci.Agriculture->CurLevel(), ScienceBranch::MaxLevel);
    for (int year = 0; year < 3; ++year)
        game->NextTurn();
    EXPECT_EQ(sci.Agriculture->CurLevel(), ScienceBranch::MaxLevel);
    EXPECT_EQ(sci.Scientific->CurLevel(), ScienceBranch::MaxLevel);
    EXPECT_EQ(game->world()->Countries[2]->sci->levelSum(), 6 * ScienceBranch::MaxLevel);
    // Below it, a branch still rises.
    EXPECT_GT(sci.Monetary->CurLevel(), 1);
}

TEST(ExtremeRecord, TheLoaderTakesEveryMapTheRendererDraws)
{
    const SaveGameData largest = fixtureRecord(QStringLiteral("largest-map.json"));
    ASSERT_EQ(largest.WorldSize, MapCode::MaxSize);
    EXPECT_EQ(largest.check(), QString());
    QJsonObject bigger = largest.exportData();
    bigger.insert("WorldSize", MapCode::MaxSize + 1);
    const int cells = (MapCode::MaxSize + 1) * (MapCode::MaxSize + 1);
    bigger.insert("matrixFile", QStringLiteral("B%1C%2").arg(cells / 2).arg(cells - cells / 2));
    EXPECT_NE(SaveGameData(bigger).check(), QString());
}
