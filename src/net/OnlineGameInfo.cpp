/*
 * Turns the loosely typed values of a listed room into plain numbers and judges whether they
 * describe a playable game. Conversion makes unusable input 0, so the constructor also records
 * whether the original types were acceptable, and isSound() needs both results. The player count
 * alone changes later, held within the seats.
 */
#include "net/OnlineGameInfo.h"

#include "net/OnlineTurn.h"
#include "utils/OutsideText.h"
#include <algorithm>

#include <cmath>

OnlineGameInfo::OnlineGameInfo(const QString& gameId, const QString& ownerId,
                               const QString& ownerNick, const QVariant& countries,
                               const QVariant& size, const QVariant& year, QObject* parent)
    : QObject(parent), m_gameId(gameId), m_ownerId(ownerId),
      m_ownerNick(OutsideText::nick(ownerNick)), m_countries(number(countries)),
      m_size(number(size)), m_year(number(year)),
      m_typesSound(isNumber(countries) && isNumber(size) && (!year.isValid() || isNumber(year)))
{}

bool OnlineGameInfo::isNumber(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QString:
        return true;
    default:
        return false; // a Boolean is no count
    }
}

bool OnlineGameInfo::isSound() const
{
    const auto whole = [](double v, double lo, double hi) {
        return v >= lo && v <= hi && v == std::floor(v);
    };
    // The type flag catches what the numbers hide: a Boolean true converts to 1 and would pass as
    // a whole number.
    return m_typesSound && whole(m_countries, MinCountries, MaxCountries) &&
           whole(m_size, MinSize, MaxSize) && whole(m_year, 0, OnlineTurn::MaxYear);
}

double OnlineGameInfo::number(const QVariant& v)
{
    bool ok = false;
    const double d =
        v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    // Text such as "inf" or "nan" parses successfully, so ok alone is not enough.
    return ok && std::isfinite(d) ? d : 0;
}

void OnlineGameInfo::setPlayers(double v)
{
    // Relayed comings and goings can miss or repeat one; a count outside the game's seats is
    // none the player should see.
    if (!(v >= 0))
        v = 0;
    // With 4 countries, 6 becomes 4; a negative country count gives 0.
    v = std::min(v, std::max(m_countries, 0.0));
    // Compared after clamping, so a surplus join in a full game emits nothing.
    if (m_players == v)
        return;
    m_players = v;
    Q_EMIT changed();
}
