/*
 * Appends exactly one value to each of a country's series per call, so they stay equally long and
 * one index means the same year in each.
 */
#include "GameLogic/GameEvents/Statistic.h"

#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"

void Statistic::record(const Country& c)
{
    // A dead country still gets its zeros; without them its series would end before those of the
    // living countries.
    if (c.IsDead()) {
        for (QList<int>& series : AllValues)
            series.append(0);
        return;
    }
    using namespace StatisticId;
    AllValues[Territory].append(c.TerrQuantity());
    AllValues[Population].append(c.totalPeople());
    AllValues[Soldiers].append(c.totalSoldiers());
    AllValues[Scientists].append(c.totalScientists());
    AllValues[Ships].append(c.totalShips());
    AllValues[Peasants].append(c.eco->citizens());
    AllValues[Grain].append(c.GrainInc());
    AllValues[Fish].append(c.FishInc());
    AllValues[SeaTerritory].append(c.SeaTerrQuantity());
    const Science* s = c.sci;
    // Without a Science object the six levels count as 1, not the 0 of a dead country.
    AllValues[UrbanLevel].append(s ? s->PopulationDense->CurLevel() : 1);
    AllValues[DemographyLevel].append(s ? s->PopGrowth->CurLevel() : 1);
    AllValues[AgricultureLevel].append(s ? s->Agriculture->CurLevel() : 1);
    AllValues[FinanceLevel].append(s ? s->Monetary->CurLevel() : 1);
    AllValues[WarLevel].append(s ? s->WarTech->CurLevel() : 1);
    AllValues[ScienceLevel].append(s ? s->Scientific->CurLevel() : 1);
}
