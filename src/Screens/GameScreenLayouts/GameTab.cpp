#include "GameTab.h"

#include "Kavo.h"

namespace {

int g_passing = 0;

// Every tab, to be told when a press begins and ends.
QList<GameTab*>& tabs()
{
    static QList<GameTab*> all;
    return all;
}

void tellTabs()
{
    for (GameTab* t : std::as_const(tabs()))
        Q_EMIT t->liveChanged();
}

} // namespace

GameTab::GameTab(QQuickItem* parent) : QQuickItem(parent)
{
    tabs().append(this);
    connect(this, &QQuickItem::visibleChanged, this, &GameTab::liveChanged);
    connect(Kavo::notices(), &KavoNotices::gameChanged, this, &GameTab::attachGame);
    attachGame();
}

GameTab::~GameTab()
{
    tabs().removeOne(this);
}

GameTab::PassingTurn::PassingTurn()
{
    if (g_passing++ == 0)
        tellTabs();
}

GameTab::PassingTurn::~PassingTurn()
{
    if (--g_passing == 0)
        tellTabs();
}

bool GameTab::passingTurn()
{
    return g_passing > 0;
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
