#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "GameLogic/GameEvents/EventKind.h"
#include "GameLogic/GameEvents/TorEvent.h"

class Country;
class Game;
struct FightInfo;

using TorEventPtr = std::shared_ptr<TorEvent>;
using TorEventList = QList<TorEventPtr>;

// The event log of a game's current year: one list for all its countries, cleared when a year's
// resolution begins. Lists handed out stay valid after the log is cleared.
class EventManager
{
public:
    // The log of the game; battles read the countries from its world.
    explicit EventManager(const Game& game);

    const TorEventList& events() const { return m_events; }
    void clear();
    // An entry of a kind: its text, colour and icon come from the kind's row.
    TorEventPtr Add(Country* country, EventKind kind, const QStringList& params = {});
    // An entry with a finished text and no kind.
    TorEventPtr Add(Country* country, const QString& text, int color = 0xFFFFFF,
                    const QString& icon = QString());
    // Appends the attacker's and the defender's entries, both holding the one record. A record
    // naming a country outside the world adds nothing.
    void AddFight(const std::shared_ptr<FightInfo>& fight);
    TorEventList getEventsForCountry(int id) const;

    // Received lines of the game room: "f..." battles and "e..." events, for the given country.
    void AddInfo(const QString& line, Country* country);
    void AddFightInfo(const QString& line, Country* country);

    // Puts a loaded log in place of the current one.
    void replace(const TorEventList& entries);

    // Told of every entry as it is made (a game room gathers each player's news with it).
    void setListener(std::function<void(const TorEventPtr&)> listener);

private:
    TorEventPtr append(TorEventPtr e);

    const Game& m_game;
    TorEventList m_events;
    std::function<void(const TorEventPtr&)> m_listener;
};
