/*
 * Runs the waiting room once its QML is complete: onAdded takes the current session and listens to
 * it, and enterRoom creates or joins the room named by the game's online id. follow then ties the
 * room's signals to the chat, the map and Start, until the first turn hands over to the game
 * screen. The view state also acts as a guard: "full" and "connection_error" hold against later
 * status changes, and retry has to reset the latter first. After leaveStage has set m_left, the
 * session and room handlers do nothing.
 */
#include "Screens/ScrOnlineCountrySelect.h"

#include "GameLogic/Game.h"
#include "GameLogic/World.h"
#include "Kavo.h"
#include "KavoView.h"
#include "Screens/ScrOnlineHall.h"
#include "Settings.h"
#include "UIcontrols/MapControl.h"
#include "net/ChatLog.h"
#include "net/OnlineGameData.h"
#include "net/OnlineSession.h"

#include <QRandomGenerator>

ScrOnlineCountrySelect::ScrOnlineCountrySelect(QQuickItem* parent)
    : BaseScreen(parent), m_messages(new ChatLog(this))
{
    connect(this, &BaseScreen::screenLeft, this, &ScrOnlineCountrySelect::leaveStage);
    m_scroll.setSingleShot(true);
    m_scroll.setInterval(10);
    connect(&m_scroll, &QTimer::timeout, this, &ScrOnlineCountrySelect::scrollToEnd);
    // A new line restarts the running timer, so a burst scrolls once: lines at 0, 4 and 8 ms give
    // a single scrollToEnd at about 18 ms.
    connect(m_messages, &ChatLog::added, this, [this] { m_scroll.start(); });
}

const QStringList& ScrOnlineCountrySelect::messages() const
{
    return m_messages->lines();
}

ScrOnlineCountrySelect::~ScrOnlineCountrySelect()
{
    // Covers a screen destroyed without screenLeft; after that signal m_left makes this call
    // return at once.
    leaveStage();
}

QString ScrOnlineCountrySelect::newRoomId()
{
    // The random part is padded to eight digits: 1234 ms and the number 4567 give
    // "tor_123400004567".
    return QStringLiteral("tor_%1%2")
        .arg(Settings::msSinceStart())
        .arg(QRandomGenerator::global()->bounded(100000000), 8, 10, QLatin1Char('0'));
}

void ScrOnlineCountrySelect::setMap(MapControl* map)
{
    if (m_map == map)
        return;
    m_map = map;
    showWorld();
    Q_EMIT mapChanged();
}

void ScrOnlineCountrySelect::componentComplete()
{
    BaseScreen::componentComplete();
    // Set before onAdded, which may already put "connection_error" in its place.
    setState(QStringLiteral("connection"));
    showWorld();
    onAdded();
}

void ScrOnlineCountrySelect::showWorld()
{
    if (!m_map)
        return;
    Game* game = Kavo::game();
    // A joined game has no world at first, so the map gets null here and the world on a later
    // call, from worldArrived.
    m_map->setWorld(game ? game->world() : nullptr);
}

void ScrOnlineCountrySelect::onAdded()
{
    Game* game = Kavo::game();
    m_session = OnlineSession::current();
    if (!game || !m_session) {
        setState(QStringLiteral("connection_error"));
        return;
    }
    connect(m_session, &OnlineSession::roomJoined, this, &ScrOnlineCountrySelect::onJoined);
    connect(m_session, &OnlineSession::roomFull, this,
            [this] { setState(QStringLiteral("full")); });
    connect(m_session, &OnlineSession::roomFailed, this, &ScrOnlineCountrySelect::onFailed);
    connect(m_session, &OnlineSession::statusChanged, this, &ScrOnlineCountrySelect::onStatus);
    // Decided once and kept for retry: a joined game gets a world later too, and asking again then
    // would create a room instead of joining the old one.
    m_creating = game->world() != nullptr;
    if (m_creating)
        game->setOnlineID(newRoomId());
    enterRoom();
}

void ScrOnlineCountrySelect::enterRoom()
{
    Game* game = Kavo::game();
    if (!game || !m_session)
        return;
    if (m_creating)
        m_session->createGame(game->onlineID());
    else
        m_session->joinGame(game->onlineID());
    // Picks up a status the session had before this screen began to listen, such as Reconnecting.
    onStatus();
}

void ScrOnlineCountrySelect::retry()
{
    if (m_left || !m_session || !m_canRetry || state() != QLatin1String("connection_error"))
        return;
    m_canRetry = false;
    m_failureText.clear();
    Q_EMIT failureChanged();
    // The error state has to go before enterRoom, because onStatus ignores the session while it
    // stands.
    setState(QStringLiteral("connection"));
    // A session that gave up signs in again first; the room is taken in once the hall is up.
    m_session->open();
    enterRoom();
}

void ScrOnlineCountrySelect::onJoined()
{
    if (m_left)
        return;
    if (OnlineGameData* room = Kavo::game_connection())
        follow(room);
    setState(QStringLiteral("normal"));
}

void ScrOnlineCountrySelect::onFailed(OnlineSession::Failure why)
{
    // A full room stays reported as full, even if the connection fails afterwards.
    if (m_left || state() == QLatin1String("full"))
        return;
    if (m_session)
        m_failureText = ScrOnlineHall::failureText(why, m_session->refusal(), m_session->address(),
                                                   m_session->unanswered());
    else
        m_failureText = ScrOnlineHall::failureText(nullptr);
    m_canRetry = m_session != nullptr;
    Q_EMIT failureChanged();
    setState(QStringLiteral("connection_error"));
}

void ScrOnlineCountrySelect::onMapRefused()
{
    // The creator plays on its own world, so a refused map concerns just a joining player.
    if (m_left || m_creating)
        return;
    // The same room would send the same map: only Leave helps.
    m_failureText = qtTrId("NET_BadMap");
    m_canRetry = false;
    Q_EMIT failureChanged();
    setState(QStringLiteral("connection_error"));
}

void ScrOnlineCountrySelect::onStatus()
{
    if (m_left || !m_session || state() == QLatin1String("full") ||
        state() == QLatin1String("connection_error"))
        return;
    // Other statuses leave the view as it is: after a drop it stays "reconnecting" through
    // Connecting and SignedIn, until InRoom makes it "normal".
    if (m_session->status() == OnlineSession::Status::Reconnecting)
        setState(QStringLiteral("reconnecting"));
    else if (m_session->status() == OnlineSession::Status::InRoom)
        setState(QStringLiteral("normal"));
}

void ScrOnlineCountrySelect::follow(OnlineGameData* room)
{
    // A room joined again after a lost link is the same object.
    if (m_room == room)
        return;
    // Without this, chat lines and turns of the earlier room would still reach this screen.
    if (m_room)
        disconnect(m_room, nullptr, this, nullptr);
    m_room = room;
    connect(room, &OnlineGameData::line, this, &ScrOnlineCountrySelect::addMessage);
    connect(room, &OnlineGameData::worldArrived, this, &ScrOnlineCountrySelect::showWorld);
    connect(room, &OnlineGameData::mapRefused, this, &ScrOnlineCountrySelect::onMapRefused);
    connect(room, &OnlineGameData::turnApplied, this, &ScrOnlineCountrySelect::onTurn);
    connect(room, &OnlineGameData::canStartChanged, this, &ScrOnlineCountrySelect::roomChanged);
    connect(room, &OnlineGameData::playersChanged, this, &ScrOnlineCountrySelect::roomChanged);
    // canStart and usersOnline are read from the room, so the view must read them again when the
    // room is replaced.
    Q_EMIT roomChanged();
}

void ScrOnlineCountrySelect::onTurn(bool first, int country)
{
    Q_UNUSED(country);
    if (!first || m_left)
        return;
    if (m_map)
        m_map->setWorld(nullptr);
    // The game screen takes this one's place inside the room's handler; nothing of this screen
    // is touched afterwards.
    if (KavoView* view = KavoView::app())
        view->openScreen(Screen::Game);
}

void ScrOnlineCountrySelect::leaveStage()
{
    if (m_left)
        return;
    // The flag also stops calls that no disconnect reaches, such as retry from the view. The
    // session and the room themselves keep running for the screen that follows.
    m_left = true;
    // A room answered after the waiting room went is closed by the lobby screen that follows.
    if (m_room)
        disconnect(m_room, nullptr, this, nullptr);
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
}

bool ScrOnlineCountrySelect::canStart() const
{
    return m_room && m_room->canStart();
}

int ScrOnlineCountrySelect::usersOnline() const
{
    return m_room ? m_room->usersOnline() : 0;
}

void ScrOnlineCountrySelect::Play()
{
    // Asked again at the press, since the room may have changed after the button was shown.
    if (m_room && m_room->canStart())
        m_room->sendStart();
}

void ScrOnlineCountrySelect::addMessage(const QString& text)
{
    m_messages->addMessage(text);
}

bool ScrOnlineCountrySelect::sendMessage(const QString& text)
{
    if (text.isEmpty())
        return false;
    // The text is not put in the log here; the log is filled from the room's line signal.
    if (m_session)
        m_session->sendRoomChat(text);
    return true;
}

void ScrOnlineCountrySelect::leave()
{
    KavoView::goBack();
}
