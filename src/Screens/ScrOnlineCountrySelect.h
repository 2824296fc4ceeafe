#pragma once
#include "Screens/BaseScreen.h"
#include "net/OnlineSession.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

class ChatLog;
class MapControl;
class OnlineGameData;

// The waiting room of an online game: with a generated world (from map creation) the session
// creates a game room and sends the map to it, without one (Join or Resume in the lobby) it joins
// the listed room and gets the map from it. It shows the map, the room's chat and Start, which
// only the room's host may press; the room deals the countries with its first turn, which opens
// the game screen. Back leads to the lobby, which closes the room. View states: "connection",
// "connection_error", "full", "reconnecting" (the link dropped and the session tries again),
// "normal".
class ScrOnlineCountrySelect : public BaseScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrOnlineCountrySelectBase)
    Q_MOC_INCLUDE("UIcontrols/MapControl.h")
    Q_MOC_INCLUDE("net/ChatLog.h")

    Q_PROPERTY(MapControl* map MEMBER m_map WRITE setMap NOTIFY mapChanged)
    // The room's chat, at most the last 100 lines: the log's list model.
    Q_PROPERTY(ChatLog* messages READ chatLog CONSTANT)
    Q_PROPERTY(bool canStart READ canStart NOTIFY roomChanged)
    Q_PROPERTY(int usersOnline READ usersOnline NOTIFY roomChanged)
    // Why the connection failed, in the player's language.
    Q_PROPERTY(QString failureText READ failureText NOTIFY failureChanged)
    // The failure can be tried again (a map that does not decode cannot).
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY failureChanged)

public:
    explicit ScrOnlineCountrySelect(QQuickItem* parent = nullptr);
    ~ScrOnlineCountrySelect() override;

    void setMap(MapControl* map);
    const QStringList& messages() const;
    ChatLog* chatLog() const { return m_messages; }
    bool canStart() const;
    int usersOnline() const;
    const QString& failureText() const { return m_failureText; }
    bool canRetry() const { return m_canRetry; }

    // A new game room's id: "tor_", the milliseconds since the app started and random digits, so
    // that two devices starting at the same moment still differ.
    static QString newRoomId();

    Q_INVOKABLE void Play();
    Q_INVOKABLE void addMessage(const QString& text);
    // Answers whether the input is to be emptied (an empty line sends nothing).
    Q_INVOKABLE bool sendMessage(const QString& text);
    // Back to the lobby, also while the session tries to reconnect.
    Q_INVOKABLE void leave();
    // The failure overlay's Retry: creates or joins the same room again.
    Q_INVOKABLE void retry();

Q_SIGNALS:
    // 10 ms after a line was added the log shows its end.
    void scrollToEnd();
    void mapChanged();
    void roomChanged();
    void failureChanged();

protected:
    void componentComplete() override;

private:
    void onAdded();
    void onJoined();
    void onFailed(OnlineSession::Failure why);
    void onMapRefused();
    void enterRoom();
    void onStatus();
    void follow(OnlineGameData* room);
    void onTurn(bool first, int country);
    void showWorld();
    void leaveStage();

    MapControl* m_map = nullptr;
    ChatLog* m_messages = nullptr;
    QTimer m_scroll;
    QPointer<OnlineGameData> m_room;
    QPointer<OnlineSession> m_session;
    QString m_failureText;
    bool m_canRetry = false;
    bool m_creating = false; // this waiting room makes the room with its own world
    bool m_left = false;
};
