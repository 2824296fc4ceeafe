#pragma once
#include <QJsonObject>
#include <QString>

// The stored form of a country: its fate, ruler, purse, research and commanders.
namespace CountrySaveData {

constexpr const char* Keys[] = {"id",           "KilledBy",       "rulerName", "money",
                                "freeSoldiers", "freeScientists", "freeShips", "citizens",
                                "sci1",         "sci3",           "sci5",      "sci6",
                                "sci7",         "sci8",           "warlords"};

bool check(const QJsonObject& o, int countriesNum, QString& why);
// A BranchInfoText: level (up to the highest a branch reaches), progress (from -1: a level whose
// next one costs nothing leaves it there) and scientists, whole numbers joined by ",".
bool checkBranchText(const QString& text);

} // namespace CountrySaveData
