#pragma once
#include <vector>

#include "GameLogic/GameEvents/Statistic.h"

// The yearly statistics of one running game, kept in memory only.
class StatisticManager
{
public:
    // A start year of 0 means a new game: the series start at year 1 and nothing is recorded
    // yet. Any other start year (a loaded game) records the current figures at once.
    explicit StatisticManager(int countriesNum, int startYear = 0);

    std::vector<Statistic> CountryStats;
    int StartYear() const { return m_startYear; }

    // Records this year's value of every series of countries 1..N of the running game.
    void Collect();

private:
    int m_startYear;
};
