#include "net/OnlineGameData.h"

#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "platform/ServiceConnection.h"

OnlineGameData::OnlineGameData(ServiceConnection* connection, QObject* parent)
    : QObject(parent), m_connection(connection)
{}

void OnlineGameData::setCanStart(bool v)
{
    if (m_canStart == v)
        return;
    m_canStart = v;
    Q_EMIT canStartChanged();
}

void OnlineGameData::close()
{
    m_connection = nullptr;
}

void OnlineGameData::send(const QString& type, const QVariantList& values)
{
    if (!m_connection || !m_connection->isConnected())
        return;
    m_connection->send(type, values);
}

void OnlineGameData::sendSetSci(const Science& s)
{
    send(QStringLiteral("setsc"),
         {qint32(s.PopulationDense->BusyMen()), qint32(s.Monetary->BusyMen()),
          qint32(s.PopGrowth->BusyMen()), qint32(s.WarTech->BusyMen()),
          qint32(s.Agriculture->BusyMen()), qint32(s.Scientific->BusyMen())});
}

void OnlineGameData::sendSetWL(const WarlordInfo& w)
{
    send(QStringLiteral("setwl"), {qint32(w.ID()), qint32(w.Action()), qint32(w.Target()),
                                   qint32(w.Soldiers()), qint32(w.Ships())});
}

void OnlineGameData::sendBuyScientists(int n)
{
    send(QStringLiteral("buysc"), {qint32(n)});
}
void OnlineGameData::sendBuySoldiers(int n)
{
    send(QStringLiteral("buysol"), {qint32(n)});
}
void OnlineGameData::sendBuyShips(int n)
{
    send(QStringLiteral("buysh"), {qint32(n)});
}
void OnlineGameData::sendFireScientists(int n)
{
    send(QStringLiteral("firesc"), {qint32(n)});
}
void OnlineGameData::sendFireSoldiers(int n)
{
    send(QStringLiteral("firesol"), {qint32(n)});
}
void OnlineGameData::sendSellShips(int n)
{
    send(QStringLiteral("sellsh"), {qint32(n)});
}

void OnlineGameData::sendBuyWarlord(int id, int age, int skill, int speed, const QString& name)
{
    send(QStringLiteral("buywl"), {qint32(id), qint32(age), qint32(skill), qint32(speed), name});
}

void OnlineGameData::sendFireWarlord(int id)
{
    send(QStringLiteral("firewl"), {qint32(id)});
}
void OnlineGameData::sendTurnDone()
{
    send(QStringLiteral("done"));
}
void OnlineGameData::sendForceTurn()
{
    send(QStringLiteral("forceturn"));
}
void OnlineGameData::sendStart()
{
    send(QStringLiteral("start"));
}

void OnlineGameData::sendChatMessage(const QString& text)
{
    if (text.isEmpty())
        return;
    send(QStringLiteral("chat"), {text});
}
