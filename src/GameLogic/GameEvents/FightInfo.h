#pragma once
#include <QString>

// The record of one battle. Its two log entries share one record.
struct FightInfo
{
    bool IsSeaFight = false;
    int Attacker = 0;
    int Defender = 0;
    int attBeginUnits = 0;
    int defBeginUnits = 0;
    int attEndUnits = 0;
    int defEndUnits = 0;
    int TerrCaptured = 0;

    // Reads and writes a FightInfoLine: f|sea|attacker|defender|attBegin|defBegin|attEnd|defEnd,
    // sea being 1 or 0.
    void setInfo(const QString& line);
    QString infoLine() const;
};
