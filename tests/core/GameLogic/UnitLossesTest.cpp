// The yearly deficit passes and the computer opponent's dismissals take their units in closed
// form. Each is compared here with the plain rule, one unit a pass, kept as the reference, over a
// table of seeded and extreme positions: the same figures to the unit, the same counts.
#include "GameLogic/AI.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "support/TestWorld.h"
#include "utils/Num.h"
#include "utils/Random.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// A position of one country: its purse and pools, its commanders' units, its branches' busy
// scientists (in the working order) and the levels that set its income.
struct Position
{
    std::string name;
    int land = 40, sea = 10;
    int money = 0, citizens = 0, ships = 0, soldiers = 0, scientists = 0;
    std::vector<std::pair<int, int>> commanders; // ships, soldiers
    std::vector<int> busy;                       // first branches of the working order
    int agriculture = 1, monetary = 1;
};

// Country 1 on a 20 x 20 map, set to the position.
Country& place(const Position& p)
{
    std::vector<std::string> rows(20, std::string(20, '.'));
    for (int i = 0; i < p.land + p.sea; ++i)
        rows[std::size_t(i / 20)][std::size_t(i % 20)] = i < p.land ? '1' : 'A';
    Game* g = makeGame(rows, 2);
    for (Country* c : g->world()->Countries)
        c->init();
    Country& c = *g->world()->Countries[1];
    c.sci->Agriculture->SetScience(QStringLiteral("%1,0,0").arg(p.agriculture));
    c.sci->Monetary->SetScience(QStringLiteral("%1,0,0").arg(p.monetary));
    c.eco->setMoney(Num::kMax);
    for (const auto& [ships, soldiers] : p.commanders) {
        WarlordInfo* w = c.BuyWarLord(-1, 30, 1, 1, QStringLiteral("W"));
        w->setShips(ships);
        w->setSoldiers(soldiers);
    }
    for (std::size_t i = 0; i < p.busy.size(); ++i)
        c.sci->branches[i]->setBusyMen(p.busy[i]);
    c.eco->setMoney(p.money);
    c.eco->setCitizens(p.citizens);
    c.eco->setShips(p.ships);
    c.eco->setSoldiers(p.soldiers);
    c.eco->setScientists(p.scientists);
    return c;
}

// Every figure the passes may change.
std::vector<int> figures(const Country& c)
{
    std::vector<int> out{c.eco->money(), c.eco->citizens(), c.eco->ships(), c.eco->soldiers(),
                         c.eco->scientists()};
    for (const WarlordInfo* w : c.warlords()) {
        out.push_back(w->Ships());
        out.push_back(w->Soldiers());
    }
    for (const ScienceBranch* b : c.sci->branches)
        out.push_back(b->BusyMen());
    return out;
}

// The deficit passes as the rule states them: one unit a pass.
Country::DeficitLosses referenceDeficit(Country& c)
{
    Country::DeficitLosses lost;
    auto shortOfMoney = [&c] { return std::int64_t(c.eco->money()) < -std::int64_t(c.Balance()); };
    while (shortOfMoney()) {
        if (c.eco->ships() > 0) {
            c.eco->SellShips(1);
            ++lost.soldShips;
            continue;
        }
        if (c.eco->soldiers() > 0) {
            c.eco->setSoldiers(c.eco->soldiers() - 1);
            ++lost.deserted;
            continue;
        }
        if (c.eco->scientists() > 0) {
            c.eco->setScientists(c.eco->scientists() - 1);
            ++lost.lostScientists;
            continue;
        }
        bool took = false;
        for (WarlordInfo* w : c.warlords()) {
            if (w->Ships() > 0) {
                w->setShips(w->Ships() - 1);
                c.eco->setMoney(Num::add(c.eco->money(), Economy::ShipSalePrice));
                c.eco->setCitizens(Num::add(c.eco->citizens(), Economy::ShipCrew));
                ++lost.soldShips;
                took = true;
                break;
            }
            if (w->Soldiers() > 0) {
                w->setSoldiers(w->Soldiers() - 1);
                ++lost.deserted;
                took = true;
                break;
            }
        }
        if (shortOfMoney()) {
            for (ScienceBranch* b : c.sci->branches) {
                if (b->BusyMen() > 0) {
                    b->setBusyMen(b->BusyMen() - 1);
                    ++lost.lostScientists;
                    took = true;
                    break;
                }
            }
        }
        if (!took)
            break;
    }
    return lost;
}

// The opponent's dismissals as the rule states them: one step at a time. Answers how many steps
// took one unit of each kind at once (the army and the fleet costing the same).
int referenceFiring(Country& c)
{
    Economy& eco = *c.eco;
    for (ScienceBranch* b : c.sci->branches) {
        eco.setScientists(Num::add(eco.scientists(), b->BusyMen()));
        b->setBusyMen(0);
    }
    for (WarlordInfo* w : c.warlords())
        w->FreeUnits();
    int ties = 0;
    while (c.Balance() < c.ai->MinBalanceAmount()) {
        const int sci = c.ScienceExp(), army = c.ArmyExp(), fleet = c.FleetExp();
        if (std::int64_t(sci) + army + fleet <= 0)
            break;
        if (sci >= army && sci >= fleet) {
            eco.FireScientists(1);
        } else if (army > sci && army > fleet) {
            eco.FireSoldiers(1);
        } else if (fleet > sci && fleet > army) {
            eco.SellShips(1);
        } else {
            ++ties;
            if (eco.scientists() > 0)
                eco.FireScientists(1);
            eco.FireSoldiers(1);
            eco.SellShips(1);
        }
    }
    return ties;
}

// Positions drawn from a fixed seed: pools, commanders and busy scientists of every size up to
// `most`, with the income of a few levels.
std::vector<Position> seeded(int count, int most, std::uint64_t seed)
{
    Random r;
    r.seed(seed);
    auto upTo = [&](int n) { return int(r.next() * (n + 1)); };
    std::vector<Position> out;
    for (int i = 0; i < count; ++i) {
        Position p;
        p.name = "seeded " + std::to_string(seed) + "/" + std::to_string(i);
        p.land = upTo(200);
        p.sea = upTo(100);
        p.money = upTo(most) * upTo(3);
        p.citizens = upTo(most);
        p.ships = upTo(most / 10);
        p.soldiers = upTo(most);
        p.scientists = upTo(most);
        for (int k = upTo(3); k > 0; --k)
            p.commanders.push_back({upTo(most / 10), upTo(most)});
        for (int k = upTo(6); k > 0; --k)
            p.busy.push_back(upTo(most / 2));
        p.agriculture = 1 + upTo(6);
        p.monetary = 1 + upTo(6);
        out.push_back(p);
    }
    return out;
}

// Positions at the edges: costs at the 32-bit bound, money and citizens at it, no land, no units,
// income at the highest levels.
std::vector<Position> extremes()
{
    const int big = Num::kMax;
    std::vector<Position> out;
    auto add = [&out](const char* name, auto set) {
        Position p;
        p.name = name;
        set(p);
        out.push_back(std::move(p));
    };
    add("no units", [](Position&) {});
    add("every cost past the bound", [](Position& p) {
        p.ships = 120000;
        p.soldiers = 160000;
        p.scientists = 700000;
    });
    add("past the bound, with commanders and busy scientists", [](Position& p) {
        p.citizens = 5000;
        p.ships = 115000;
        p.soldiers = 155000;
        p.scientists = 690000;
        p.commanders = {{2000, 3000}, {0, 160000}, {120000, 0}};
        p.busy = {700000, 3, 0, 50};
    });
    add("money at the bound", [&](Position& p) {
        p.money = big;
        p.ships = 200000;
        p.soldiers = 200000;
    });
    add("citizens at the bound", [&](Position& p) {
        p.citizens = big;
        p.ships = 50000;
        p.soldiers = 90000;
    });
    add("income at the bound", [](Position& p) {
        p.land = 0;
        p.sea = 400;
        p.citizens = 100000;
        p.ships = 130000;
        p.scientists = 900000;
        p.agriculture = 1000;
        p.monetary = 1000;
    });
    add("a high income", [](Position& p) {
        p.land = 400;
        p.sea = 0;
        p.citizens = 400;
        p.ships = 20000;
        p.soldiers = 40000;
        p.scientists = 40000;
        p.agriculture = 12;
        p.monetary = 15;
    });
    add("only commanders", [](Position& p) {
        p.land = 0;
        p.sea = 0;
        p.commanders = {{0, 0}, {3, 5}, {0, 200000}};
        p.busy = {0, 2, 90000};
    });
    add("only busy scientists", [](Position& p) { p.busy = {100, 0, 700000, 1}; });
    return out;
}

template <class Run>
void compareAll(const std::vector<Position>& table, Run run)
{
    for (const Position& p : table) {
        SCOPED_TRACE(p.name);
        GlobalReset reset;
        Country& closed = place(p);
        Game* first = Kavo::game();
        Kavo::setGame(nullptr);
        Country& plain = place(p);
        run(closed, plain);
        EXPECT_EQ(figures(closed), figures(plain));
        delete first;
    }
}

} // namespace

TEST(UnitLosses, TheDeficitPassesGiveWhatOneUnitAPassGives)
{
    std::vector<Position> table = extremes();
    for (std::uint64_t seed : {1, 2, 3})
        for (Position& p : seeded(60, seed == 3 ? 20000 : 300, seed))
            table.push_back(std::move(p));
    compareAll(table, [](Country& closed, Country& plain) {
        const Country::DeficitLosses a = closed.PayDeficit();
        const Country::DeficitLosses b = referenceDeficit(plain);
        EXPECT_EQ(a.deserted, b.deserted);
        EXPECT_EQ(a.lostScientists, b.lostScientists);
        EXPECT_EQ(a.soldShips, b.soldShips);
    });
}

TEST(UnitLosses, TheOpponentsDismissalsGiveWhatOneStepAtATimeGives)
{
    std::vector<Position> table = extremes();
    for (std::uint64_t seed : {4, 5, 6})
        for (Position& p : seeded(40, seed == 6 ? 30000 : 400, seed))
            table.push_back(std::move(p));
    int ties = 0;
    compareAll(table, [&ties](Country& closed, Country& plain) {
        closed.ai->DoFiring();
        ties += referenceFiring(plain);
    });
    // The table reaches the steps where army and fleet cost the same.
    EXPECT_GT(ties, 0);
}

// The largest pools a record may hold: the passes take no longer than for a few units.
TEST(UnitLosses, PoolsAtTheBoundAreSettledAtOnce)
{
    const int big = Num::kMax;
    std::vector<Position> table(2);
    table[0].name = "free soldiers";
    table[0].soldiers = 1000000000;
    Position& all = table[1];
    all.name = "every pool";
    all.citizens = all.ships = all.soldiers = all.scientists = big;
    all.commanders = {{big, big}, {big, big}};
    all.busy = {big, big, big, big, big, big};
    for (const Position& p : table) {
        SCOPED_TRACE(p.name);
        for (bool human : {true, false}) {
            GlobalReset reset;
            Country& c = place(p);
            c.setIsRuledByAI(!human);
            QElapsedTimer clock;
            clock.start();
            if (!human)
                c.ai->DoFiring();
            c.CalculateYear();
            EXPECT_LT(clock.elapsed(), 500);
            EXPECT_GE(c.eco->money(), 0);
        }
    }
}
