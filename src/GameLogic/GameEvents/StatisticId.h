#pragma once
#include <array>

// The yearly statistics by index, shared by the series, the chart and its chooser.
namespace StatisticId {

enum Id
{
    Territory = 0,
    Population,
    Soldiers,
    Scientists,
    Ships,
    Peasants,
    Grain,
    Fish,
    SeaTerritory,
    UrbanLevel,
    DemographyLevel,
    AgricultureLevel,
    FinanceLevel,
    WarLevel,
    ScienceLevel,
};

constexpr int Count = 15;

// The text key of each statistic's name.
constexpr std::array<const char*, Count> LabelKeys = {
    "Territory",     "Population_info", "Soldiers",      "Scientists_info", "Ships_info",
    "Peasants_info", "GrainHarvested",  "FishHarvested", "Sea_Terr",        "Urb_Lvl",
    "Demogr_Lvl",    "Agri_Lvl",        "Fin_Lvl",       "War_Lvl",         "Sci_Lvl",
};

} // namespace StatisticId
