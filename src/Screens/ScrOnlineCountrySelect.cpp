#include "Screens/ScrOnlineCountrySelect.h"

#include "GameLogic/Game.h"
#include "GameLogic/World.h"
#include "Kavo.h"
#include "KavoView.h"
#include "Settings.h"
#include "UIcontrols/MapControl.h"
#include "net/ChatLog.h"
#include "net/LobbyData.h"
#include "net/OnlineGameData.h"
#include "net/OnlineSession.h"
#include "platform/RoomConnection.h"
#include "platform/ServiceDefaults.h"

#include <QRandomGenerator>

ScrOnlineCountrySelect::ScrOnlineCountrySelect(QQuickItem* parent)
    : BaseScreen(parent), m_messages(new ChatLog(this))
{
    connect(this, &BaseScreen::screenLeft, this, &ScrOnlineCountrySelect::leaveStage);
    m_scroll.setSingleShot(true);
    m_scroll.setInterval(10);
    connect(&m_scroll, &QTimer::timeout, this, &ScrOnlineCountrySelect::scrollToEnd);
    connect(m_messages, &ChatLog::added, this, [this] { m_scroll.start(); });
}

const QStringList& ScrOnlineCountrySelect::messages() const
{
    return m_messages->lines();
}

ScrOnlineCountrySelect::~ScrOnlineCountrySelect()
{
    leaveStage();
}

QString ScrOnlineCountrySelect::newRoomId()
{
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
    setState(QStringLiteral("connection"));
    showWorld();
    onAdded();
}

void ScrOnlineCountrySelect::showWorld()
{
    if (!m_map)
        return;
    Game* game = Kavo::game();
    m_map->setWorld(game ? game->world() : nullptr);
}

void ScrOnlineCountrySelect::onAdded()
{
    Game* game = Kavo::game();
    m_client = Kavo::serviceClient();
    LobbyData* lobby = Kavo::lobby_connection();
    const PlayerInfo* me = lobby ? lobby->myPlayer() : nullptr;
    if (!game || !m_client) {
        setState(QStringLiteral("connection_error"));
        return;
    }
    const QString nick = me ? me->nick() : Settings::PlayerName();
    QPointer<ScrOnlineCountrySelect> self = this;
    const bool creator = game->world() != nullptr;
    auto done = [self, creator](std::unique_ptr<RoomConnection> connection, const QString& error) {
        // A room answered after the waiting room went is left at once (the connection closes as
        // it goes out of scope here).
        if (!self || self->m_left)
            return;
        self->m_request = 0;
        self->onJoined(std::move(connection), error, creator);
    };
    if (creator) {
        const World* world = game->world();
        game->setOnlineID(newRoomId());
        const QVariantMap roomData{
            {QStringLiteral("id"), game->onlineID()},
            {QStringLiteral("cntr"), world->countriesNum()},
            {QStringLiteral("year"), 0},
            {QStringLiteral("size"), world->size()},
            {QStringLiteral("owner"), me ? me->userId() : m_client->userId()},
            {QStringLiteral("nick"), nick},
        };
        const QVariantMap joinData{{QStringLiteral("nick"), nick},
                                   {QStringLiteral("deviceID"), Settings::DeviceID()}};
        m_request = m_client->createOrJoinRoom(game->onlineID(),
                                               QString::fromLatin1(ServiceDefaults::GameType), true,
                                               roomData, joinData, done);
    } else {
        const QVariantMap joinData{{QStringLiteral("nick"), nick},
                                   {QStringLiteral("deviceID"), Settings::DeviceID()},
                                   {QStringLiteral("lastGame"), Settings::LastGameId()},
                                   {QStringLiteral("lastCountry"), Settings::LastGameCountry()}};
        m_request = m_client->joinRoom(game->onlineID(), joinData, done);
    }
}

void ScrOnlineCountrySelect::onJoined(std::unique_ptr<RoomConnection> connection,
                                      const QString& error, bool creator)
{
    Game* game = Kavo::game();
    if (!connection || !error.isEmpty() || !game) {
        setState(QStringLiteral("connection_error"));
        return;
    }
    const QString roomId = connection->roomId();
    auto* room = new OnlineGameData(std::unique_ptr<ServiceConnection>(std::move(connection)));
    room->setGameId(roomId);
    OnlineSession::adopt(room);
    OnlineSession::setGameRoom(room);
    follow(room);
    setState(QStringLiteral("normal"));
    LobbyData* lobby = Kavo::lobby_connection();
    if (creator && game->world()) {
        // The room has its map before the lobby hears of the game.
        room->sendMap(*game->world());
        if (lobby)
            lobby->sendGameCreated(roomId, *game->world());
    } else if (lobby) {
        lobby->sendJoinGame(roomId);
    }
}

void ScrOnlineCountrySelect::follow(OnlineGameData* room)
{
    m_room = room;
    connect(room, &OnlineGameData::line, this, &ScrOnlineCountrySelect::addMessage);
    connect(room, &OnlineGameData::worldArrived, this, &ScrOnlineCountrySelect::showWorld);
    connect(room, &OnlineGameData::full, this, [this] { setState(QStringLiteral("full")); });
    connect(room, &OnlineGameData::connectionLost, this, [this] {
        if (state() != QLatin1String("full"))
            setState(QStringLiteral("connection_error"));
    });
    connect(room, &OnlineGameData::turnApplied, this, &ScrOnlineCountrySelect::onTurn);
    connect(room, &OnlineGameData::canStartChanged, this, &ScrOnlineCountrySelect::roomChanged);
    connect(room, &OnlineGameData::playersChanged, this, &ScrOnlineCountrySelect::roomChanged);
    Q_EMIT roomChanged();
}

void ScrOnlineCountrySelect::onTurn(bool first, int country)
{
    if (!first || m_left)
        return;
    if (m_room) {
        Settings::setLastGameId(m_room->gameId());
        Settings::setLastGameCountry(country);
    }
    if (m_map)
        m_map->setWorld(nullptr);
    // The game screen takes this one's place inside the room's handler; nothing of this screen
    // is touched afterwards.
    if (KavoView* view = KavoView::app())
        view->openScreenFile(QString::fromLatin1(kGameScreen));
}

void ScrOnlineCountrySelect::leaveStage()
{
    if (m_left)
        return;
    m_left = true;
    if (m_request && m_client)
        m_client->cancel(m_request);
    m_request = 0;
    if (m_room)
        disconnect(m_room, nullptr, this, nullptr);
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
    if (m_room)
        m_room->sendChatMessage(text);
    return true;
}
