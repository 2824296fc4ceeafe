#include "GameTab.h"

#include "Kavo.h"

GameTab::GameTab(QQuickItem* parent) : QQuickItem(parent)
{
    connect(Kavo::notices(), &KavoNotices::gameChanged, this, &GameTab::attachGame);
    attachGame();
}

QString GameTab::getState(double width, double height)
{
    return (width > height && width > 500) ? QStringLiteral("hor") : QStringLiteral("ver");
}

void GameTab::attachGame()
{
    disconnect(m_countryConn);
    disconnect(m_turnConn);
    m_game = Kavo::game();
    if (m_game) {
        m_countryConn = connect(m_game, &Game::curCountryChanged, this, &GameTab::followCountry);
        m_turnConn = connect(m_game, &Game::next_turn, this, [this] { nextTurn(); });
        // A game that goes away takes its countries with it.
        connect(m_game, &QObject::destroyed, this, &GameTab::followCountry, Qt::UniqueConnection);
    }
    followCountry();
}

void GameTab::followCountry()
{
    // While a year is resolved the turn is 0, which would name the world's "nobody" entry.
    Country* now = (m_game && m_game == Kavo::game() && m_game->curTurn() > 0)
                       ? m_game->curCountry()
                       : nullptr;
    if (now == m_cntr)
        return;
    disconnect(m_goneConn);
    m_cntr = now;
    if (m_cntr)
        m_goneConn = connect(m_cntr, &QObject::destroyed, this, &GameTab::followCountry);
    countryChanged();
    Q_EMIT cntrChanged();
}
