#pragma once
#include "rooms/TurnResolver.h"

#include <QStringList>

#include <functional>
#include <set>

// A resolver that keeps the map as it was and counts the years: what a game room needs to run
// its protocol until the game's own rules resolve the years. It notes every decision, and lets
// a test decide which years bring a defeat or a victory.
class StandInResolver : public TurnResolver
{
public:
    Year begin(const QByteArray& map, int countries, int size,
               const std::vector<int>& playerCountries) override;
    bool apply(int country, const QString& type, const QVariantList& values) override;
    void setPlayerPresent(int country, bool present) override;
    void setDone(int country) override;
    Year resolveYear() override;
    QVariantList currentTurn(int country) const override;
    void dropDecisions(int country) override;

    // Called with each resolved year before the room sees it.
    std::function<void(Year&)> script;
    // "country:type" of every decision taken, in order.
    QStringList decisions;
    std::set<int> away;
    // Countries whose players are done in this year, and the countries the computer played in
    // the last year resolved.
    std::set<int> done;
    std::set<int> playedByComputer;
    int resolved = 0;

private:
    Year make() const;

    QByteArray m_map;
    std::vector<int> m_players;
    std::set<int> m_lost;
    int m_year = 0;
};
