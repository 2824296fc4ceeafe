#include "net/OnlineGameData.h"

#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "platform/ServiceConnection.h"

OnlineGameData::OnlineGameData(ServiceConnection* connection, QObject* parent)
    : QObject(parent), m_connection(connection)
{}

void OnlineGameData::close()
{
    m_connection = nullptr;
}

void OnlineGameData::send(RoomMessage type, const QVariantList& values)
{
    if (!m_connection || !m_connection->isConnected())
        return;
    m_connection->send(RoomMessages::name(type), values);
}

void OnlineGameData::decided(RoomMessage type, const QVariantList& values)
{
    send(type, values);
}

void OnlineGameData::sendSetSci(const Science& s)
{
    send(RoomMessage::SetScience, s.allocationValues());
}

void OnlineGameData::sendSetWL(const WarlordInfo& w)
{
    send(RoomMessage::SetWarlord, w.ordersValues());
}

void OnlineGameData::sendBuyScientists(int n)
{
    send(RoomMessage::BuyScientists, {qint32(n)});
}
void OnlineGameData::sendBuySoldiers(int n)
{
    send(RoomMessage::BuySoldiers, {qint32(n)});
}
void OnlineGameData::sendBuyShips(int n)
{
    send(RoomMessage::BuyShips, {qint32(n)});
}
void OnlineGameData::sendFireScientists(int n)
{
    send(RoomMessage::FireScientists, {qint32(n)});
}
void OnlineGameData::sendFireSoldiers(int n)
{
    send(RoomMessage::FireSoldiers, {qint32(n)});
}
void OnlineGameData::sendSellShips(int n)
{
    send(RoomMessage::SellShips, {qint32(n)});
}

void OnlineGameData::sendBuyWarlord(int id, int age, int skill, int speed, const QString& name)
{
    send(RoomMessage::BuyWarlord, {qint32(id), qint32(age), qint32(skill), qint32(speed), name});
}

void OnlineGameData::sendFireWarlord(int id)
{
    send(RoomMessage::FireWarlord, {qint32(id)});
}
void OnlineGameData::sendTurnDone()
{
    send(RoomMessage::Done);
}
void OnlineGameData::sendForceTurn()
{
    send(RoomMessage::ForceTurn);
}
void OnlineGameData::sendStart()
{
    send(RoomMessage::Start);
}

void OnlineGameData::sendChatMessage(const QString& text)
{
    if (text.isEmpty())
        return;
    send(RoomMessage::Chat, {text});
}
