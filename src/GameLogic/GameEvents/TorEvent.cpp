/*
 * Holds one log entry whose setters emit changed() on every call, even for an equal value; setKind
 * alone is silent.
 */
#include "GameLogic/GameEvents/TorEvent.h"

#include "GameLogic/Country.h"

TorEvent::TorEvent(Country* country, const QString& info, int color, const QString& icon)
    : m_country(country), m_forEverybody(country == nullptr), m_info(info), m_color(color),
      m_icon(icon)
{}

void TorEvent::setCountry(Country* c)
{
    m_country = c;
    // Kept beside the pointer because a QPointer turns null when its country is deleted, which
    // must not make the entry one for everybody.
    m_forEverybody = c == nullptr;
    Q_EMIT changed();
}

void TorEvent::setInfo(const QString& v)
{
    m_info = v;
    Q_EMIT changed();
}

void TorEvent::setColor(int v)
{
    m_color = v;
    Q_EMIT changed();
}

void TorEvent::setIcon(const QString& v)
{
    m_icon = v;
    Q_EMIT changed();
}

void TorEvent::setFightInfo(std::shared_ptr<FightInfo> f)
{
    m_fight = std::move(f);
    Q_EMIT changed();
}

void TorEvent::setKind(EventKind kind, const QStringList& params)
{
    m_kind = kind;
    m_params = params;
}
