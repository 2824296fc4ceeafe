#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "GameLogic/Game.h"
#include "GameLogic/RoomMessage.h"

class QThread;
class SaveGameData;
class World;

// The running game of a game room, resolved by the same rules as the offline game. The players'
// mirrored decisions wait until the year's walk reaches their country's turn, and are then applied
// through the model's own operations (what the model refuses changes nothing); a player who is
// away has his country played by its computer opponent; countries without a player are computer
// countries. After each year every player's country gets its turn message.
class RoomGame
{
public:
    // A game on the creator's map, its random source seeded with `seed`.
    RoomGame(std::unique_ptr<World> world, std::uint64_t seed);
    ~RoomGame();
    RoomGame(const RoomGame&) = delete;
    RoomGame& operator=(const RoomGame&) = delete;

    // The game's objects (the game, its world, its countries and what they hold, its news)
    // belong to the thread that holds the game, and to no thread between holds: the service runs
    // each job of a room on whichever worker is free. Qt refuses a parent of another thread, so a
    // commander hired on one worker for a country made on another would have none and never be
    // deleted; and a dismissed commander's deleteLater() goes to the event loop of its object's
    // thread, which could be another worker's or the service's, busy with the room meanwhile.
    // A hold is taken for each piece of work that makes or deletes objects (a game begun, a year
    // resolved and its turns told, a game taken up), and by the calls below that do.
    class Hold
    {
    public:
        explicit Hold(RoomGame& room);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        RoomGame& m_room;
        bool m_taken = false;
    };
    // A game restored from its saved record (a restarted service); null when the record does not
    // load. The countries ruled by people in the record are the players' countries.
    static std::unique_ptr<RoomGame> restore(const SaveGameData& record, std::uint64_t seed);

    // The game to read, or to work on outside the room's jobs (a test's): it then belongs to
    // the caller's thread.
    const Game& game() const { return *m_game; }
    Game& game();
    int year() const { return m_game->curYear(); }
    bool started() const { return m_started; }
    bool ended() const { return m_ended; }
    int winner() const { return m_game->winner(); }

    // Starts the game with countries 1, 2, ... for the players, ruled by the names given (no more
    // players than countries), and answers how many countries went to players. Once only.
    int start(const QStringList& rulers);
    // The countries that belong to players.
    const std::set<int>& playerCountries() const { return m_players; }
    using Decisions = std::vector<std::pair<RoomMessage, QVariantList>>;
    // The decisions waiting for their country's turn in this year.
    const std::map<int, Decisions>& pending() const { return m_pending; }

    // A decision of the player of the country, checked for its values' kinds and ranges; it waits
    // for the country's turn. Answers false, keeping nothing, when it cannot be a decision of that
    // country (not a decision type, values of the wrong kind, counts below 0, a country that is
    // not a player's or has fallen).
    bool decide(int country, RoomMessage type, const QVariantList& values);

    // Resolves the year: every country's turn in id order, the players' decisions applied at
    // theirs, the countries of absent players (`away`) played by their computer opponents, then the
    // year itself. Does nothing once the game has ended.
    void resolve(const std::set<int>& away = {});

    // The values of the country's "turn" message: year, country id, compressed map, economy and
    // research lines, then the country's events and battles since its last turn message, one line
    // per commander and one per neighbour.
    QVariantList turnFor(int country);
    // The same with the year's compressed map, which is every country's: a year's turns share one.
    QVariantList turnFor(int country, const QByteArray& map);
    QByteArray onlineMap() const;
    // The decisions of that country waiting for its turn in the year are forgotten.
    void dropDecisions(int country) { m_pending.erase(country); }

    // Player countries destroyed since the last call, with the destroyer's id (the "lose"
    // messages).
    std::vector<std::pair<int, int>> takeFallen();

    // The record of the game as it stands, to be written after every year.
    SaveGameData save();

private:
    RoomGame() = default;
    void moveTo(QThread* thread);
    void watchLog();
    void apply(Country& c, RoomMessage type, const QVariantList& values);
    void applySetScience(Country& c, const QVariantList& values);
    void applySetWarlord(Country& c, const QVariantList& values);

    std::unique_ptr<Game> m_game;
    bool m_started = false;
    bool m_ended = false;
    std::set<int> m_players;
    std::set<int> m_reportedFallen;
    std::map<int, Decisions> m_pending;
    // Entries made for each player's country (or for everybody) since its last turn message.
    std::map<int, TorEventList> m_news;
};
