#pragma once
#include "Screens/BaseScreen.h"
#include "net/OnlineSession.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

class ChatLog;
class LobbyData;

// The lobby: shows the online session's hall (its chat, its games and its users under a tab bar)
// once the session has signed the player in and joined it. From here the player changes his nick,
// creates a game (map creation, then the waiting room), joins a listed one, or resumes the game he
// was in. Leaving for map creation or the waiting room keeps the lobby connection; Back leads to
// the main menu, which ends the session. View states: "connection", "connection_error",
// "reconnecting" (the link dropped and the session tries again), "normal".
class ScrOnlineHall : public BaseScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrOnlineHallBase)
    Q_MOC_INCLUDE("net/ChatLog.h")

    // The room's chat, at most the last 100 lines: the log's list model.
    Q_PROPERTY(ChatLog* messages READ chatLog CONSTANT)
    // The games that can be joined, the earliest year first (OnlineGameInfo records).
    Q_PROPERTY(QVariantList games READ getGames NOTIFY gamesChanged)
    // The hall's users (PlayerInfo records).
    Q_PROPERTY(QVariantList players READ getPlayers NOTIFY playersChanged)
    Q_PROPERTY(int usersOnline READ usersOnline NOTIFY playersChanged)
    // The games the list shows, as the games tab counts them.
    Q_PROPERTY(int gamesCreated READ gamesCreated NOTIFY gamesChanged)
    // The game chosen in the list for Join; none once it has left the list.
    Q_PROPERTY(QString selectedGame READ selectedGame NOTIFY selectedGameChanged)
    Q_PROPERTY(QString myNick READ myNick NOTIFY playersChanged)
    // The nick input shows in place of the name row.
    Q_PROPERTY(bool editingName READ editingName NOTIFY editingNameChanged)
    Q_PROPERTY(QString nameDraft READ nameDraft NOTIFY editingNameChanged)
    // Why the connection failed, in the player's language.
    Q_PROPERTY(QString failureText READ failureText NOTIFY sessionChanged)
    // The game the player was in, while it runs; empty when there is none to resume.
    Q_PROPERTY(QString resumeGameId READ resumeGameId NOTIFY sessionChanged)
    // Why the games tab is empty when the service did not list the games; else empty.
    Q_PROPERTY(QString listingText READ listingText NOTIFY sessionChanged)
    // A failed connection can be tried again from here.
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY sessionChanged)

public:
    static constexpr int kListLimit = 100;

    explicit ScrOnlineHall(QQuickItem* parent = nullptr);
    ~ScrOnlineHall() override;

    const QStringList& messages() const;
    ChatLog* chatLog() const { return m_messages; }
    QVariantList getGames() const;
    QVariantList getPlayers() const;
    int usersOnline() const;
    int gamesCreated() const;
    QString myNick() const;
    const QString& selectedGame() const { return m_selectedGame; }
    bool editingName() const { return m_editingName; }
    const QString& nameDraft() const { return m_nameDraft; }
    QString failureText() const;
    QString resumeGameId() const;
    QString listingText() const;
    bool canRetry() const { return m_session != nullptr; }
    // The localised words for a failure of the online session: what went wrong and with which
    // address (the game service, when the session has none to name).
    static QString failureText(const OnlineSession* session);
    static QString failureText(OnlineSession::Failure failure, const QString& refusal,
                               const QString& address,
                               OnlineSession::Awaited unanswered = OnlineSession::Awaited::Nothing);
    // The view state that shows the session's status.
    static QString stateFor(OnlineSession::Status status);

    Q_INVOKABLE void askRooms();
    // The failure overlay's Retry: signs in and joins the hall again.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void addMessage(const QString& text);
    // Answers whether the input is to be emptied (an empty line sends nothing).
    Q_INVOKABLE bool sendMessage(const QString& text);
    Q_INVOKABLE void newName();
    Q_INVOKABLE void setName(const QString& nick);
    Q_INVOKABLE void createGame();
    // A game the list shows now; any other id selects nothing.
    Q_INVOKABLE void selectGame(const QString& gameId);
    // Opens the waiting room of a game the list shows now; anything else (nothing selected, a
    // game that has gone) does nothing.
    Q_INVOKABLE void joinGame(const QString& gameId);
    // Back into the game the player was in when the app last ran.
    Q_INVOKABLE void resumeGame();
    // Out of the lobby to the main menu, also while the session tries to reconnect.
    Q_INVOKABLE void leave();

Q_SIGNALS:
    // 10 ms after a line was added the log shows its end.
    void scrollToEnd();
    void gamesChanged();
    void playersChanged();
    void editingNameChanged();
    void sessionChanged();
    void selectedGameChanged();

protected:
    void componentComplete() override;

private:
    void onAdded();
    void follow(LobbyData* lobby);
    void showStatus();
    void leaveStage();
    bool isListed(const QString& gameId) const;
    void dropGoneSelection();

    ChatLog* m_messages = nullptr;
    QTimer m_scroll;
    QTimer m_gamesDue;
    QPointer<LobbyData> m_lobby;
    QPointer<OnlineSession> m_session;
    QString m_selectedGame;
    bool m_editingName = false;
    QString m_nameDraft;
    bool m_left = false;
};
