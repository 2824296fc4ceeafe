/*
 * Ends the player's turn and runs the bar's quick actions on the current country. A press goes
 * through the time guard and the game's checks, then is either reported to the online room or
 * resolved at once by the local game. The quick actions change the local country first and, in an
 * online game, send the resulting state to the room afterwards.
 */
#include "Screens/GameBottomBar.h"

#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
#include "GameLogic/Science.h"
#include "GameLogic/WarlordInfo.h"
#include "Kavo.h"
#include "KavoView.h"
#include "Screens/GameScreenLayouts/GameTab.h"
#include "Screens/ScrGame.h"
#include "UIcontrols/SoundBtn.h"
#include "net/OnlineGameData.h"

GameBottomBar::GameBottomBar(QQuickItem* parent) : QQuickItem(parent) {}

void GameBottomBar::setScreen(ScrGame* s)
{
    if (m_screen == s)
        return;
    m_screen = s;
    Q_EMIT screenChanged();
}

void GameBottomBar::setLastClick(qint64 t)
{
    m_lastClick = t;
    m_pressed = true;
    Q_EMIT lastClickChanged();
}

bool GameBottomBar::endTurn()
{
    // Before the first accepted press there is no time to compare with, hence m_pressed. After one
    // at 1000, a press at 1499 is refused and one at 1500 goes on to the checks below.
    if (m_pressed && ScrGame::now() - m_lastClick < kPressGuardMs)
        return false;
    Game* game = Kavo::game();
    QPointer<ScrGame> screen = m_screen;
    if (!game || !screen || !screen->canEndTurn())
        return false;
    // A finished game takes no more turns (its game-over screen is on its way or missing).
    if (!Kavo::game_connection() && game->curTurn() == 0 && game->winner() != 0)
        return false;
    setLastClick(ScrGame::now());
    SoundBtn::playTurnSound();

    if (OnlineGameData* room = Kavo::game_connection()) {
        screen->showWaitPanel();
        screen->updateUserList();
        room->sendTurnDone();
        setLastClick(ScrGame::now());
        return true;
    }

    // NextTurn can lead to this bar or its screen being destroyed, so both are held by QPointer
    // and tested again before use.
    QPointer<GameBottomBar> self = this;
    {
        // The tabs catch up with the country once, when the press is through.
        GameTab::PassingTurn passing;
        game->NextTurn();
    }
    // "game_over" may have replaced the screen inside NextTurn: it then stays untouched.
    KavoView* view = KavoView::app();
    if (screen && view && view->curScreen() == screen.data() && screen->isShown())
        screen->showMap();
    if (self)
        setLastClick(ScrGame::now());
    return true;
}

void GameBottomBar::removeAllScientists()
{
    Game* game = Kavo::game();
    Country* c = game ? game->curCountry() : nullptr;
    if (!c || !c->sci)
        return;
    c->sci->removeAllScientists();
    if (OnlineGameData* room = Kavo::game_connection())
        room->sendSetSci(*c->sci);
}

void GameBottomBar::freeAllUnits()
{
    Game* game = Kavo::game();
    Country* c = game ? game->curCountry() : nullptr;
    if (!c)
        return;
    // Both loops use this one list, so the commanders sent to the room are the ones just freed.
    const QList<WarlordInfo*> commanders = c->warlords();
    for (WarlordInfo* w : commanders)
        w->FreeUnits();
    if (m_screen && m_screen->wlLayout())
        m_screen->wlLayout()->updateSliders();
    if (OnlineGameData* room = Kavo::game_connection())
        for (WarlordInfo* w : commanders)
            room->sendSetWL(*w);
}

bool GameBottomBar::isSaveVisible(const QString& tabName)
{
    return tabName != QLatin1String("science") && !Kavo::game_connection();
}

QString GameBottomBar::moneyText(int money)
{
    return QString::number(money) + QLatin1Char('$');
}

QString GameBottomBar::widthState(const QString& state, double emptyWidth, double settingsWidth,
                                  double nextBtnWidth)
{
    // The two forms switch at different widths, so the control does not flip back and forth. With
    // settingsWidth 100 and nextBtnWidth 150, "icons" becomes "full" only above 164, while "full"
    // holds until emptyWidth is 1 or less.
    if (state == QLatin1String("icons"))
        return emptyWidth > settingsWidth + nextBtnWidth - 86 ? QStringLiteral("full")
                                                              : QStringLiteral("icons");
    return emptyWidth > 1 ? QStringLiteral("full") : QStringLiteral("icons");
}
