#include "GameLogic/GameEvents/StatisticManager.h"

#include "GameLogic/Game.h"
#include "GameLogic/World.h"
#include "Kavo.h"

StatisticManager::StatisticManager(int countriesNum, int startYear)
    : m_startYear(startYear == 0 ? 1 : startYear)
{
    for (int id = 0; id <= countriesNum; ++id)
        CountryStats.emplace_back(id);
    if (startYear != 0)
        Collect();
}

void StatisticManager::Collect()
{
    Game* game = Kavo::game();
    World* world = game ? game->world() : nullptr;
    if (!world)
        return;
    for (std::size_t id = 1; id < CountryStats.size(); ++id)
        if (Country* c = world->country(int(id)))
            CountryStats[id].record(*c);
}
