#include "Screens/ScrGame.h"

#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
#include "GameLogic/World.h"
#include "Kavo.h"
#include "KavoView.h"
#include "Screens/GameTabBar.h"
#include "Settings.h"
#include "net/OnlineGameData.h"
#include "net/OnlineSession.h"
#include "platform/gui/AdsCalls.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <QtMath>

#include <cmath>

namespace {

qint64 appClock()
{
    return Settings::msSinceStart();
}

struct TurnClock
{
    qint64 (*clock)() = &appClock;
    qint64 turnTimer = -1;
};

TurnClock& shared()
{
    static TurnClock c;
    return c;
}

// Whether the board must be hidden between turns: more than one person plays on the device and
// more than one of their countries still lives.
bool needsCover(const Game& g)
{
    if (g.playersNum() <= 1 || !g.world())
        return false;
    int living = 0;
    for (const Country* c : g.world()->Countries)
        if (c->ID() > 0 && !c->IsRuledByAI() && !c->IsDead())
            ++living;
    return living > 1;
}

} // namespace

ScrGame::ScrGame(QQuickItem* parent) : BaseScreen(parent)
{
    connect(Kavo::notices(), &KavoNotices::gameConnectionChanged, this, &ScrGame::onlineChanged);
    connect(Kavo::notices(), &KavoNotices::gameConnectionChanged, this, &ScrGame::panelsChanged);
    connect(this, &BaseScreen::screenLeft, this, &ScrGame::onRemoved);
    connect(this, &QQuickItem::stateChanged, this, &ScrGame::panelsChanged);
    setFiltersChildMouseEvents(true);
    // Every new game screen restarts the turn clock.
    shared().turnTimer = now();
}

ScrGame::~ScrGame()
{
    disconnect(m_nextTurn);
    disconnect(m_gameOver);
}

qint64 ScrGame::now()
{
    return shared().clock();
}

void ScrGame::setClock(qint64 (*clock)())
{
    shared().clock = clock ? clock : &appClock;
}

qint64 ScrGame::turnTimer()
{
    return shared().turnTimer;
}

void ScrGame::resetTurnTimer()
{
    shared().turnTimer = -1;
}

qint64 ScrGame::turnTimeLeft()
{
    const qint64 start = shared().turnTimer;
    if (start < 0)
        return -1;
    return std::max<qint64>(kForceTurnAfterMs - (now() - start), 0);
}

int ScrGame::timerWidthFor(qint64 left)
{
    return left > 0 ? int(qRound(0.0024 * double(left))) : 0;
}

int ScrGame::swipeFor(QPointF travel, QSizeF screen)
{
    if (std::abs(travel.x()) <= screen.width() / 2 || std::abs(travel.y()) >= screen.height() / 10)
        return 0;
    return travel.x() < 0 ? -1 : 1;
}

bool ScrGame::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        swipeBegin(static_cast<QMouseEvent*>(event)->scenePosition());
        break;
    case QEvent::MouseMove:
        swipeMove();
        break;
    case QEvent::MouseButtonRelease:
        swipeEnd(static_cast<QMouseEvent*>(event)->scenePosition());
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        const auto* touch = static_cast<QTouchEvent*>(event);
        // One finger swipes; a second one makes it something else.
        if (touch->pointCount() != 1) {
            m_swipeFrom.reset();
            break;
        }
        const QEventPoint& p = touch->points().first();
        if (p.state() == QEventPoint::Pressed)
            swipeBegin(p.scenePosition());
        else if (p.state() == QEventPoint::Released)
            swipeEnd(p.scenePosition());
        else
            swipeMove();
        break;
    }
    case QEvent::TouchCancel:
    case QEvent::UngrabMouse:
        m_swipeFrom.reset();
        break;
    default:
        break;
    }
    return BaseScreen::childMouseEventFilter(item, event);
}

void ScrGame::swipeBegin(QPointF scenePos)
{
    m_swipeFrom.reset();
    if (!m_mainArea || !m_mainArea->isVisible() || Kavo::noSwipe())
        return;
    if (m_mainArea->contains(m_mainArea->mapFromScene(scenePos)))
        m_swipeFrom = scenePos;
}

void ScrGame::swipeMove()
{
    // A slider or a map drag raised the guard after the press: this is no swipe.
    if (Kavo::noSwipe())
        m_swipeFrom.reset();
}

void ScrGame::swipeEnd(QPointF scenePos)
{
    if (!m_swipeFrom)
        return;
    const QPointF from = *m_swipeFrom;
    m_swipeFrom.reset();
    if (Kavo::noSwipe() || !m_mainTabs || m_cover || m_askBack || m_wait)
        return;
    if (const int dir = swipeFor(scenePos - from, size()))
        m_mainTabs->swipe(dir);
}

void ScrGame::setMainTabs(GameTabBar* t)
{
    if (m_mainTabs == t)
        return;
    m_mainTabs = t;
    Q_EMIT tabsChanged();
}

#define TOR_TAB_SETTER(setter, type, member)                                                       \
    void ScrGame::setter(type* t)                                                                  \
    {                                                                                              \
        if (member == t)                                                                           \
            return;                                                                                \
        member = t;                                                                                \
        Q_EMIT tabsChanged();                                                                      \
    }
TOR_TAB_SETTER(setNeibList, NeibList, m_neibList)
TOR_TAB_SETTER(setMainMap, MapControl, m_mainMap)
TOR_TAB_SETTER(setWlLayout, WarlordLayout, m_wlLayout)
#undef TOR_TAB_SETTER

Game* ScrGame::game() const
{
    return m_game;
}

bool ScrGame::online() const
{
    return Kavo::game_connection() != nullptr;
}

bool ScrGame::reconnecting() const
{
    const OnlineSession* session = OnlineSession::current();
    return online() && session && session->status() == OnlineSession::Status::Reconnecting;
}

bool ScrGame::waitPanelShown() const
{
    return m_wait && state() != QLatin1String("chat");
}

bool ScrGame::canEndTurn() const
{
    if (!online())
        return true;
    return !m_wait && state() != QLatin1String("connection_error") && !reconnecting();
}

void ScrGame::componentComplete()
{
    BaseScreen::componentComplete();
    m_game = Kavo::game();
    if (m_game) {
        m_nextTurn = connect(m_game, &Game::next_turn, this, &ScrGame::onNextTurn);
        m_gameOver = connect(m_game, &Game::game_over, this, &ScrGame::onGameOver);
        m_listening = true;
        followRoom();
    }
    onNextTurn();
}

void ScrGame::followRoom()
{
    OnlineGameData* room = Kavo::game_connection();
    if (!room)
        return;
    m_roomLine = connect(room, &OnlineGameData::line, this, [this](const QString& text) {
        if (m_chatControl)
            m_chatControl->addMessage(text);
    });
    // A connection that is lost for good stays on screen until the player leaves. With a
    // session, a dropped link is tried again first, and only the session says when it is over.
    const auto lost = [this] {
        setState(QStringLiteral("connection_error"));
        Q_EMIT panelsChanged();
    };
    if (OnlineSession* session = OnlineSession::current()) {
        m_roomLost = connect(session, &OnlineSession::roomFailed, this, lost);
        m_sessionStatus =
            connect(session, &OnlineSession::statusChanged, this, &ScrGame::panelsChanged);
    } else {
        m_roomLost = connect(room, &OnlineGameData::connectionLost, this, lost);
    }
    m_roomTurn = connect(room, &OnlineGameData::turnApplied, this, &ScrGame::onTurnApplied);
    // A player whose seat stopped waiting for him leaves the wait panel's list; one who comes
    // back joins it.
    m_roomPlayers = connect(room, &OnlineGameData::playersChanged, this, [this] {
        if (m_wait)
            updateUserList();
    });
    m_roomWon = connect(room, &OnlineGameData::won, this, &ScrGame::onWon);
    // A year he ended before his link dropped waits for the others, as it did before.
    m_roomDone = connect(room, &OnlineGameData::ownTurnDone, this, [this] {
        if (!m_wait) {
            showWaitPanel();
            updateUserList();
        }
    });
}

void ScrGame::onTurnApplied()
{
    if (!m_listening)
        return;
    Game* g = game();
    if (m_mainMap && g)
        m_mainMap->setWorld(g->world());
    setWait(false);
    // Back in the room after a lost link: the year it sent is the one to play.
    if (state() == QLatin1String("connection_error") && m_mainTabs)
        setState(m_mainTabs->currentState());
    showMap();
}

void ScrGame::onWon()
{
    // The game-over screen shows the victory; this screen leaves inside the room's handler.
    onGameOver();
}

void ScrGame::onNextTurn()
{
    Game* g = game();
    if (!g)
        return;
    // The map tab lists the new current country's neighbours and shows the world afresh; the
    // info tab refreshes its events at "next_turn" by itself.
    if (m_neibList)
        m_neibList->setCntr(g->curCountry());
    if (m_mainMap)
        m_mainMap->setWorld(g->world());
    setCover(needsCover(*g));
    shared().turnTimer = now();
}

void ScrGame::onGameOver()
{
    if (!m_listening)
        return;
    KavoView* view = KavoView::app();
    if (!view)
        return;
    // The game-over screen takes this one's place; from here on nothing of this screen is used.
    view->openScreen(Screen::GameOver);
}

void ScrGame::onRemoved()
{
    disconnect(m_nextTurn);
    disconnect(m_gameOver);
    for (QMetaObject::Connection* c : {&m_roomLine, &m_roomLost, &m_roomTurn, &m_roomWon,
                                       &m_sessionStatus, &m_roomPlayers, &m_roomDone})
        disconnect(*c);
    m_listening = false;
    OnlineSession::closeGameRoom();
}

void ScrGame::showMap()
{
    if (!m_mainTabs)
        return;
    m_mainTabs->setCurrentState(m_mainTabs->mergeMapWar() ? QStringLiteral("map_warlords")
                                                          : QStringLiteral("map"));
}

void ScrGame::updateUserList()
{
    QVariantList list;
    if (OnlineGameData* room = Kavo::game_connection())
        for (const auto& [id, p] : room->players())
            if (p)
                list.append(QVariant::fromValue(p.data()));
    m_userCountries = list;
    Q_EMIT userCountriesChanged();
}

void ScrGame::onSave()
{
    if (KavoView* view = KavoView::app())
        view->openPopup(Popup::SaveLoad, {{QStringLiteral("state"), QStringLiteral("save")}});
}

void ScrGame::onBack()
{
    setAskBack(!m_askBack);
}

void ScrGame::leave()
{
    Game* g = game();
    const int year = g ? g->curYear() : 0;
    setAskBack(false);
    setAskBeforeBack(QJSValue());
    KavoView* view = KavoView::app();
    if (!view)
        return;
    // The replay shows the years this device saw, the last one too if the player leaves the
    // moment it came. With none (a saved game left before its next year) there is nothing to
    // replay, and Back (now plain) leads to the main menu, as it does without a replay in this
    // build.
    World* world = g ? g->world() : nullptr;
    if (world)
        world->flushHistory();
    if (!world || world->history.isEmpty() || !view->openScreen(Screen::History))
        KavoView::goBack();
    AdsCalls::trackLevel(QStringLiteral("leave"), AdsCalls::kLevelTypeCharacter, year, 0,
                         QStringLiteral("user left game"));
}

void ScrGame::hideCover()
{
    setCover(false);
}

void ScrGame::hideAskBack()
{
    setAskBack(false);
}

void ScrGame::showWaitPanel()
{
    setWait(true);
}

void ScrGame::hideWaitPanel()
{
    setWait(false);
}

void ScrGame::forceTurn()
{
    tick();
    if (!m_forceEnabled)
        return;
    if (OnlineGameData* room = Kavo::game_connection())
        room->sendForceTurn();
}

void ScrGame::tick()
{
    OnlineGameData* room = Kavo::game_connection();
    if (!m_wait || !room)
        return;
    // Only the room's host may force a turn; the room tells who that is.
    const bool host = room->canStart();
    if (!host || state() == QLatin1String("connection_error") || reconnecting()) {
        setForceTurn(false, m_timerWidth);
        return;
    }
    const qint64 left = turnTimeLeft();
    if (left > 0)
        setForceTurn(false, timerWidthFor(left));
    else
        setForceTurn(true, 0);
}

void ScrGame::setCover(bool v)
{
    if (m_cover == v)
        return;
    m_cover = v;
    Q_EMIT panelsChanged();
}

void ScrGame::setAskBack(bool v)
{
    if (m_askBack == v)
        return;
    m_askBack = v;
    Q_EMIT panelsChanged();
}

void ScrGame::setWait(bool v)
{
    if (m_wait == v)
        return;
    m_wait = v;
    Q_EMIT panelsChanged();
}

void ScrGame::setForceTurn(bool enabled, int width)
{
    if (m_forceEnabled == enabled && m_timerWidth == width)
        return;
    m_forceEnabled = enabled;
    m_timerWidth = width;
    Q_EMIT forceTurnChanged();
}
