#include "net/OnlineSession.h"

#include "GameLogic/Game.h"
#include "GameLogic/RoomMessage.h"
#include "GameLogic/World.h"
#include "Kavo.h"
#include "net/LobbyData.h"
#include "net/OnlineGameData.h"
#include "net/OnlineGameInfo.h"
#include "net/OnlinePrefs.h"
#include "platform/RoomConnection.h"
#include "platform/ServiceDefaults.h"
#include "utils/OutsideText.h"

#include <QLoggingCategory>
#include <QMetaEnum>
#include <QRandomGenerator>
#include <QTimer>

Q_DECLARE_LOGGING_CATEGORY(lcOnline)

namespace {

OnlineSession*& currentSession()
{
    static OnlineSession* s = nullptr;
    return s;
}

QString key(const char* k)
{
    return QString::fromLatin1(k);
}

QString key(QLatin1String k)
{
    return k;
}

} // namespace

OnlineSession::OnlineSession(ServiceClient* client, OnlinePrefs* prefs, QObject* parent)
    : QObject(parent), m_client(client), m_prefs(prefs),
      m_run(QString::number(QRandomGenerator::system()->generate64(), 16))
{
    m_waiter = [this](int ms, std::function<void()> then) {
        QTimer::singleShot(ms, this, std::move(then));
    };
    if (m_client)
        connect(m_client, &ServiceClient::linkLost, this, &OnlineSession::onLinkLost);
}

OnlineSession::~OnlineSession()
{
    step();
    cancelRequests();
    if (currentSession() == this)
        currentSession() = nullptr;
    // Its objects go with it; the slots must not keep them.
    if (!m_apart) {
        if (LobbyData* l = Kavo::lobby_connection(); l && l->parent() == this)
            Kavo::setLobbyConnection(nullptr);
        if (OnlineGameData* r = Kavo::game_connection(); r && r->parent() == this)
            Kavo::setGameConnection(nullptr);
    }
}

OnlineSession* OnlineSession::current()
{
    return currentSession();
}

void OnlineSession::setCurrent(OnlineSession* session)
{
    currentSession() = session;
}

void OnlineSession::closeGameRoom()
{
    if (OnlineSession* s = current())
        s->leaveRoom();
    else
        closeSlots(false, true);
}

void OnlineSession::end()
{
    if (OnlineSession* s = current())
        s->stop();
    else
        closeSlots(true, true);
}

void OnlineSession::closeSlots(bool lobby, bool room)
{
    // The lobby goes first, so that closing the room tells it nothing.
    if (LobbyData* l = lobby ? Kavo::lobby_connection() : nullptr) {
        Kavo::setLobbyConnection(nullptr);
        l->close();
    }
    if (OnlineGameData* r = room ? Kavo::game_connection() : nullptr) {
        r->close();
        Kavo::setGameConnection(nullptr);
    }
}

int OnlineSession::retryDelayMs(int failedTries)
{
    constexpr int kDelays[] = {1000, 2000, 4000, 8000, 16000};
    if (failedTries < 0)
        return kDelays[0];
    return failedTries < int(std::size(kDelays)) ? kDelays[failedTries] : 30000;
}

void OnlineSession::setWaiter(Waiter waiter)
{
    if (waiter)
        m_waiter = std::move(waiter);
}

void OnlineSession::keepApart(Game* game)
{
    m_apart = true;
    m_game = game;
}

LobbyData* OnlineSession::lobby() const
{
    return m_apart ? m_ownLobby.data() : Kavo::lobby_connection();
}

OnlineGameData* OnlineSession::room() const
{
    return m_apart ? m_ownRoom.data() : Kavo::game_connection();
}

Game* OnlineSession::game() const
{
    return m_apart ? m_game.data() : Kavo::game();
}

QString OnlineSession::address() const
{
    return m_client ? m_client->address() : QString();
}

void OnlineSession::setStatus(Status status, Failure failure, const QString& refusal)
{
    const Awaited unanswered = failure == Failure::TimedOut ? m_timedOut : Awaited::Nothing;
    if (m_status == status && m_failure == failure && m_refusal == refusal &&
        m_unanswered == unanswered)
        return;
    m_status = status;
    m_failure = failure;
    m_refusal = refusal;
    m_unanswered = unanswered;
    qCInfo(lcOnline, "session: %s%s%s", QMetaEnum::fromType<Status>().valueToKey(int(status)),
           failure == Failure::None ? "" : ", ",
           failure == Failure::None ? "" : QMetaEnum::fromType<Failure>().valueToKey(int(failure)));
    Q_EMIT statusChanged();
}

void OnlineSession::wait(int ms, std::function<void()> then)
{
    const quint64 at = m_epoch;
    m_waiter(ms, [self = QPointer<OnlineSession>(this), at, then = std::move(then)] {
        if (self && self->m_epoch == at)
            then();
    });
}

void OnlineSession::armTimeout(Awaited what)
{
    wait(kAnswerTimeoutMs, [this, what] {
        // A sign-in waits for the link first: with no handshake it was the link that was silent.
        m_timedOut = what == Awaited::SignIn && m_client && !m_client->isLinkOpen()
                         ? Awaited::Connection
                         : what;
        qCWarning(lcOnline, "session: %s did not answer (%s) within %d ms", qPrintable(address()),
                  QMetaEnum::fromType<Awaited>().valueToKey(int(m_timedOut)), kAnswerTimeoutMs);
        tryFailed(Failure::TimedOut);
    });
}

void OnlineSession::listingTimedOut(RequestId asked)
{
    if (m_list != asked)
        return;
    if (m_client)
        m_client->cancel(m_list);
    m_list = 0;
    qCWarning(lcOnline, "session: %s did not answer (Listing) within %d ms", qPrintable(address()),
              kAnswerTimeoutMs);
    m_listingUnanswered = true;
    Q_EMIT listingChanged();
}

void OnlineSession::cancelRequests()
{
    for (RequestId* r : {&m_signIn, &m_hall, &m_roomRequest, &m_list}) {
        if (*r && m_client)
            m_client->cancel(*r);
        *r = 0;
    }
}

OnlineSession::Failure OnlineSession::failureOf(const QString& error) const
{
    if (error != ServiceClient::connectionLost())
        return Failure::Refused;
    if (m_client && m_client->lastLoss() == ServiceTransport::Loss::FrameTooBig)
        return Failure::FrameTooBig;
    return m_reconnect ? Failure::LinkLost : Failure::CouldNotConnect;
}

// The lobby.

void OnlineSession::open()
{
    if (!m_client) {
        setStatus(Status::Failed, Failure::CouldNotConnect);
        return;
    }
    if (LobbyData* l = lobby(); l && l->isConnected()) {
        OnlineGameData* r = room();
        setStatus(m_target && r && r->isConnected() ? Status::InRoom : Status::SignedIn);
        return;
    }
    if (m_status == Status::Connecting || m_status == Status::Reconnecting)
        return;
    step();
    cancelRequests();
    m_reconnect = false;
    setStatus(Status::Connecting);
    signIn();
}

void OnlineSession::signIn()
{
    if (!m_client) {
        giveUp(Failure::CouldNotConnect);
        return;
    }
    if (m_client->isSignedIn()) {
        joinHall();
        return;
    }
    step();
    // The player's name is his user id. The device and this run of the app let the service know
    // a link of ours that dropped without a word when we sign in again, and close it; a second
    // window on the same store is another run, so the two never push each other out.
    const QVariantMap args{
        {key("userId"), m_prefs->playerName()},
        {key(RoomKeys::DeviceId), m_prefs->deviceId() + QLatin1Char('/') + m_run}};
    m_signIn = m_client->signIn(
        key(ServiceDefaults::GameId), key(ServiceDefaults::ConnectionName), args,
        [this](const QString& userId, const QString& error) {
            m_signIn = 0;
            step();
            if (!error.isEmpty() || userId.isEmpty())
                tryFailed(failureOf(error.isEmpty() ? QStringLiteral("no user") : error), error);
            else
                joinHall();
        });
    armTimeout(Awaited::SignIn);
}

void OnlineSession::joinHall()
{
    step();
    const QVariantMap joinData{{key(RoomKeys::Lang), m_prefs->lang()},
                               {key(RoomKeys::Nick), m_prefs->playerName()}};
    m_hall = m_client->createOrJoinRoom(
        key(ServiceDefaults::HallId), key(ServiceDefaults::HallType), true, {}, joinData,
        [this](std::unique_ptr<RoomConnection> connection, const QString& error) {
            m_hall = 0;
            step();
            onHallJoined(std::move(connection), error);
        });
    armTimeout(Awaited::Hall);
}

void OnlineSession::onHallJoined(std::unique_ptr<RoomConnection> connection, const QString& error)
{
    if (!connection) {
        tryFailed(failureOf(error), error);
        return;
    }
    auto* hall = new LobbyData(std::move(connection), this);
    connect(hall, &LobbyData::connectionLost, this, &OnlineSession::onLobbyLost);
    connect(hall, &LobbyData::nickChosen, this,
            [this](const QString& nick) { m_prefs->setPlayerName(nick); });
    // The old lobby object, lost by now, is closed before it is replaced.
    putLobby(hall);
    askRooms();
    if (m_target)
        joinRoom();
    else
        succeeded();
}

void OnlineSession::askRooms()
{
    LobbyData* hall = lobby();
    if (!m_client || !hall || !hall->isConnected())
        return;
    if (m_list)
        m_client->cancel(m_list);
    m_list = m_client->listRooms(
        key(ServiceDefaults::GameType), {}, kListLimit, 0,
        [this, hall = QPointer<LobbyData>(hall)](const QList<ServiceFrame::RoomListing>& rooms,
                                                 const QString& error) {
            m_list = 0;
            if (m_listingUnanswered) {
                m_listingUnanswered = false;
                Q_EMIT listingChanged();
            }
            // A failed listing, or one answered after that lobby went, changes nothing.
            if (!error.isEmpty() || !hall || hall != lobby())
                return;
            const QString last = m_prefs->lastGameId();
            QString resume;
            QList<OnlineGameInfo*> games;
            for (const ServiceFrame::RoomListing& r : rooms.mid(0, kListLimit)) {
                // The game the player was in runs while the service lists it, even when
                // nobody is in it right now (the service came back, or everybody dropped).
                if (!last.isEmpty() && r.id == last)
                    resume = last;
                if (r.users == 0)
                    continue;
                const QVariantMap& d = r.roomData;
                // An owner or a nick that is not a text is no game an app announced.
                const std::optional<QString> owner =
                    OutsideText::textOf(d.value(key(RoomKeys::Owner)));
                const std::optional<QString> nick =
                    OutsideText::textOf(d.value(key(RoomKeys::Nick)));
                if (!owner || !nick)
                    continue;
                auto* g =
                    new OnlineGameInfo(r.id, *owner, *nick, d.value(key(RoomKeys::Countries)),
                                       d.value(key(RoomKeys::Size)), d.value(key(RoomKeys::Year)));
                g->setPlayers(r.users);
                games.append(g);
            }
            hall->setListedGames(games);
            if (resume != m_resumeId) {
                m_resumeId = resume;
                Q_EMIT resumableChanged();
            }
        });
    // The listing has its own clock: the session's steps go on while it is out.
    const RequestId asked = m_list;
    m_waiter(kAnswerTimeoutMs, [self = QPointer<OnlineSession>(this), asked] {
        if (self)
            self->listingTimedOut(asked);
    });
}

void OnlineSession::changeNick(const QString& nick)
{
    // Kept as the player's name: the next sign-in and the hall's join data carry it.
    if (LobbyData* hall = lobby())
        hall->changeNick(nick);
    else
        m_prefs->setPlayerName(nick);
}

void OnlineSession::sendLobbyChat(const QString& text)
{
    if (LobbyData* hall = lobby(); hall && !text.isEmpty())
        hall->sendChatMessage(text);
}

void OnlineSession::sendRoomChat(const QString& text)
{
    if (OnlineGameData* r = room())
        r->sendChatMessage(text);
}

// The game room.

void OnlineSession::createGame(const QString& roomId)
{
    m_target = Target{roomId, true, false};
    if (m_status == Status::Reconnecting || m_status == Status::Connecting)
        return; // the next try takes the room in
    if (!m_client || !m_client->isSignedIn()) {
        roomGone(Failure::CouldNotConnect, {});
        return;
    }
    joinRoom();
}

void OnlineSession::joinGame(const QString& gameId)
{
    m_target = Target{gameId, false, false};
    if (m_status == Status::Reconnecting || m_status == Status::Connecting)
        return;
    if (!m_client || !m_client->isSignedIn()) {
        roomGone(Failure::CouldNotConnect, {});
        return;
    }
    joinRoom();
}

void OnlineSession::joinRoom()
{
    step();
    const Target& t = *m_target;
    OnlineGameData* r = room();
    const bool back = r && r->gameId() == t.id && r->playing();
    const QString nick = m_prefs->playerName();
    QVariantMap joinData{{key(RoomKeys::Nick), nick},
                         {key(RoomKeys::DeviceId), m_prefs->deviceId()}};
    auto done = [this](std::unique_ptr<RoomConnection> connection, const QString& error) {
        m_roomRequest = 0;
        step();
        onRoomJoined(std::move(connection), error);
    };
    const World* world = game() ? game()->world() : nullptr;
    if (t.creator && !back && world) {
        // The creator makes the room; before the first turn he makes it again after a lost
        // link (a restarted service has forgotten a room that never began).
        const QVariantMap roomData{
            {key(RoomKeys::Id), t.id},
            {key(RoomKeys::Countries), world->countriesNum()},
            {key(RoomKeys::Year), 0},
            {key(RoomKeys::Size), world->size()},
            {key(RoomKeys::Owner), m_client->userId()},
            {key(RoomKeys::Nick), nick},
        };
        m_roomRequest = m_client->createOrJoinRoom(t.id, key(ServiceDefaults::GameType), true,
                                                   roomData, joinData, done);
    } else {
        // The room knows a returning player by his device, his game and his country.
        joinData.insert(key(RoomKeys::LastGame), back ? t.id : m_prefs->lastGameId());
        joinData.insert(key(RoomKeys::LastCountry), m_prefs->lastGameCountry());
        m_roomRequest = m_client->joinRoom(t.id, joinData, done);
    }
    armTimeout(Awaited::Room);
}

void OnlineSession::onRoomJoined(std::unique_ptr<RoomConnection> connection, const QString& error)
{
    if (!connection) {
        tryFailed(failureOf(error), error);
        return;
    }
    Target& t = *m_target;
    const QString roomId = connection->roomId();
    OnlineGameData* r = room();
    if (r && r->gameId() == roomId) {
        // The same object goes on with the new connection: the running game stays as it is.
        r->replaceConnection(std::unique_ptr<ServiceConnection>(std::move(connection)));
    } else {
        r = new OnlineGameData(std::unique_ptr<ServiceConnection>(std::move(connection)), this);
        r->setGameId(roomId);
        if (m_apart)
            r->setGame(m_game);
        connect(r, &OnlineGameData::connectionLost, this, &OnlineSession::onRoomLost);
        connect(r, &OnlineGameData::full, this, &OnlineSession::onRoomFull);
        connect(r, &OnlineGameData::turnApplied, this, &OnlineSession::onTurn);
        putRoom(r);
    }
    LobbyData* hall = lobby();
    const World* world = game() ? game()->world() : nullptr;
    if (t.creator && !r->playing() && world) {
        // The room has its map before the lobby hears of the game; a room that has it already
        // drops it.
        r->sendMap(*world);
        if (hall && !t.mapSent)
            hall->sendGameCreated(roomId, *world);
        else if (hall)
            hall->sendJoinGame(roomId);
        t.mapSent = true;
    } else if (hall) {
        hall->sendJoinGame(roomId);
    }
    succeeded();
    Q_EMIT roomJoined();
}

void OnlineSession::onRoomFull()
{
    OnlineGameData* r = room();
    const bool playing = r && r->playing();
    m_target.reset();
    step();
    cancelRequests();
    if (m_status == Status::InRoom || m_status == Status::Reconnecting)
        setStatus(Status::SignedIn);
    if (playing)
        roomGone(Failure::Refused, QStringLiteral("full"));
    else
        Q_EMIT roomFull();
}

void OnlineSession::onTurn(bool first, int country)
{
    OnlineGameData* r = room();
    if (first && r)
        m_prefs->setLastGame(r->gameId(), country);
}

void OnlineSession::leaveRoom()
{
    const bool wanted = m_target.has_value();
    m_target.reset();
    if (m_roomRequest && m_client)
        m_client->cancel(m_roomRequest);
    m_roomRequest = 0;
    putRoom(nullptr);
    if (m_status == Status::Reconnecting && wanted) {
        // A deliberate leave while the link is down: no try brings the player back.
        step();
        cancelRequests();
        m_reconnect = false;
        setStatus(Status::Offline);
    } else if (m_status == Status::InRoom) {
        setStatus(Status::SignedIn);
    }
}

void OnlineSession::stop()
{
    step();
    cancelRequests();
    m_target.reset();
    m_reconnect = false;
    putLobby(nullptr);
    putRoom(nullptr);
    if (m_client)
        m_client->signOut();
    setStatus(Status::Offline);
}

// Tries and their outcome.

void OnlineSession::succeeded()
{
    m_failedTries = 0;
    m_reconnect = false;
    OnlineGameData* r = room();
    setStatus(m_target && r && r->isConnected() ? Status::InRoom : Status::SignedIn);
}

void OnlineSession::tryFailed(Failure why, const QString& error)
{
    step();
    cancelRequests();
    if (why == Failure::TimedOut && m_client) {
        // A link that does not answer is given up; the next try opens a new one.
        m_client->signOut();
    }
    if (why == Failure::Refused || why == Failure::FrameTooBig) {
        if (LobbyData* hall = lobby(); hall && hall->isConnected() && m_target) {
            // The hall is up; only the room said no.
            m_reconnect = false;
            m_failedTries = 0;
            setStatus(Status::SignedIn);
            roomGone(why, error);
        } else {
            giveUp(why, error);
        }
        return;
    }
    if (m_status == Status::Connecting) {
        giveUp(why);
        return;
    }
    if (!m_reconnect) {
        // The lobby was up: a room that does not answer, or a link that drops under a join,
        // is tried again like any lost link.
        startReconnect(why);
        return;
    }
    const int delay = retryDelayMs(m_failedTries);
    ++m_failedTries;
    setStatus(Status::Reconnecting, why);
    qCInfo(lcOnline, "session: next try in %d ms", delay);
    wait(delay, [this] { signIn(); });
}

void OnlineSession::startReconnect(Failure why)
{
    step();
    cancelRequests();
    if (why == Failure::FrameTooBig) {
        giveUp(why);
        return;
    }
    m_reconnect = true;
    m_failedTries = 0;
    setStatus(Status::Reconnecting, Failure::LinkLost);
    const int delay = retryDelayMs(m_failedTries++);
    qCInfo(lcOnline, "session: the link dropped; first try in %d ms", delay);
    wait(delay, [this] { signIn(); });
}

void OnlineSession::giveUp(Failure why, const QString& error)
{
    step();
    cancelRequests();
    m_reconnect = false;
    setStatus(Status::Failed, why, why == Failure::Refused ? error : QString());
    if (m_target) {
        m_target.reset();
        Q_EMIT roomFailed(why);
    }
}

void OnlineSession::roomGone(Failure why, const QString& error)
{
    m_target.reset();
    if (why == Failure::Refused)
        m_refusal = error;
    Q_EMIT roomFailed(why);
}

void OnlineSession::onLinkLost()
{
    if (m_status == Status::SignedIn || m_status == Status::InRoom)
        startReconnect(failureOf(ServiceClient::connectionLost()) == Failure::FrameTooBig
                           ? Failure::FrameTooBig
                           : Failure::LinkLost);
    // While connecting or trying again, the request under way fails and says so itself.
}

void OnlineSession::onLobbyLost()
{
    // With the link up, the service itself closed the hall to the player.
    if (m_client && m_client->isSignedIn() && m_status != Status::Offline)
        giveUp(Failure::Refused, QStringLiteral("closed"));
}

void OnlineSession::onRoomLost()
{
    if (!m_client || !m_client->isSignedIn() || !m_target)
        return; // the link went: the hall's loss brings the player back
    // With the link up, the room itself closed the connection.
    step();
    if (m_roomRequest)
        m_client->cancel(m_roomRequest);
    m_roomRequest = 0;
    if (m_status == Status::InRoom)
        setStatus(Status::SignedIn);
    roomGone(Failure::Refused, QStringLiteral("closed"));
}

// The slots.

void OnlineSession::putLobby(LobbyData* hall)
{
    LobbyData* old = lobby();
    if (old == hall)
        return;
    if (m_apart)
        m_ownLobby = hall;
    else
        Kavo::setLobbyConnection(hall);
    if (old) {
        old->close();
        release(old);
    }
}

void OnlineSession::putRoom(OnlineGameData* r)
{
    OnlineGameData* old = room();
    if (old == r)
        return;
    if (old) {
        if (LobbyData* hall = m_apart ? lobby() : nullptr; hall && hall->isConnected())
            hall->sendLeaveGame(old->gameId());
        old->close();
    }
    if (m_apart)
        m_ownRoom = r;
    else
        Kavo::setGameConnection(r);
    release(old);
}

void OnlineSession::release(QObject* old)
{
    // Its own message handler may still be running: it goes once the event loop is back.
    if (old && old->parent() == this)
        old->deleteLater();
}
