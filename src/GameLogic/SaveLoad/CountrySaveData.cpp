/*
 * Validates, writes and reads the JSON record of one country. The check stops at the first
 * problem, the export gathers values from the country, its economy, its research branches and its
 * commanders, and the import puts them back under the same keys. One table ties the research keys
 * to the branches for all three. The import validates nothing itself: a missing or mistyped number
 * reads as 0, so a record should pass the check first.
 */
#include "GameLogic/SaveLoad/CountrySaveData.h"

#include "GameLogic/AI.h"
#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Game.h"
#include "GameLogic/SaveLoad/RecordCheck.h"
#include "GameLogic/SaveLoad/WarlordSaveData.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "GameLogic/World.h"
#include "utils/Num.h"

#include <QJsonArray>

#include <algorithm>

namespace {

// A pointer to member lets one loop reach the same branch in whichever Science object is at hand.
struct BranchKey
{
    const char* key;
    ScienceBranch* Science::*branch;
};

// A branch added here is checked, exported and imported without further code, but its key also
// belongs in CountrySaveData::Keys, which decides where it is written.
constexpr BranchKey kBranchKeys[] = {
    {"sci1", &Science::Agriculture}, {"sci3", &Science::Monetary},
    {"sci5", &Science::PopGrowth},   {"sci6", &Science::PopulationDense},
    {"sci7", &Science::Scientific},  {"sci8", &Science::WarTech},
};

} // namespace

bool CountrySaveData::checkBranchText(const QString& text)
{
    const QStringList f = text.split(QLatin1Char(','));
    // Fields after the third are ignored; fewer than three fail, so f.at(i) below stays in range.
    if (f.size() < 3)
        return false;
    // Bounds go by position: "0,5,2" fails on its level, while "1,-1,0" sits on all three lower
    // bounds and passes.
    const int mins[3] = {1, -1, 0};
    const int maxs[3] = {ScienceBranch::MaxLevel, Num::kMax, Num::kMax};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int v = f.at(i).toInt(&ok);
        if (!ok || v < mins[i] || v > maxs[i])
            return false;
    }
    return true;
}

bool CountrySaveData::check(const QJsonObject& o, int countriesNum, QString& why)
{
    RecordCheck c(why);
    if (!c.integer(o, "KilledBy", 0, countriesNum))
        return false;
    // Null and a missing key both stand for a country ruled by the AI, matching what ExportCountry
    // writes and ImportCountry reads.
    const QJsonValue ruler = o.value(QLatin1String("rulerName"));
    if (!ruler.isString() && !ruler.isNull() && !ruler.isUndefined())
        return c.fail(QStringLiteral("\"rulerName\" is neither a text nor empty"));
    for (const char* key : {"money", "freeSoldiers", "freeScientists", "freeShips", "citizens"})
        if (!c.integer(o, key, 0, Num::kMax))
            return false;
    for (const BranchKey& b : kBranchKeys) {
        if (!c.text(o, b.key))
            return false;
        if (!checkBranchText(o.value(QLatin1String(b.key)).toString()))
            return c.fail(QStringLiteral("\"%1\" is not a research branch").arg(b.key));
    }
    if (!c.array(o, "warlords"))
        return false;
    for (const QJsonValue& w : o.value(QLatin1String("warlords")).toArray()) {
        if (!w.isObject())
            return c.fail(QStringLiteral("a commander is not a record"));
        if (!WarlordSaveData::check(w.toObject(), countriesNum, why))
            return false;
    }
    return true;
}

QJsonObject Country::ExportCountry() const
{
    QJsonObject o{
        {"id", ID()},
        {"KilledBy", KilledBy()},
        {"rulerName", IsRuledByAI() ? QJsonValue(QJsonValue::Null) : QJsonValue(rulerName())},
        {"money", eco->money()},
        {"freeSoldiers", eco->soldiers()},
        {"freeScientists", eco->scientists()},
        {"freeShips", eco->ships()},
        {"citizens", eco->citizens()}};
    // Without a Science object each branch is written as "1,0,0", a text that still passes
    // checkBranchText.
    for (const BranchKey& b : kBranchKeys)
        o.insert(QLatin1String(b.key),
                 sci ? (sci->*b.branch)->GetScienceInfo() : QStringLiteral("1,0,0"));
    QJsonArray commanders;
    for (const WarlordInfo* w : warlords())
        commanders.append(w->Export());
    o.insert(QStringLiteral("warlords"), commanders);
    return o;
}

void Country::ImportCountry(const QJsonObject& o)
{
    // The new Science takes its base cost from the country's world as it is built, so the world
    // should be set before this call. It must also exist before the branch texts are applied
    // below.
    delete sci;
    sci = new Science(this);
    ai = std::make_unique<AI>(this);
    setKilledBy(o.value(QLatin1String("KilledBy")).toInt());
    const QJsonValue ruler = o.value(QLatin1String("rulerName"));
    if (ruler.isString()) {
        setRulerName(ruler.toString());
        setIsRuledByAI(false);
    } else {
        setIsRuledByAI(true);
    }
    eco->setMoney(o.value(QLatin1String("money")).toInt());
    eco->setSoldiers(o.value(QLatin1String("freeSoldiers")).toInt());
    eco->setScientists(o.value(QLatin1String("freeScientists")).toInt());
    eco->setShips(o.value(QLatin1String("freeShips")).toInt());
    eco->setCitizens(o.value(QLatin1String("citizens")).toInt());
    for (const BranchKey& b : kBranchKeys)
        (sci->*b.branch)->SetScience(o.value(QLatin1String(b.key)).toString());
    // New commanders are numbered after the highest loaded one, so that ids stay unique.
    int highest = 0;
    for (const QJsonValue& v : o.value(QLatin1String("warlords")).toArray()) {
        auto* w = new WarlordInfo(this);
        w->Import(v.toObject());
        highest = std::max(highest, w->ID());
        appendWarlord(w);
    }
    // Loaded ids 2, 7 and 4 give 7 here; a country without commanders gives 0.
    setLastWl_ID(highest);
    if (const World* w = world())
        UpdateNeighbors(*w);
}
