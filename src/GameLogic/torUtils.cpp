/*
 * Answers the small shared questions of the game from fixed tables and formulas, and keeps no
 * changing state of its own. The two functions that need chance draw from the caller's Random,
 * once at most per call, so the caller's generator settles the outcome. CalculateWarlordCost only
 * supplies the map's side to warlordCostForSide, and sortFunc compares two records by
 * CalculateScores.
 */
#include "GameLogic/torUtils.h"

#include "GameLogic/World.h"
#include "utils/Num.h"
#include "utils/Random.h"
#include "utils/Str.h"

#include <cmath>
#include <stdexcept>

namespace {

// Commanders' names: 35 of an initial (or two) and a family name, 13 single words and 12 full
// names, all 5 to 14 characters long.
const std::array<const char*, torUtils::TorvaneNameCount> kNames = {
    "A. Varn",      "B. Holloway",   "C. Derrin",  "D. Maskel",     "E. Strand",    "F. Orlov",
    "G. Tamsin",    "H. Bruck",      "I. Calder",  "J. Wexley",     "K. Dunmore",   "L. Pellam",
    "M. Ostrava",   "N. Redgrave",   "O. Kessler", "P. Vantor",     "R. Halvard",   "S. Moravec",
    "T. Greaves",   "U. Lindqvist",  "V. Castell", "W. Ashdown",    "Y. Tarrant",   "Z. Korvel",
    "A. Brennick",  "E. Hask",       "G. Marlowe", "I. Sorvino",    "K. Thane",     "M. Ferrand",
    "O. Blackwood", "R. Quillon",    "T. Harrow",  "V. Dastan",     "J.R. Stavros", "Ardent",
    "Brannoc",      "Corvath",       "Drusilla",   "Eskander",      "Fennick",      "Gorlan",
    "Harkon",       "Isolde",        "Jorvik",     "Kestrel",       "Lucan",        "Maelis",
    "Tomas Varga",  "Elin Ashgrove", "Rurik Holm", "Sabine Ostrel", "Anton Brisk",  "Mira Kalden",
    "Oskar Lind",   "Ivo Drummond",  "Lena Marr",  "Piet van Hal",  "Ana de Cruz",  "Jon Ekstrom",
};

} // namespace

const std::array<std::uint32_t, 21> torUtils::EtalonCountryIntColors = {
    0x00000000, 0xFF8B1414, 0xFF323232, 0xFF4B6496, 0xFF643200, 0xFFB48C0A, 0xFF00964B,
    0xFFC80014, 0xFF000064, 0xFF826464, 0xFF006400, 0xFF646E64, 0xFF643296, 0xFF193200,
    0xFF320019, 0xFFB40A8C, 0xFF3232C8, 0xFF646400, 0xFF964B00, 0xFF006464, 0xFF963232,
};

torUtils::torUtils()
{
    throw std::logic_error("it's static class");
}

QString torUtils::GetCountryName(int id)
{
    return Str::getBase(QStringLiteral("c%1").arg(id));
}

QString torUtils::GetTorvaneName(int index)
{
    // An index outside 0..59, negative ones included, gets the null string instead of a read past
    // the table.
    if (index < 0 || index >= TorvaneNameCount)
        return QString();
    return QString::fromUtf8(kNames[std::size_t(index)]);
}

QString torUtils::GetRandomTorvaneName(Random& random)
{
    // The remainder brings the scaled draw into the table: 0.5 gives 388, and 388 % 60 picks the
    // name at index 28.
    return GetTorvaneName(int(random.next() * 777) % TorvaneNameCount);
}

int torUtils::warlordCostForSide(int side, int age, int skill, int speed)
{
    // The price is divided by the age, so age 0 must leave before that.
    if (age == 0)
        return 0;
    double k = 0.01 * side;
    k = k * k;
    // The price grows with the square of the side. Side 100 makes k 1; skill 4, speed 9 and age 50
    // then give 5000 * (4 + 4 * 6 + 9) / 50 = 3700.
    const double price = k * 5000 * (skill + 4 * std::sqrt(double(skill) * speed) + speed) / age;
    return Num::toInt(price);
}

int torUtils::CalculateWarlordCost(const World* world, int age, int skill, int speed)
{
    return warlordCostForSide(world ? world->size() : 0, age, skill, speed);
}

bool torUtils::isDead(int age, Random& random)
{
    if (age <= 60)
        return false;
    if (age >= 84)
        return true;
    // Only ages 61 to 83 draw, and the odds rise with age: one remainder in 24 kills at 61, one in
    // 2 at 83. A draw of 0.5 gives 388, which spares at 61 (388 % 24 = 4) and kills at 83.
    return int(random.next() * 777) % (85 - age) == 0;
}

int torUtils::CalculateScores(const RatingRecord& r)
{
    // Years and saves lower the score, and the 1 keeps the divisor above zero in a game of year 0
    // without saves. A victory with size 100, sci 10, kills 2, countries 5, neibs 1, year 50 and
    // no saves scores (200 + 50 + 400) / 2 = 325.
    const double d = r.year / 50.0 + r.saves + 1;
    double score;
    if (r.victory)
        score =
            (2.0 * r.size + 5.0 * r.sci + 10.0 * r.kills * r.kills * r.countries * (r.neibs + 1)) /
            d;
    else
        score = (double(r.size) + 3.0 * r.sci + 5.0 * r.countries + 7.0 * (r.neibs + 1) +
                 10.0 * r.kills) /
                d;
    return Num::toInt(score);
}

int torUtils::sortFunc(const RatingRecord& a, const RatingRecord& b)
{
    return Num::sub(CalculateScores(b), CalculateScores(a));
}
