/*
 * Validates, writes and reads the JSON record of one commander, using the same ten keys in each
 * direction.
 */
#include "GameLogic/SaveLoad/WarlordSaveData.h"

#include "GameLogic/SaveLoad/RecordCheck.h"
#include "GameLogic/WarlordInfo.h"
#include "utils/Num.h"

// Study in old age can take skill below 0, and morale falls below 0 within a battle: both may
// be any whole number.
bool WarlordSaveData::check(const QJsonObject& o, int countriesNum, QString& why)
{
    RecordCheck c(why);
    // Ids start at 1, so the 0 from which ImportCountry begins its search for the highest id lies
    // below every valid one. Action may go up to ATTACK, and Target may be 0 or a country number.
    return c.integer(o, "Age", 0, Num::kMax) && c.integer(o, "Action", 0, WarlordInfo::ATTACK) &&
           c.integer(o, "ID", 1, Num::kMax) && c.integer(o, "Morale", Num::kMin, Num::kMax) &&
           c.text(o, "Name") && c.integer(o, "Skill", Num::kMin, Num::kMax) &&
           c.integer(o, "Speed", 0, Num::kMax) && c.integer(o, "Target", 0, countriesNum) &&
           c.integer(o, "Soldiers", 0, Num::kMax) && c.integer(o, "Ships", 0, Num::kMax);
}

QJsonObject WarlordInfo::Export() const
{
    return {{"Age", Age()},       {"Action", Action()}, {"ID", ID()},
            {"Morale", Morale()}, {"Name", Name()},     {"Skill", Skill()},
            {"Speed", Speed()},   {"Target", Target()}, {"Soldiers", Soldiers()},
            {"Ships", Ships()}};
}

void WarlordInfo::Import(const QJsonObject& o)
{
    // A missing or non-numeric value reads as 0 without any report, so ranges hold only for
    // records that passed the check.
    auto i = [&](const char* key) { return o.value(QLatin1String(key)).toInt(); };
    setAge(i("Age"));
    setAction(i("Action"));
    setID(i("ID"));
    setMorale(i("Morale"));
    setName(o.value(QLatin1String("Name")).toString());
    setSkill(i("Skill"));
    setSpeed(i("Speed"));
    setTarget(i("Target"));
    setSoldiers(i("Soldiers"));
    setShips(i("Ships"));
}
