#pragma once
#include <QJsonObject>
#include <QString>

// The stored form of an event-log entry: its finished text, colour and icon, the country it is
// for (none: everybody) and the battle record of a battle entry.
namespace EventSaveData {

constexpr const char* Keys[] = {"info", "color", "icon", "country", "fightInfo"};
constexpr const char* FightKeys[] = {"IsSeaFight",    "Attacker",    "Defender",    "attBeginUnits",
                                     "defBeginUnits", "attEndUnits", "defEndUnits", "TerrCaptured"};

bool check(const QJsonObject& o, int countriesNum, QString& why);

} // namespace EventSaveData
