#include "GameLogic/AI.h"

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

namespace {

int yearOf(const Country& c)
{
    const Game* g = c.game();
    return g ? g->curYear() : 0;
}

// The opponent's own character; a country of no game draws it from the app's source.
double drawBase(const Country* c)
{
    Game* g = c ? c->game() : nullptr;
    return (g ? g->random() : Random::app()).next();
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

void AI::DoFiring()
{
    Country& c = *m_country;
    Economy& eco = *c.eco;
    freeScientists(c);
    for (WarlordInfo* w : c.warlords())
        w->FreeUnits();
    // One unit a step until the balance is back above the floor; every step dismisses at least
    // one unit, since each expense above 0 stands for free units of its kind.
    while (c.Balance() < MinBalanceAmount()) {
        const int sci = c.ScienceExp(), army = c.ArmyExp(), fleet = c.FleetExp();
        if (std::int64_t(sci) + army + fleet <= 0)
            break;
        bool done;
        if (sci >= army && sci >= fleet) {
            done = eco.scientists() > 0 && eco.FireScientists(1);
        } else if (army > sci && army > fleet) {
            done = eco.soldiers() > 0 && eco.FireSoldiers(1);
        } else if (fleet > sci && fleet > army) {
            done = eco.ships() > 0 && eco.SellShips(1);
        } else {
            done = false;
            if (eco.scientists() > 0)
                done = eco.FireScientists(1) || done;
            if (eco.soldiers() > 0)
                done = eco.FireSoldiers(1) || done;
            if (eco.ships() > 0)
                done = eco.SellShips(1) || done;
        }
        if (!done)
            break;
    }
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
