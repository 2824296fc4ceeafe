#include "GameLogic/AI.h"

#include "GameLogic/CostRow.h"
#include "GameLogic/Country.h"
#include "GameLogic/Diplomacy.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Game.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "GameLogic/World.h"
#include "GameLogic/torUtils.h"
#include "utils/Num.h"
#include "utils/Random.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

int yearOf(const Country& c)
{
    const Game* g = c.game();
    return g ? g->curYear() : 0;
}

// The opponent's own character, drawn from its country's source.
double drawBase(const Country* c)
{
    return (c ? c->random() : Random::app()).next();
}

bool listed(const std::vector<int>& list, int id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Busy scientists of every branch go back to the free pool.
void freeScientists(Country& c)
{
    if (!c.sci)
        return;
    int free = c.eco->scientists();
    for (ScienceBranch* b : c.sci->branches) {
        free = Num::add(free, b->BusyMen());
        b->setBusyMen(0);
    }
    c.eco->setScientists(free);
}

} // namespace

AI::AI(Country* country) : m_country(country), m_base(drawBase(country)) {}

double AI::fairShare() const
{
    const World* w = m_country->world();
    if (!w || w->countriesNum() < 1)
        return 0;
    return double(w->size()) * w->size() / w->countriesNum();
}

double AI::agression() const
{
    const double people = m_country->totalPeople();
    const double maxPop = m_country->MaxPopulation();
    if (people < 0.5 * maxPop)
        return std::min(m_base / 2, 1.0);
    if (maxPop <= people)
        return std::min(m_base * 3, 1.0);
    if (m_country->TerrQuantity() > 3 * fairShare())
        return std::min(m_base * 2, 1.0);
    return m_base;
}

int AI::MinBalanceAmount() const
{
    return m_country->TerrQuantity();
}

int AI::torvanesNeeded() const
{
    return std::min(3, int(m_country->Neighbors.size()) - 1);
}

int AI::admiralsNeeded() const
{
    return std::min(3, int(m_country->SeaNeighbors.size()) - 1);
}

int AI::CalcWarlordValue(const WarlordInfo& w)
{
    return Num::toInt(w.Skill() + w.Speed() / 3.0 + w.Morale());
}

void AI::DoMove()
{
    if (!m_country || m_country->IsDead())
        return;
    DoFiring();
    BuyTorvane();
    BuyUnits();
    SetupScience();
    if (m_country->warlords().isEmpty()) {
        m_country->eco->FireSoldiers(m_country->eco->soldiers());
        m_country->eco->SellShips(m_country->eco->ships());
    }
    GiveOrders();
}

namespace {

// The free pools the dismissals work on: scientists, soldiers and ships.
struct Pools
{
    std::int64_t scientists, soldiers, ships;
};

// The yearly costs of the three kinds of units (the powers only guide the search: the answers
// come from the costs themselves).
constexpr CostRow kScienceCost{&Country::ScienceExpOf, 1.6, 1};
constexpr CostRow kArmyCost{&Country::ArmyExpOf, 1.8, 1};
constexpr CostRow kFleetCost{&Country::FleetExpOf, 1.5, 15};

// The costs, below the 32-bit bound, at which an army and a fleet cost exactly the same. When the
// two dearest costs are these equal ones, a dismissal step takes a scientist, a soldier and a ship
// at once. Found once by walking both cost rows upwards.
const std::vector<int>& armyFleetTies()
{
    static const std::vector<int> ties = [] {
        std::vector<int> out;
        int soldiers = 1, ships = 1;
        int army = Country::ArmyExpOf(soldiers), fleet = Country::FleetExpOf(ships);
        while (army < Num::kMax && fleet < Num::kMax) {
            if (army == fleet) {
                out.push_back(army);
                army = Country::ArmyExpOf(++soldiers);
                fleet = Country::FleetExpOf(++ships);
            } else if (army < fleet) {
                army = Country::ArmyExpOf(++soldiers);
            } else {
                fleet = Country::FleetExpOf(++ships);
            }
        }
        return out;
    }();
    return ties;
}

// A count of units the dismissals can take: none below zero.
std::int64_t units(int n)
{
    return std::int64_t(std::max(n, 0));
}

// The dismissals of one turn: the country whose balance they bring back to the floor, and the free
// pools it held before the first of them.
struct Dismissals
{
    Country& country;
    int floor;
    Pools start;

    // Whether another unit goes after the pools `p`: the balance with them is still below the
    // floor (every unit gone from the pools is a citizen again, a ship's whole crew) and some
    // unit still costs something.
    bool goOnAfter(const Pools& p) const
    {
        const Economy& eco = *country.eco;
        const int citizens = Num::clamp64(eco.citizens() + (start.scientists - p.scientists) +
                                          (start.soldiers - p.soldiers) +
                                          Economy::ShipCrew * (start.ships - p.ships));
        const int sci = int(p.scientists), army = int(p.soldiers), fleet = int(p.ships);
        if (country.BalanceWith(citizens, sci, army, fleet) >= floor)
            return false;
        return std::int64_t(Country::ScienceExpOf(sci)) + Country::ArmyExpOf(army) +
                   Country::FleetExpOf(fleet) >
               0;
    }

    // Takes the units from the economy's pools that bring them down to `p`.
    void dismissDownTo(const Pools& p) const
    {
        Economy& eco = *country.eco;
        if (p.scientists < start.scientists)
            eco.FireScientists(int(start.scientists - p.scientists));
        if (p.soldiers < start.soldiers)
            eco.FireSoldiers(int(start.soldiers - p.soldiers));
        if (p.ships < start.ships)
            eco.SellShips(int(start.ships - p.ships));
    }
};

// Where a run of dismissals stops: the pools then, and whether the balance reached the floor on
// the way (or the run took all it could without reaching it).
struct RunEnd
{
    Pools pools;
    bool reached;
};

// A run of dismissals of one kind, `length` at most, `after(j)` the pools after j of them. The
// balance only rises along the run, so the dismissal that brings it to the floor is found by
// halving.
template <class After>
RunEnd runOfDismissals(const Dismissals& d, std::int64_t length, After after)
{
    const std::int64_t j =
        Num::firstWhere(0, length, [&](std::int64_t k) { return !d.goOnAfter(after(k)); });
    return {after(std::min(j, length)), j <= length};
}

// The highest cost below the 32-bit bound.
constexpr int kBelowBound = Num::kMax - 1;

// The dismissals while a cost stands at the 32-bit bound, where many counts cost the same:
// scientists go first, then soldiers and ships together with a scientist each, then whichever of
// the two is still at the bound.
RunEnd dismissAtTheBound(const Dismissals& d)
{
    const Pools& start = d.start;
    const std::int64_t sciBelow = kScienceCost.mostWithin(start.scientists, kBelowBound);
    const RunEnd scientists = runOfDismissals(d, start.scientists - sciBelow, [&](std::int64_t j) {
        return Pools{start.scientists - j, start.soldiers, start.ships};
    });
    if (scientists.reached)
        return scientists;

    const Pools sciBelowBound = scientists.pools;
    const std::int64_t armyBelow = kArmyCost.mostWithin(sciBelowBound.soldiers, kBelowBound);
    const std::int64_t fleetBelow = kFleetCost.mostWithin(sciBelowBound.ships, kBelowBound);
    Pools oneAtTheBound = sciBelowBound;
    if (sciBelowBound.soldiers > armyBelow && sciBelowBound.ships > fleetBelow) {
        const RunEnd together = runOfDismissals(
            d, std::min(sciBelowBound.soldiers - armyBelow, sciBelowBound.ships - fleetBelow),
            [&](std::int64_t j) {
                return Pools{std::max<std::int64_t>(sciBelowBound.scientists - j, 0),
                             sciBelowBound.soldiers - j, sciBelowBound.ships - j};
            });
        if (together.reached)
            return together;
        oneAtTheBound = together.pools;
    }

    const RunEnd soldiers =
        runOfDismissals(d, oneAtTheBound.soldiers - armyBelow, [&](std::int64_t j) {
            return Pools{oneAtTheBound.scientists, oneAtTheBound.soldiers - j, oneAtTheBound.ships};
        });
    if (soldiers.reached)
        return soldiers;
    return runOfDismissals(d, oneAtTheBound.ships - fleetBelow, [&](std::int64_t j) {
        return Pools{oneAtTheBound.scientists, armyBelow, oneAtTheBound.ships - j};
    });
}

// The pools below the bound once every dismissal above a cost level is taken. Below the bound
// every cost row rises strictly, so a level holds one dismissal of each kind: each kind keeps
// just the units that cost no more than the level, less the scientists taken by the army-fleet
// ties above it.
class PoolsByLevel
{
public:
    explicit PoolsByLevel(const Pools& top) : m_top(top)
    {
        const int tieTop =
            std::min(Country::ArmyExpOf(int(top.soldiers)), Country::FleetExpOf(int(top.ships)));
        for (auto it = armyFleetTies().rbegin(); it != armyFleetTies().rend(); ++it)
            if (*it <= tieTop)
                m_ties.push_back(*it);
        m_sciAfter.push_back(top.scientists);
        for (int t : m_ties)
            m_sciAfter.push_back(
                std::max<std::int64_t>(kScienceCost.mostWithin(m_sciAfter.back(), t - 1) - 1, 0));
    }

    Pools at(std::int64_t level) const
    {
        std::size_t k = 0;
        while (k < m_ties.size() && m_ties[k] > level)
            ++k;
        return Pools{kScienceCost.mostWithin(m_sciAfter[k], level),
                     kArmyCost.mostWithin(m_top.soldiers, level),
                     kFleetCost.mostWithin(m_top.ships, level)};
    }

private:
    Pools m_top;
    // The army-fleet ties the pools reach, highest first.
    std::vector<int> m_ties;
    // The scientists left after the first k ties.
    std::vector<std::int64_t> m_sciAfter;
};

// One dismissal: a unit of the dearest kind, a scientist on a tie with it, all three when army
// and fleet tie above science.
void dismissTheDearest(Pools& p)
{
    const int sci = Country::ScienceExpOf(int(p.scientists));
    const int army = Country::ArmyExpOf(int(p.soldiers));
    const int fleet = Country::FleetExpOf(int(p.ships));
    if (sci >= army && sci >= fleet) {
        --p.scientists;
    } else if (army > sci && army > fleet) {
        --p.soldiers;
    } else if (fleet > sci && fleet > army) {
        --p.ships;
    } else {
        p.scientists = std::max<std::int64_t>(p.scientists - 1, 0);
        --p.soldiers;
        --p.ships;
    }
}

// The dismissals below the bound, from the pools `top`: the lowest level whose dismissals above
// it still leave the balance below the floor is found by halving, and the few dismissals on that
// level are taken one by one.
Pools dismissBelowTheBound(const Dismissals& d, const Pools& top)
{
    const PoolsByLevel levels(top);
    Pools p = levels.at(
        Num::firstWhere(0, kBelowBound, [&](std::int64_t l) { return d.goOnAfter(levels.at(l)); }));
    while (d.goOnAfter(p))
        dismissTheDearest(p);
    return p;
}

} // namespace

void AI::DoFiring()
{
    Country& c = *m_country;
    freeScientists(c);
    for (WarlordInfo* w : c.warlords())
        w->FreeUnits();

    // One step dismisses a unit of the dearest kind (a scientist on a tie with it, all three when
    // army and fleet tie above science) until the balance is back above the floor. Each kind's
    // cost only falls, and the step always takes from the dearest, so the steps take the costs
    // down from the top in order: after every step above a cost level, each kind has just the
    // units that cost no more than that level, less the scientists taken by army-fleet ties
    // above it. The balance only rises on the way, so the level where it reaches the floor is
    // found by halving, and the few steps on that level are taken one by one.
    const Economy& eco = *c.eco;
    const Dismissals dismissals{
        c,
        MinBalanceAmount(),
        {units(eco.scientists()), units(eco.soldiers()), units(eco.ships())}};
    const RunEnd atTheBound = dismissAtTheBound(dismissals);
    dismissals.dismissDownTo(
        atTheBound.reached ? atTheBound.pools : dismissBelowTheBound(dismissals, atTheBound.pools));
}

void AI::BuyTorvane()
{
    Country& c = *m_country;
    int n = 0;
    for (const WarlordInfo* w : c.warlords())
        if (w->Morale() > 50)
            ++n;
    if (n >= std::max(torvanesNeeded(), admiralsNeeded()))
        return;
    const double money = c.eco->money();
    const double budget =
        std::min(money * (0.25 + agression() / 10 + (yearOf(*m_country) - 1) * 0.01), money) /
        (n + 1);
    int age = 20, skill = 10, speed = 100;
    int price = torUtils::CalculateWarlordCost(c.world(), age, skill, speed);
    while (price > budget && speed > 2) {
        age = std::min(age + 1, 60);
        skill = std::max(skill - 1, 1);
        speed = std::max(speed - 2, 1);
        price = torUtils::CalculateWarlordCost(c.world(), age, skill, speed);
    }
    if (price < budget)
        c.BuyWarLord(-1, age, skill, speed);
}

AI::Shares AI::unitShares() const
{
    const World* world = m_country->world();
    int minS = 999999, maxS = 0, minC = 999999, maxC = 0;
    auto track = [](int v, int& lo, int& hi) {
        if (v > hi)
            hi = v;
        else if (v < lo)
            lo = v;
    };
    if (world) {
        for (int id = 1; id <= world->countriesNum(); ++id) {
            const Country* other = world->country(id);
            track(other->totalSoldiers(), minS, maxS);
            track(other->totalScientists(), minC, maxC);
        }
    }
    const int S = m_country->totalSoldiers(), C = m_country->totalScientists();
    const double agr = agression();
    const Shares balanced{0.8 - agr / 2, 0.3 + agr / 2};
    if ((minS == maxS && minC == maxC) || yearOf(*m_country) < 5 ||
        (S > minS && S < maxS && C > minC && C < maxC))
        return balanced;
    if (S == maxS && C == maxC)
        return {0.25, 0.75};
    if (S == maxS && C < maxC)
        return {0.75, 0.25};
    if (S < maxS && C == maxC)
        return {0.05, 0.95};
    if (S == minS && C == minC)
        return {0.01, 0.99};
    if (S > minS && C == minC)
        return {0.6, 0.4};
    if (S == minS && C > minC)
        return {0.1, 0.9};
    return balanced;
}

void AI::BuyUnits()
{
    const Shares shares = unitShares();
    BuyScientists(Num::toInt(m_country->eco->money() * shares.scientists));
    BuyArmy(Num::toInt(m_country->eco->money() * shares.army));
}

void AI::BuyScientists(int money)
{
    const int n = std::min(money, m_country->eco->money()) / Economy::ScientistPrice;
    m_country->eco->HireScientists(n);
}

void AI::BuyArmy(int money)
{
    Country& c = *m_country;
    if (c.warlords().isEmpty())
        return;
    double soldiersMoney = money, shipsMoney = 0;
    if (admiralsNeeded() > 0) {
        const double a = c.ArmyExp(), f = c.FleetExp();
        if (a + f == 0) {
            soldiersMoney = money / 2.0;
            shipsMoney = money / 2.0;
        } else {
            soldiersMoney = money * f / (a + f);
            shipsMoney = money * a / (a + f);
        }
    }
    c.eco->HireSoldiers(Num::toInt(soldiersMoney / Economy::SoldierPrice));
    c.eco->BuyShips(Num::toInt(shipsMoney / Economy::ShipPrice));
}

void AI::OneYearScientistToBranch(ScienceBranch* b)
{
    Economy& eco = *m_country->eco;
    eco.setScientists(Num::add(eco.scientists(), b->BusyMen()));
    b->setBusyMen(0);
    const int need = b->NeedMen();
    if (need <= 0)
        return;
    const int take = std::min(need, eco.scientists());
    b->setBusyMen(take);
    eco.setScientists(eco.scientists() - take);
}

void AI::SetupScience()
{
    Country& c = *m_country;
    if (!c.sci)
        return;
    Science& sci = *c.sci;
    freeScientists(c);
    const double agr = agression();
    const double avg =
        (sci.Agriculture->CurLevel() + sci.Monetary->CurLevel() + sci.WarTech->CurLevel()) / 3.0;
    const double lead = 2 + 1.5 * (1 - agr);
    if (sci.Scientific->CurLevel() <= avg + lead)
        OneYearScientistToBranch(sci.Scientific);

    std::stable_sort(
        sci.branches.begin(), sci.branches.end(),
        [](const ScienceBranch* x, const ScienceBranch* y) { return x->NeedMen() < y->NeedMen(); });
    const double people = c.totalPeople();
    const double maxPop = c.MaxPopulation();
    for (ScienceBranch* b : sci.branches) {
        if (c.eco->scientists() <= 0)
            break;
        if (b == sci.PopGrowth && people > 0.5 * maxPop)
            continue;
        if (b == sci.PopulationDense && people < 0.99 * maxPop)
            continue;
        OneYearScientistToBranch(b);
    }
    c.eco->FireScientists(c.eco->scientists());
    Q_EMIT sci.changed();
}

int AI::findTarget(const WarlordInfo& best)
{
    Country& c = *m_country;
    const double share = fairShare();
    if (c.TerrQuantity() < 0.7 * share)
        return Diplomacy::GetWeakestEnemyID(&c);
    if (c.totalPeople() < c.MaxPopulation()) {
        const World* world = m_country->world();
        const int reach = best.CaptureLand();
        for (int id : c.Neighbors) {
            const Country* n = world ? world->country(id) : nullptr;
            if (id != c.ID() && n && !n->IsDead() && n->TerrQuantity() <= reach)
                return id;
        }
    }
    if (c.TerrQuantity() > 3 * share)
        return Diplomacy::GetStrongestEnemyID(&c);
    return Diplomacy::GetWorstEnemyID(&c);
}

void AI::GiveOrders()
{
    Country& c = *m_country;
    const QList<WarlordInfo*> commanders = c.warlords();
    if (commanders.isEmpty())
        return;
    WarlordInfo* best = nullptr;
    int bestValue = 0;
    for (WarlordInfo* w : commanders) {
        w->FreeUnits();
        w->DoSomething();
        const int v = CalcWarlordValue(*w);
        if (!best || v > bestValue) {
            best = w;
            bestValue = v;
        }
    }

    WarlordInfo* explorer = nullptr;
    if (listed(c.SeaNeighbors, 0)) {
        explorer = commanders.front();
        explorer->setAction(WarlordInfo::EXPLORE);
        explorer->GetAllShips();
    }

    best->GetAllSoldiers();
    best->setAction(WarlordInfo::ATTACK);
    best->setTarget(findTarget(*best));
    if (const World* world = m_country->world()) {
        const Country* t = world->country(best->Target());
        if (t && !t->IsRuledByAI() && t->totalSoldiers() > best->Soldiers()) {
            const QList<WarlordInfo*>& theirs = t->warlords();
            const bool threatened =
                std::any_of(theirs.begin(), theirs.end(), [&c](const WarlordInfo* w) {
                    return w->Action() == WarlordInfo::ATTACK && w->Target() == c.ID();
                });
            if (threatened)
                best->setAction(WarlordInfo::DEFEND);
        }
    }

    if (explorer)
        return;
    if (listed(c.SeaNeighbors, best->Target())) {
        best->GetAllShips();
        return;
    }
    WarlordInfo* admiral = nullptr;
    for (WarlordInfo* w : commanders) {
        if (w != best) {
            admiral = w;
            break;
        }
    }
    if (!admiral)
        return;
    admiral->GetAllShips();
    const World* world = m_country->world();
    int seaTarget = 0, most = 0;
    for (int id : c.SeaNeighbors) {
        if (id == c.ID() || id == 0)
            continue;
        const Country* n = world ? world->country(id) : nullptr;
        if (n && n->SeaTerrQuantity() > most) {
            most = n->SeaTerrQuantity();
            seaTarget = id;
        }
    }
    if (seaTarget) {
        admiral->setAction(WarlordInfo::ATTACK);
        admiral->setTarget(seaTarget);
    } else {
        admiral->setAction(WarlordInfo::DEFEND);
    }
}
