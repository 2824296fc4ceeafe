/*
 * Moves the lobby's selection line by the game tab bar's step.
 */
#include "Screens/OnlineHallBar.h"

#include "Screens/GameTabBar.h"

double OnlineHallBar::lineStep(double x, double target)
{
    return GameTabBar::lineStep(x, target);
}
