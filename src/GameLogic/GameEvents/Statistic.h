#pragma once
#include <QList>

#include <array>

#include "GameLogic/GameEvents/StatisticId.h"

class Country;

// The fifteen yearly series of one country; value k of a series belongs to the manager's start
// year + k.
class Statistic
{
public:
    explicit Statistic(int countryId) : CountryId(countryId) {}

    int CountryId;
    // The series in StatisticId order.
    std::array<QList<int>, StatisticId::Count> AllValues;

    const QList<int>& TerrytoryValues() const { return AllValues[StatisticId::Territory]; }
    const QList<int>& PopulationValues() const { return AllValues[StatisticId::Population]; }
    const QList<int>& SoldiersValues() const { return AllValues[StatisticId::Soldiers]; }
    const QList<int>& ScientistsValues() const { return AllValues[StatisticId::Scientists]; }
    const QList<int>& ShipsValues() const { return AllValues[StatisticId::Ships]; }
    const QList<int>& PeasantsValues() const { return AllValues[StatisticId::Peasants]; }
    const QList<int>& GrainValues() const { return AllValues[StatisticId::Grain]; }
    const QList<int>& FishValues() const { return AllValues[StatisticId::Fish]; }
    const QList<int>& WaterTerValues() const { return AllValues[StatisticId::SeaTerritory]; }
    const QList<int>& UrbanLvlValues() const { return AllValues[StatisticId::UrbanLevel]; }
    const QList<int>& DemogrLvlValues() const { return AllValues[StatisticId::DemographyLevel]; }
    const QList<int>& AgrarLvlValues() const { return AllValues[StatisticId::AgricultureLevel]; }
    const QList<int>& FinanLvlValues() const { return AllValues[StatisticId::FinanceLevel]; }
    const QList<int>& WarLvlValues() const { return AllValues[StatisticId::WarLevel]; }
    const QList<int>& ScienceLvlValues() const { return AllValues[StatisticId::ScienceLevel]; }

    // Appends this year's values of the country (0 in every series once it is destroyed).
    void record(const Country& c);
};
