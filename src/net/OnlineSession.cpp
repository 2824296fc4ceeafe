#include "net/OnlineSession.h"

#include "Kavo.h"
#include "net/LobbyData.h"
#include "net/OnlineGameData.h"

namespace OnlineSession {

namespace {

QObject* keeper()
{
    static QObject* k = new QObject;
    return k;
}

void release(QObject* old)
{
    if (old && old->parent() == keeper())
        old->deleteLater();
}

} // namespace

void adopt(QObject* connection)
{
    if (connection)
        connection->setParent(keeper());
}

void setLobby(LobbyData* lobby)
{
    LobbyData* old = Kavo::lobby_connection();
    if (old == lobby)
        return;
    Kavo::setLobbyConnection(lobby);
    if (old) {
        old->close();
        release(old);
    }
}

void setGameRoom(OnlineGameData* room)
{
    OnlineGameData* old = Kavo::game_connection();
    if (old == room)
        return;
    if (old)
        old->close();
    Kavo::setGameConnection(room);
    release(old);
}

void closeGameRoom()
{
    setGameRoom(nullptr);
}

void closeLobby()
{
    setLobby(nullptr);
}

} // namespace OnlineSession
