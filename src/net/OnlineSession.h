#pragma once

class LobbyData;
class QObject;
class OnlineGameData;

// The app's two online connections in their slots: putting one in closes the one it replaces,
// and ending one closes it and empties its slot. A connection the session was given to keep is
// also deleted, once the event loop is back (its own message handler may still be running).
namespace OnlineSession {

// The session keeps the object from now on (its parent becomes the session's).
void adopt(QObject* connection);

void setLobby(LobbyData* lobby);
void setGameRoom(OnlineGameData* room);
// The game room first tells the lobby that the player left, while the lobby is still up.
void closeGameRoom();
void closeLobby();

} // namespace OnlineSession
