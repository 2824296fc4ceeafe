#include "net/OnlineGameData.h"

#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
#include "GameLogic/GameEvents/EventKind.h"
#include "GameLogic/GameEvents/EventManager.h"
#include "GameLogic/MapCode.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "GameLogic/World.h"
#include "Kavo.h"
#include "net/LobbyData.h"
#include "net/OnlineTurn.h"
#include "platform/ServiceConnection.h"
#include "utils/OutsideText.h"
#include "utils/Str.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOnline, "torvane.online")

namespace {

Q_LOGGING_CATEGORY(lcRoom, "torvane.room")

// The room's messages the connection listens to, in the order it starts listening.
constexpr RoomMessage kHeard[] = {
    RoomMessage::Join,     RoomMessage::Exit, RoomMessage::Init,       RoomMessage::Host,
    RoomMessage::WorldSet, RoomMessage::Full, RoomMessage::PlayerDone, RoomMessage::Turn,
    RoomMessage::Lose,     RoomMessage::Win,  RoomMessage::ChatLine,   RoomMessage::Away,
    RoomMessage::Notice,
};

} // namespace

OnlineGameData::OnlineGameData(ServiceConnection* connection, QObject* parent)
    : QObject(parent), m_connection(connection)
{
    listen();
}

OnlineGameData::OnlineGameData(std::unique_ptr<ServiceConnection> connection, QObject* parent)
    : QObject(parent), m_owned(std::move(connection)), m_connection(m_owned.get())
{
    listen();
}

OnlineGameData::~OnlineGameData() = default;

void OnlineGameData::listen()
{
    if (!m_connection)
        return;
    using Handle = void (OnlineGameData::*)(const Message&);
    using Row = RoomMessages::Handler<RoomMessage, Handle>;
    static constexpr Row handlers[] = {
        {RoomMessage::Init, &OnlineGameData::onInit},
        {RoomMessage::Join, &OnlineGameData::onJoin},
        {RoomMessage::Exit, &OnlineGameData::onExit},
        {RoomMessage::Host, &OnlineGameData::onHost},
        {RoomMessage::WorldSet, &OnlineGameData::onWorldSet},
        {RoomMessage::Full, &OnlineGameData::onFull},
        {RoomMessage::PlayerDone, &OnlineGameData::onPlayerDone},
        {RoomMessage::Turn, &OnlineGameData::onTurn},
        {RoomMessage::Lose, &OnlineGameData::onLose},
        {RoomMessage::Win, &OnlineGameData::onWin},
        {RoomMessage::ChatLine, &OnlineGameData::onChat},
        {RoomMessage::Away, &OnlineGameData::onAway},
        {RoomMessage::Notice, &OnlineGameData::onNotice},
    };
    static_assert(RoomMessages::coversInOrder(handlers, RoomMessages::Direction::FromRoom),
                  "one handler for each message of the game room, in the order of RoomMessage");
    for (RoomMessage type : kHeard) {
        const Handle handle = RoomMessages::handlerOf(handlers, type);
        m_connection->addHandler(
            RoomMessages::name(type), [this, type, handle](const QVariantList& v) {
                if (const auto m = RoomMessages::decode(type, v, *this, lcRoom,
                                                        QStringLiteral("game ") + m_gameId))
                    (this->*handle)(*m);
            });
    }
    m_connection->setDisconnectHandler([this] { Q_EMIT connectionLost(); });
}

void OnlineGameData::replaceConnection(std::unique_ptr<ServiceConnection> connection)
{
    if (m_connection) {
        for (RoomMessage type : kHeard)
            m_connection->removeHandler(RoomMessages::name(type));
        m_connection->removeDisconnectHandler();
        m_connection->disconnect();
    }
    m_owned = std::move(connection);
    m_connection = m_owned.get();
    listen();
}

void OnlineGameData::setGame(Game* game)
{
    m_game = game;
    m_ownGame = game != nullptr;
}

Game* OnlineGameData::game() const
{
    return m_ownGame ? m_game.data() : Kavo::game();
}

void OnlineGameData::setCanStart(bool v)
{
    if (m_canStart == v)
        return;
    m_canStart = v;
    Q_EMIT canStartChanged();
}

void OnlineGameData::close()
{
    // A room kept apart from the app's slots has its own lobby, which its owner tells.
    if (LobbyData* lobby = m_ownGame ? nullptr : Kavo::lobby_connection();
        lobby && lobby->isConnected())
        lobby->sendLeaveGame(m_gameId);
    if (!m_connection)
        return;
    for (RoomMessage type : kHeard)
        m_connection->removeHandler(RoomMessages::name(type));
    m_connection->removeDisconnectHandler();
    m_connection->disconnect();
    m_connection = nullptr;
}

bool OnlineGameData::isConnected() const
{
    return m_connection && m_connection->isConnected();
}

void OnlineGameData::setGameId(const QString& id)
{
    if (m_gameId == id)
        return;
    m_gameId = id;
    Q_EMIT gameIdChanged();
}

void OnlineGameData::countPlayers()
{
    m_usersOnline = m_players.size();
    Q_EMIT playersChanged();
}

RoomMessages::Bounds OnlineGameData::bounds(RoomMessages::Range range) const
{
    using RoomMessages::Range;
    const Game* game = this->game();
    const World* world = game ? game->world() : nullptr;
    switch (range) {
    case Range::Country:
        // With no world yet there is no country to name.
        return {1, world ? world->countriesNum() : 0};
    case Range::Countries:
    case Range::MapSize:
        // A service may be set to smaller maps than map creation makes: any map the game
        // decodes is one.
        return range == Range::Countries ? RoomMessages::Bounds{0, MapCode::MaxCountries}
                                         : RoomMessages::Bounds{1, MapCode::MaxSize};
    case Range::Year:
        // Years only go forward; the first turn may be of any, for a player who comes back.
        return {m_seen.country ? m_seen.year : 0, RoomMessages::MaxYear};
    default:
        return Limits::bounds(range);
    }
}

void OnlineGameData::onInit(const Message& m)
{
    const QString en = QStringLiteral("en_US");
    // The room sends "init" again to a player who comes back; he stays who he was.
    if (m_myId.isEmpty())
        m_myId = m.text(0);
    else if (m.text(0) != m_myId)
        qCWarning(lcRoom, "a second init named another player; the first one stays");
    m_players.clear();
    for (qsizetype i = 1; i + 1 < m.values.size(); i += 2)
        m_players.put(m.text(i), new PlayerInfo(m.text(i), m.text(i + 1), en));
    countPlayers();
}

void OnlineGameData::onJoin(const Message& m)
{
    const QString en = QStringLiteral("en_US");
    // A player back after a dropped link keeps his record, so the wait panel's row of him
    // follows him back.
    if (PlayerInfo* back = m_players.find(m.text(0))) {
        back->setNick(m.text(1));
        back->setAway(false);
    } else {
        m_players.put(m.text(0), new PlayerInfo(m.text(0), m.text(1), en));
    }
    countPlayers();
    Q_EMIT line(Str::getBase("_033_playerJoined", {OutsideText::nick(m.text(1))}));
}

void OnlineGameData::onExit(const Message& m)
{
    const PlayerInfo* p = m_players.find(m.text(0));
    if (!p)
        return;
    Q_EMIT line(Str::getBase("_034_playerLeave", {p->nick()}));
    m_players.remove(p->userId());
    countPlayers();
}

void OnlineGameData::onHost(const Message&)
{
    setCanStart(true);
}

void OnlineGameData::onWorldSet(const Message& m)
{
    Game* game = this->game();
    if (m_playing) {
        // A room that takes the player back sends its map again; the running world has
        // moved on from it and stays.
        qCInfo(lcOnline, "game %s: map of the room ignored, the game is under way",
               qPrintable(m_gameId));
        return;
    }
    // The counts are decimal texts within map creation's range: the row says so.
    std::unique_ptr<World> world = World::DecodeWorldOnline(m.bytes(0), m.number(1), m.number(2));
    if (!game)
        return;
    if (!world) {
        // A map that does not decode changes nothing, but nobody waits for it any more.
        qCWarning(lcRoom, "game %s: the room's map does not decode (%d countries, size %d)",
                  qPrintable(m_gameId), m.number(1), m.number(2));
        Q_EMIT mapRefused();
        return;
    }
    game->setWorld(std::move(world));
    Q_EMIT worldArrived();
}

void OnlineGameData::onFull(const Message&)
{
    Q_EMIT full();
}

void OnlineGameData::onPlayerDone(const Message& m)
{
    if (PlayerInfo* p = m_players.find(m.text(0)))
        p->setTurnDone(true);
    // Back in the room after his link dropped, he hears that his own year was ended.
    if (!m_myId.isEmpty() && m.text(0) == m_myId)
        Q_EMIT ownTurnDone();
}

void OnlineGameData::onTurn(const Message& m)
{
    Game* game = this->game();
    if (!game || !OnlineTurn::apply(*game, m.values, m_seen))
        return;
    const bool first = !m_playing;
    m_playing = true;
    m_seen = {m.number(1), m.number(0)};
    Q_EMIT turnApplied(first, m.number(1));
    for (const auto& [id, p] : m_players.entries())
        if (p)
            p->setTurnDone(false);
    // The screen that took the turn may have replaced the game; the running one hears it.
    if (Game* now = this->game())
        Q_EMIT now->next_turn();
}

void OnlineGameData::onLose(const Message& m)
{
    Game* game = this->game();
    const int id = m.number(0), killer = m.number(1);
    World* world = game ? game->world() : nullptr;
    Country* c = world ? world->country(id) : nullptr;
    // A country falls by the hand of another of the world.
    if (!c || id < 1 || killer < 1 || killer == id || !world->country(killer)) {
        qCWarning(lcRoom, "dropped a lose of country %d by %d", id, killer);
        return;
    }
    // Only the player's own country's fall ends his game; another's is news of the year.
    if (id != m_seen.country) {
        if (Country* own = m_seen.country > 0 ? world->country(m_seen.country) : nullptr)
            game->events().Add(own, EventKind::Destroyed, {QStringLiteral("c%1").arg(id)});
        return;
    }
    c->setKilledBy(killer);
    game->setLoser(id);
    Q_EMIT lost(id, killer);
    Q_EMIT game->game_over();
}

void OnlineGameData::onWin(const Message& m)
{
    Game* game = this->game();
    const int id = m.number(0);
    Country* c = game && game->world() ? game->world()->country(id) : nullptr;
    if (!c || id < 1 || id != m_seen.country) {
        qCWarning(lcRoom, "dropped a win of country %d, not the player's", id);
        return;
    }
    game->setWinner(id);
    c->setIsRuledByAI(false);
    Q_EMIT won(id);
}

void OnlineGameData::onChat(const Message& m)
{
    if (const PlayerInfo* p = m_players.find(m.text(0)))
        Q_EMIT line(p->nick() + QStringLiteral(": ") + OutsideText::line(m.text(1)));
}

void OnlineGameData::onAway(const Message& m)
{
    if (PlayerInfo* p = m_players.find(m.text(0)))
        p->setAway(true);
}

void OnlineGameData::onNotice(const Message& m)
{
    // The service cannot keep the game; a notice this app does not know says nothing.
    if (m.text(0) == QLatin1String("notsaved"))
        Q_EMIT line(Str::getBase("game_not_saved"));
    else if (m.text(0) == QLatin1String("tooFast")) // a chat line refused for speed
        Q_EMIT line(Str::getBase("chat_too_fast"));
}

void OnlineGameData::send(RoomMessage type, const QVariantList& values)
{
    if (!m_connection || !m_connection->isConnected())
        return;
    m_connection->send(RoomMessages::name(type), values);
}

void OnlineGameData::decided(RoomMessage type, const QVariantList& values)
{
    send(type, values);
}

void OnlineGameData::sendMap(const World& world)
{
    send(RoomMessage::SetWorld,
         {World::EncodeMapForOnline(world), qint32(world.countriesNum()), qint32(world.size())});
}

void OnlineGameData::sendSetSci(const Science& s)
{
    send(RoomMessage::SetScience, s.allocationValues());
}

void OnlineGameData::sendSetWL(const WarlordInfo& w)
{
    send(RoomMessage::SetWarlord, w.ordersValues());
}

void OnlineGameData::sendBuyScientists(int n)
{
    send(RoomMessage::BuyScientists, {qint32(n)});
}
void OnlineGameData::sendBuySoldiers(int n)
{
    send(RoomMessage::BuySoldiers, {qint32(n)});
}
void OnlineGameData::sendBuyShips(int n)
{
    send(RoomMessage::BuyShips, {qint32(n)});
}
void OnlineGameData::sendFireScientists(int n)
{
    send(RoomMessage::FireScientists, {qint32(n)});
}
void OnlineGameData::sendFireSoldiers(int n)
{
    send(RoomMessage::FireSoldiers, {qint32(n)});
}
void OnlineGameData::sendSellShips(int n)
{
    send(RoomMessage::SellShips, {qint32(n)});
}

void OnlineGameData::sendBuyWarlord(int id, int age, int skill, int speed, const QString& name)
{
    send(RoomMessage::BuyWarlord, {qint32(id), qint32(age), qint32(skill), qint32(speed), name});
}

void OnlineGameData::sendFireWarlord(int id)
{
    send(RoomMessage::FireWarlord, {qint32(id)});
}
void OnlineGameData::sendTurnDone()
{
    send(RoomMessage::Done);
}
void OnlineGameData::sendForceTurn()
{
    send(RoomMessage::ForceTurn);
}
void OnlineGameData::sendStart()
{
    send(RoomMessage::Start);
}

void OnlineGameData::sendChatMessage(const QString& text)
{
    if (text.isEmpty())
        return;
    send(RoomMessage::Chat, {text});
}
