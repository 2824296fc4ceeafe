#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVariantList>

#include <map>
#include <utility>
#include <vector>

// The game behind a game room: it takes the players' decisions for their countries, plays the
// others, and resolves the years. The room decides who plays which country, when a year is
// resolved and who hears what; the resolver decides what a year brings.
class TurnResolver
{
public:
    // A year as the room hands it on.
    struct Year
    {
        int year = 0;
        // The values of the "turn" message for each player's living country.
        std::map<int, QVariantList> turns;
        // Players' countries destroyed this year, with the country that destroyed each.
        std::vector<std::pair<int, int>> lost;
        // The winning country, when the game is over with a winner; 0 otherwise.
        int winner = 0;
        // No further year follows.
        bool over = false;
    };

    virtual ~TurnResolver() = default;
    // The game begins on a checked map (compressed map byte array) with these countries played by
    // people; answers the first turn.
    virtual Year begin(const QByteArray& map, int countries, int size,
                       const std::vector<int>& playerCountries) = 0;
    // One decision of a player for his country ("buysc", "setwl", ...), its values of the checked
    // shape; false when the game refuses it, with nothing changed.
    virtual bool apply(int country, const QString& type, const QVariantList& values) = 0;
    // While a player is away the computer plays his country.
    virtual void setPlayerPresent(int country, bool present) = 0;
    // The player of the country has ended his year: his decisions stand, and the computer does
    // not play his country in this year, also when he is away before it is resolved.
    virtual void setDone(int country) = 0;
    // Resolves the current year and answers the next one.
    virtual Year resolveYear() = 0;
    // The current turn of one player's country, for a player who comes back.
    virtual QVariantList currentTurn(int country) const = 0;
    // Forgets the decisions taken for that country this year: a player who comes back is shown
    // his country as the year began, and plays it again from there.
    virtual void dropDecisions(int country) = 0;
    // The game as it stands, written after every year so that a restarted service goes on with
    // it; empty when the resolver keeps nothing worth writing.
    virtual QJsonObject state() { return {}; }
    // Takes up a game that state() wrote, with the decisions taken so far in its year, every
    // player away; false when it does not load.
    virtual bool restore(const QJsonObject&) { return false; }
};
