#pragma once
#include <QObject>
#include <QString>
#include <QVariant>

class ServiceConnection;
class Science;
class WarlordInfo;

// The connection to the current game room, from the waiting room to the end of an online game.
// The senders mirror the player's decisions to the room; each does nothing unless the connection
// exists and is up.
class OnlineGameData : public QObject
{
    Q_OBJECT
    // This player is the room's host, who may start the game and force a turn; the room says so.
    Q_PROPERTY(bool canStart READ canStart WRITE setCanStart NOTIFY canStartChanged)

public:
    // The connection is not owned; it must outlive this object or be detached with close().
    explicit OnlineGameData(ServiceConnection* connection, QObject* parent = nullptr);

    void close();

    bool canStart() const { return m_canStart; }
    void setCanStart(bool v);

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
    void canStartChanged();

private:
    void send(const QString& type, const QVariantList& values = {});

    ServiceConnection* m_connection = nullptr;
    bool m_canStart = false;
};
