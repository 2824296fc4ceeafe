#pragma once
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

#include "GameLogic/GameEvents/EventManager.h"
#include "GameLogic/RoomMessage.h"
#include "utils/Random.h"

class Country;
class DecisionPort;
class SaveGameData;
class StatisticManager;
class World;

// A game: the world, the turn and year counters, the event log and the random source, and the flow
// that passes the turn from country to country and resolves each year. A game is self-contained:
// its rules reach nothing outside it, so that several games can run side by side.
class Game : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("GameLogic/Country.h")
    Q_PROPERTY(int curTurn READ curTurn NOTIFY curTurnChanged)
    Q_PROPERTY(int curYear READ curYear NOTIFY curYearChanged)
    Q_PROPERTY(int saveCount READ saveCount NOTIFY changed)
    Q_PROPERTY(int playersNum READ playersNum NOTIFY changed)
    Q_PROPERTY(int winner READ winner NOTIFY changed)
    Q_PROPERTY(int loser READ loser NOTIFY changed)
    Q_PROPERTY(QString onlineID READ onlineID NOTIFY changed)
    Q_PROPERTY(Country* curCountry READ curCountry NOTIFY curCountryChanged)

public:
    static constexpr const char* NEXT_TURN = "next_turn";
    static constexpr const char* GAME_OVER = "game_over";

    explicit Game(QObject* parent = nullptr);
    ~Game() override;

    // The game owns its world.
    World* world() const { return m_world.get(); }
    void setWorld(std::unique_ptr<World> w);

    EventManager& events() { return m_events; }
    const EventManager& events() const { return m_events; }
    // Seeded from the device; tests and tools seed it to replay a game.
    Random& random() { return m_random; }

    // An online game's port to its game room (not owned); null offline.
    DecisionPort* decisionPort() const { return m_port; }
    void setDecisionPort(DecisionPort* port) { m_port = port; }
    bool isOnline() const { return m_port != nullptr; }

    // Whether each year's map snapshot is taken for the replay (a game room keeps none: the
    // replay is the players' devices' own).
    void setKeepsHistory(bool keep) { m_keepsHistory = keep; }
    // Tells the game room of a decision of a player's country, when there is a room; a computer
    // country's moves are the room's own.
    void decide(const Country& from, RoomMessage type, const QVariantList& values) const;

    int curTurn() const { return m_curTurn; }
    void setCurTurn(int v);
    int curYear() const { return m_curYear; }
    void setCurYear(int v);
    int saveCount() const { return m_saveCount; }
    void setSaveCount(int v);
    int playersNum() const { return m_playersNum; }
    void setPlayersNum(int v);
    int winner() const { return m_winner; }
    void setWinner(int v);
    int loser() const { return m_loser; }
    void setLoser(int v);
    const QString& onlineID() const { return m_onlineID; }
    void setOnlineID(const QString& v);
    StatisticManager* stats() const { return m_stats.get(); }
    void setStats(std::unique_ptr<StatisticManager> s);

    // The country whose turn it is, or null while a year is resolved.
    Country* curCountry() const;
    // Stores nothing: only tells the views that the current country is to be shown again.
    void setCurCountry(Country*) { Q_EMIT curCountryChanged(); }

    void init();
    void NextTurn();
    bool NextYear();
    void CalcTerrAmount();

    // A record of the running game; counts this save.
    SaveGameData getSaveData();
    // Turns this new game into the saved game. A record that does not
    // check out is refused and nothing changes; `why` names the problem.
    bool loadGame(const SaveGameData& record, QString* why = nullptr);

Q_SIGNALS:
    void next_turn();
    void game_over();
    void curTurnChanged();
    void curYearChanged();
    void curCountryChanged();
    void changed();

private:
    void passTurnTo(int v);
    bool VictoryCheck();

    std::unique_ptr<World> m_world;
    EventManager m_events{*this};
    Random m_random;
    DecisionPort* m_port = nullptr;
    bool m_keepsHistory = true;
    int m_curTurn = 0;
    int m_curYear = 0;
    int m_saveCount = 0;
    int m_playersNum = 0;
    int m_winner = 0;
    int m_loser = 0;
    QString m_onlineID;
    std::unique_ptr<StatisticManager> m_stats;
    std::vector<int> TerDelta;
};
