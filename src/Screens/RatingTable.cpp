/*
 * Turns game results into JSON and back, keeps the best of them in the settings and mixes them
 * with built-in results for display. Writing and reading walk the same table of number fields, so
 * both use the same keys. Entering a result reloads the stored list, sorts it, trims it and writes
 * it back whole, while the list for display is built afresh on each call and changes nothing in
 * the settings.
 */
#include "Screens/RatingTable.h"

#include "Settings.h"
#include "utils/OrderedJson.h"

#include <algorithm>

namespace {

// One whole-number field of a record: its JSON key, the member it fills and the lowest and highest
// value accepted on reading, both included.
struct Field
{
    const char* key;
    int RatingRecord::*member;
    int low, high;
};

// Ranges wide enough for any real game; anything outside is not a result of this game.
constexpr Field kFields[] = {
    {"country", &RatingRecord::country, 0, 20}, {"countries", &RatingRecord::countries, 0, 20},
    {"size", &RatingRecord::size, 0, 10000},    {"kills", &RatingRecord::kills, 0, 20},
    {"year", &RatingRecord::year, 0, 1000000},  {"saves", &RatingRecord::saves, 0, 1000000},
    {"neibs", &RatingRecord::neibs, -1, 20},    {"sci", &RatingRecord::sci, 0, 1000000},
};

// Longest ruler name kept on reading, in UTF-16 units; a longer one is cut, not refused.
constexpr int kRulerLength = 64;

RatingRecord builtIn(const char* ruler, int country, int countries, int size, int kills, int year,
                     int saves, bool victory, int neibs, int sci)
{
    RatingRecord r;
    r.country = country;
    r.ruler = QString::fromUtf8(ruler);
    r.countries = countries;
    r.size = size;
    r.kills = kills;
    r.year = year;
    r.saves = saves;
    r.victory = victory;
    r.neibs = neibs;
    r.sci = sci;
    return r;
}

} // namespace

QJsonObject RatingTable::toJson(const RatingRecord& r)
{
    QJsonObject o;
    o.insert(QStringLiteral("ruler"), r.ruler);
    o.insert(QStringLiteral("victory"), r.victory);
    for (const Field& f : kFields)
        o.insert(QLatin1String(f.key), r.*f.member);
    return o;
}

std::optional<RatingRecord> RatingTable::fromJson(const QJsonValue& v)
{
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject o = v.toObject();
    RatingRecord r;
    // One bad number rejects the whole record, so a half-filled one never gets out: kills of 20
    // passes, 21 gives nothing.
    for (const Field& f : kFields) {
        int value = 0;
        if (!OrderedJson::toInt(o.value(QLatin1String(f.key)), value) || value < f.low ||
            value > f.high)
            return std::nullopt;
        r.*f.member = value;
    }
    const QJsonValue ruler = o.value(QLatin1String("ruler"));
    const QJsonValue victory = o.value(QLatin1String("victory"));
    if (!ruler.isString() || !victory.isBool())
        return std::nullopt;
    r.ruler = ruler.toString().left(kRulerLength);
    r.victory = victory.toBool();
    return r;
}

void RatingTable::sortBestFirst(QList<RatingRecord>& list)
{
    // Stable, so results that sortFunc ranks equal keep the order they came in: enter() leaves the
    // older one ahead, and shown() puts a stored result before a built-in one.
    std::stable_sort(list.begin(), list.end(), [](const RatingRecord& a, const RatingRecord& b) {
        return torUtils::sortFunc(a, b) < 0;
    });
}

QList<RatingRecord> RatingTable::stored()
{
    QList<RatingRecord> out;
    // With no "r" in the settings the value is undefined, which is not an array, so the answer is
    // an empty list.
    const QJsonValue list =
        QJsonObject::fromVariantMap(Settings::Ratings()).value(QLatin1String("r"));
    if (!list.isArray())
        return out;
    for (const QJsonValue& v : list.toArray()) {
        if (auto r = fromJson(v))
            out.append(*r);
    }
    return out;
}

QList<RatingRecord> RatingTable::enter(const RatingRecord& r)
{
    QList<RatingRecord> list = stored();
    list.append(r);
    sortBestFirst(list);
    // Nine stored results and the new one make ten, so the last in order goes. That can be the new
    // result itself, which is then missing from the returned list.
    if (list.size() >= kKept + 1)
        list.removeLast();
    QJsonArray out;
    for (const RatingRecord& e : list)
        out.append(toJson(e));
    Settings::setRatings(QJsonObject{{QStringLiteral("r"), out}}.toVariantMap());
    return list;
}

QList<RatingRecord> RatingTable::defaultRating()
{
    return {
        builtIn("Olwen Marsh", 1, 20, 100, 2, 80, 1, true, 3, 60),
        builtIn("Captain Rusk", 8, 20, 100, 2, 80, 2, true, 2, 65),
        builtIn("Ida Falk", 3, 12, 100, 3, 105, 6, true, 3, 60),
        builtIn("Brannoch", 1, 15, 100, 2, 95, 4, true, 3, 50),
        builtIn("Tamsin Vey", 6, 12, 70, 2, 95, 4, true, 2, 60),
        builtIn("Old Gorrin", 4, 12, 100, 2, 100, 5, true, 3, 50),
        builtIn("Mira Quell", 9, 10, 100, 1, 120, 4, true, 3, 50),
        builtIn("Pell", 2, 5, 75, 2, 50, 0, false, 2, 0),
        builtIn("Hesper Dunn", 19, 10, 100, 2, 50, 0, false, 3, 50),
        builtIn("Corvin Ash", 10, 10, 100, 2, 50, 0, false, 3, 50),
    };
}

QList<RatingRecord> RatingTable::shown()
{
    QList<RatingRecord> list = stored() + defaultRating();
    sortBestFirst(list);
    // The ten built-in results fill the table by themselves, so there is something to cut only
    // when stored ones join them.
    if (list.size() > kShown)
        list.resize(kShown);
    return list;
}
