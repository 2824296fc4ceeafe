#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <map>
#include <memory>

#include "GameLogic/RoomMessage.h"
#include "net/OnlineGameInfo.h"
#include "net/OwnedTable.h"
#include "net/PlayerInfo.h"
#include "platform/ServiceFrame.h"

class RoomConnection;
class World;

// The connection to the lobby ("hall" "Torvane"): the users there and the games it knows of,
// kept from the lobby's messages, and the player's nick changes, chat lines and comings and goings
// between games. Lines for the lobby's log are offered as they come (`line`); whoever shows the
// log takes them, and nobody keeps them otherwise. A message that is not of its type's shape is
// dropped whole.
class LobbyData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int usersOnline READ usersOnline NOTIFY playersChanged)
    Q_PROPERTY(int gamesCreated READ gamesCreated NOTIFY gamesChanged)
    Q_PROPERTY(PlayerInfo* myPlayer READ myPlayer NOTIFY playersChanged)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY connectionLost)

public:
    // Games kept at most, as many as a room listing brings.
    static constexpr int MaxGames = ServiceFrame::MaxListedRooms;

    explicit LobbyData(std::unique_ptr<RoomConnection> connection, QObject* parent = nullptr);
    ~LobbyData() override;

    int usersOnline() const { return m_usersOnline; }
    int gamesCreated() const { return m_gamesCreated; }
    PlayerInfo* myPlayer() const;
    bool isConnected() const;
    const OwnedTable<PlayerInfo>::Map& players() const { return m_players.entries(); }
    const OwnedTable<OnlineGameInfo>::Map& games() const { return m_games.entries(); }

    // Stops listening and leaves the lobby; nothing of it reaches anybody afterwards.
    void close();
    // The nick is taken as typed (`nickChosen` asks the app to keep it as the player's name).
    void changeNick(const QString& nick);
    void sendChatMessage(const QString& text);
    void sendGameCreated(const QString& roomId, const World& world);
    void sendJoinGame(const QString& roomId);
    void sendLeaveGame(const QString& roomId);

    // The games of a room listing, in place of those known so far; those that are not sound are
    // left out (and deleted).
    void setListedGames(const QList<OnlineGameInfo*>& games);

Q_SIGNALS:
    void line(const QString& text);
    void connectionLost();
    void nickChosen(const QString& nick);
    void playersChanged();
    void gamesChanged();

private:
    using Message = RoomMessages::Message<HallMessage>;

    void listen(HallMessage type);
    void send(HallMessage type, const QVariantList& values);
    void countPlayers();
    // Whether the games table can take the game, making room when it is full.
    bool makeRoomFor(const QString& gameId);

    void onInit(const Message& m);
    void onJoin(const Message& m);
    void onExit(const Message& m);
    void onNick(const Message& m);
    void onChat(const Message& m);
    void onNewGame(const Message& m);
    void onNotice(const Message& m);
    void onJoinGame(const Message& m);
    void onLeaveGame(const Message& m);

    std::unique_ptr<RoomConnection> m_connection;
    QString m_myId;
    int m_usersOnline = 1;
    int m_gamesCreated = 0;
    OwnedTable<PlayerInfo> m_players{this};
    OwnedTable<OnlineGameInfo> m_games{this};
};
