#pragma once
// A small running game for the interface tests: a 10 x 10 map of three countries, country 1
// played by a human, resolved to its first year.
#include "../core/support/TestWorld.h"
#include "GameLogic/SaveLoad/SaveGameData.h"

#include <QJsonObject>

inline Game* smallGame(const QString& ruler = QStringLiteral("Ann"), int humans = 1)
{
    std::vector<std::string> rows(10, std::string(10, '.'));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            rows[std::size_t(y)][std::size_t(x)] = y >= 8 ? '~' : char('1' + (x / 4) % 3);
    Game* g = testing_support::makeGame(rows, 3);
    for (int id = 1; id <= humans; ++id) {
        g->world()->Countries[std::size_t(id)]->setIsRuledByAI(false);
        g->world()->Countries[std::size_t(id)]->setRulerName(id == 1 ? ruler
                                                                     : QStringLiteral("Bo"));
    }
    g->setPlayersNum(humans);
    g->init();
    return g;
}

// An exported save record of a small game, with its name.
inline QJsonObject savedRecord(const QString& name, int year = 0)
{
    Game* g = smallGame();
    if (year > 0)
        g->setCurYear(year);
    SaveGameData r = g->getSaveData();
    r.gameName = name;
    return r.exportData();
}
