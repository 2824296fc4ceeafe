/*
 * Turns a battle record into one line of fields parted by '|' and back; TerrCaptured is not in the
 * line, so reading leaves it unchanged.
 */
#include "GameLogic/GameEvents/FightInfo.h"

#include "utils/TextFields.h"

#include <QStringList>

void FightInfo::setInfo(const QString& line)
{
    const QStringList f = line.split(QLatin1Char('|'));
    // Field 0, the leading f, is skipped unchecked; any text but exactly 1 gives false.
    IsSeaFight = TextFields::textAt(f, 1) == QLatin1String("1");
    Attacker = TextFields::intAt(f, 2);
    Defender = TextFields::intAt(f, 3);
    attBeginUnits = TextFields::intAt(f, 4);
    defBeginUnits = TextFields::intAt(f, 5);
    attEndUnits = TextFields::intAt(f, 6);
    defEndUnits = TextFields::intAt(f, 7);
}

QString FightInfo::infoLine() const
{
    return QStringLiteral("f|%1|%2|%3|%4|%5|%6|%7")
        .arg(IsSeaFight ? 1 : 0)
        .arg(Attacker)
        .arg(Defender)
        .arg(attBeginUnits)
        .arg(defBeginUnits)
        .arg(attEndUnits)
        .arg(defEndUnits);
}
