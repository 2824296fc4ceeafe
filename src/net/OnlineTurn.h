#pragma once
#include <QVariantList>

#include "GameLogic/RoomMessage.h"

class Game;

// The game room's "turn" message applied to the player's game: the new map, the player's country
// as the room has it (economy, research, commanders), the year's events and battles, and the
// neighbours' land and people. The screens' part (the game screen, the turn's announcement) is the
// game-room connection's.
namespace OnlineTurn {

// The last year a game can reach.
constexpr int MaxYear = RoomMessages::MaxYear;

// What the earlier turns of the room gave the device; nothing before the first.
struct Seen
{
    int country = 0; // 0: no turn yet
    int year = -1;
};

// Applies the values of a "turn" message. A message that is not one (values missing or of the
// wrong kind, a country outside the world, a map of another size) or that the game cannot have
// come to (another country than the earlier turns gave, a year that neither repeats nor follows
// the last one, negative figures of the economy) changes nothing and answers false. The room
// sends the current turn again to a player who comes back, so the same year may come twice;
// the first turn may be of any year, for a player who comes back to a running game. Within a
// turn, a neighbour with negative land or people and a second commander of one id are left out.
bool apply(Game& game, const QVariantList& values, const Seen& seen = {});

} // namespace OnlineTurn
