#pragma once

class Country;

// How one country regards another, and the computer opponent's choice of a neighbour to attack.
// Nothing is stored.
class Diplomacy
{
public:
    Diplomacy() = delete;

    static constexpr int Angry = 1;
    static constexpr int Bad = 2;
    static constexpr int Normal = 3;
    static constexpr int Good = 4;
    static constexpr int Happy = 5;

    // How a regards b: 6 less one for each way b is ahead or hostile; not clamped to the named
    // levels.
    static int getRelation(const Country* a, const Country* b);

    // Each sorts c's land neighbours in place (c's own id last) and answers the first entry, or
    // 0 when c has no neighbour but itself.
    static int GetWeakestEnemyID(Country* c);
    static int GetStrongestEnemyID(Country* c);
    static int GetWorstEnemyID(Country* c);

private:
    enum class Choice
    {
        Weakest,
        Strongest,
        Worst
    };
    static int GetProperEnemy(Country* c, Choice choice);
};
