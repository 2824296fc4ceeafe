/*
 * Keeps one country's books: what its land and sea yield, what its units cost, and how people,
 * money and commanders change. Income and costs are worked out on demand from the cell counts, the
 * Economy object, the commanders and the research, so nothing has to be refreshed when these
 * change. CalculateYear grows the population, lets PayDeficit shed units until the money covers a
 * negative balance, then adds the balance and logs the news. Units live in several places (free in
 * the economy, under commanders, busy in branches), and the totals add them up. init must run
 * after the land is counted.
 */
#include "GameLogic/Country.h"

#include "GameLogic/AI.h"
#include "GameLogic/BorderList.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Game.h"
#include "GameLogic/GameEvents/EventManager.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "GameLogic/World.h"
#include "GameLogic/torUtils.h"
#include "utils/Num.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The coefficient of a branch, or its start value while the country has no research yet.
double coeffOf(const Science* sci, ScienceBranch* Science::*branch, double start)
{
    return sci ? (sci->*branch)->Coeff() : start;
}

// A harvest: limited both by the cells and by the citizens who work them.
int harvestOf(int cells, int citizens, double agriculture)
{
    // The coefficient enters twice: as cells one citizen can work and as yield per cell. With 100
    // cells, 30 citizens and a coefficient of 2, 60 cells are worked and yield 120; with 80
    // citizens the land is the limit and yields 200.
    return Num::toInt(std::min(double(cells), citizens * agriculture) * agriculture);
}

// A count of units that the deficit can take: none below zero.
std::int64_t units(int n)
{
    return std::int64_t(std::max(n, 0));
}

// How many units of each kind the first units of the deficit's order are.
struct DeficitTaken
{
    std::int64_t freeShips = 0, freeSoldiers = 0, freeScientists = 0, commander = 0, busy = 0;
};

// The sizes of the deficit's order: the free units first, then the commanders' units and the
// busy scientists in turn.
struct DeficitOrder
{
    std::int64_t freeShips = 0, freeSoldiers = 0, freeScientists = 0, commanderUnits = 0,
                 busyUnits = 0;

    std::int64_t all() const
    {
        return freeShips + freeSoldiers + freeScientists + commanderUnits + busyUnits;
    }

    // The kinds of the first n units.
    DeficitTaken first(std::int64_t n) const
    {
        // Expects n between 0 and all(): the last branches hand the remainder to one kind without
        // checking that its pool is that large.
        DeficitTaken t;
        // Lowers n by what the pool gives, so the order of the calls is the order in which the
        // kinds are lost.
        auto take = [&n](std::int64_t pool) {
            const std::int64_t k = std::min(n, pool);
            n -= k;
            return k;
        };
        t.freeShips = take(freeShips);
        t.freeSoldiers = take(freeSoldiers);
        t.freeScientists = take(freeScientists);
        // A commander's unit, then a busy scientist, pass after pass, until one of them runs out.
        if (n <= 2 * std::min(commanderUnits, busyUnits)) {
            // The commander's unit goes first, so an odd n gives commanders the extra one: with
            // pools of 3 and 4, n = 5 splits into 3 and 2.
            t.commander = (n + 1) / 2;
            t.busy = n / 2;
        } else if (commanderUnits <= busyUnits) {
            t.commander = commanderUnits;
            // The commanders run out first and the rest falls on the scientists: pools of 2 and 4
            // with n = 5 give 2 and 3.
            t.busy = n - commanderUnits;
        } else {
            t.busy = busyUnits;
            t.commander = n - busyUnits;
        }
        return t;
    }
};

DeficitOrder deficitOrder(const Economy& eco, const QList<WarlordInfo*>& warlords,
                          const std::vector<ScienceBranch*>& branches)
{
    DeficitOrder o;
    o.freeShips = units(eco.ships());
    o.freeSoldiers = units(eco.soldiers());
    o.freeScientists = units(eco.scientists());
    for (const WarlordInfo* w : warlords)
        o.commanderUnits += units(w->Ships()) + units(w->Soldiers());
    for (const ScienceBranch* b : branches)
        o.busyUnits += units(b->BusyMen());
    return o;
}

// What the country would hold after the units taken: its money and citizens with the ships sold,
// the free units, each commander's ships and soldiers and each branch's busy scientists.
struct DeficitPools
{
    int money, citizens, freeShips, freeSoldiers, freeScientists;
    // One entry per commander in ships and soldiers and per branch in busy, in the order of the
    // lists they were built from; PayDeficit writes them back by index.
    std::vector<int> ships, soldiers, busy;
    std::int64_t shipsSold = 0, deserted = 0;

    int shipsTotal() const
    {
        int n = freeShips;
        for (int k : ships)
            n = Num::add(n, k);
        return n;
    }
    int soldiersTotal() const
    {
        int n = freeSoldiers;
        for (int k : soldiers)
            n = Num::add(n, k);
        return n;
    }
    int busyTotal() const
    {
        int n = 0;
        for (int k : busy)
            n = Num::add(n, k);
        return n;
    }
};

// Works on copies and changes neither the economy nor the commanders, so the search in PayDeficit
// can try many places in the order before one is applied.
DeficitPools deficitPoolsAfter(const Economy& eco, const QList<WarlordInfo*>& warlords,
                               const std::vector<ScienceBranch*>& branches, const DeficitTaken& t)
{
    // Money and citizens start at zero because they depend on the ships sold, which are known only
    // after the loop over the commanders.
    DeficitPools p{0,
                   0,
                   int(eco.ships() - t.freeShips),
                   int(eco.soldiers() - t.freeSoldiers),
                   int(eco.scientists() - t.freeScientists),
                   {},
                   {},
                   {}};
    // One commander is emptied before the next is touched. With 7 units to take, a first commander
    // with 3 ships and 2 soldiers loses all 5, and the second loses 2 ships.
    std::int64_t left = t.commander;
    for (const WarlordInfo* w : warlords) {
        const std::int64_t ships = std::min(left, units(w->Ships()));
        left -= ships;
        const std::int64_t soldiers = std::min(left, units(w->Soldiers()));
        left -= soldiers;
        p.ships.push_back(int(w->Ships() - ships));
        p.soldiers.push_back(int(w->Soldiers() - soldiers));
        p.shipsSold += ships;
        p.deserted += soldiers;
    }
    left = t.busy;
    for (const ScienceBranch* b : branches) {
        const std::int64_t k = std::min(left, units(b->BusyMen()));
        left -= k;
        p.busy.push_back(int(b->BusyMen() - k));
    }
    p.shipsSold += t.freeShips;
    p.deserted += t.freeSoldiers;
    // Only ships bring something back, from the free pool and from commanders alike; deserted
    // soldiers and lost scientists do not return as citizens.
    p.money = Num::clamp64(eco.money() + Economy::ShipSalePrice * p.shipsSold);
    p.citizens = Num::clamp64(eco.citizens() + Economy::ShipCrew * p.shipsSold);
    return p;
}

} // namespace

Country::Country(int id, World* world) : m_id(id), m_world(world)
{
    eco = new Economy(this);
}

Country::~Country()
{
    // Deleting a child object also takes it off its Qt parent, so the base class does not delete
    // these commanders a second time.
    qDeleteAll(m_warlords);
}

Game* Country::game() const
{
    return m_world ? m_world->game() : nullptr;
}

EventManager* Country::events() const
{
    Game* g = game();
    return g ? &g->events() : nullptr;
}

Random& Country::random() const
{
    Game* g = game();
    return g ? g->random() : Random::app();
}

QString Country::Name() const
{
    return torUtils::GetCountryName(m_id);
}

void Country::setTerrQuantity(int v)
{
    // An unchanged value returns before the signal, so listeners are not woken for nothing; the
    // setters below follow the same rule.
    if (m_terr == v)
        return;
    m_terr = v;
    Q_EMIT changed();
}

void Country::setSeaTerrQuantity(int v)
{
    if (m_seaTerr == v)
        return;
    m_seaTerr = v;
    Q_EMIT changed();
}

void Country::addTerr(int d)
{
    setTerrQuantity(Num::add(m_terr, d));
}
void Country::addSeaTerr(int d)
{
    setSeaTerrQuantity(Num::add(m_seaTerr, d));
}

void Country::setIsRuledByAI(bool v)
{
    if (m_ruledByAI == v)
        return;
    m_ruledByAI = v;
    Q_EMIT changed();
}

void Country::setRulerName(const QString& v)
{
    if (m_rulerName == v)
        return;
    m_rulerName = v;
    Q_EMIT changed();
}

void Country::setKilledBy(int v)
{
    if (m_killedBy == v)
        return;
    m_killedBy = v;
    Q_EMIT changed();
}

void Country::appendWarlord(WarlordInfo* w)
{
    // The country becomes the Qt parent, and the list is complete before the signal, so listeners
    // already find the new commander.
    w->setParent(this);
    m_warlords.append(w);
    Q_EMIT warlordsChanged();
}

// Takes the commander off the list without deleting him. This country stays his Qt parent until he
// is given another, so a caller moving him elsewhere must see to that.
bool Country::takeWarlord(WarlordInfo* w)
{
    if (!m_warlords.removeOne(w))
        return false;
    Q_EMIT warlordsChanged();
    return true;
}

void Country::dropWarlords()
{
    if (m_warlords.isEmpty())
        return;
    // The member list is emptied first, so nobody reaches the commanders through it any more,
    // while deleteLater keeps the objects alive until the event loop runs.
    for (WarlordInfo* w : std::exchange(m_warlords, {}))
        w->deleteLater();
    Q_EMIT warlordsChanged();
}

void Country::renewScience()
{
    // Unlike init, which deletes at once, this leaves the old research alive until the event loop
    // runs, for callers still holding a pointer to it.
    if (sci)
        sci->deleteLater();
    sci = new Science(this);
    Q_EMIT changed();
}

int Country::GrainInc() const
{
    return harvestOf(m_terr, eco->citizens(), coeffOf(sci, &Science::Agriculture, 1));
}

int Country::FishInc() const
{
    // The same citizens count in full here and in GrainInc; work on the sea takes nothing from the
    // land harvest.
    return harvestOf(m_seaTerr, eco->citizens(), coeffOf(sci, &Science::Agriculture, 1));
}

int Country::MoneyInc() const
{
    return MoneyIncWith(eco->citizens());
}

// Takes the citizens as a parameter so that PayDeficit can ask for the income of a state not yet
// applied. Without research, 100 land cells, no sea and 80 citizens give 80 grain and 800 money.
int Country::MoneyIncWith(int citizens) const
{
    const double a = coeffOf(sci, &Science::Agriculture, 1);
    const int grain = harvestOf(m_terr, citizens, a);
    const int fish = harvestOf(m_seaTerr, citizens, a);
    const double m = coeffOf(sci, &Science::Monetary, 10);
    return Num::toInt((double(grain) + fish) * m);
}

int Country::ScienceExpOf(int scientists)
{
    // All three costs rise faster than the count, so large forces weigh more per head: 100
    // scientists cost about 1585, 100 soldiers about 3981 and 100 ships about 58095.
    return Num::toInt(std::pow(double(scientists), 1.6));
}
int Country::ArmyExpOf(int soldiers)
{
    return Num::toInt(std::pow(double(soldiers), 1.8));
}
int Country::FleetExpOf(int ships)
{
    return Num::toInt(std::pow(15.0 * ships, 1.5));
}

int Country::ScienceExp() const
{
    return ScienceExpOf(totalScientists());
}
int Country::ArmyExp() const
{
    return ArmyExpOf(totalSoldiers());
}
int Country::FleetExp() const
{
    return FleetExpOf(totalShips());
}

int Country::Balance() const
{
    return BalanceWith(eco->citizens(), totalScientists(), totalSoldiers(), totalShips());
}

int Country::BalanceWith(int citizens, int scientists, int soldiers, int ships) const
{
    // The first term is widened so that the whole subtraction runs in 64 bits; three large costs
    // together could overflow an int.
    return Num::clamp64(std::int64_t(MoneyIncWith(citizens)) - ScienceExpOf(scientists) -
                        ArmyExpOf(soldiers) - FleetExpOf(ships));
}

int Country::MaxPopulation() const
{
    return Num::toInt(m_terr * coeffOf(sci, &Science::PopulationDense, 1));
}

int Country::PeopleInc() const
{
    const int people = totalPeople();
    // At least one person is added before the limits apply. Without research, 1000 people give 40,
    // or 50 with sea; if the land holds 1020, the room cuts that to 20.
    int g = Num::toInt(std::max(people * 0.01 * coeffOf(sci, &Science::PopGrowth, 4), 1.0));
    if (m_seaTerr > 0)
        g = Num::toInt(g * 1.25);
    const int room = Num::sub(MaxPopulation(), people);
    return std::max(std::min(g, room), 0);
}

int Country::totalSoldiers() const
{
    int sum = eco->soldiers();
    for (const WarlordInfo* w : m_warlords)
        sum = Num::add(sum, w->Soldiers());
    return sum;
}

int Country::totalShips() const
{
    int sum = eco->ships();
    for (const WarlordInfo* w : m_warlords)
        sum = Num::add(sum, w->Ships());
    return sum;
}

int Country::totalScientists() const
{
    const int free = eco->scientists();
    return sci ? Num::add(free, sci->busyTotal()) : free;
}

int Country::totalPeople() const
{
    // A ship counts as ten people, so 50 ships take up 500 places of the population limit.
    return Num::clamp64(std::int64_t(eco->citizens()) + totalScientists() + totalSoldiers() +
                        std::int64_t(10) * totalShips());
}

void Country::init()
{
    eco->setCitizens(Num::toInt(0.9 * m_terr));
    delete sci;
    sci = new Science(this);
    ai = std::make_unique<AI>(this);
    Q_EMIT changed();
}

void Country::WarlordsAging()
{
    Game* game = this->game();
    if (!game)
        return;
    // The index moves on only past a survivor; after a removal the next commander has slid into
    // the same place.
    for (qsizetype i = 0; i < m_warlords.size();) {
        WarlordInfo* w = m_warlords[i];
        if (w->Morale() < 0)
            w->setMorale(0);
        if (!torUtils::isDead(w->Age(), game->random())) {
            ++i;
            continue;
        }
        // The name is read here, while the commander still exists.
        game->events().Add(this, EventKind::CommanderDied, {w->Name()});
        eco->setSoldiers(Num::add(eco->soldiers(), w->Soldiers()));
        eco->setShips(Num::add(eco->ships(), w->Ships()));
        // His units now belong to the economy; emptying him keeps totalSoldiers and totalShips,
        // which add up both, from counting them twice while he is still listed.
        w->setSoldiers(0);
        w->setShips(0);
        m_warlords.removeAt(i);
        // Sent after he has left the list but before he is deleted, so a listener still holding
        // his pointer can let go of it.
        Q_EMIT warlordsChanged();
        delete w;
    }
}

void Country::CalculateYear()
{
    // The year's news goes to the game's log; a country of no game keeps none.
    auto log = [this](EventKind kind, const QStringList& params = {}) {
        if (EventManager* e = events())
            e->Add(this, kind, params);
    };
    if (eco->money() < 0)
        eco->setMoney(0);

    // Population.
    if (totalPeople() < MaxPopulation()) {
        // Growth comes before the deficit, so the new citizens' work already counts in the balance
        // that PayDeficit tests.
        const int inc = PeopleInc();
        eco->setCitizens(Num::add(eco->citizens(), inc));
        log(EventKind::PopGrown, {QString::number(inc)});
    } else {
        log(EventKind::PopLimit);
    }

    // Has to come before the balance is added: it lowers the costs until the money can bear them,
    // and Balance below then reads the reduced units.
    const DeficitLosses lost = PayDeficit();

    eco->setMoney(Num::add(eco->money(), Balance()));

    // Events.
    const double monetary = coeffOf(sci, &Science::Monetary, 10);
    // The reports read the same citizens and units as the balance just booked, so they show the
    // costs after the losses, not before.
    const int grain = GrainInc();
    log(EventKind::Grain, {QString::number(grain), QString::number(Num::toInt(grain * monetary))});
    const int fish = FishInc();
    if (fish > 0)
        log(EventKind::Fish, {QString::number(fish), QString::number(Num::toInt(fish * monetary))});
    auto paid = [&log](int cost, const char* to) {
        if (cost > 0)
            log(EventKind::Paid, {QString::number(cost), QString::fromLatin1(to)});
    };
    paid(ScienceExp(), "To_Sci");
    paid(ArmyExp(), "To_Sol");
    paid(FleetExp(), "To_Ships");
    auto logLost = [&log](int count, EventKind kind, const char* what) {
        if (count > 0)
            log(kind, {QString::number(count), QString::fromLatin1(what)});
    };
    logLost(lost.deserted, EventKind::NoWage, "Soldiers_Deserted");
    logLost(lost.lostScientists, EventKind::NoWage, "Scientists_Died");
    logLost(lost.soldShips, EventKind::ShipsSold, "Ships_Sold");
}

Country::DeficitLosses Country::PayDeficit()
{
    // The passes take the units in a fixed order: the free ships, soldiers and scientists, then
    // the commanders' units (in list order, ships before soldiers), each such pass followed by a
    // busy scientist (in branch order). Every unit taken leaves the money nearer to covering the
    // balance (a unit less costs less; a ship sold brings money and citizens, who earn more), so
    // the passes end at the first place in that order where the money covers the balance, and
    // that place is found by halving the order, not by taking one unit at a time.
    const std::vector<ScienceBranch*> noBranches;
    // A country without research is treated as one with no branches, which spares the steps below
    // a separate case.
    const std::vector<ScienceBranch*>& branches = sci ? sci->branches : noBranches;
    const DeficitOrder order = deficitOrder(*eco, m_warlords, branches);
    auto covers = [&](const DeficitPools& p) {
        const int scientists = sci ? Num::add(p.freeScientists, p.busyTotal()) : p.freeScientists;
        // Money plus balance must not fall below zero: 300 covers a balance of -290 but not one of
        // -500. Negating in 64 bits keeps the lowest int from overflowing.
        return std::int64_t(p.money) >=
               -std::int64_t(
                   BalanceWith(p.citizens, scientists, p.soldiersTotal(), p.shipsTotal()));
    };
    auto poolsAfter = [&](const DeficitTaken& t) {
        return deficitPoolsAfter(*eco, m_warlords, branches, t);
    };

    // The search range includes zero, so a country that can already pay loses nothing.
    const std::int64_t all = order.all();
    // Once no unit is left, the balance can fall no further: the passes stop there.
    const std::int64_t passes = std::min(
        Num::firstWhere(0, all, [&](std::int64_t n) { return covers(poolsAfter(order.first(n))); }),
        all);
    const DeficitTaken t = order.first(passes);
    const DeficitPools p = poolsAfter(t);

    eco->setMoney(p.money);
    eco->setCitizens(p.citizens);
    eco->setShips(p.freeShips);
    eco->setSoldiers(p.freeSoldiers);
    eco->setScientists(p.freeScientists);
    for (qsizetype i = 0; i < m_warlords.size(); ++i) {
        // The index matches because the pools were filled in list order; neither list may change
        // its order or length during the write-back.
        m_warlords[i]->setShips(p.ships[std::size_t(i)]);
        m_warlords[i]->setSoldiers(p.soldiers[std::size_t(i)]);
    }
    for (std::size_t i = 0; i < branches.size(); ++i)
        branches[i]->setBusyMen(p.busy[i]);
    return {Num::clamp64(p.deserted), Num::clamp64(t.freeScientists + t.busy),
            Num::clamp64(p.shipsSold)};
}

void Country::UpdateNeighbors(const World& world)
{
    // The country itself is the first entry of both lists, so a count of neighbours has to leave
    // one out.
    Neighbors.assign(1, m_id);
    SeaNeighbors.assign(1, m_id);
    if (Border)
        world.listNeighbours(*Border, Neighbors, SeaNeighbors);
    if (startNeibs < 0)
        startNeibs = int(Neighbors.size()) - 1;
    Q_EMIT changed();
}

WarlordInfo* Country::BuyWarLord(int id, int age, int skill, int speed, const QString& name)
{
    // A refused purchase returns null and leaves money, list and numbering as they were; the same
    // holds for the checks below.
    if (age < 15 || age > 60 || skill < 1 || skill > 100 || speed < 1 || speed > 100)
        return nullptr;
    Game* game = this->game();
    if (!game)
        return nullptr;
    const int price = torUtils::CalculateWarlordCost(m_world, age, skill, speed);
    if (eco->money() < price)
        return nullptr;
    // The name is drawn after the checks, so a refused purchase takes none from the game's
    // generator.
    const QString finalName =
        name == QLatin1String("AIgen") ? torUtils::GetRandomTorvaneName(game->random()) : name;
    eco->setMoney(eco->money() - price);
    auto* w = new WarlordInfo(this);
    if (id < 0) {
        // The counter stays at the highest number handed out. After 4, an id of -1 gives 5; a
        // given 9 lifts the counter to 9, so the next is 10.
        m_lastWlId = Num::add(m_lastWlId, 1);
        w->setID(m_lastWlId);
    } else {
        w->setID(id);
        m_lastWlId = std::max(m_lastWlId, id);
    }
    w->setAge(age);
    w->setSkill(skill);
    w->setSpeed(speed);
    w->setName(finalName);
    appendWarlord(w);
    // Passes on the final number and name, not the negative id or the name placeholder the caller
    // may have given.
    game->decide(*this, RoomMessage::BuyWarlord,
                 {qint32(w->ID()), qint32(age), qint32(skill), qint32(speed), finalName});
    return w;
}

void Country::Die(Country* killer)
{
    if (!killer)
        return;
    setKilledBy(killer->ID());
    // Must run before the commanders are cleared, since totalPeople counts their units too. Half
    // is rounded down: 101 people give 50.
    killer->eco->setCitizens(Num::add(killer->eco->citizens(), totalPeople() / 2));
    Game* game = this->game();
    if (m_world)
        m_world->clearWater(m_id);
    for (WarlordInfo* w : m_warlords) {
        // The commanders outlive the fall, held in m_fallen; without this the country would remain
        // their Qt parent and delete them as its children.
        w->setParent(nullptr);
        m_fallen.emplace_back(w);
    }
    m_warlords.clear();
    Q_EMIT warlordsChanged();
    if (!m_ruledByAI && game && !game->isOnline()) {
        // The loser is set before the signal so that listeners can read it. This applies to a
        // player's country in a game that is not online.
        game->setLoser(m_id);
        Q_EMIT game->game_over();
    }
}

void Country::releaseFallen()
{
    // Ends the hold that Die placed on the commanders, so call it once nothing uses pointers to
    // them any more.
    m_fallen.clear();
}
