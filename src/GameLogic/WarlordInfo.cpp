/*
 * Carries out a commander's standing order year by year and moves soldiers and ships between it
 * and its country's economy. DoAction() is the yearly entry: it runs the order, then ages the
 * commander and brings morale back into range. Conquest goes through the country's world, with the
 * area to explore sized by CaptureSea(). Setting an order or moving units tells the game room
 * nothing; that takes a call to reportOrders(), whereas Fire() sends its own message. setInfo()
 * and infoLine() share one field order and must change together.
 */
#include "GameLogic/WarlordInfo.h"

#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Fight.h"
#include "GameLogic/Game.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/World.h"
#include "GameLogic/torUtils.h"
#include "utils/Assign.h"
#include "utils/Num.h"
#include "utils/Str.h"
#include "utils/TextFields.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Falls back to a neutral factor of 1, so the capture sizes can be worked out without a country or
// its research.
double warTechCoeff(const Country* c)
{
    return (c && c->sci) ? c->sci->WarTech->Coeff() : 1.0;
}

bool holds(const QList<OrderChoice>& list, int target)
{
    return std::any_of(list.begin(), list.end(), [target](const OrderChoice& o) {
        return o.order == WarlordInfo::ATTACK && o.target == target;
    });
}

} // namespace

// There is no QObject parent, so destroying the country does not delete the commander through Qt's
// object tree.
WarlordInfo::WarlordInfo(Country* country) : QObject(nullptr), m_country(country) {}

void WarlordInfo::setID(int v)
{
    if (assignChanged(m_id, v))
        Q_EMIT changed();
}

void WarlordInfo::setName(const QString& v)
{
    if (assignChanged(m_name, v))
        Q_EMIT changed();
}

void WarlordInfo::setAge(int v)
{
    if (assignChanged(m_age, v))
        Q_EMIT changed();
}

void WarlordInfo::setSpeed(int v)
{
    if (assignChanged(m_speed, v))
        Q_EMIT changed();
}

void WarlordInfo::setSkill(int v)
{
    if (assignChanged(m_skill, v))
        Q_EMIT changed();
}

// Takes values outside 0 to 100; DoAction() relies on this while it works and clamps at its end.
void WarlordInfo::setMorale(int v)
{
    if (assignChanged(m_morale, v))
        Q_EMIT changed();
}

void WarlordInfo::setTarget(int v)
{
    if (assignChanged(m_target, v))
        Q_EMIT changed();
}

void WarlordInfo::setAction(int v)
{
    if (assignChanged(m_action, v))
        Q_EMIT changed();
}

void WarlordInfo::setSoldiers(int v)
{
    if (assignChanged(m_soldiers, v))
        Q_EMIT changed();
}

void WarlordInfo::setShips(int v)
{
    if (assignChanged(m_ships, v))
        Q_EMIT changed();
}

QList<OrderChoice> WarlordInfo::OrdersList() const
{
    QList<OrderChoice> out;
    const int own = m_country ? m_country->ID() : 0;
    if (m_country) {
        for (int id : m_country->Neighbors)
            if (id != own)
                out.append({ATTACK, id});
        // In the sea list, id 0 stands for open water and becomes the explore order. For country 2
        // with land neighbours 1 and 3 and sea neighbours 0, 3 and 4, the result is attack 1,
        // attack 3, explore, attack 4, then the three orders that are always offered; 3 is not
        // listed twice.
        for (int id : m_country->SeaNeighbors) {
            if (id == 0)
                out.append({EXPLORE, 0});
            else if (id != own && !holds(out, id))
                out.append({ATTACK, id});
        }
    }
    out.append({DEFEND, 0});
    out.append({REST, 0});
    out.append({STUDY, 0});
    return out;
}

QVariantList WarlordInfo::ordersVariantList() const
{
    QVariantList out;
    for (const OrderChoice& o : OrdersList())
        out.append(QVariant::fromValue(o));
    return out;
}

QString WarlordInfo::Orders(int code, int target) const
{
    switch (code) {
    case DAWDLE:
        return Str::getBase("Dawdle");
    case DEFEND:
        return Str::getBase("Defend");
    case EXPLORE:
        return Str::getBase("Explore");
    case REST:
        return Str::getBase("Rest");
    case STUDY:
        return Str::getBase("Study");
    case ATTACK:
        return Str::getBase("Attack") + QLatin1Char(' ') +
               (target >= 1 ? torUtils::GetCountryName(target) : QString());
    default:
        // This uses the stored order, not the code passed in.
        return QString::number(m_action);
    }
}

void WarlordInfo::DoSomething()
{
    setAction(m_morale < 90 ? REST : STUDY);
}

void WarlordInfo::DoAction()
{
    // A commander gathered for the year before its country fell in the same year does nothing.
    if (!m_country || m_country->IsDead())
        return;
    switch (m_action) {
    case DAWDLE:
        // Morale drops before the new order is picked, so a commander at 90 falls to 89 and gets
        // REST. That order is first carried out the next year.
        setMorale(Num::sub(m_morale, 1));
        DoSomething();
        break;
    case DEFEND:
        setMorale(Num::sub(m_morale, 1));
        break;
    case EXPLORE:
        // Owner 0 is the unclaimed side of the map. Without ships the amount is 0 and TakeArea()
        // returns at once, yet the morale is still spent.
        if (World* world = m_country->world())
            world->TakeArea(m_country->ID(), 0, CaptureSea(), true);
        setMorale(Num::sub(m_morale, 2));
        break;
    case REST:
        // The gain shrinks with age: 8 points at age 30, none at 110, and a loss beyond that.
        setMorale(Num::toInt(double(m_morale) + 11 - m_age / 10.0));
        break;
    case STUDY:
        setSkill(Num::toInt(double(m_skill) + 7 - m_age / 10.0));
        setMorale(Num::sub(m_morale, 1));
        if (m_skill == 100)
            setAction(REST);
        break;
    case ATTACK:
        if (World* world = m_country->world())
            Fight::Do(this, world->country(m_target));
        break;
    default:
        break; // an order code from a bad record: the commander only ages
    }
    // Age rises after the order has run, so this year's gains used the old age. These lines still
    // touch the commander after a battle, so nothing called from the switch may delete it
    // outright.
    setAge(Num::add(m_age, 1));
    // Clamping comes last because the cases above may overshoot: a rest from 98 at age 30 gives
    // 106, which ends as 100.
    setMorale(std::clamp(m_morale, 0, 100));
}

// The pools are credited before the commander's own counts are cleared; the other way round the
// units would be lost. The country must have its economy set.
void WarlordInfo::FreeUnits()
{
    if (!m_country)
        return;
    Economy* eco = m_country->eco;
    eco->setSoldiers(Num::add(eco->soldiers(), m_soldiers));
    eco->setShips(Num::add(eco->ships(), m_ships));
    setSoldiers(0);
    setShips(0);
}

// Takes the whole free pool on top of what the commander already leads: with 300 led and 200 free
// it ends with 500 and the pool with 0.
void WarlordInfo::GetAllSoldiers()
{
    if (!m_country)
        return;
    Economy* eco = m_country->eco;
    setSoldiers(Num::add(m_soldiers, eco->soldiers()));
    eco->setSoldiers(0);
}

void WarlordInfo::GetAllShips()
{
    if (!m_country)
        return;
    Economy* eco = m_country->eco;
    setShips(Num::add(m_ships, eco->ships()));
    eco->setShips(0);
}

int WarlordInfo::CaptureLand() const
{
    // A negative count raised to a fractional power would give NaN, so it is stopped here.
    if (m_soldiers <= 0)
        return 0;
    // The exponent below 1 makes large armies less efficient: twice the soldiers take about 1.93
    // times the land. At coefficient 1 and speed 50, 1000 soldiers take about 1416 cells.
    return Num::toInt(warTechCoeff(m_country) * (1 + m_speed * 0.02) *
                      std::pow(double(m_soldiers), 0.95));
}

int WarlordInfo::CaptureSea() const
{
    if (m_ships <= 0)
        return 0;
    return Num::toInt(warTechCoeff(m_country) * (1 + m_speed * 0.02) *
                      std::pow(m_ships * 12.0, 0.96));
}

void WarlordInfo::Fire()
{
    // The membership test makes a repeated call harmless once the commander has left the list: no
    // units are returned and no message is sent twice.
    if (!m_country || !m_country->warlords().contains(this))
        return;
    FreeUnits();
    m_country->takeWarlord(this);
    // Deletion waits for the event loop, so m_id and m_country can still be read below.
    deleteLater();
    if (const Game* game = m_country->game())
        game->decide(*m_country, RoomMessage::FireWarlord, {qint32(m_id)});
}

QVariantList WarlordInfo::ordersValues() const
{
    return {qint32(m_id), qint32(m_action), qint32(m_target), qint32(m_soldiers), qint32(m_ships)};
}

void WarlordInfo::reportOrders() const
{
    if (const Game* game = m_country ? m_country->game() : nullptr)
        game->decide(*m_country, RoomMessage::SetWarlord, ordersValues());
}

void WarlordInfo::setInfo(const QString& line)
{
    // Field 0 is the line's tag and is skipped without a check. The order code is stored as it
    // comes; DoAction() ignores codes it does not know.
    const QStringList f = line.split(QLatin1Char('|'));
    setName(TextFields::textAt(f, 1));
    setID(TextFields::intAt(f, 2));
    setAge(TextFields::intAt(f, 3));
    setMorale(TextFields::intAt(f, 4));
    setSkill(TextFields::intAt(f, 5));
    setSpeed(TextFields::intAt(f, 6));
    // Units are counts: a negative count from the room would make the country's totals lie.
    setSoldiers(std::max(TextFields::intAt(f, 7), 0));
    setShips(std::max(TextFields::intAt(f, 8), 0));
    setAction(TextFields::intAt(f, 9));
    setTarget(TextFields::intAt(f, 10));
}

QString WarlordInfo::infoLine() const
{
    QString name = m_name;
    // A separator inside the name would shift every later field when setInfo() splits the line, so
    // "A|B" is written as "AB".
    name.remove(QLatin1Char('|'));
    return QStringList{QStringLiteral("w"),       name,
                       QString::number(m_id),     QString::number(m_age),
                       QString::number(m_morale), QString::number(m_skill),
                       QString::number(m_speed),  QString::number(m_soldiers),
                       QString::number(m_ships),  QString::number(m_action),
                       QString::number(m_target)}
        .join(QLatin1Char('|'));
}
