#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "GameLogic/GameEvents/TorEvent.h"

class Country;
struct FightInfo;

using TorEventPtr = std::shared_ptr<TorEvent>;
using TorEventList = QList<TorEventPtr>;

// The event log of the current year: one list for all countries, cleared when a year's
// resolution begins. Lists handed out stay valid after the log is cleared.
class EventManager
{
public:
    EventManager() = delete;

    static const TorEventList& events();
    static void clear();
    static TorEventPtr Add(Country* country, const QString& text, int color = 0xFFFFFF,
                           const QString& icon = QString());
    // Appends the attacker's and the defender's entries, both holding the one record. A record
    // naming a country outside the world adds nothing.
    static void AddFight(const std::shared_ptr<FightInfo>& fight);
    static TorEventList getEventsForCountry(int id);

    // Received lines of the game room: "f..." battles and "e..." events, for the given country.
    static void AddInfo(const QString& line, Country* country);
    static void AddFightInfo(const QString& line, Country* country);
    static void AddSciUpInfo(const QStringList& fields, TorEvent& entry);

    // Puts a loaded log in place of the current one.
    static void replace(const TorEventList& entries);
};
