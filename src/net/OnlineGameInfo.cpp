#include "net/OnlineGameInfo.h"

#include <algorithm>
#include <cmath>

OnlineGameInfo::OnlineGameInfo(const QString& gameId, const QString& ownerId,
                               const QString& ownerNick, const QVariant& countries,
                               const QVariant& size, const QVariant& year, QObject* parent)
    : QObject(parent), m_gameId(gameId), m_ownerId(ownerId), m_ownerNick(ownerNick),
      m_countries(number(countries)), m_size(number(size)), m_year(number(year))
{}

double OnlineGameInfo::number(const QVariant& v)
{
    bool ok = false;
    const double d =
        v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

void OnlineGameInfo::setPlayers(double v)
{
    // Relayed comings and goings can miss or repeat one; a count outside the game's seats is
    // none the player should see.
    if (!(v >= 0))
        v = 0;
    v = std::min(v, std::max(m_countries, 0.0));
    if (m_players == v)
        return;
    m_players = v;
    Q_EMIT changed();
}
