/*
 * Packs a neighbour into a line of four fields and reads it back by position, so both methods must
 * keep the same order; read() ignores field 0.
 */
#include "net/NeighbourInfoLine.h"

#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "utils/TextFields.h"

#include <QStringList>

NeighbourInfoLine NeighbourInfoLine::read(const QString& line)
{
    const QStringList f = line.split(QLatin1Char('|'));
    return {TextFields::intAt(f, 1), TextFields::intAt(f, 2), TextFields::intAt(f, 3)};
}

QString NeighbourInfoLine::write(const Country* c)
{
    if (!c)
        return QStringLiteral("n|0|0|0");
    return QStringLiteral("n|%1|%2|%3").arg(c->ID()).arg(c->TerrQuantity()).arg(c->eco->citizens());
}
