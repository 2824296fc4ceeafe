#pragma once
#include "platform/ServiceClient.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class Game;
class LobbyData;
class OnlineGameData;
class OnlinePrefs;
class RoomConnection;

// The player's online session, from the lobby to the end of an online game: it signs in under
// the player's name, joins the hall, lists, creates and joins game rooms, and keeps the lobby and
// the game room in their slots (lobby_connection, game_connection). A link that drops after the
// player was in is tried again by itself with a growing pause (1, 2, 4, 8, 16, then every 30 s),
// and the player gets back into the hall and, as the same player and country, into his game
// room. Only a deliberate leave, or a refusal of the service, ends the tries. The screens show its
// status and ask it for what the player decides; they speak no protocol themselves.
class OnlineSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(Failure failure READ failure NOTIFY statusChanged)
    // The service's own words when it refused.
    Q_PROPERTY(QString refusal READ refusal NOTIFY statusChanged)
    // What did not answer in time, when the failure is TimedOut.
    Q_PROPERTY(Awaited unanswered READ unanswered NOTIFY statusChanged)
    // The last listing of the games went unanswered; the next one asked clears it.
    Q_PROPERTY(bool listingUnanswered READ listingUnanswered NOTIFY listingChanged)
    // The game the player was in when the app last ran, while the listing shows it; else empty.
    Q_PROPERTY(QString resumeGameId READ resumeGameId NOTIFY resumableChanged)

public:
    enum class Status
    {
        Offline,
        Connecting,   // signing in and joining the hall for the first time
        SignedIn,     // in the hall
        InRoom,       // in the hall and in a game room
        Reconnecting, // the link dropped; trying again
        Failed        // given up; `failure` says why
    };
    Q_ENUM(Status)
    enum class Failure
    {
        None,
        CouldNotConnect,
        LinkLost,
        Refused,
        FrameTooBig,
        TimedOut
    };
    Q_ENUM(Failure)
    // The answers the session waits for, each for at most kAnswerTimeoutMs.
    enum class Awaited
    {
        Nothing,
        Connection, // the link's handshake
        SignIn,
        Hall,
        Room,
        Listing
    };
    Q_ENUM(Awaited)

    // Runs `then` once, ms milliseconds from now; the session ignores a wait it no longer wants.
    using Waiter = std::function<void(int ms, std::function<void()> then)>;
    // A sign-in or a join unanswered this long counts as a failed try; a listing is given up.
    static constexpr int kAnswerTimeoutMs = 15000;
    static constexpr int kListLimit = 100;

    // The client and the preferences must outlive the session.
    OnlineSession(ServiceClient* client, OnlinePrefs* prefs, QObject* parent = nullptr);
    ~OnlineSession() override;

    // The app's session, the one whose objects stand in the app's slots; null when there is none.
    static OnlineSession* current();
    static void setCurrent(OnlineSession* session);
    // The player leaves the game room on purpose (Back from the waiting room, leaving the game
    // screen): the lobby hears "leavegame", the room is left, and no try brings him back to it.
    static void closeGameRoom();
    // The main menu ends online play: the lobby is closed first, then the game room, every try
    // stops and the client signs out, so that the next sign-in carries the player's name anew.
    static void end();

    // The pause before the next try when `failedTries` tries have failed since the link dropped.
    static int retryDelayMs(int failedTries);

    void setWaiter(Waiter waiter);
    // Keeps the session apart from the app's slots (a second player in one process): its lobby
    // and room are its own, and the room's messages go to this game.
    void keepApart(Game* game);

    Status status() const { return m_status; }
    Failure failure() const { return m_failure; }
    const QString& refusal() const { return m_refusal; }
    const QString& resumeGameId() const { return m_resumeId; }
    Awaited unanswered() const { return m_unanswered; }
    bool listingUnanswered() const { return m_listingUnanswered; }
    // Where the client connects; empty when the client does not say.
    QString address() const;
    LobbyData* lobby() const;
    OnlineGameData* room() const;
    ServiceClient* client() const { return m_client; }

public Q_SLOTS:
    // The lobby opens: signs in and joins the hall unless the hall is up already.
    void open();
    // Lists the game rooms into the lobby's games.
    void askRooms();
    // The waiting room with a generated world: creates the room under this id and sends the map.
    void createGame(const QString& roomId);
    // The waiting room of a listed game: joins it (with the last game and country, so that a
    // game the player was in takes him back).
    void joinGame(const QString& gameId);
    // What closeGameRoom() does, for this session.
    void leaveRoom();
    // What the main menu's end() does, for this session.
    void stop();
    void changeNick(const QString& nick);
    void sendLobbyChat(const QString& text);
    void sendRoomChat(const QString& text);

Q_SIGNALS:
    void statusChanged();
    void resumableChanged();
    void listingChanged();
    // The game room was joined, the first time or again after a lost link.
    void roomJoined();
    // The room takes the player in no more; it closes the connection.
    void roomFull();
    // The player cannot be in the room: no try follows.
    void roomFailed(OnlineSession::Failure why);

private:
    struct Target
    {
        QString id;
        bool creator = false;
        bool mapSent = false;
    };
    using RequestId = ServiceClient::RequestId;

    void setStatus(Status status, Failure failure = Failure::None, const QString& refusal = {});
    quint64 step() { return ++m_epoch; }
    void wait(int ms, std::function<void()> then);
    void armTimeout(Awaited what);
    void listingTimedOut(RequestId asked);
    void cancelRequests();
    Failure failureOf(const QString& error) const;

    void signIn();
    void joinHall();
    void onHallJoined(std::unique_ptr<RoomConnection> connection, const QString& error);
    void joinRoom();
    void onRoomJoined(std::unique_ptr<RoomConnection> connection, const QString& error);
    void succeeded();
    void tryFailed(Failure why, const QString& error = {});
    void startReconnect(Failure why);
    void giveUp(Failure why, const QString& error = {});
    void roomGone(Failure why, const QString& error);

    void onLinkLost();
    void onLobbyLost();
    void onRoomLost();
    void onRoomFull();
    void onTurn(bool first, int country);

    Game* game() const;
    void putLobby(LobbyData* lobby);
    void putRoom(OnlineGameData* room);
    void release(QObject* old);
    static void closeSlots(bool lobby, bool room);

    QPointer<ServiceClient> m_client;
    OnlinePrefs* m_prefs;
    // This run of the app, beside the device in the sign-in.
    QString m_run;
    Waiter m_waiter;
    Status m_status = Status::Offline;
    Failure m_failure = Failure::None;
    QString m_refusal;
    Awaited m_unanswered = Awaited::Nothing;
    Awaited m_timedOut = Awaited::Nothing; // what the last timeout was waiting for
    bool m_listingUnanswered = false;
    QString m_resumeId;
    std::optional<Target> m_target; // the game room the player wants to be in
    bool m_reconnect = false;       // the tries under way bring a dropped player back
    int m_failedTries = 0;
    quint64 m_epoch = 0; // every step of the session; a wait of an earlier step does nothing
    RequestId m_signIn = 0, m_hall = 0, m_roomRequest = 0, m_list = 0;
    // Apart from the app's slots: the session's own game, lobby and room.
    bool m_apart = false;
    QPointer<Game> m_game;
    QPointer<LobbyData> m_ownLobby;
    QPointer<OnlineGameData> m_ownRoom;
};
