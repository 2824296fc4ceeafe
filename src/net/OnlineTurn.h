#pragma once
#include <QVariantList>

class Game;

// The game room's "turn" message applied to the player's game: the new map, the player's country
// as the room has it (economy, research, commanders), the year's events and battles, and the
// neighbours' land and people. The screens' part (the game screen, the turn's announcement) is the
// game-room connection's.
namespace OnlineTurn {

// Applies the values of a "turn" message; a message that is not one (values missing or of the
// wrong kind, a country outside the world, a map of another size) changes nothing and answers
// false.
bool apply(Game& game, const QVariantList& values);

} // namespace OnlineTurn
