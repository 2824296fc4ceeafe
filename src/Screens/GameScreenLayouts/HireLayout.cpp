/*
 * Keeps the slider choices within their limits and passes hiring and dismissal on to the current
 * country's economy. Every choice shares one change signal, so the price is read again whenever
 * age, skill or speed moves. Counts return to zero after a purchase attempt, a country change or a
 * new turn; the commander's proposal is redrawn after hiring and on each showing.
 */
#include "HireLayout.h"

#include "GameLogic/Economy.h"
#include "GameLogic/Game.h"
#include "GameLogic/torUtils.h"
#include "Kavo.h"
#include "utils/Random.h"

#include <algorithm>

HireLayout::HireLayout(QQuickItem* parent) : GameTab(parent)
{
    resetStats();
}

void HireLayout::set(int& field, int v)
{
    if (field == v)
        return;
    field = v;
    Q_EMIT choicesChanged();
}

// A finger past a slider's end gives a value outside its range; the choices keep to it.
void HireLayout::setScValue(int v)
{
    set(m_sc, std::max(v, 0));
}
void HireLayout::setSlValue(int v)
{
    set(m_sl, std::max(v, 0));
}
void HireLayout::setShValue(int v)
{
    set(m_sh, std::max(v, 0));
}
void HireLayout::setWlAge(int v)
{
    set(m_age, std::clamp(v, MinAge, MaxAge));
}
void HireLayout::setWlSkill(int v)
{
    set(m_skill, std::clamp(v, MinStat, MaxStat));
}
void HireLayout::setWlSpeed(int v)
{
    set(m_speed, std::clamp(v, MinStat, MaxStat));
}

void HireLayout::clearCounts()
{
    setScValue(0);
    setSlValue(0);
    setShValue(0);
}

// Without a game the cost is still calculated, with a null world.
int HireLayout::wlPrice() const
{
    const Game* game = Kavo::game();
    return torUtils::CalculateWarlordCost(game ? game->world() : nullptr, m_age, m_skill, m_speed);
}

int HireLayout::maxHire() const
{
    Country* c = cntr();
    if (!c)
        return 0;
    // One citizen is always held back: 10 citizens allow at most 9 hires, however much money there
    // is. With no citizens the -1 is raised to 0.
    return std::max(0, std::min(c->eco->money() / Economy::ScientistPrice, c->eco->citizens() - 1));
}

int HireLayout::maxShips() const
{
    Country* c = cntr();
    if (!c)
        return 0;
    // Both divisions drop the remainder, so a partly paid or partly crewed ship does not count.
    return std::max(0, std::min(c->eco->money() / Economy::ShipPrice,
                                (c->eco->citizens() - 1) / Economy::ShipCrew));
}

void HireLayout::hireScientists()
{
    if (Country* c = cntr())
        c->eco->HireScientists(m_sc);
    setScValue(0);
}

void HireLayout::hireSoldiers()
{
    if (Country* c = cntr())
        c->eco->HireSoldiers(m_sl);
    setSlValue(0);
}

void HireLayout::hireShips()
{
    if (Country* c = cntr())
        c->eco->BuyShips(m_sh);
    setShValue(0);
}

void HireLayout::fireScientists()
{
    if (Country* c = cntr())
        c->eco->FireScientists(c->eco->scientists());
}

void HireLayout::fireSoldiers()
{
    if (Country* c = cntr())
        c->eco->FireSoldiers(c->eco->soldiers());
}

void HireLayout::fireShips()
{
    if (Country* c = cntr())
        c->eco->SellShips(c->eco->ships());
}

void HireLayout::hireWarlord()
{
    if (Country* c = cntr())
        c->BuyWarLord(-1, m_age, m_skill, m_speed, m_name);
    resetStats();
}

void HireLayout::resetStats()
{
    // The fields are written directly rather than through the setters, so views get a single
    // signal once all four values are in place.
    m_age = MinAge;
    m_skill = MinStat;
    m_speed = MinStat;
    // The remainder keeps the index below the number of names.
    m_name = torUtils::GetTorvaneName(int(Random::app().next() * 777) % torUtils::TorvaneNameCount);
    Q_EMIT choicesChanged();
}

void HireLayout::itemChange(ItemChange change, const ItemChangeData& value)
{
    // Each showing of the tab proposes a new commander.
    if ((change == ItemSceneChange && value.window) ||
        (change == ItemVisibleHasChanged && value.boolValue))
        resetStats();
    // The base class must still see the change, as QQuickItem does its own window notification
    // there.
    QQuickItem::itemChange(change, value);
}
