/*
 * Holds what is fixed for each kind of event and turns a kind with its parameters into a sentence
 * and an icon. The kinds' table gives key, colour and glyph; a second table links each research
 * branch's name key to its level key and glyph, because the two research kinds take their icon
 * from the branch. Parameters are positional strings, and a missing one reads as empty. A new kind
 * needs a row in the table and a case in compose.
 */
#include "GameLogic/GameEvents/EventKind.h"

#include "GameLogic/torUtils.h"
#include "utils/Glyph.h"
#include "utils/Str.h"

#include <array>

namespace {

// The key serves twice: in the game room's lines and, for many kinds, as the key of the text that
// compose looks up.
struct Row
{
    EventKind kind;
    const char* key;
    int color;
    char16_t glyph;
};

// Level and Discovered share a key and have glyph 0 here, since icon finds theirs through the
// branch.
constexpr std::array kRows{
    Row{EventKind::Text, "", 0xFFFFFF, 0},
    Row{EventKind::TerrGain, "Terr_Gain", 0xFFFFFF, Glyph::Gain},
    Row{EventKind::TerrLost, "Terr_Lost", 0xFF0000, Glyph::Loss},
    Row{EventKind::CommanderDied, "Has_Died", 0xFF0000, Glyph::CommanderDied},
    Row{EventKind::PopGrown, "Pop_Grown", 0xAAAAFF, Glyph::Growth},
    Row{EventKind::PopLimit, "Pop_Limit", 0xFF0000, Glyph::Loss},
    Row{EventKind::Grain, "Peasants_Grown", 0x00FF00, Glyph::Grain},
    Row{EventKind::Fish, "Peasants_Caught", 0x00FF00, Glyph::Fish},
    Row{EventKind::Paid, "You_Have_Paid", 0xFFFF00, Glyph::Money},
    Row{EventKind::NoWage, "No_Wage", 0xFF0000, Glyph::Loss},
    Row{EventKind::ShipsSold, "No_Money_For_Ships", 0xFF0000, Glyph::Loss},
    Row{EventKind::Level, "Discovered", 0xFFFFFF, 0},
    Row{EventKind::Discovered, "Discovered", 0xFFFFFF, 0},
    Row{EventKind::FightWith, "Fight_With", 0xFFFFFF, Glyph::Attack},
    Row{EventKind::SeaFightWith, "Sea_Fight_With", 0xFFFFFF, Glyph::Attack},
    Row{EventKind::AttackedUs, "Attacked_Us", 0xFF0000, Glyph::Defend},
    Row{EventKind::Destroyed, "Is_Destroyed", 0xFFFFFF, Glyph::Explore},
};

const Row& row(EventKind kind)
{
    for (const Row& r : kRows)
        if (r.kind == kind)
            return r;
    // A kind without a row is treated as Text, which has an empty key and white as its colour.
    return kRows.front();
}

struct Branch
{
    const char* nameKey;
    const char* levelKey;
    char16_t glyph;
};

// Searched by name key or by level key, with the first match taken, so both must be unique.
constexpr std::array kBranches{
    Branch{"Pop_Den_sci", "Urb_Lvl", Glyph::City},
    Branch{"Pop_Gr_sci", "Demogr_Lvl", Glyph::Growth},
    Branch{"Agri_sci", "Agri_Lvl", Glyph::Grain},
    Branch{"Fin_sci", "Fin_Lvl", Glyph::Money},
    Branch{"War_sci", "War_Lvl", Glyph::Attack},
    Branch{"Sci_sci", "Sci_Lvl", Glyph::Science},
};

QString at(const QStringList& p, qsizetype i)
{
    return i < p.size() ? p.at(i) : QString();
}

int idAt(const QStringList& p, qsizetype i)
{
    // A missing or non-numeric parameter gives 0, as toInt does on failure.
    return at(p, i).toInt();
}

QString blank()
{
    return QStringLiteral(" ");
}

} // namespace

namespace EventKinds {

QString key(EventKind kind)
{
    return QString::fromLatin1(row(kind).key);
}

int color(EventKind kind)
{
    return row(kind).color;
}

QString levelKeyOfBranch(const QString& branchKey)
{
    for (const Branch& b : kBranches)
        if (branchKey == QLatin1String(b.nameKey))
            return QString::fromLatin1(b.levelKey);
    // An unknown branch gives an empty key, for which glyphOfLevelKey in turn finds no branch and
    // answers 0.
    return QString();
}

char16_t glyphOfLevelKey(const QString& levelKey)
{
    for (const Branch& b : kBranches)
        if (levelKey == QLatin1String(b.levelKey))
            return b.glyph;
    return 0;
}

QString icon(EventKind kind, const QStringList& p)
{
    // The research kinds hold different keys. Level with "War_sci" and "3" goes through "War_Lvl"
    // to the attack glyph; Discovered with "3" and "War_Lvl" looks that key up directly and gets
    // the same glyph.
    switch (kind) {
    case EventKind::Level:
        return Glyph::text(glyphOfLevelKey(levelKeyOfBranch(at(p, 0))));
    case EventKind::Discovered:
        return Glyph::text(glyphOfLevelKey(at(p, 1)));
    default:
        return Glyph::text(row(kind).glyph);
    }
}

QString compose(EventKind kind, const QStringList& p)
{
    switch (kind) {
    case EventKind::Text:
        return at(p, 0);
    case EventKind::TerrGain:
    case EventKind::TerrLost:
        // The number follows the looked-up text with no blank between, so any gap must be part of
        // that text; the same holds for the payment kinds below.
        return Str::getBase(row(kind).key) + at(p, 0) + blank() + Str::getBase("sq_miles");
    case EventKind::CommanderDied:
        return Str::getBase("Your") + Str::getBase("Torvane").toLower() + blank() + at(p, 0) +
               blank() + Str::getBase("Has_Died");
    case EventKind::PopGrown:
        return Str::getBase("Pop_Grown", {at(p, 0) + blank() + Str::getBase("People")});
    case EventKind::PopLimit:
        return Str::getBase("Pop_Limit");
    case EventKind::Grain:
    case EventKind::Fish:
        // Amount, unit and worth are joined into one argument for the text, not appended to it.
        return Str::getBase(row(kind).key,
                            {at(p, 0) + blank() +
                             Str::getBase(kind == EventKind::Grain ? "Tons_Grain" : "Tons_Fish") +
                             Str::getBase("Worth") + at(p, 1)});
    case EventKind::Paid:
    case EventKind::NoWage:
    case EventKind::ShipsSold:
        // The second parameter is itself a key, such as "To_Sol", and is looked up too.
        return Str::getBase(row(kind).key) + at(p, 0) + blank() + Str::getBase(at(p, 1));
    case EventKind::Level:
        return Str::getBase(at(p, 0)) + QStringLiteral(": ") + at(p, 1) + blank() +
               Str::getBase("_103_Level") + blank() + Str::getBase("Discovered");
    case EventKind::Discovered:
        return at(p, 0) + blank() + Str::getBase(at(p, 1)) + blank() + Str::getBase("Discovered");
    case EventKind::FightWith:
    case EventKind::SeaFightWith:
        return Str::getBase(row(kind).key, {torUtils::GetCountryName(idAt(p, 0))});
    case EventKind::AttackedUs:
        return Str::getBase("State") + blank() + torUtils::GetCountryName(idAt(p, 0)) + blank() +
               Str::getBase("Attacked_Us");
    case EventKind::Destroyed:
        return Str::getBase("State") + blank() + Str::getBase(at(p, 0)) + blank() +
               Str::getBase("Is_Destroyed");
    }
    // Reached only by a value outside the listed kinds. The switch has no default, so a compiler
    // that warns of unhandled enum values will point out a new kind.
    return QString();
}

} // namespace EventKinds
