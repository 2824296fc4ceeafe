#pragma once
#include "Screens/BaseScreen.h"
#include "platform/ServiceClient.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

class ChatLog;
class LobbyData;

// The lobby: signs the player in under his name, joins the hall and lists the games that can be
// joined; shows the hall's chat, its games and its users under a tab bar. From here the player
// changes his nick, creates a game (map creation, then the waiting room) or joins a listed one.
// Leaving for map creation or the waiting room keeps the lobby connection; Back leads to the main
// menu, which closes it. View states: "connection", "connection_error", "normal".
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
    Q_PROPERTY(int gamesCreated READ gamesCreated NOTIFY gamesChanged)
    Q_PROPERTY(QString myNick READ myNick NOTIFY playersChanged)
    // The nick input shows in place of the name row.
    Q_PROPERTY(bool editingName READ editingName NOTIFY editingNameChanged)
    Q_PROPERTY(QString nameDraft READ nameDraft NOTIFY editingNameChanged)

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
    bool editingName() const { return m_editingName; }
    const QString& nameDraft() const { return m_nameDraft; }

    Q_INVOKABLE void askRooms();
    Q_INVOKABLE void addMessage(const QString& text);
    // Answers whether the input is to be emptied (an empty line sends nothing).
    Q_INVOKABLE bool sendMessage(const QString& text);
    Q_INVOKABLE void newName();
    Q_INVOKABLE void setName(const QString& nick);
    Q_INVOKABLE void createGame();
    // Opens the waiting room of the listed game; an empty id (nothing selected) does nothing.
    Q_INVOKABLE void joinGame(const QString& gameId);

Q_SIGNALS:
    // 10 ms after a line was added the log shows its end.
    void scrollToEnd();
    void gamesChanged();
    void playersChanged();
    void editingNameChanged();

protected:
    void componentComplete() override;

private:
    void onAdded();
    void follow(LobbyData* lobby);
    void onSignedIn(const QString& error);
    void onHallJoined(std::unique_ptr<RoomConnection> connection, const QString& error);
    void leaveStage();
    void forget(ServiceClient::RequestId& request);

    ChatLog* m_messages = nullptr;
    QTimer m_scroll;
    QTimer m_gamesDue;
    QPointer<LobbyData> m_lobby;
    QPointer<ServiceClient> m_client;
    ServiceClient::RequestId m_signIn = 0, m_join = 0, m_list = 0;
    bool m_editingName = false;
    QString m_nameDraft;
    bool m_left = false;
};
