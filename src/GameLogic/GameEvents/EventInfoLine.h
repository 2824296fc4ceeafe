#pragma once
#include <QString>
#include <QStringList>

#include "GameLogic/GameEvents/EventKind.h"

class TorEvent;

// The game room's line for one event of a player's country: "e|colour|...", the fields after the
// colour depending on the kind. The line carries the kind and its parameters, not the text, so
// that every device words it in its own language.
namespace EventInfoLine {

struct Read
{
    EventKind kind = EventKind::Text;
    QStringList params;
    int color = 0xFFFFFF;
    // The text of a line of no known kind (kind Text).
    QString text;
};

Read read(const QString& line);

// The line of an entry; empty for an entry the line cannot carry (battles, which travel as their
// own lines, and finished texts of no kind).
QString write(const TorEvent& entry);

} // namespace EventInfoLine
