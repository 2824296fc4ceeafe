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
#include "platform/RoomConnection.h"
#include "platform/ServiceDefaults.h"
#include "utils/OutsideText.h"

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
    setState(QStringLiteral("connection"));
    onAdded();
}

void ScrOnlineHall::onAdded()
{
    // Back from the waiting room: the player has left that game.
    OnlineSession::closeGameRoom();
    if (LobbyData* lobby = Kavo::lobby_connection(); lobby && lobby->isConnected()) {
        follow(lobby);
        setState(QStringLiteral("normal"));
        return;
    }
    m_client = Kavo::serviceClient();
    if (!m_client) {
        setState(QStringLiteral("connection_error"));
        return;
    }
    QPointer<ScrOnlineHall> self = this;
    if (m_client->isSignedIn()) {
        // The client stays signed in for the app's life; only the hall is joined again.
        onSignedIn(QString());
        return;
    }
    // The player's name is his user id on the service.
    m_signIn = m_client->signIn(QString::fromLatin1(ServiceDefaults::GameId),
                                QString::fromLatin1(ServiceDefaults::ConnectionName),
                                {{QStringLiteral("userId"), Settings::PlayerName()}},
                                [self](const QString& userId, const QString& error) {
                                    if (!self)
                                        return;
                                    self->m_signIn = 0;
                                    self->onSignedIn(userId.isEmpty() && error.isEmpty()
                                                         ? QStringLiteral("no user")
                                                         : error);
                                });
}

void ScrOnlineHall::onSignedIn(const QString& error)
{
    if (!error.isEmpty() || !m_client) {
        setState(QStringLiteral("connection_error"));
        return;
    }
    QPointer<ScrOnlineHall> self = this;
    m_join = m_client->createOrJoinRoom(
        QString::fromLatin1(ServiceDefaults::HallId),
        QString::fromLatin1(ServiceDefaults::HallType), true, {},
        {{QStringLiteral("lang"), Settings::Lang()}},
        [self](std::unique_ptr<RoomConnection> connection, const QString& error) {
            // A hall joined after the lobby screen went is left at once: the connection closes
            // when it goes out of scope here.
            if (!self || self->m_left)
                return;
            self->m_join = 0;
            self->onHallJoined(std::move(connection), error);
        });
}

void ScrOnlineHall::onHallJoined(std::unique_ptr<RoomConnection> connection, const QString& error)
{
    if (!connection || !error.isEmpty()) {
        setState(QStringLiteral("connection_error"));
        return;
    }
    auto* lobby = new LobbyData(std::move(connection));
    OnlineSession::adopt(lobby);
    // The old lobby object, lost by now, is closed before it is replaced.
    OnlineSession::setLobby(lobby);
    follow(lobby);
    setState(QStringLiteral("normal"));
    askRooms();
}

void ScrOnlineHall::follow(LobbyData* lobby)
{
    if (m_lobby)
        disconnect(m_lobby, nullptr, this, nullptr);
    m_lobby = lobby;
    connect(lobby, &LobbyData::line, this, &ScrOnlineHall::addMessage);
    connect(lobby, &LobbyData::playersChanged, this, &ScrOnlineHall::playersChanged);
    connect(lobby, &LobbyData::gamesChanged, &m_gamesDue, qOverload<>(&QTimer::start));
    connect(lobby, &LobbyData::nickChosen, this,
            [](const QString& nick) { Settings::setPlayerName(nick); });
    connect(lobby, &LobbyData::connectionLost, this,
            [this] { setState(QStringLiteral("connection_error")); });
    Q_EMIT playersChanged();
    Q_EMIT gamesChanged();
}

void ScrOnlineHall::askRooms()
{
    if (!m_client || !m_lobby)
        return;
    forget(m_list);
    QPointer<ScrOnlineHall> self = this;
    m_list = m_client->listRooms(
        QString::fromLatin1(ServiceDefaults::GameType), {}, kListLimit, 0,
        [self](const QList<ServiceFrame::RoomListing>& rooms, const QString& error) {
            if (!self)
                return;
            self->m_list = 0;
            LobbyData* lobby = self->m_lobby;
            // A failed listing, or one answered after the lobby was closed, changes nothing.
            if (!error.isEmpty() || !lobby || lobby != Kavo::lobby_connection())
                return;
            QList<OnlineGameInfo*> games;
            for (const ServiceFrame::RoomListing& room : rooms.mid(0, kListLimit)) {
                if (room.users == 0)
                    continue;
                const QVariantMap& d = room.roomData;
                // An owner or a nick that is not a text is no game an app announced.
                const std::optional<QString> owner =
                    OutsideText::textOf(d.value(QStringLiteral("owner")));
                const std::optional<QString> nick =
                    OutsideText::textOf(d.value(QStringLiteral("nick")));
                if (!owner || !nick)
                    continue;
                auto* g = new OnlineGameInfo(
                    room.id, *owner, *nick, d.value(QStringLiteral("cntr")),
                    d.value(QStringLiteral("size")), d.value(QStringLiteral("year")));
                g->setPlayers(room.users);
                games.append(g);
            }
            lobby->setListedGames(games);
        });
}

void ScrOnlineHall::forget(ServiceClient::RequestId& request)
{
    if (request && m_client)
        m_client->cancel(request);
    request = 0;
}

void ScrOnlineHall::leaveStage()
{
    if (m_left)
        return;
    m_left = true;
    // Answers still on their way are not wanted any more; a hall granted after this is closed
    // by the client itself.
    forget(m_signIn);
    forget(m_join);
    forget(m_list);
    if (m_lobby)
        disconnect(m_lobby, nullptr, this, nullptr);
}

QVariantList ScrOnlineHall::getGames() const
{
    QList<OnlineGameInfo*> games;
    if (m_lobby)
        for (const auto& [id, g] : m_lobby->games())
            if (g && g->players() != 0)
                games.append(g);
    std::stable_sort(
        games.begin(), games.end(),
        [](const OnlineGameInfo* a, const OnlineGameInfo* b) { return a->year() < b->year(); });
    QVariantList out;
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
    return m_lobby ? m_lobby->gamesCreated() : 0;
}

QString ScrOnlineHall::myNick() const
{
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
    if (m_lobby)
        m_lobby->sendChatMessage(text);
    return true;
}

void ScrOnlineHall::newName()
{
    m_nameDraft = Settings::PlayerName();
    m_editingName = true;
    Q_EMIT editingNameChanged();
}

void ScrOnlineHall::setName(const QString& nick)
{
    if (m_lobby)
        m_lobby->changeNick(nick);
    m_editingName = false;
    Q_EMIT editingNameChanged();
}

void ScrOnlineHall::createGame()
{
    if (KavoView* view = KavoView::app())
        view->openScreenFile(QStringLiteral("Screens/ScrMapCreation.qml"));
}

void ScrOnlineHall::joinGame(const QString& gameId)
{
    if (gameId.isEmpty())
        return;
    auto* game = new Game;
    game->setOnlineID(gameId);
    Kavo::setGame(game);
    if (KavoView* view = KavoView::app())
        view->openScreenFile(QStringLiteral("Screens/ScrOnlineCountrySelect.qml"));
}
