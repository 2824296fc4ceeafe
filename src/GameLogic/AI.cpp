#include "GameLogic/AI.h"

#include "utils/Random.h"

AI::AI(Country* country) : m_country(country), m_base(Random::next()) {}

void AI::DoMove()
{
    // The opponent's planning comes with its own rules; until then a computer country passes.
}
