#pragma once
#include <vector>

#include "GameLogic/GameEvents/Statistic.h"

class World;

// The yearly statistics of one game, kept in memory only.
class StatisticManager
{
public:
    // A start year of 0 means a new game: the series start at year 1 and nothing is recorded
    // yet. Any other start year (a loaded game) records the figures of the world at once.
    explicit StatisticManager(int countriesNum, int startYear = 0, const World* world = nullptr);

    std::vector<Statistic> CountryStats;
    int StartYear() const { return m_startYear; }

    // Records this year's value of every series of countries 1..N of the world.
    void Collect(const World& world);

private:
    int m_startYear;
};
