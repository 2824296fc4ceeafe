#pragma once
#include <QString>
#include <array>
#include <cstdint>

// One finished single-player game, as the score reads it.
struct RatingRecord
{
    int country = 0;
    QString ruler;
    int countries = 0;
    int size = 0;
    int kills = 0;
    int year = 0;
    int saves = 0;
    bool victory = false;
    int neibs = 0;
    int sci = 0;
};

// The game's fixed tables and the small rules several places share: colours, names, the price of
// a commander, death by age and the score.
class Random;
class World;

class torUtils
{
public:
    // A static class: constructing it is an error.
    torUtils();

    static const std::array<std::uint32_t, 21> EtalonCountryIntColors;
    static constexpr std::int32_t BorderIntColor = std::int32_t(0xFF9B9B9B);
    static constexpr int TorvaneNameCount = 60;

    static QString GetCountryName(int id);
    static QString GetTorvaneName(int index);
    static QString GetRandomTorvaneName(Random& random);
    // The price of a commander in the world (0 without one).
    static int CalculateWarlordCost(const World* world, int age, int skill, int speed);
    // Price for a map of the given side.
    static int warlordCostForSide(int side, int age, int skill, int speed);
    static bool isDead(int age, Random& random);
    static int CalculateScores(const RatingRecord& r);
    static int sortFunc(const RatingRecord& a, const RatingRecord& b);
};
