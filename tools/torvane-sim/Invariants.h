#pragma once
#include <QString>
#include <QStringList>

#include <map>

class Game;

// The checks the simulator makes after every year of a game: border lists and territory counts
// against a recount of the cells, money and pools never below 0, destroyed countries unchanged
// since their fall.
class Invariants
{
public:
    // Answers the failures found in the game as it stands now.
    QStringList check(const Game& game);

private:
    // What a destroyed country looked like at the first check after its fall.
    std::map<int, QString> m_fallen;
};
