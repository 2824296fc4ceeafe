#pragma once
#include <QString>
#include <QStringList>

// What an entry of the event log tells, with its parameters: one row a kind, serving the entries
// the rules make and those read from the game room's event lines alike.
enum class EventKind
{
    Text,          // a finished text with no kind: a loaded entry, or an event line of unknown kind
    TerrGain,      // n
    TerrLost,      // n
    CommanderDied, // the commander's name
    PopGrown,      // n
    PopLimit,
    Grain,        // tons, worth
    Fish,         // tons, worth
    Paid,         // amount, the key of what was paid ("To_Sci", "To_Sol", "To_Ships")
    NoWage,       // count, the key of who went ("Soldiers_Deserted", "Scientists_Died")
    ShipsSold,    // count, the key "Ships_Sold"
    Level,        // the branch's name key, the level reached
    Discovered,   // the level reached, the level's key ("Urb_Lvl", ...), as the game room reports
    FightWith,    // the defender's id
    SeaFightWith, // the defender's id
    AttackedUs,   // the attacker's id
    Destroyed,    // the destroyed country's name key ("c" and its id)
};

namespace EventKinds {

// The key that names the kind in the game room's event lines; empty for Text.
QString key(EventKind kind);
int color(EventKind kind);
// The icon glyph; the research kinds take the branch's.
QString icon(EventKind kind, const QStringList& params);
// The sentence in the language of the moment.
QString compose(EventKind kind, const QStringList& params);

// The level's key of a branch's name key ("Pop_Den_sci" gives "Urb_Lvl"), and the branch's glyph.
QString levelKeyOfBranch(const QString& branchKey);
char16_t glyphOfLevelKey(const QString& levelKey);

} // namespace EventKinds
