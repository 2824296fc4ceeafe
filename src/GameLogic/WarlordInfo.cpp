#include "GameLogic/WarlordInfo.h"

#include "GameLogic/Country.h"

WarlordInfo::WarlordInfo(Country* country) : QObject(nullptr), m_country(country) {}

#define TOR_SETTER(type, setter, member)                                                           \
    void WarlordInfo::setter(type v)                                                               \
    {                                                                                              \
        if (member == v)                                                                           \
            return;                                                                                \
        member = v;                                                                                \
        Q_EMIT changed();                                                                          \
    }
TOR_SETTER(int, setID, m_id)
TOR_SETTER(const QString&, setName, m_name)
TOR_SETTER(int, setAge, m_age)
TOR_SETTER(int, setSpeed, m_speed)
TOR_SETTER(int, setSkill, m_skill)
TOR_SETTER(int, setMorale, m_morale)
TOR_SETTER(int, setTarget, m_target)
TOR_SETTER(int, setAction, m_action)
TOR_SETTER(int, setSoldiers, m_soldiers)
TOR_SETTER(int, setShips, m_ships)
#undef TOR_SETTER

void WarlordInfo::DoAction()
{
    // The standing orders come with the commanders' rules; until then a commander only ages.
    if (m_country && m_country->IsDead())
        return;
    setAge(m_age + 1);
}
