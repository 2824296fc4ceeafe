/*
 * Moves a whole saved game between JSON and plain fields and judges whether it can be loaded. The
 * import copies what it can and remembers the first shape problem; the later check reports that
 * problem before it looks at ranges, the map, the countries, the events and the current turn.
 * Country and event records go to their own checks. Writing goes through a key ranking built from
 * the key lists of all record kinds.
 */
#include "GameLogic/SaveLoad/SaveGameData.h"

#include "GameLogic/MapCode.h"
#include "GameLogic/SaveLoad/CountrySaveData.h"
#include "GameLogic/SaveLoad/EventSaveData.h"
#include "GameLogic/SaveLoad/RecordCheck.h"
#include "GameLogic/SaveLoad/WarlordSaveData.h"
#include "utils/Num.h"
#include "utils/OrderedJson.h"

#include <QHash>

namespace {

constexpr const char* kGameKeys[] = {"gameName",     "WorldSize", "CurTurn",    "CurYear",
                                     "CountriesNum", "SaveCount", "PlayersNum", "countries",
                                     "matrixFile",   "events"};

} // namespace

int SaveGameData::keyRank(const QString& key)
{
    // Built once, on the first call. Ranks run on across the lists: "gameName" gets 0, "id" 10 and
    // "Age" 25. A key repeated in a later list would replace its earlier rank, so names must stay
    // unique across all lists.
    static const QHash<QString, int> ranks = [] {
        QHash<QString, int> r;
        auto add = [&](const auto& keys) {
            for (const char* k : keys)
                r.insert(QString::fromLatin1(k), int(r.size()));
        };
        add(kGameKeys);
        add(CountrySaveData::Keys);
        add(WarlordSaveData::Keys);
        add(EventSaveData::Keys);
        add(EventSaveData::FightKeys);
        return r;
    }();
    // Unknown keys share a rank one past the last known one.
    return ranks.value(key, int(ranks.size()));
}

bool SaveGameData::importData(const QJsonObject& o, QString* why)
{
    QString problem;
    RecordCheck c(problem);
    const QJsonValue name = o.value(QLatin1String("gameName"));
    // A missing name is accepted and becomes an empty text, but a null is not undefined and counts
    // as a problem.
    if (!name.isUndefined() && !name.isString())
        c.fail(QStringLiteral("\"gameName\" is not a text"));
    gameName = name.toString();
    // A failed field is set to 0, so an object that is imported into twice keeps no old number.
    // The import goes on after a failure, and the checker holds on to the first message.
    auto integer = [&](const char* key, int& field) {
        if (c.integer(o, key, Num::kMin, Num::kMax, &field))
            return;
        field = 0;
    };
    integer("WorldSize", WorldSize);
    integer("CurTurn", CurTurn);
    integer("CurYear", CurYear);
    integer("CountriesNum", CountriesNum);
    integer("SaveCount", SaveCount);
    if (o.contains(QLatin1String("PlayersNum")))
        integer("PlayersNum", PlayersNum);
    else
        PlayersNum = 1;
    c.array(o, "countries");
    countries = o.value(QLatin1String("countries")).toArray();
    c.text(o, "matrixFile");
    matrixFile = o.value(QLatin1String("matrixFile")).toString();
    c.array(o, "events");
    events = o.value(QLatin1String("events")).toArray();
    // Stored for check(), which otherwise could not tell a value that failed to import from a real
    // 0.
    m_shapeOk = problem.isEmpty();
    m_shapeProblem = problem;
    if (why)
        *why = problem;
    return m_shapeOk;
}

QJsonObject SaveGameData::exportData() const
{
    return {{"gameName", gameName},     {"WorldSize", WorldSize},       {"CurTurn", CurTurn},
            {"CurYear", CurYear},       {"CountriesNum", CountriesNum}, {"SaveCount", SaveCount},
            {"PlayersNum", PlayersNum}, {"countries", countries},       {"matrixFile", matrixFile},
            {"events", events}};
}

QByteArray SaveGameData::toJson() const
{
    // QJsonObject does not keep the order in which keys were inserted, so the order has to come
    // from keyRank.
    return OrderedJson::write(exportData(), keyRank);
}

QString SaveGameData::check() const
{
    if (!m_shapeProblem.isEmpty())
        return m_shapeProblem;
    QString why;
    RecordCheck c(why);
    const int n = CountriesNum;
    // Size and count are settled first because the map decoding and the list walk below both rely
    // on them.
    if (!MapCode::validShape(WorldSize, n) || n < 1)
        return QStringLiteral("the map's size or country count is out of range");
    if (CurYear < 1 || SaveCount < 0)
        return QStringLiteral("the year or the save count is out of range");
    if (PlayersNum < 0 || PlayersNum > n)
        return QStringLiteral("the number of players is out of range");
    if (!MapCode::decodeRuns(matrixFile, WorldSize, n))
        return QStringLiteral("the map does not match its size and countries");
    // Countries are numbered from 1 and sit at their own index, so 3 countries need 4 entries.
    // Entry 0 is not examined.
    if (countries.size() != n + 1)
        return QStringLiteral("the country list does not match the country count");
    for (int id = 1; id <= n; ++id) {
        const QJsonValue v = countries.at(id);
        // A null entry is allowed and stands for no record, though not for the country whose turn
        // it is.
        if (v.isNull())
            continue;
        if (!v.isObject())
            return QStringLiteral("country %1 is not a record").arg(id);
        if (!CountrySaveData::check(v.toObject(), n, why))
            return QStringLiteral("country %1: %2").arg(id).arg(why);
    }
    for (const QJsonValue& e : events) {
        if (!e.isObject())
            return QStringLiteral("an event is not a record");
        if (!EventSaveData::check(e.toObject(), n, why))
            return QStringLiteral("event: %1").arg(why);
    }
    // The game waits in the turn of the human who saved it.
    const QJsonValue turn = CurTurn >= 1 && CurTurn <= n ? countries.at(CurTurn) : QJsonValue();
    // A turn outside 1 to n was replaced by a null value above, so it is refused here just like a
    // null entry. KilledBy 0 marks a living country, and a text as ruler name marks a human one.
    const QJsonObject player = turn.toObject();
    if (!turn.isObject() || player.value(QLatin1String("KilledBy")).toInt() != 0 ||
        !player.value(QLatin1String("rulerName")).isString())
        return QStringLiteral("the turn is not that of a living human-ruled country");
    return QString();
}
