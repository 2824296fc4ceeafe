#include "GameLogic/GameEvents/EventManager.h"

#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
#include "GameLogic/GameEvents/FightInfo.h"
#include "GameLogic/World.h"
#include "GameLogic/torUtils.h"
#include "Kavo.h"
#include "utils/Str.h"
#include "utils/TextFields.h"

#include <utility>

namespace {

TorEventList& log()
{
    static TorEventList list;
    return list;
}

QString glyph(char16_t c)
{
    return QString(QChar(c));
}

QString lookup(const QStringList& f, qsizetype i)
{
    return Str::getBase(TextFields::textAt(f, i));
}

QString harvestText(const char* key, const char* tons, const QStringList& f)
{
    return Str::getBase(key, {TextFields::textAt(f, 3) + QLatin1Char(' ') + Str::getBase(tons) +
                              Str::getBase("Worth") + TextFields::textAt(f, 6)});
}

} // namespace

const TorEventList& EventManager::events()
{
    return log();
}

void EventManager::clear()
{
    log() = TorEventList();
}

void EventManager::replace(const TorEventList& entries)
{
    log() = entries;
}

TorEventPtr EventManager::Add(Country* country, const QString& text, int color, const QString& icon)
{
    auto e = std::make_shared<TorEvent>(country, text, color, icon);
    log().append(e);
    return e;
}

void EventManager::AddFight(const std::shared_ptr<FightInfo>& fight)
{
    Game* game = Kavo::game();
    World* world = game ? game->world() : nullptr;
    if (!fight || !world)
        return;
    Country* attacker = world->country(fight->Attacker);
    Country* defender = world->country(fight->Defender);
    if (!attacker || !defender)
        return;
    const char* key = fight->IsSeaFight ? "Sea_Fight_With" : "Fight_With";
    Add(attacker, Str::getBase(key, {torUtils::GetCountryName(fight->Defender)}), 0xFFFFFF,
        glyph(0xE810))
        ->setFightInfo(fight);
    Add(defender,
        Str::getBase("State") + QLatin1Char(' ') + attacker->Name() + QLatin1Char(' ') +
            Str::getBase("Attacked_Us"),
        0xFF0000, glyph(0xE80C))
        ->setFightInfo(fight);
}

TorEventList EventManager::getEventsForCountry(int id)
{
    TorEventList out;
    for (const TorEventPtr& e : log()) {
        // An entry whose country has gone (its world was replaced) is shown to nobody.
        if (e->forEverybody() || (e->country() && e->country()->ID() == id))
            out.append(e);
    }
    return out;
}

void EventManager::AddFightInfo(const QString& line, Country*)
{
    auto fight = std::make_shared<FightInfo>();
    fight->setInfo(line);
    AddFight(fight);
}

void EventManager::AddSciUpInfo(const QStringList& f, TorEvent& entry)
{
    static const QList<std::pair<QString, char16_t>> icons = {
        {QStringLiteral("Urb_Lvl"), 0xE803},  {QStringLiteral("Demogr_Lvl"), 0xE815},
        {QStringLiteral("Agri_Lvl"), 0xE80F}, {QStringLiteral("Fin_Lvl"), 0xE804},
        {QStringLiteral("War_Lvl"), 0xE810},  {QStringLiteral("Sci_Lvl"), 0xE816},
    };
    const QString branch = TextFields::textAt(f, 3);
    QString icon;
    for (const auto& [key, code] : icons)
        if (key == branch)
            icon = glyph(code);
    entry.setIcon(icon);
    entry.setInfo(TextFields::textAt(f, 2) + QLatin1Char(' ') + Str::getBase(branch) +
                  QLatin1Char(' ') + Str::getBase("Discovered"));
}

void EventManager::AddInfo(const QString& line, Country* country)
{
    if (line.startsWith(QLatin1Char('f'))) {
        AddFightInfo(line, country);
        return;
    }
    if (!line.startsWith(QLatin1Char('e')))
        return;
    const QStringList f = line.split(QLatin1Char('|'));
    const int color = TextFields::intAt(f, 1);
    const QString kind = TextFields::textAt(f, 2);
    const QString f3 = TextFields::textAt(f, 3);
    auto add = [&](const QString& text, char16_t icon) {
        Add(country, text, color, icon ? glyph(icon) : QString());
    };
    auto amountThenKey = [&](const char* key) {
        return Str::getBase(key) + f3 + QLatin1Char(' ') + lookup(f, 4);
    };

    if (kind == QLatin1String("Pop_Grown"))
        add(Str::getBase("Pop_Grown", {f3 + QLatin1Char(' ') + Str::getBase("People")}), 0xE815);
    else if (kind == QLatin1String("Peasants_Grown"))
        add(harvestText("Peasants_Grown", "Tons_Grain", f), 0xE80F);
    else if (kind == QLatin1String("Peasants_Caught"))
        add(harvestText("Peasants_Caught", "Tons_Fish", f), 0xE80D);
    else if (kind == QLatin1String("Pop_Limit"))
        add(Str::getBase("Pop_Limit"), 0xE802);
    else if (kind == QLatin1String("You_Have_Paid"))
        add(amountThenKey("You_Have_Paid"), 0xE804);
    else if (kind == QLatin1String("No_Wage"))
        add(amountThenKey("No_Wage"), 0xE802);
    else if (kind == QLatin1String("No_Money_For_Ships"))
        add(amountThenKey("No_Money_For_Ships"), 0xE802);
    else if (f3 == QLatin1String("Has_Died"))
        add(Str::getBase("Your") + Str::getBase("Torvane").toLower() + QLatin1Char(' ') + kind +
                QLatin1Char(' ') + Str::getBase("Has_Died"),
            0xE801);
    else if (f3 == QLatin1String("Is_Destroyed"))
        add(Str::getBase("State") + QLatin1Char(' ') + Str::getBase(kind) + QLatin1Char(' ') +
                Str::getBase("Is_Destroyed"),
            0xE814);
    else if (TextFields::textAt(f, 4) == QLatin1String("Discovered"))
        AddSciUpInfo(f, *Add(country, line, color));
    else {
        // An unknown kind: field 2 followed by the texts of the keys that come after it.
        QString text = kind;
        for (qsizetype i = 3; i < f.size(); ++i)
            text += QLatin1Char(' ') + Str::getBase(f.at(i));
        Add(country, line, color)->setInfo(text);
    }
}
