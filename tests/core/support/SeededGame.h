#pragma once
// Seeded games on maps of the real generator, for rules that want whole games: country 1 is
// human-ruled and its turns are planned by its own computer opponent. No slot holds the game.

#include "GameLogic/AI.h"
#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
#include "GameLogic/Generator/GameWorld.h"
#include "GameLogic/World.h"

#include <QString>

#include <memory>

namespace testing_support {

struct GameSetup
{
    std::uint64_t seed;
    int size;
    int countries;
    double water = 30;
};

// A new game of the seeded map, in its first human turn.
inline std::unique_ptr<Game> startSeededGame(const GameSetup& s)
{
    auto game = std::make_unique<Game>();
    game->random().seed(s.seed);
    game->setWorld(Generator::makeGameWorld(s.seed, s.size, s.countries, s.water));
    if (!game->world())
        return nullptr;
    Country* human = game->world()->Countries[1];
    human->setIsRuledByAI(false);
    human->setRulerName(QStringLiteral("seeded"));
    game->setPlayersNum(1);
    game->init();
    return game;
}

// The human's turn, planned by its own opponent, then the press; false once the game has ended.
inline bool playSeededYear(Game& game)
{
    if (game.curTurn() == 0)
        return false;
    if (Country* c = game.curCountry(); c && c->ai)
        c->ai->DoMove();
    game.NextTurn();
    return true;
}

} // namespace testing_support
