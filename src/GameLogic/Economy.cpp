/*
 * Moves money and people between a country's purse and its free pools. The three purchases share
 * hire, which checks everything before it changes anything, while dismissals and sales check their
 * own pool first. A successful order emits changed and then goes through decide to the country's
 * game; the plain setters and setInfo change values without reporting an order.
 */
#include "GameLogic/Economy.h"

#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
#include "utils/Assign.h"
#include "utils/Num.h"
#include "utils/TextFields.h"

Economy::Economy(Country* country) : QObject(country), m_country(country) {}

void Economy::decide(RoomMessage type, int n) const
{
    // Without a country, or with a country that has no game, the order stays local and nothing is
    // sent.
    if (const Game* game = m_country ? m_country->game() : nullptr)
        game->decide(*m_country, type, {qint32(n)});
}

void Economy::setMoney(int v)
{
    if (assignChanged(m_money, v))
        Q_EMIT changed();
}

void Economy::setCitizens(int v)
{
    if (assignChanged(m_citizens, v))
        Q_EMIT changed();
}

void Economy::setScientists(int v)
{
    if (assignChanged(m_scientists, v))
        Q_EMIT changed();
}

void Economy::setSoldiers(int v)
{
    if (assignChanged(m_soldiers, v))
        Q_EMIT changed();
}

void Economy::setShips(int v)
{
    if (assignChanged(m_ships, v))
        Q_EMIT changed();
}

// A hire keeps at least one citizen beyond the crew it takes; counts below 1 are refused.
bool Economy::hire(int n, int price, int crew, int& pool)
{
    if (n <= 0)
        return false;
    // Both products are formed in 64 bits, so a huge n is refused by the comparison below instead
    // of wrapping. Two ships cost 3000 and take 20 citizens, so at least 21 citizens must be
    // there.
    const std::int64_t cost = std::int64_t(price) * n;
    const std::int64_t people = std::int64_t(crew) * n;
    if (m_money < cost || m_citizens <= people)
        return false;
    m_citizens = Num::clamp64(m_citizens - people);
    pool = Num::add(pool, n);
    m_money = Num::clamp64(m_money - cost);
    Q_EMIT changed();
    return true;
}

int Economy::HireSoldiers(int n)
{
    if (!hire(n, SoldierPrice, 1, m_soldiers))
        return 0;
    decide(RoomMessage::BuySoldiers, n);
    // Fits an int, since hire has found the same product no larger than the money.
    return SoldierPrice * n;
}

int Economy::HireScientists(int n)
{
    if (!hire(n, ScientistPrice, 1, m_scientists))
        return 0;
    decide(RoomMessage::BuyScientists, n);
    return ScientistPrice * n;
}

int Economy::BuyShips(int n)
{
    if (!hire(n, ShipPrice, ShipCrew, m_ships))
        return 0;
    decide(RoomMessage::BuyShips, n);
    return ShipPrice * n;
}

bool Economy::FireSoldiers(int n)
{
    if (n < 0 || m_soldiers < n)
        return false;
    m_soldiers -= n;
    m_citizens = Num::add(m_citizens, n);
    Q_EMIT changed();
    decide(RoomMessage::FireSoldiers, n);
    return true;
}

bool Economy::FireScientists(int n)
{
    if (n < 0 || m_scientists < n)
        return false;
    m_scientists -= n;
    m_citizens = Num::add(m_citizens, n);
    Q_EMIT changed();
    decide(RoomMessage::FireScientists, n);
    return true;
}

bool Economy::SellShips(int n)
{
    if (n < 0 || m_ships < n)
        return false;
    m_ships -= n;
    // The crew returns to the citizens in full: two ships give back 20 people and bring in 1000
    // money.
    m_citizens = Num::clamp64(m_citizens + std::int64_t(ShipCrew) * n);
    m_money = Num::clamp64(m_money + std::int64_t(ShipSalePrice) * n);
    Q_EMIT changed();
    decide(RoomMessage::SellShips, n);
    return true;
}

void Economy::setInfo(const QString& line)
{
    const QStringList f = line.split(QLatin1Char('|'));
    // The fields are assigned directly, not through the setters, so listeners get one signal once
    // all five are in place. The order must match infoLine.
    m_money = TextFields::intAt(f, 0);
    m_soldiers = TextFields::intAt(f, 1);
    m_scientists = TextFields::intAt(f, 2);
    m_ships = TextFields::intAt(f, 3);
    m_citizens = TextFields::intAt(f, 4);
    Q_EMIT changed();
}

QString Economy::infoLine() const
{
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(m_money)
        .arg(m_soldiers)
        .arg(m_scientists)
        .arg(m_ships)
        .arg(m_citizens);
}
