#pragma once
#include <QJsonObject>
#include <QString>

// The stored form of a commander: ten values, all whole numbers but the name.
namespace WarlordSaveData {

// Keys in the order they are written.
constexpr const char* Keys[] = {"Age",   "Action", "ID",     "Morale",   "Name",
                                "Skill", "Speed",  "Target", "Soldiers", "Ships"};

// Checks a stored commander of a game with N countries.
bool check(const QJsonObject& o, int countriesNum, QString& why);

} // namespace WarlordSaveData
