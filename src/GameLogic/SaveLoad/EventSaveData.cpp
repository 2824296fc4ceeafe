/*
 * Validates, writes and reads the JSON record of one event-log entry. Text, colour and icon are
 * required, while the country and the battle record are optional and are left out of the export
 * when the event has none. The import treats a missing optional key as nothing to set, so an entry
 * for everybody survives the round trip without a marker of its own.
 */
#include "GameLogic/SaveLoad/EventSaveData.h"

#include "GameLogic/Country.h"
#include "GameLogic/GameEvents/TorEvent.h"
#include "GameLogic/SaveLoad/RecordCheck.h"
#include "GameLogic/World.h"
#include "utils/Num.h"

bool EventSaveData::check(const QJsonObject& o, int countriesNum, QString& why)
{
    RecordCheck c(why);
    // Any int will do as a colour, so this call tests only presence and type.
    if (!c.text(o, "info") || !c.integer(o, "color", Num::kMin, Num::kMax) || !c.text(o, "icon"))
        return false;
    // The value 0 is accepted and means the same as a missing key, because Import sets a country
    // only for a nonzero id.
    if (o.contains(QLatin1String("country")) && !c.integer(o, "country", 0, countriesNum))
        return false;
    // Most of the record is settled by now: an entry without a battle is complete here.
    if (!o.contains(QLatin1String("fightInfo")))
        return true;
    const QJsonValue f = o.value(QLatin1String("fightInfo"));
    if (!f.isObject())
        return c.fail(QStringLiteral("\"fightInfo\" is not a record"));
    const QJsonObject fight = f.toObject();
    // Only a JSON boolean passes; 0 or 1 is refused.
    if (!fight.value(QLatin1String("IsSeaFight")).isBool())
        return c.fail(QStringLiteral("\"IsSeaFight\" is not true or false"));
    // The two sides must be country numbers from 0 to the country count, while unit counts and the
    // captured territory may be any int. The chain stops at the first bad key, which is the one
    // reported.
    return c.integer(fight, "Attacker", 0, countriesNum) &&
           c.integer(fight, "Defender", 0, countriesNum) &&
           c.integer(fight, "attBeginUnits", Num::kMin, Num::kMax) &&
           c.integer(fight, "defBeginUnits", Num::kMin, Num::kMax) &&
           c.integer(fight, "attEndUnits", Num::kMin, Num::kMax) &&
           c.integer(fight, "defEndUnits", Num::kMin, Num::kMax) &&
           c.integer(fight, "TerrCaptured", Num::kMin, Num::kMax);
}

QJsonObject TorEvent::Export() const
{
    QJsonObject o{{"info", info()}, {"color", color()}, {"icon", icon()}};
    if (!forEverybody() && country())
        o.insert(QStringLiteral("country"), country()->ID());
    if (const auto& f = fightInfo())
        o.insert(QStringLiteral("fightInfo"), QJsonObject{{"IsSeaFight", f->IsSeaFight},
                                                          {"Attacker", f->Attacker},
                                                          {"Defender", f->Defender},
                                                          {"attBeginUnits", f->attBeginUnits},
                                                          {"defBeginUnits", f->defBeginUnits},
                                                          {"attEndUnits", f->attEndUnits},
                                                          {"defEndUnits", f->defEndUnits},
                                                          {"TerrCaptured", f->TerrCaptured}});
    return o;
}

void TorEvent::Import(const QJsonObject& o, const World* world)
{
    setInfo(o.value(QLatin1String("info")).toString());
    setColor(o.value(QLatin1String("color")).toInt());
    setIcon(o.value(QLatin1String("icon")).toString());
    // A missing key reads as 0, which leaves the event without a country, as does a null world.
    const int id = o.value(QLatin1String("country")).toInt();
    if (id != 0 && world)
        setCountry(world->country(id));
    const QJsonValue fv = o.value(QLatin1String("fightInfo"));
    if (fv.isObject()) {
        const QJsonObject f = fv.toObject();
        // The battle record is filled completely before it is handed to the event.
        auto fight = std::make_shared<FightInfo>();
        auto i = [&](const char* key) { return f.value(QLatin1String(key)).toInt(); };
        fight->IsSeaFight = f.value(QLatin1String("IsSeaFight")).toBool();
        fight->Attacker = i("Attacker");
        fight->Defender = i("Defender");
        fight->attBeginUnits = i("attBeginUnits");
        fight->defBeginUnits = i("defBeginUnits");
        fight->attEndUnits = i("attEndUnits");
        fight->defEndUnits = i("defEndUnits");
        fight->TerrCaptured = i("TerrCaptured");
        setFightInfo(std::move(fight));
    }
}
