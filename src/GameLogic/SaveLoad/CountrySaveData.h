#pragma once
#include <QJsonObject>
#include <QString>

// The stored form of a country: its fate, ruler, purse, research and commanders.
namespace CountrySaveData {

constexpr const char* Keys[] = {"id",           "KilledBy",       "rulerName", "money",
                                "freeSoldiers", "freeScientists", "freeShips", "citizens",
                                "sci1",         "sci3",           "sci5",      "sci6",
                                "sci7",         "sci8",           "warlords"};

// Research levels beyond this are not a game that was played.
constexpr int MaxLevel = 1000;

bool check(const QJsonObject& o, int countriesNum, QString& why);
// A BranchInfoText: level, progress and scientists, whole numbers joined by ",".
bool checkBranchText(const QString& text);

} // namespace CountrySaveData
