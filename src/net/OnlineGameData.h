#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>

#include "GameLogic/DecisionPort.h"
#include "net/OnlineTurn.h"
#include "net/OwnedTable.h"
#include "net/PlayerInfo.h"

class Game;
class ServiceConnection;
class Science;
class WarlordInfo;
class World;

// The connection to the current game room, from the waiting room to the end of an online game:
// the players in the room and the room's messages applied to the running game; the senders mirror
// the player's decisions to the room, each doing nothing unless the connection exists and is up.
// It is the running game's port to the room. What the screens show of the room comes out as
// signals, for whichever screen is shown to take. A message that is not of its type's shape is
// dropped whole.
class OnlineGameData : public QObject, public DecisionPort, public RoomMessages::Limits
{
    Q_OBJECT
    Q_PROPERTY(int usersOnline READ usersOnline NOTIFY playersChanged)
    Q_PROPERTY(QString gameId READ gameId NOTIFY gameIdChanged)
    // This player is the room's host, who may start the game and force a turn; the room says so.
    Q_PROPERTY(bool canStart READ canStart WRITE setCanStart NOTIFY canStartChanged)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY connectionLost)

public:
    // The connection is not owned; it must outlive this object or be detached with close().
    explicit OnlineGameData(ServiceConnection* connection, QObject* parent = nullptr);
    // The connection is this object's.
    explicit OnlineGameData(std::unique_ptr<ServiceConnection> connection,
                            QObject* parent = nullptr);
    ~OnlineGameData() override;

    int usersOnline() const { return m_usersOnline; }
    // The player's own user id, as the room's first "init" gave it.
    const QString& myId() const { return m_myId; }
    const QString& gameId() const { return m_gameId; }
    void setGameId(const QString& id);
    bool canStart() const { return m_canStart; }
    bool isConnected() const;
    const OwnedTable<PlayerInfo>::Map& players() const { return m_players.entries(); }

    // Tells the lobby that the player leaves the game (while the lobby is up), stops listening and
    // leaves the room.
    void close();
    // After a lost link: the room's new connection takes the lost one's place, with the players,
    // the host's right and the running game kept until the room's own messages renew them.
    void replaceConnection(std::unique_ptr<ServiceConnection> connection);
    // The first turn has come: the game is under way.
    bool playing() const { return m_playing; }
    // Keeps the room apart from the app's slots: its messages go to this game instead of the
    // running one, and closing it tells no lobby (its owner tells its own).
    void setGame(Game* game);

    void setCanStart(bool v);

    void decided(RoomMessage type, const QVariantList& values) override;
    // The room's messages name only countries of the running world, and years from the last
    // turn's on.
    RoomMessages::Bounds bounds(RoomMessages::Range range) const override;

    void sendMap(const World& world);
    void sendSetSci(const Science& science);
    void sendSetWL(const WarlordInfo& commander);
    void sendBuyScientists(int n);
    void sendBuySoldiers(int n);
    void sendBuyShips(int n);
    void sendFireScientists(int n);
    void sendFireSoldiers(int n);
    void sendSellShips(int n);
    void sendBuyWarlord(int id, int age, int skill, int speed, const QString& name);
    void sendFireWarlord(int id);
    void sendTurnDone();
    void sendForceTurn();
    void sendStart();
    void sendChatMessage(const QString& text);

Q_SIGNALS:
    // A line of the room's chat (a player joined or left, a chat line).
    void line(const QString& text);
    void playersChanged();
    void gameIdChanged();
    void canStartChanged();
    // The room's map became the running game's world.
    void worldArrived();
    // The room sent a map that does not decode: the game cannot begin from it.
    void mapRefused();
    // The room takes the player in no more.
    void full();
    // A turn was applied to the running game; `first` for the game's first. The game raises
    // "next_turn" right after.
    void turnApplied(bool first, int country);
    // The player's country fell (the game has raised "game_over"), or won.
    void lost(int country, int killer);
    void won(int country);
    void connectionLost();
    // The room says that the player has ended the current year (he sent "done" before his link
    // dropped).
    void ownTurnDone();

private:
    void listen();
    void send(RoomMessage type, const QVariantList& values = {});
    void countPlayers();
    using Message = RoomMessages::Message<RoomMessage>;
    void onInit(const Message& m);
    void onJoin(const Message& m);
    void onExit(const Message& m);
    void onHost(const Message& m);
    void onWorldSet(const Message& m);
    void onFull(const Message& m);
    void onPlayerDone(const Message& m);
    void onTurn(const Message& m);
    void onLose(const Message& m);
    void onWin(const Message& m);
    void onChat(const Message& m);
    void onAway(const Message& m);
    void onNotice(const Message& m);
    Game* game() const;

    std::unique_ptr<ServiceConnection> m_owned;
    ServiceConnection* m_connection = nullptr;
    int m_usersOnline = 1;
    QString m_gameId;
    QString m_myId;
    bool m_canStart = false;
    bool m_playing = false;
    QPointer<Game> m_game;
    bool m_ownGame = false;
    // The player's country and year as the turns so far gave them; "win" and "lose" are his.
    OnlineTurn::Seen m_seen;
    OwnedTable<PlayerInfo> m_players{this};
};
