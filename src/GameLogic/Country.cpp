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

} // namespace

Country::Country(int id, World* world) : m_id(id), m_world(world)
{
    eco = new Economy(this);
}

Country::~Country()
{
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

QString Country::Name() const
{
    return torUtils::GetCountryName(m_id);
}

void Country::setTerrQuantity(int v)
{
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
    w->setParent(this);
    m_warlords.append(w);
    Q_EMIT warlordsChanged();
}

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
    for (WarlordInfo* w : std::exchange(m_warlords, {}))
        w->deleteLater();
    Q_EMIT warlordsChanged();
}

void Country::renewScience()
{
    if (sci)
        sci->deleteLater();
    sci = new Science(this);
    Q_EMIT changed();
}

int Country::GrainInc() const
{
    const double a = coeffOf(sci, &Science::Agriculture, 1);
    return Num::toInt(std::min(double(m_terr), eco->citizens() * a) * a);
}

int Country::FishInc() const
{
    const double a = coeffOf(sci, &Science::Agriculture, 1);
    return Num::toInt(std::min(double(m_seaTerr), eco->citizens() * a) * a);
}

int Country::MoneyInc() const
{
    const double m = coeffOf(sci, &Science::Monetary, 10);
    return Num::toInt((double(GrainInc()) + FishInc()) * m);
}

int Country::ScienceExp() const
{
    return Num::toInt(std::pow(double(totalScientists()), 1.6));
}
int Country::ArmyExp() const
{
    return Num::toInt(std::pow(double(totalSoldiers()), 1.8));
}
int Country::FleetExp() const
{
    return Num::toInt(std::pow(15.0 * totalShips(), 1.5));
}

int Country::Balance() const
{
    return Num::clamp64(std::int64_t(MoneyInc()) - ScienceExp() - ArmyExp() - FleetExp());
}

int Country::MaxPopulation() const
{
    return Num::toInt(m_terr * coeffOf(sci, &Science::PopulationDense, 1));
}

int Country::PeopleInc() const
{
    const int people = totalPeople();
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
    for (qsizetype i = 0; i < m_warlords.size();) {
        WarlordInfo* w = m_warlords[i];
        if (w->Morale() < 0)
            w->setMorale(0);
        if (!torUtils::isDead(w->Age(), game->random())) {
            ++i;
            continue;
        }
        game->events().Add(this, EventKind::CommanderDied, {w->Name()});
        eco->setSoldiers(Num::add(eco->soldiers(), w->Soldiers()));
        eco->setShips(Num::add(eco->ships(), w->Ships()));
        w->setSoldiers(0);
        w->setShips(0);
        m_warlords.removeAt(i);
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
        const int inc = PeopleInc();
        eco->setCitizens(Num::add(eco->citizens(), inc));
        log(EventKind::PopGrown, {QString::number(inc)});
    } else {
        log(EventKind::PopLimit);
    }

    // Deficit: units go, one a pass, until the money covers the balance.
    int deserted = 0, lostScientists = 0, soldShips = 0;
    auto shortOfMoney = [this] { return std::int64_t(eco->money()) < -std::int64_t(Balance()); };
    while (shortOfMoney()) {
        if (eco->ships() > 0) {
            eco->SellShips(1);
            ++soldShips;
            continue;
        }
        if (eco->soldiers() > 0) {
            eco->setSoldiers(eco->soldiers() - 1);
            ++deserted;
            continue;
        }
        if (eco->scientists() > 0) {
            eco->setScientists(eco->scientists() - 1);
            ++lostScientists;
            continue;
        }
        bool took = false;
        for (WarlordInfo* w : m_warlords) {
            if (w->Ships() > 0) {
                w->setShips(w->Ships() - 1);
                eco->setMoney(Num::add(eco->money(), Economy::ShipSalePrice));
                eco->setCitizens(Num::add(eco->citizens(), Economy::ShipCrew));
                ++soldShips;
                took = true;
                break;
            }
            if (w->Soldiers() > 0) {
                w->setSoldiers(w->Soldiers() - 1);
                ++deserted;
                took = true;
                break;
            }
        }
        if (shortOfMoney() && sci) {
            for (ScienceBranch* b : sci->branches) {
                if (b->BusyMen() > 0) {
                    b->setBusyMen(b->BusyMen() - 1);
                    ++lostScientists;
                    took = true;
                    break;
                }
            }
        }
        if (!took)
            break; // nothing left to give up: the balance can fall no further
    }

    eco->setMoney(Num::add(eco->money(), Balance()));

    // Events.
    const double monetary = coeffOf(sci, &Science::Monetary, 10);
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
    auto lost = [&log](int count, EventKind kind, const char* what) {
        if (count > 0)
            log(kind, {QString::number(count), QString::fromLatin1(what)});
    };
    lost(deserted, EventKind::NoWage, "Soldiers_Deserted");
    lost(lostScientists, EventKind::NoWage, "Scientists_Died");
    lost(soldShips, EventKind::ShipsSold, "Ships_Sold");
}

void Country::UpdateNeighbors(const World& world)
{
    Neighbors.assign(1, m_id);
    SeaNeighbors.assign(1, m_id);
    if (Border) {
        static constexpr int dx[4] = {1, -1, 0, 0};
        static constexpr int dy[4] = {0, 0, 1, -1};
        for (int cell : Border->cells()) {
            const QPoint p = world._matrix[std::size_t(cell)].point;
            for (int k = 0; k < 4; ++k) {
                const int nx = p.x() + dx[k], ny = p.y() + dy[k];
                if (!world.inside(nx, ny))
                    continue;
                const PointState& n = world.matr(nx, ny);
                std::vector<int>& list = n.isSeaPoint ? SeaNeighbors : Neighbors;
                if (std::find(list.begin(), list.end(), n.CurOwner) == list.end())
                    list.push_back(n.CurOwner);
            }
        }
    }
    if (startNeibs < 0)
        startNeibs = int(Neighbors.size()) - 1;
    Q_EMIT changed();
}

WarlordInfo* Country::BuyWarLord(int id, int age, int skill, int speed, const QString& name)
{
    if (age < 15 || age > 60 || skill < 1 || skill > 100 || speed < 1 || speed > 100)
        return nullptr;
    Game* game = this->game();
    if (!game)
        return nullptr;
    const int price = torUtils::CalculateWarlordCost(m_world, age, skill, speed);
    if (eco->money() < price)
        return nullptr;
    const QString finalName =
        name == QLatin1String("AIgen") ? torUtils::GetRandomTorvaneName(game->random()) : name;
    eco->setMoney(eco->money() - price);
    auto* w = new WarlordInfo(this);
    if (id < 0) {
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
    game->decide(*this, RoomMessage::BuyWarlord,
                 {qint32(w->ID()), qint32(age), qint32(skill), qint32(speed), finalName});
    return w;
}

void Country::Die(Country* killer)
{
    if (!killer)
        return;
    setKilledBy(killer->ID());
    killer->eco->setCitizens(Num::add(killer->eco->citizens(), totalPeople() / 2));
    Game* game = this->game();
    if (m_world)
        m_world->clearWater(m_id);
    for (WarlordInfo* w : m_warlords) {
        w->setParent(nullptr);
        m_fallen.emplace_back(w);
    }
    m_warlords.clear();
    Q_EMIT warlordsChanged();
    if (!m_ruledByAI && game && !game->isOnline()) {
        game->setLoser(m_id);
        Q_EMIT game->game_over();
    }
}

void Country::releaseFallen()
{
    m_fallen.clear();
}
