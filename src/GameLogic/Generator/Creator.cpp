#include "GameLogic/Generator/Creator.h"

#include "GameLogic/Generator/Rng.h"

#include <cmath>
#include <numbers>

namespace Generator {

namespace {
// Sides in the order growth, capture and carving try them.
constexpr int kStepDx[4] = {1, 0, -1, 0};
constexpr int kStepDy[4] = {0, 1, 0, -1};
// Sides in the order a captured cell's neighbours rejoin the loser's list.
constexpr int kSideDx[4] = {-1, 1, 0, 0};
constexpr int kSideDy[4] = {0, 0, -1, 1};
// The jumps of carving, two cells away.
constexpr int kJumpDx[4] = {0, -2, 0, 2};
constexpr int kJumpDy[4] = {-2, 0, 2, 0};
} // namespace

Creator::Creator(std::unique_ptr<World> world, Rng& rng, const std::atomic<bool>* cancel)
    : m_world(std::move(world)), m_rng(rng), m_cancel(cancel)
{
    if (!m_world)
        m_world = std::make_unique<World>();
}

bool Creator::cancelled() const
{
    return m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed);
}

Creator::Outcome Creator::stopped() const
{
    return cancelled() ? Outcome::Cancelled : Outcome::Failed;
}

void Creator::finish(Outcome outcome)
{
    m_outcome = outcome;
    if (outcome != Outcome::Done)
        m_world.reset();
}

bool Creator::prepare(int Size, int CountriesNum)
{
    m_startCells.clear();
    m_balancedAmounts.clear();
    if (!m_world || Size < 1 || Size > kMaxSize || CountriesNum < 1 ||
        CountriesNum > kMaxCountries || CountriesNum > Size * Size) {
        finish(Outcome::Refused);
        return false;
    }
    m_world->CreateEmptyWorldWithCountries(Size, CountriesNum);
    return true;
}

void Creator::GenerateRandomWorld(int Size, int CountriesNum, double WaterPerc)
{
    // A missing percentage (not a number) makes a map without sea; outside 0..100 there is no
    // sensible map.
    if (!std::isnan(WaterPerc) && !(WaterPerc >= 0 && WaterPerc <= 100)) {
        finish(Outcome::Refused);
        return;
    }
    if (!prepare(Size, CountriesNum))
        return;
    World& w = *m_world;
    const int cells = w.size() * w.size();
    _WaterPercent = WaterPerc / 100;
    _waterAmount = std::isnan(_WaterPercent) ? 0 : int(double(cells) * _WaterPercent);
    _landAmount = cells - _waterAmount;
    if (!GenerateMap()) {
        finish(stopped());
        return;
    }
    if (_WaterPercent > 0) {
        if (!GenerateWater()) {
            finish(stopped());
            return;
        }
        for (PointState& p : w._matrix)
            if (p.CurOwner == 0)
                p.isSeaPoint = true;
    }
    finish(Outcome::Done);
}

void Creator::GenerateRealWorld(int Size, int CountriesNum, const QByteArray& RealData)
{
    if (Size >= 1 && Size <= kMaxSize && RealData.size() != qsizetype(4) * Size * Size) {
        finish(Outcome::Refused);
        return;
    }
    if (!prepare(Size, CountriesNum))
        return;
    World& w = *m_world;
    const int cells = Size * Size;
    int sea = 0;
    _landAmount = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(RealData.constData());
    for (int i = 0; i < cells; ++i) {
        // A picture row becomes a world column: x from the row, y from the pixel in the row.
        PointState& p = w.GetPoint(i / Size, i % Size);
        p.isSeaPoint = bytes[4 * i + 3] >= 250;
        if (p.isSeaPoint)
            ++sea;
        else
            ++_landAmount;
    }
    if (sea > cells / 2) {
        finish(Outcome::TooMuchSea);
        return;
    }
    if (!GenerateMap()) {
        finish(stopped());
        return;
    }
    for (PointState& p : w._matrix)
        if (p.isSeaPoint)
            p.CurOwner = 0;
    finish(Outcome::Done);
}

bool Creator::GenerateMap()
{
    return GenerateStartPoints() && GrowCountries() && BalanceTerritory();
}

bool Creator::GenerateStartPoints()
{
    World& w = *m_world;
    const int size = w.size();
    for (int c = 1; c <= w.countriesNum(); ++c) {
        int x = 0, y = 0;
        bool found = false;
        for (int draw = 0; draw < kMaxStartDraws; ++draw) {
            if ((draw & 1023) == 1023 && cancelled())
                return false;
            x = int(m_rng.next() * 1024) % size;
            y = int(m_rng.next() * 1024) % size;
            if (w.GetPoint(x, y).CurOwner == 0) {
                found = true;
                break;
            }
        }
        int cell = w.indexOf(x, y);
        if (!found) {
            // Crowded map: the next free cell after the last one drawn, in index order. There is
            // one, since there are no more countries than cells.
            const int cells = size * size;
            for (int k = 1; k < cells && w._matrix[std::size_t(cell)].CurOwner != 0; ++k)
                cell = (cell + 1) % cells;
        }
        w._matrix[std::size_t(cell)].CurOwner = c;
        w.border(c).add(cell);
        --w.TerrAmount[0];
        m_startCells.push_back(cell);
    }
    return true;
}

bool Creator::GrowCountries()
{
    World& w = *m_world;
    const int n = w.countriesNum();
    m_terNorm = _landAmount / n;
    std::vector<char> active(std::size_t(n) + 1, 1);
    m_enclosed.assign(w._matrix.size(), 0);
    m_growFrom.assign(std::size_t(n) + 1, 0);
    while (w.TerrAmount[0] > 0) {
        if (cancelled())
            return false;
        bool claimed = false;
        for (int c = 1; c <= n; ++c) {
            if (!active[std::size_t(c)])
                continue;
            if (TryBorderGrow(c))
                claimed = true;
            else
                active[std::size_t(c)] = 0;
        }
        // Cannot happen on a square map with a start cell (the unowned cells always touch an
        // active country), but a loop that makes no claim must not run on.
        if (!claimed)
            return false;
    }
    return true;
}

bool Creator::TryBorderGrow(int c)
{
    World& w = *m_world;
    BorderList& list = w.border(c);
    const std::size_t length = list.size();
    // The entries in front of the last claim are all enclosed, and a claim changes the list only
    // where it was made and at the end: the walk goes on from there.
    std::size_t& from = m_growFrom[std::size_t(c)];
    for (std::size_t i = from; i < length; ++i) {
        const int cell = list.at(i);
        if (m_enclosed[std::size_t(cell)])
            continue;
        if (claimBeside(c, i)) {
            from = i;
            return true;
        }
        m_enclosed[std::size_t(cell)] = 1;
    }
    return false;
}

bool Creator::claimBeside(int c, std::size_t i)
{
    World& w = *m_world;
    BorderList& list = w.border(c);
    const QPoint p = w.pointAt(list.at(i));
    for (int k = 0; k < 4; ++k) {
        const int nx = p.x() + kStepDx[k], ny = p.y() + kStepDy[k];
        if (!w.inside(nx, ny) || w.GetPoint(nx, ny).CurOwner != 0)
            continue;
        w.GetPoint(nx, ny).CurOwner = c;
        list.add(w.indexOf(nx, ny));
        if (!w.IsBorderPoint(c, nx, ny))
            list.removeAt(list.size() - 1);
        if (!w.IsBorderPoint(c, p.x(), p.y()))
            list.removeAt(i);
        --w.TerrAmount[0];
        return true;
    }
    return false;
}

bool Creator::BalanceTerritory()
{
    World& w = *m_world;
    const int n = w.countriesNum();
    std::vector<int>& amount = w.TerrAmount;
    for (const PointState& p : w._matrix)
        if (!p.isSeaPoint)
            ++amount[std::size_t(p.CurOwner)];

    m_growAPair = {-1, -1};
    int previous = 100000, current = 0, stalls = 0, under = 1;
    while (under > 0) {
        if (previous <= current) {
            ++stalls;
            if (stalls > n)
                break;
        }
        previous = current;
        current = 0;
        under = 0;
        for (int c = 1; c <= n; ++c) {
            if (cancelled())
                return false;
            Country& country = w.country(c);
            const auto at = [&amount](int id) { return amount[std::size_t(id)]; };
            if (at(c) >= m_terNorm) {
                current += at(c) - m_terNorm;
                country.UpdateNeighbors(w);
                int target = c;
                for (int id : country.Neighbors)
                    if (at(id) < at(target))
                        target = id;
                if (target != c)
                    while (at(c) > m_terNorm && at(target) < at(c))
                        if (!GrowCountry(target, c))
                            break;
            } else {
                ++under;
                current += m_terNorm - at(c);
                country.UpdateNeighbors(w);
                int source = 0;
                for (int id : country.Neighbors)
                    if (at(id) > at(source))
                        source = id;
                for (int id : country.SeaNeighbors)
                    if (at(id) > at(source))
                        source = id;
                if (source != c && source != 0)
                    while (at(c) < m_terNorm && at(source) > at(c))
                        if (!GrowCountry(c, source))
                            break;
            }
        }
    }
    m_balancedAmounts = amount;
    return true;
}

bool Creator::GrowCountry(int taker, int victim)
{
    return TryBorderGrowA(taker, victim);
}

bool Creator::TryBorderGrowA(int taker, int victim)
{
    BorderList& list = m_world->border(taker);
    // While one country takes from one other, the entries in front of the last capture have no
    // cell of the victim beside them (the victim only loses cells), and a capture changes the list
    // only where it was made and at the end: the next capture is looked for from there.
    std::size_t from = 0;
    if (m_growAPair == std::pair{taker, victim})
        from = m_growAFrom;
    m_growAPair = {-1, -1};
    for (std::size_t i = from; i < list.size(); ++i) {
        if (captureBeside(taker, victim, i)) {
            m_growAPair = {taker, victim};
            m_growAFrom = i;
            return true;
        }
    }
    return false;
}

bool Creator::captureBeside(int taker, int victim, std::size_t i)
{
    World& w = *m_world;
    const QPoint p = w.pointAt(w.border(taker).at(i));
    for (int k = 0; k < 4; ++k) {
        const int nx = p.x() + kStepDx[k], ny = p.y() + kStepDy[k];
        if (!w.inside(nx, ny) || w.GetPoint(nx, ny).CurOwner != victim)
            continue;
        CatchPoint(taker, victim, w.indexOf(nx, ny));
        CheckBorderPoint(taker, i);
        if (!w.GetPoint(nx, ny).isSeaPoint) {
            ++w.TerrAmount[std::size_t(taker)];
            --w.TerrAmount[std::size_t(victim)];
        }
        return true;
    }
    return false;
}

void Creator::CatchPoint(int taker, int victim, int cell)
{
    World& w = *m_world;
    const QPoint p = w.pointAt(cell);
    w._matrix[std::size_t(cell)].CurOwner = taker;
    if (w.IsBorderPoint(taker, p.x(), p.y()))
        w.border(taker).add(cell);
    w.border(victim).remove(cell);
    CheckForBorder(victim, cell);
}

void Creator::CheckForBorder(int victim, int cell)
{
    World& w = *m_world;
    const QPoint p = w.pointAt(cell);
    BorderList& list = w.border(victim);
    for (int k = 0; k < 4; ++k) {
        const int nx = p.x() + kSideDx[k], ny = p.y() + kSideDy[k];
        if (w.inside(nx, ny) && w.GetPoint(nx, ny).CurOwner == victim)
            list.add(w.indexOf(nx, ny));
    }
}

void Creator::CheckBorderPoint(int id, std::size_t pos)
{
    World& w = *m_world;
    BorderList& list = w.border(id);
    const QPoint p = w.pointAt(list.at(pos));
    if (!w.IsBorderPoint(id, p.x(), p.y()))
        list.removeAt(pos);
}

bool Creator::GenerateWater()
{
    World& w = *m_world;
    BorderList& water = w.border(0);
    m_dryFor.assign(w._matrix.size(), 0);
    m_dryRun.assign(w._matrix.size(), 0);
    m_dryRunList.assign(w._matrix.size(), 0);
    m_waterList = 0;
    for (int c = 1; c <= w.countriesNum(); ++c) {
        BorderList& own = w.border(c);
        const auto amount = [&w, c] { return w.TerrAmount[std::size_t(c)]; };
        bool carving = amount() > m_terNorm && !own.empty();
        while (carving) {
            water.clear();
            ++m_waterList;
            water.add(own.back());
            bool fresh = true;
            bool restart = false;
            while (amount() >= m_terNorm) {
                if (cancelled())
                    return false;
                if (!GrowWaterInCountry(c)) {
                    restart = true;
                    break;
                }
                fresh = false;
            }
            // A fresh water list that carves nothing would carve nothing again: the country is
            // done then.
            carving = restart && !fresh && amount() > m_terNorm && !own.empty();
        }
        water.clear();
    }
    return true;
}

bool Creator::GrowWaterInCountry(int c)
{
    World& w = *m_world;
    BorderList& water = w.border(0);
    const double borderLength = double(w.border(c).size());
    // Entries with nothing left to carve draw their number all the same; those draws are passed
    // over in one go when the walk next needs a number.
    std::uint64_t unused = 0;
    for (std::size_t i = 0; i < water.size(); ++i) {
        const int cell = water.at(i);
        if (m_dryFor[std::size_t(cell)] == c) {
            // The entries after a dry one that were found dry with it are passed over at once.
            std::size_t end = i + dryRun(cell);
            while (end < water.size() && m_dryFor[std::size_t(water.at(end))] == c)
                end += dryRun(water.at(end));
            m_dryRun[std::size_t(cell)] = int(end - i);
            unused += end - i;
            i = end - 1;
            continue;
        }
        m_rng.skip(unused);
        unused = 0;
        const WaterReach reach = waterReach(c, i);
        if (reach.jump < 0 && reach.step < 0) {
            // Nothing of the country within reach: no number is drawn now (it is passed over with
            // the others), and the entry stays dry for this country.
            m_dryFor[std::size_t(cell)] = c;
            m_dryRun[std::size_t(cell)] = 1;
            m_dryRunList[std::size_t(cell)] = m_waterList;
            ++unused;
            continue;
        }
        const int target = carveTarget(i, borderLength, reach);
        if (target < 0)
            continue;
        carve(c, i, target);
        return true;
    }
    m_rng.skip(unused);
    return false;
}

int Creator::dryRun(int cell) const
{
    return m_dryRunList[std::size_t(cell)] == m_waterList ? m_dryRun[std::size_t(cell)] : 1;
}

Creator::WaterReach Creator::waterReach(int c, std::size_t i) const
{
    const World& w = *m_world;
    const QPoint at = w.pointAt(w.border(0).at(i));
    const int x = at.x(), y = at.y();
    const auto owned = [&w, c](int nx, int ny) {
        return w.inside(nx, ny) && w.GetPoint(nx, ny).CurOwner == c;
    };
    WaterReach reach;
    for (int k = 0; k < 4 && reach.jump < 0; ++k)
        if (owned(x + kJumpDx[k], y + kJumpDy[k]))
            reach.jump = w.indexOf(x + kJumpDx[k], y + kJumpDy[k]);
    for (int k = 0; k < 4 && reach.step < 0; ++k)
        if (owned(x + kStepDx[k], y + kStepDy[k]))
            reach.step = w.indexOf(x + kStepDx[k], y + kStepDy[k]);
    return reach;
}

// One entry of the water list draws its number: with chance p a jump of two cells, else (or when
// no jump lands on the country) a step to a side.
int Creator::carveTarget(std::size_t i, double borderLength, const WaterReach& reach)
{
    const double r = m_rng.next();
    if (reach.jump >= 0) {
        // The jump chance sweeps up and down four times along a list as long as the border.
        const double p = borderLength > 0
                             ? (1 - std::cos(8 * std::numbers::pi * double(i) / borderLength)) / 2
                             : 0.0;
        if (r < p)
            return reach.jump;
    }
    return reach.step;
}

void Creator::carve(int c, std::size_t i, int target)
{
    CatchPoint(0, c, target);
    CheckBorderPoint(0, i);
    --m_world->TerrAmount[std::size_t(c)];
}

} // namespace Generator
