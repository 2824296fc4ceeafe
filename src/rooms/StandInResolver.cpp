/*
 * Plays a game in which only the year number moves on: each turn hands back the map given to
 * begin, and decisions are checked and noted but change nothing. Defeats come from script alone;
 * resolveYear records them in m_lost, which ends that country's turns and has apply refuse it.
 */
#include "rooms/StandInResolver.h"

#include "GameLogic/RoomMessage.h"

TurnResolver::Year StandInResolver::begin(const QByteArray& map, int, int,
                                          const std::vector<int>& playerCountries)
{
    m_map = map;
    m_players = playerCountries;
    m_year = 1;
    return make();
}

bool StandInResolver::apply(int country, const QString& type, const QVariantList& values)
{
    const auto* shape =
        RoomMessages::find(RoomMessages::Room::Game, RoomMessages::Direction::ToRoom, type);
    if (!shape || !RoomMessages::matches(*shape, values) || m_lost.count(country))
        return false;
    decisions.append(QStringLiteral("%1:%2").arg(country).arg(type));
    return true;
}

void StandInResolver::setPlayerPresent(int country, bool present)
{
    if (present)
        away.erase(country);
    else
        away.insert(country);
}

void StandInResolver::setDone(int country)
{
    done.insert(country);
}

TurnResolver::Year StandInResolver::resolveYear()
{
    playedByComputer.clear();
    // With 2 and 3 away and 3 done, only 2 goes in; done may be cleared only afterwards.
    for (int c : away)
        if (!done.count(c))
            playedByComputer.insert(c);
    done.clear();
    ++m_year;
    ++resolved;
    Year y = make();
    if (script)
        script(y);
    // The turns were made before the script ran, so a country lost just now still has one.
    for (const auto& [country, killer] : y.lost) {
        m_lost.insert(country);
        y.turns.erase(country);
    }
    return y;
}

void StandInResolver::dropDecisions(int country)
{
    // The colon keeps country 1 from also matching "12:buysc".
    const QString mine = QStringLiteral("%1:").arg(country);
    decisions.removeIf([&](const QString& d) { return d.startsWith(mine); });
}

QVariantList StandInResolver::currentTurn(int country) const
{
    return {qint32(m_year), qint32(country), m_map, QString(), QString()};
}

TurnResolver::Year StandInResolver::make() const
{
    Year y;
    y.year = m_year;
    for (int c : m_players)
        if (!m_lost.count(c))
            y.turns[c] = currentTurn(c);
    return y;
}
