#pragma once
#include <memory>

class Country;
class WarlordInfo;
struct FightInfo;

// Resolves one commander's attack: the defender choice, the land and sea battles, the push-on
// against further defenders, the capture and the target's destruction. Keeps nothing between
// attacks.
class Fight
{
public:
    Fight() = delete;

    // The attack of commander w on country t (t may be the entry for nobody).
    static void Do(WarlordInfo* w, Country* t);

    // The commander of t that defends against country attackerId in a battle of the given kind:
    // one attacking that country first, else one defending; null when a militia must defend.
    static WarlordInfo* ChooseDefender(const Country& t, int attackerId, bool sea);

    // One strike of s on v in a battle of the given kind; answers the units v lost.
    static int Strike(WarlordInfo& s, WarlordInfo& v, bool sea);

    // The rounds between defender d and attacker w.
    static void Rounds(WarlordInfo& d, WarlordInfo& w, bool sea);

private:
    static void Battle(WarlordInfo& w, Country& t, bool sea);
    static void Destroy(Country& attacker, Country& t);
};
