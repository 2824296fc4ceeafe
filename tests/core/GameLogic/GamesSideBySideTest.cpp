// Games are self-contained: several run side by side in one thread, in any interleaving, and each
// plays exactly as it would alone.
#include "GameLogic/SaveLoad/SaveGameData.h"
#include "Kavo.h"
#include "support/SeededGame.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace testing_support;

namespace {

// Everything of the game that a save keeps, the event log's texts included.
QByteArray state(Game& game)
{
    const int saves = game.saveCount();
    const QByteArray text = game.getSaveData().toJson();
    game.setSaveCount(saves);
    return text;
}

std::vector<QByteArray> alone(const GameSetup& s, int years)
{
    std::unique_ptr<Game> game = startSeededGame(s);
    std::vector<QByteArray> out{state(*game)};
    for (int y = 0; y < years && playSeededYear(*game); ++y)
        out.push_back(state(*game));
    return out;
}

} // namespace

TEST(GamesSideBySide, InterleavedGamesPlayAsTheyDoAlone)
{
    const GameSetup setups[] = {{7, 40, 8}, {11, 30, 5}, {7, 40, 8}};
    constexpr int kYears = 25;
    std::vector<std::vector<QByteArray>> expected;
    for (const GameSetup& s : setups)
        expected.push_back(alone(s, kYears));
    ASSERT_GT(expected[0].size(), 5u) << "the first game lasts a few years";
    ASSERT_NE(expected[0], expected[1]);

    // Year by year in turn; the second game is ended and destroyed half-way while the others go on.
    std::vector<std::unique_ptr<Game>> games;
    for (const GameSetup& s : setups)
        games.push_back(startSeededGame(s));
    std::vector<std::size_t> year(games.size(), 0);
    for (int round = 0; round <= kYears; ++round) {
        for (std::size_t i = 0; i < games.size(); ++i) {
            if (!games[i])
                continue;
            SCOPED_TRACE(testing::Message() << "game " << i << ", year " << year[i]);
            ASSERT_LT(year[i], expected[i].size());
            EXPECT_EQ(state(*games[i]), expected[i][year[i]]);
            if (i == 1 && round == kYears / 2) {
                games[i].reset();
                continue;
            }
            if (playSeededYear(*games[i]))
                ++year[i];
        }
    }
    EXPECT_EQ(Kavo::game(), nullptr) << "no game went into the app's slot";
}

TEST(GamesSideBySide, EachGameLogsItsOwnNews)
{
    std::unique_ptr<Game> a = startSeededGame({7, 30, 5});
    std::unique_ptr<Game> b = startSeededGame({11, 30, 5});
    const qsizetype before = b->events().events().size();
    playSeededYear(*a);
    EXPECT_EQ(b->events().events().size(), before) << "a's year leaves b's log alone";
    for (const TorEventPtr& e : a->events().events())
        if (e->country())
            EXPECT_EQ(e->country()->world(), a->world());
}
