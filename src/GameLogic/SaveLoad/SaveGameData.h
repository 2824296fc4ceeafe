#pragma once
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// A saved game: the map as a matrix string, one record per country, the event log, and the
// number of people playing it on the device.
class SaveGameData
{
public:
    SaveGameData() = default;
    explicit SaveGameData(const QJsonObject& plain) { importData(plain); }

    QString gameName;
    int WorldSize = 0;
    int CurTurn = 0;
    int CurYear = 0;
    int CountriesNum = 0;
    int SaveCount = 0;
    // People who take turns on the device; a record written before the key existed had one.
    int PlayersNum = 1;
    QJsonArray countries;
    QString matrixFile;
    QJsonArray events;

    // Copies the keys ("PlayersNum" may be missing); answers false (and names the problem) when
    // one is missing or of the wrong type.
    bool importData(const QJsonObject& plain, QString* why = nullptr);
    QJsonObject exportData() const;

    // Checks everything a load reads: counts and ranges, the map, every country, commander and
    // entry, and that the turn belongs to a living human-ruled country. Empty when sound.
    QString check() const;

    // JSON text with the keys in the order the records define.
    QByteArray toJson() const;
    static int keyRank(const QString& key);

private:
    bool m_shapeOk = false;
    QString m_shapeProblem;
};
