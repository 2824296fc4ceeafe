#pragma once
#include <QVariantList>

#include "GameLogic/RoomMessage.h"

// Where a game sends the decisions of its player that the game room must hear: a hire, dismissal,
// purchase or sale, a commander hired or dismissed, a change of research or of a commander's
// orders, each after the change has been made, with the values of the change. Only an online game
// has one; the app connects it to the game-room connection.
class DecisionPort
{
public:
    virtual ~DecisionPort() = default;
    virtual void decided(RoomMessage type, const QVariantList& values) = 0;
};
