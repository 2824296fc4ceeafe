/*
 * Keeps the year's events in one list and gives each country its share on request. Entries made
 * here pass through append, which stores them and then tells the listener; replace puts in a
 * loaded log without telling it. Lines from the game room are sorted by their first letter into
 * battles and other events, and end in the same Add methods as events made by the rules.
 */
#include "GameLogic/GameEvents/EventManager.h"

#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
#include "GameLogic/GameEvents/EventInfoLine.h"
#include "GameLogic/GameEvents/FightInfo.h"
#include "GameLogic/World.h"

// Only stores the reference: Game builds this member during its own construction, so the game must
// not be used here yet.
EventManager::EventManager(const Game& game) : m_game(game) {}

void EventManager::clear()
{
    m_events = TorEventList();
}

void EventManager::replace(const TorEventList& entries)
{
    m_events = entries;
}

TorEventPtr EventManager::Add(Country* country, EventKind kind, const QStringList& params)
{
    auto e = std::make_shared<TorEvent>(country, EventKinds::compose(kind, params),
                                        EventKinds::color(kind), EventKinds::icon(kind, params));
    // Set before append, so that the listener already sees the kind and its parameters.
    e->setKind(kind, params);
    return append(std::move(e));
}

TorEventPtr EventManager::Add(Country* country, const QString& text, int color, const QString& icon)
{
    return append(std::make_shared<TorEvent>(country, text, color, icon));
}

TorEventPtr EventManager::append(TorEventPtr e)
{
    m_events.append(e);
    if (m_listener)
        m_listener(e);
    return e;
}

void EventManager::setListener(std::function<void(const TorEventPtr&)> listener)
{
    m_listener = std::move(listener);
}

void EventManager::AddFight(const std::shared_ptr<FightInfo>& fight)
{
    const World* world = m_game.world();
    if (!fight || !world)
        return;
    Country* attacker = world->country(fight->Attacker);
    Country* defender = world->country(fight->Defender);
    // Both countries are checked before the first entry is added, so a battle is logged for both
    // sides or not at all.
    if (!attacker || !defender)
        return;
    Add(attacker, fight->IsSeaFight ? EventKind::SeaFightWith : EventKind::FightWith,
        {QString::number(fight->Defender)})
        ->setFightInfo(fight);
    Add(defender, EventKind::AttackedUs, {QString::number(fight->Attacker)})->setFightInfo(fight);
}

TorEventList EventManager::getEventsForCountry(int id) const
{
    TorEventList out;
    for (const TorEventPtr& e : m_events) {
        // An entry whose country has gone (its world was replaced) is shown to nobody.
        if (e->forEverybody() || (e->country() && e->country()->ID() == id))
            out.append(e);
    }
    return out;
}

// The country is not used, as the record itself names attacker and defender.
void EventManager::AddFightInfo(const QString& line, Country*)
{
    auto fight = std::make_shared<FightInfo>();
    fight->setInfo(line);
    AddFight(fight);
}

void EventManager::AddInfo(const QString& line, Country* country)
{
    if (line.startsWith(QLatin1Char('f'))) {
        AddFightInfo(line, country);
        return;
    }
    // Lines starting with neither letter are ignored.
    if (!line.startsWith(QLatin1Char('e')))
        return;
    const EventInfoLine::Read r = EventInfoLine::read(line);
    // For an unknown kind the raw line becomes the entry's text and the readable wording its info.
    // A known kind is worded here from its parameters, but the line's colour replaces that of the
    // kind's row.
    if (r.kind == EventKind::Text)
        Add(country, line, r.color)->setInfo(r.text);
    else
        Add(country, r.kind, r.params)->setColor(r.color);
}
