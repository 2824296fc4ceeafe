/*
 * Each setter compares before it stores, so changed() goes out only for a real change, and a nick
 * passes through OutsideText::nick() on both ways in.
 */
#include "net/PlayerInfo.h"

#include "utils/OutsideText.h"

PlayerInfo::PlayerInfo(const QString& userId, const QString& nick, const QString& lang, bool ingame,
                       QObject* parent)
    : QObject(parent), m_nick(OutsideText::nick(nick)), m_lang(lang), m_userId(userId),
      m_ingame(ingame)
{}

void PlayerInfo::setNick(const QString& typed)
{
    const QString v = OutsideText::nick(typed);
    // Compared after OutsideText::nick(), so a typed text that comes out as the present nick emits
    // nothing.
    if (m_nick == v)
        return;
    m_nick = v;
    Q_EMIT changed();
}

void PlayerInfo::setTurnDone(bool v)
{
    if (m_turnDone == v)
        return;
    m_turnDone = v;
    Q_EMIT changed();
}

void PlayerInfo::setIngame(bool v)
{
    if (m_ingame == v)
        return;
    m_ingame = v;
    Q_EMIT changed();
}

void PlayerInfo::setAway(bool v)
{
    if (m_away == v)
        return;
    m_away = v;
    Q_EMIT changed();
}
