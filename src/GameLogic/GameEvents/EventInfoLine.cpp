/*
 * Translates between log entries and the game room's text lines, whose fields are split by '|':
 * "e", the colour, then fields that depend on the kind. Most kinds are named by field 2; a death,
 * a destruction or a discovery is known by a marker further on, since its parameters come first.
 * write and read must agree on these positions, so a change to one needs the same change in the
 * other.
 */
#include "GameLogic/GameEvents/EventInfoLine.h"

#include "GameLogic/GameEvents/TorEvent.h"
#include "utils/Str.h"
#include "utils/TextFields.h"

namespace {

using TextFields::textAt;

// Free text in a line (a commander's name) cannot hold the field separator.
QString field(const QString& text)
{
    // Without this a name such as "A|B" would push Has_Died from field 3 to field 4, and read
    // would no longer recognise the line.
    QString out = text;
    return out.remove(QLatin1Char('|'));
}

// Pairs a kind with its key for reading. write takes its keys from EventKinds::key, so both
// spellings must stay equal.
struct ByKey
{
    EventKind kind;
    const char* key;
};

// Kinds named by field 2, with the fields that hold their parameters.
constexpr ByKey kNamed[] = {
    {EventKind::PopGrown, "Pop_Grown"},           {EventKind::Grain, "Peasants_Grown"},
    {EventKind::Fish, "Peasants_Caught"},         {EventKind::PopLimit, "Pop_Limit"},
    {EventKind::Paid, "You_Have_Paid"},           {EventKind::NoWage, "No_Wage"},
    {EventKind::ShipsSold, "No_Money_For_Ships"}, {EventKind::TerrGain, "Terr_Gain"},
    {EventKind::TerrLost, "Terr_Lost"},
};

QStringList paramsOf(EventKind kind, const QStringList& f)
{
    switch (kind) {
    case EventKind::PopGrown:
    case EventKind::TerrGain:
    case EventKind::TerrLost:
        return {textAt(f, 3)};
    case EventKind::Grain:
    case EventKind::Fish:
        // The worth stands in field 6 because write puts two wording keys between the numbers: in
        // "e|65280|Peasants_Grown|120|Tons_Grain|Worth|300" the parameters are 120 and 300.
        return {textAt(f, 3), textAt(f, 6)};
    case EventKind::Paid:
    case EventKind::NoWage:
    case EventKind::ShipsSold:
        return {textAt(f, 3), textAt(f, 4)};
    default:
        // PopLimit ends here, as its key says everything.
        return {};
    }
}

} // namespace

namespace EventInfoLine {

Read read(const QString& line)
{
    const QStringList f = line.split(QLatin1Char('|'));
    Read r;
    r.color = TextFields::intAt(f, 1);
    const QString kind = textAt(f, 2);
    for (const ByKey& k : kNamed) {
        if (kind == QLatin1String(k.key)) {
            r.kind = k.kind;
            r.params = paramsOf(k.kind, f);
            return r;
        }
    }
    // No key matched, so field 2 is taken as a parameter: a commander's name, a country's key or a
    // level.
    if (textAt(f, 3) == QLatin1String("Has_Died")) {
        r.kind = EventKind::CommanderDied;
        r.params = {kind};
    } else if (textAt(f, 3) == QLatin1String("Is_Destroyed")) {
        r.kind = EventKind::Destroyed;
        r.params = {kind};
    } else if (textAt(f, 4) == QLatin1String("Discovered")) {
        r.kind = EventKind::Discovered;
        r.params = {kind, textAt(f, 3)};
    } else {
        // An unknown kind: field 2 followed by the texts of the keys that come after it.
        r.text = kind;
        for (qsizetype i = 3; i < f.size(); ++i)
            r.text += QLatin1Char(' ') + Str::getBase(f.at(i));
    }
    return r;
}

QString write(const TorEvent& e)
{
    const QStringList& p = e.params();
    // A missing parameter becomes an empty field, which keeps the later fields in their places.
    auto at = [&p](qsizetype i) { return i < p.size() ? p.at(i) : QString(); };
    QStringList f{QStringLiteral("e"), QString::number(e.color())};
    switch (e.kind()) {
    case EventKind::PopGrown:
    case EventKind::TerrGain:
    case EventKind::TerrLost:
        f << EventKinds::key(e.kind()) << at(0);
        break;
    case EventKind::PopLimit:
        f << EventKinds::key(e.kind());
        break;
    case EventKind::Grain:
        f << EventKinds::key(e.kind()) << at(0) << QStringLiteral("Tons_Grain")
          << QStringLiteral("Worth") << at(1);
        break;
    case EventKind::Fish:
        f << EventKinds::key(e.kind()) << at(0) << QStringLiteral("Tons_Fish")
          << QStringLiteral("Worth") << at(1);
        break;
    case EventKind::Paid:
    case EventKind::NoWage:
    case EventKind::ShipsSold:
        f << EventKinds::key(e.kind()) << at(0) << at(1);
        break;
    case EventKind::CommanderDied:
        f << field(at(0)) << QStringLiteral("Has_Died");
        break;
    case EventKind::Destroyed:
        f << at(0) << QStringLiteral("Is_Destroyed");
        break;
    case EventKind::Level:
        // A Level entry is sent in the form of a Discovered one: the parameters "Pop_Den_sci" and
        // "4" give "4|Urb_Lvl|Discovered" after the colour, and read answers kind Discovered with
        // "4" and "Urb_Lvl".
        f << at(1) << EventKinds::levelKeyOfBranch(at(0)) << QStringLiteral("Discovered");
        break;
    case EventKind::Discovered:
        f << at(0) << at(1) << QStringLiteral("Discovered");
        break;
    default:
        return QString();
    }
    return f.join(QLatin1Char('|'));
}

} // namespace EventInfoLine
