#pragma once
#include <QObject>
#include <QString>
#include <QVariant>

#include "GameLogic/DecisionPort.h"

class ServiceConnection;
class Science;
class WarlordInfo;

// The connection to the current game room, from the waiting room to the end of an online game.
// The senders mirror the player's decisions to the room; each does nothing unless the connection
// exists and is up. It is the running game's port to the room.
class OnlineGameData : public QObject, public DecisionPort
{
    Q_OBJECT

public:
    // The connection is not owned; it must outlive this object or be detached with close().
    explicit OnlineGameData(ServiceConnection* connection, QObject* parent = nullptr);

    void close();

    void decided(RoomMessage type, const QVariantList& values) override;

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

private:
    void send(RoomMessage type, const QVariantList& values = {});

    ServiceConnection* m_connection = nullptr;
};
