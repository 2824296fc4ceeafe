/*
 * Keeps one Statistic per country id and has the world's countries recorded into them.
 */
#include "GameLogic/GameEvents/StatisticManager.h"

#include "GameLogic/World.h"

StatisticManager::StatisticManager(int countriesNum, int startYear, const World* world)
    : m_startYear(startYear == 0 ? 1 : startYear)
{
    // Id 0 gets a slot that Collect never fills, so a country's id is its index.
    for (int id = 0; id <= countriesNum; ++id)
        CountryStats.emplace_back(id);
    if (startYear != 0 && world)
        Collect(*world);
}

void StatisticManager::Collect(const World& world)
{
    for (std::size_t id = 1; id < CountryStats.size(); ++id)
        if (Country* c = world.country(int(id)))
            CountryStats[id].record(*c);
}
