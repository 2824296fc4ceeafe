/*
 * Resolves a commander's attack on a neighbouring country. Do runs a land battle and then a sea
 * battle; each picks an opponent, exchanges blows through Rounds and Strike, and takes territory
 * once no defender is left. Beating one defender while others remain leads from Battle back into
 * Do, so a single attack can nest several battles. A target left without land border is destroyed
 * at the end.
 */
#include "GameLogic/Fight.h"

#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Game.h"
#include "GameLogic/GameEvents/EventManager.h"
#include "GameLogic/GameEvents/FightInfo.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "GameLogic/World.h"
#include "utils/Num.h"
#include "utils/Str.h"

#include <algorithm>
#include <cmath>

namespace {

int unitsOf(const WarlordInfo& w, bool sea)
{
    return sea ? w.Ships() : w.Soldiers();
}

void setUnits(WarlordInfo& w, bool sea, int v)
{
    if (sea)
        w.setShips(v);
    else
        w.setSoldiers(v);
}

int freeUnits(const Country& c, bool sea)
{
    return sea ? c.eco->ships() : c.eco->soldiers();
}

// A side without a country or without science fights at level 1.
int warLevel(const Country* c)
{
    return (c && c->sci) ? c->sci->WarTech->CurLevel() : 1;
}

bool listed(const std::vector<int>& list, int id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A side without any land border cell can no longer hold out.
bool hasLandBorder(const Country& t, const World& world)
{
    // No border at all counts as no land border, which lets Do destroy the country.
    if (!t.Border)
        return false;
    for (int cell : t.Border->cells())
        if (!world._matrix[std::size_t(cell)].isSeaPoint)
            return true;
    return false;
}

} // namespace

WarlordInfo* Fight::ChooseDefender(const Country& t, int attackerId, bool sea)
{
    // A commander already attacking the attacker's country is met before those set to defend.
    // Those without units of the fighting kind are passed over, so a beaten defender is not chosen
    // again; null leaves the fight to the free units.
    for (WarlordInfo* d : t.warlords())
        if (d->Action() == WarlordInfo::ATTACK && d->Target() == attackerId && unitsOf(*d, sea) > 0)
            return d;
    for (WarlordInfo* d : t.warlords())
        if (d->Action() == WarlordInfo::DEFEND && unitsOf(*d, sea) > 0)
            return d;
    return nullptr;
}

int Fight::Strike(WarlordInfo& s, WarlordInfo& v, bool sea)
{
    // Each level of difference shifts losses by 12 percent, up to 70: six levels would give 0.72
    // and are held at 0.7.
    const double g = std::clamp((warLevel(s.country()) - warLevel(v.country())) * 0.12, -0.7, 0.7);
    const double units = unitsOf(s, sea);
    double loss;
    // The victim's stance decides the formula. 1000 soldiers with morale 50 and skill 1, at equal
    // levels, kill 53 of a defending victim (53.53 rounded down) but 61 of any other (60.6 rounded
    // up).
    if (v.Action() == WarlordInfo::DEFEND)
        loss =
            std::floor(units * 0.1 * (1 + g) * (0.03 + s.Morale() * 0.01) * (1 + s.Skill() * 0.01));
    else
        loss =
            std::ceil(units * 0.1 * (1 + g) * (0.1 + s.Morale() * 0.01) * (1 + s.Skill() * 0.01));
    const int lost = std::max(Num::toInt(loss), 0);
    setUnits(v, sea, std::max(Num::sub(unitsOf(v, sea), lost), 0));
    return lost;
}

void Fight::Rounds(WarlordInfo& d, WarlordInfo& w, bool sea)
{
    // Striking first matters because the answering blow is dealt with the units that are left. A
    // defending commander has this advantage whatever the speeds, and otherwise a tie goes to d.
    const bool defenderFirst = d.Action() == WarlordInfo::DEFEND || w.Speed() <= d.Speed();
    WarlordInfo& first = defenderFirst ? d : w;
    WarlordInfo& second = defenderFirst ? w : d;
    for (int round = 0; round < 10; ++round) {
        // Paid before the units are checked, so the attacker loses a point even in the round that
        // finds one side empty.
        w.setMorale(Num::sub(w.Morale(), 1));
        if (unitsOf(w, sea) <= 0 || unitsOf(d, sea) <= 0)
            return;
        // Holding a defence costs 1 morale a round, any other stance 3: ten full rounds take 50
        // down to 40 or to 20.
        d.setMorale(Num::sub(d.Morale(), d.Action() == WarlordInfo::DEFEND ? 1 : 3));
        Strike(first, second, sea);
        Strike(second, first, sea);
        d.setSkill(Num::add(d.Skill(), 2));
        w.setSkill(Num::add(w.Skill(), 2));
    }
}

void Fight::Battle(WarlordInfo& w, Country& t, bool sea)
{
    Country& a = *w.country();
    WarlordInfo* defender = ChooseDefender(t, a.ID(), sea);

    auto info = std::make_shared<FightInfo>();
    info->IsSeaFight = sea;
    info->Attacker = a.ID();
    info->Defender = t.ID();
    info->attBeginUnits = unitsOf(w, sea);
    info->defBeginUnits = defender ? unitsOf(*defender, sea) : freeUnits(t, sea);
    // Handed over before the fighting, so battles nested below are logged after this one; the end
    // figures are filled in later through the shared pointer.
    if (EventManager* log = a.events())
        log->AddFight(info);

    if (defender) {
        Rounds(*defender, w, sea);
        info->defEndUnits = unitsOf(*defender, sea);
    } else {
        // The target's free units turn out under a temporary commander of its own.
        WarlordInfo militia(&t);
        militia.setSkill(1);
        militia.setAge(35);
        militia.setSpeed(1);
        militia.setMorale(50);
        militia.setAction(WarlordInfo::DEFEND);
        // Both pools are loaded because both are written back afterwards; the kind that does not
        // fight returns unchanged.
        militia.setSoldiers(t.eco->soldiers());
        militia.setShips(t.eco->ships());
        Rounds(militia, w, sea);
        t.eco->setSoldiers(militia.Soldiers());
        t.eco->setShips(militia.Ships());
        info->defEndUnits = freeUnits(t, sea);
    }
    info->attEndUnits = unitsOf(w, sea);

    if (info->defEndUnits > 0)
        return; // the defence held
    // Territory is taken only by the battle that finds no further defender, or whose attacker has
    // run out of units.
    if (unitsOf(w, sea) > 0 && ChooseDefender(t, a.ID(), sea)) {
        Do(&w, &t); // push on against the next defender
        return;
    }
    if (World* world = a.world())
        info->TerrCaptured =
            world->TakeArea(a.ID(), t.ID(), sea ? w.CaptureSea() : w.CaptureLand(), sea);
}

void Fight::Destroy(Country& attacker, Country& t)
{
    attacker.CountriesKilled = Num::add(attacker.CountriesKilled, 1);
    if (EventManager* log = attacker.events())
        log->Add(nullptr, EventKind::Destroyed, {QStringLiteral("c%1").arg(t.ID())});
    t.Die(&attacker);
}

void Fight::Do(WarlordInfo* w, Country* t)
{
    if (!w || !t || !w->country())
        return;
    Country& a = *w->country();
    const int tid = t->ID();
    // Being a neighbour by land or by sea is enough to attack.
    if (!listed(a.Neighbors, tid) && !listed(a.SeaNeighbors, tid))
        return;
    if (t->IsDead() || a.IsDead() || t == &a)
        return;
    // Each further push from Battle passes here too and costs another point.
    w->setMorale(Num::sub(w->Morale(), 1));
    if (w->Soldiers() > 0)
        Battle(*w, *t, false);
    // A nested attack during the land battle may already have destroyed the target, hence the
    // second check.
    if (!t->IsDead() && listed(a.SeaNeighbors, tid) && w->Ships() > 0)
        Battle(*w, *t, true);
    // Country 0 is never destroyed, and one that died in a nested attack must not be counted
    // twice.
    if (tid == 0 || t->IsDead())
        return;
    World* world = a.world();
    if (!world || hasLandBorder(*t, *world))
        return;
    Destroy(a, *t);
}
