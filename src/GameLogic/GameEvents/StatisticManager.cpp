#include "GameLogic/GameEvents/StatisticManager.h"

// A game set up before its first year starts its series at year 1.
StatisticManager::StatisticManager(int countriesNum, int startYear)
    : m_countriesNum(countriesNum), m_startYear(startYear < 1 ? 1 : startYear)
{}

void StatisticManager::Collect()
{
    // The series themselves come with the statistics chart's data.
}
