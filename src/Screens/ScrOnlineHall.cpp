/*
 * Drives the lobby: onAdded closes any game room, listens to the session and to a change of lobby,
 * then opens the session, whose status becomes the view state through stateFor. The lists, the
 * counts and the nick are worked out from the followed LobbyData whenever the view reads them, so
 * the change signals are what keep the view current. Joining makes a new Game that carries the
 * online id and opens the waiting room, which finds its way from there. The static failure texts
 * serve the waiting room as well.
 */
#include "Screens/ScrOnlineHall.h"
#include "Screens/ScrMapCreation.h"

#include "GameLogic/Game.h"
#include "Kavo.h"
#include "KavoView.h"
#include "Settings.h"
#include "net/ChatLog.h"
#include "net/LobbyData.h"
#include "net/OnlineGameInfo.h"
#include "net/OnlineSession.h"

#include <algorithm>

// The lobby shows only games this app could have made.
static_assert(OnlineGameInfo::MinSize == ScrMapCreation::kSizeMin &&
              OnlineGameInfo::MaxSize == ScrMapCreation::kSizeMax);
static_assert(OnlineGameInfo::MinCountries == ScrMapCreation::kCountriesMin &&
              OnlineGameInfo::MaxCountries == ScrMapCreation::kCountriesMax);

ScrOnlineHall::ScrOnlineHall(QQuickItem* parent) : BaseScreen(parent), m_messages(new ChatLog(this))
{
    connect(this, &BaseScreen::screenLeft, this, &ScrOnlineHall::leaveStage);
    m_scroll.setSingleShot(true);
    m_scroll.setInterval(10);
    connect(&m_scroll, &QTimer::timeout, this, &ScrOnlineHall::scrollToEnd);
    // Each new line starts the 10 ms again, so a burst scrolls the log once, after its last line.
    connect(m_messages, &ChatLog::added, this, [this] { m_scroll.start(); });
    // However many games change in one go, the list is built again once, on the next turn of
    // the event loop.
    m_gamesDue.setSingleShot(true);
    m_gamesDue.setInterval(0);
    connect(&m_gamesDue, &QTimer::timeout, this, &ScrOnlineHall::gamesChanged);
}

const QStringList& ScrOnlineHall::messages() const
{
    return m_messages->lines();
}

ScrOnlineHall::~ScrOnlineHall()
{
    leaveStage();
}

void ScrOnlineHall::componentComplete()
{
    BaseScreen::componentComplete();
    // Has to come before onAdded, which sets the state that really applies.
    setState(QStringLiteral("connection"));
    onAdded();
}

void ScrOnlineHall::onAdded()
{
    // Back from the waiting room: the player has left that game.
    OnlineSession::closeGameRoom();
    m_session = OnlineSession::current();
    if (!m_session) {
        setState(QStringLiteral("connection_error"));
        return;
    }
    // Connected before open(), so that a change reported during that call is not missed.
    connect(m_session, &OnlineSession::statusChanged, this, &ScrOnlineHall::showStatus);
    connect(m_session, &OnlineSession::resumableChanged, this, &ScrOnlineHall::sessionChanged);
    connect(m_session, &OnlineSession::listingChanged, this, &ScrOnlineHall::sessionChanged);
    // A lobby the session joins again after a lost link takes the old one's place.
    connect(Kavo::notices(), &KavoNotices::lobbyConnectionChanged, this, [this] {
        // When the notice comes without a lobby, the one followed so far stays; as a QPointer,
        // m_lobby turns null by itself if that object is deleted.
        if (LobbyData* lobby = Kavo::lobby_connection())
            follow(lobby);
    });
    // A lobby kept open during map creation or the waiting room is already there, so it is taken
    // up without waiting for a notice.
    if (LobbyData* lobby = Kavo::lobby_connection())
        follow(lobby);
    m_session->open();
    // A session that was signed in before may have no change to report, so its status is read once
    // here.
    showStatus();
}

QString ScrOnlineHall::stateFor(OnlineSession::Status status)
{
    // There is no default label, so a compiler that checks enum switches can point out a new
    // status; a value without a case shows "connection".
    switch (status) {
    case OnlineSession::Status::SignedIn:
    case OnlineSession::Status::InRoom:
        return QStringLiteral("normal");
    case OnlineSession::Status::Reconnecting:
        return QStringLiteral("reconnecting");
    case OnlineSession::Status::Failed:
        return QStringLiteral("connection_error");
    case OnlineSession::Status::Offline:
    case OnlineSession::Status::Connecting:
        break;
    }
    return QStringLiteral("connection");
}

// The refusal is used for Refused alone and unanswered for TimedOut alone. TimedOut with
// Awaited::Room gives NET_NoAnswerRoom, with Awaited::Nothing the general NET_TimedOut;
// Failure::None ends in OH_ConnectionError.
QString ScrOnlineHall::failureText(OnlineSession::Failure failure, const QString& refusal,
                                   const QString& address, OnlineSession::Awaited unanswered)
{
    using Awaited = OnlineSession::Awaited;
    const QString where = address.isEmpty() ? qtTrId("NET_TheService") : address;
    switch (failure) {
    case OnlineSession::Failure::CouldNotConnect:
        return qtTrId("NET_CouldNotConnect").arg(where);
    case OnlineSession::Failure::LinkLost:
        return qtTrId("NET_LinkLost").arg(where);
    case OnlineSession::Failure::Refused:
        // Both values go in with one arg call, so an address that contains "%2" is kept as it is;
        // with two chained calls the refusal would be put into it.
        return qtTrId("NET_Refused").arg(where, refusal);
    case OnlineSession::Failure::FrameTooBig:
        return qtTrId("NET_FrameTooBig").arg(where);
    case OnlineSession::Failure::TimedOut:
        switch (unanswered) {
        case Awaited::Connection:
            return qtTrId("NET_NoAnswerConnection").arg(where);
        case Awaited::SignIn:
            return qtTrId("NET_NoAnswerSignIn").arg(where);
        case Awaited::Hall:
            return qtTrId("NET_NoAnswerHall").arg(where);
        case Awaited::Room:
            return qtTrId("NET_NoAnswerRoom").arg(where);
        case Awaited::Listing:
            return qtTrId("NET_NoAnswerListing").arg(where);
        case Awaited::Nothing:
            break;
        }
        return qtTrId("NET_TimedOut").arg(where);
    case OnlineSession::Failure::None:
        break;
    }
    return qtTrId("OH_ConnectionError");
}

QString ScrOnlineHall::failureText(const OnlineSession* session)
{
    // No session counts as a failed connection, and the empty address makes the text name the
    // service in general words.
    if (!session)
        return failureText(OnlineSession::Failure::CouldNotConnect, {}, {});
    return failureText(session->failure(), session->refusal(), session->address(),
                       session->unanswered());
}

QString ScrOnlineHall::failureText() const
{
    return failureText(m_session.data());
}

QString ScrOnlineHall::listingText() const
{
    if (!m_session || !m_session->listingUnanswered())
        return {};
    // The failure is given outright, not read from the session: the listing can go unanswered
    // while the connection itself holds.
    return failureText(OnlineSession::Failure::TimedOut, {}, m_session->address(),
                       OnlineSession::Awaited::Listing);
}

void ScrOnlineHall::retry()
{
    if (m_session && !m_left)
        m_session->open();
}

QString ScrOnlineHall::resumeGameId() const
{
    return m_session ? m_session->resumeGameId() : QString();
}

void ScrOnlineHall::showStatus()
{
    if (m_left || !m_session)
        return;
    setState(stateFor(m_session->status()));
    // Sent even if the state stays the same, since the failure text or the game to resume may have
    // changed.
    Q_EMIT sessionChanged();
}

void ScrOnlineHall::follow(LobbyData* lobby)
{
    // The same lobby can arrive from onAdded and from a notice; connecting it twice would show its
    // chat lines twice.
    if (m_lobby == lobby)
        return;
    if (m_lobby)
        disconnect(m_lobby, nullptr, this, nullptr);
    m_lobby = lobby;
    connect(lobby, &LobbyData::line, this, &ScrOnlineHall::addMessage);
    connect(lobby, &LobbyData::playersChanged, this, &ScrOnlineHall::playersChanged);
    // QTimer::start is overloaded; qOverload<> picks the one without an interval, which keeps the
    // 0 ms set in the constructor.
    connect(lobby, &LobbyData::gamesChanged, &m_gamesDue, qOverload<>(&QTimer::start));
    // A choice of a game that has gone lets go at once, before the list is built again.
    connect(lobby, &LobbyData::gamesChanged, this, &ScrOnlineHall::dropGoneSelection);
    // The new lobby may have filled its lists before it was followed, so the view is told to read
    // them now.
    Q_EMIT playersChanged();
    Q_EMIT gamesChanged();
}

void ScrOnlineHall::askRooms()
{
    if (m_session)
        m_session->askRooms();
}

void ScrOnlineHall::leaveStage()
{
    if (m_left)
        return;
    m_left = true;
    if (m_lobby)
        disconnect(m_lobby, nullptr, this, nullptr);
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    // The notices object is shared and goes on after this screen is left; a lobby it announces
    // then must not be followed here.
    disconnect(Kavo::notices(), nullptr, this, nullptr);
}

QVariantList ScrOnlineHall::getGames() const
{
    QList<OnlineGameInfo*> games;
    if (m_lobby)
        for (const auto& [id, g] : m_lobby->games())
            if (g && g->players() != 0)
                games.append(g);
    // The stable sort keeps games of the same year in the lobby's order, so they do not swap
    // places when the list is built again: A 1900, B 1880, C 1900 becomes B, A, C.
    std::stable_sort(
        games.begin(), games.end(),
        [](const OnlineGameInfo* a, const OnlineGameInfo* b) { return a->year() < b->year(); });
    QVariantList out;
    // The rows hold pointers to the lobby's own records, not copies, so a list read earlier must
    // not be used once those records are gone.
    for (OnlineGameInfo* g : games)
        out.append(QVariant::fromValue(g));
    return out;
}

QVariantList ScrOnlineHall::getPlayers() const
{
    QVariantList out;
    if (m_lobby)
        for (const auto& [id, p] : m_lobby->players())
            if (p)
                out.append(QVariant::fromValue(p.data()));
    return out;
}

int ScrOnlineHall::usersOnline() const
{
    return m_lobby ? m_lobby->usersOnline() : 0;
}

int ScrOnlineHall::gamesCreated() const
{
    // The lobby's own count holds the games that have emptied too; the tab says what is listed.
    int n = 0;
    // With three games of which one has no players left, the result is 2.
    if (m_lobby)
        for (const auto& [id, g] : m_lobby->games())
            n += isListed(id) ? 1 : 0;
    return n;
}

// The shared test behind the count, the choice and joining: the lobby knows the id, its record
// still exists and it has players. getGames applies the same conditions to the records, so a
// change here belongs there too.
bool ScrOnlineHall::isListed(const QString& gameId) const
{
    if (!m_lobby || gameId.isEmpty())
        return false;
    const auto it = m_lobby->games().find(gameId);
    return it != m_lobby->games().end() && it->second && it->second->players() != 0;
}

void ScrOnlineHall::selectGame(const QString& gameId)
{
    // An id that is not listed becomes the empty one, so choosing a game that has just gone clears
    // the earlier choice as well.
    const QString id = isListed(gameId) ? gameId : QString();
    if (m_selectedGame == id)
        return;
    m_selectedGame = id;
    Q_EMIT selectedGameChanged();
}

void ScrOnlineHall::dropGoneSelection()
{
    if (!m_selectedGame.isEmpty() && !isListed(m_selectedGame))
        selectGame(QString());
}

QString ScrOnlineHall::myNick() const
{
    // Until the lobby knows this player, the name from the settings stands in.
    const PlayerInfo* me = m_lobby ? m_lobby->myPlayer() : nullptr;
    return me ? me->nick() : Settings::PlayerName();
}

void ScrOnlineHall::addMessage(const QString& text)
{
    m_messages->addMessage(text);
}

bool ScrOnlineHall::sendMessage(const QString& text)
{
    if (text.isEmpty())
        return false;
    if (m_session)
        m_session->sendLobbyChat(text);
    return true;
}

void ScrOnlineHall::newName()
{
    // Filled before the signal, because editingNameChanged announces both the draft and the switch
    // to the input.
    m_nameDraft = Settings::PlayerName();
    m_editingName = true;
    Q_EMIT editingNameChanged();
}

void ScrOnlineHall::setName(const QString& nick)
{
    // The screen keeps no copy of the new nick; the name row reads myNick again on playersChanged.
    if (m_session)
        m_session->changeNick(nick);
    m_editingName = false;
    Q_EMIT editingNameChanged();
}

void ScrOnlineHall::createGame()
{
    if (KavoView* view = KavoView::app())
        view->openScreen(Screen::MapCreation);
}

void ScrOnlineHall::joinGame(const QString& gameId)
{
    // A room whose players have all gone would take the player in alone, as its host.
    if (!isListed(gameId))
        return;
    // The waiting room takes a game without a world as one to join, so just the id is set.
    auto* game = new Game;
    game->setOnlineID(gameId);
    // Must precede openScreen: the waiting room asks Kavo::game() as soon as it is complete.
    Kavo::setGame(game);
    if (KavoView* view = KavoView::app())
        view->openScreen(Screen::OnlineCountrySelect);
}

void ScrOnlineHall::resumeGame()
{
    // An empty id, when there is nothing to resume, or a game no longer listed is stopped by the
    // check in joinGame.
    joinGame(resumeGameId());
}

void ScrOnlineHall::leave()
{
    KavoView::goBack();
}
