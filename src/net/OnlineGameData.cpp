#include "net/OnlineGameData.h"

#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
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

QString text(const QVariantList& v, qsizetype i)
{
    return v.value(i).toString();
}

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
    for (RoomMessage type : kHeard)
        m_connection->addHandler(RoomMessages::name(type), [this, type](const QVariantList& v) {
            if (RoomMessages::matches(RoomMessages::shape(type), v))
                handle(type, v);
        });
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

void OnlineGameData::handle(RoomMessage type, const QVariantList& v)
{
    const QString en = QStringLiteral("en_US");
    Game* game = this->game();
    switch (type) {
    case RoomMessage::Init:
        // The room sends "init" again to a player who comes back; he stays who he was.
        if (m_myId.isEmpty())
            m_myId = text(v, 0);
        else if (text(v, 0) != m_myId)
            qCWarning(lcRoom, "a second init named another player; the first one stays");
        m_players.clear();
        for (qsizetype i = 1; i + 1 < v.size(); i += 2)
            m_players.put(text(v, i), new PlayerInfo(text(v, i), text(v, i + 1), en));
        countPlayers();
        break;
    case RoomMessage::Join:
        // A player back after a dropped link keeps his record, so the wait panel's row of him
        // follows him back.
        if (PlayerInfo* back = m_players.find(text(v, 0))) {
            back->setNick(text(v, 1));
            back->setAway(false);
        } else {
            m_players.put(text(v, 0), new PlayerInfo(text(v, 0), text(v, 1), en));
        }
        countPlayers();
        Q_EMIT line(Str::getBase("_033_playerJoined", {OutsideText::nick(text(v, 1))}));
        break;
    case RoomMessage::Exit: {
        const PlayerInfo* p = m_players.find(text(v, 0));
        if (!p)
            break;
        Q_EMIT line(Str::getBase("_034_playerLeave", {p->nick()}));
        m_players.remove(p->userId());
        countPlayers();
        break;
    }
    case RoomMessage::Host:
        setCanStart(true);
        break;
    case RoomMessage::WorldSet: {
        if (m_playing) {
            // A room that takes the player back sends its map again; the running world has
            // moved on from it and stays.
            qCInfo(lcOnline, "game %s: map of the room ignored, the game is under way",
                   qPrintable(m_gameId));
            break;
        }
        bool okCountries = false, okSize = false;
        const int countries = text(v, 1).toInt(&okCountries);
        const int size = text(v, 2).toInt(&okSize);
        std::unique_ptr<World> world =
            okCountries && okSize ? World::DecodeWorldOnline(v[0].toByteArray(), countries, size)
                                  : nullptr;
        if (!game)
            break;
        if (!world) {
            // A map that does not decode changes nothing, but nobody waits for it any more.
            qCWarning(lcRoom, "game %s: the room's map does not decode (%d countries, size %d)",
                      qPrintable(m_gameId), okCountries ? countries : -1, okSize ? size : -1);
            Q_EMIT mapRefused();
            break;
        }
        game->setWorld(std::move(world));
        Q_EMIT worldArrived();
        break;
    }
    case RoomMessage::Full:
        Q_EMIT full();
        break;
    case RoomMessage::PlayerDone:
        if (PlayerInfo* p = m_players.find(text(v, 0)))
            p->setTurnDone(true);
        // Back in the room after his link dropped, he hears that his own year was ended.
        if (!m_myId.isEmpty() && text(v, 0) == m_myId)
            Q_EMIT ownTurnDone();
        break;
    case RoomMessage::Turn: {
        if (!game || !OnlineTurn::apply(*game, v, m_seen))
            break;
        const bool first = !m_playing;
        m_playing = true;
        m_seen = {v[1].toInt(), v[0].toInt()};
        Q_EMIT turnApplied(first, v[1].toInt());
        for (const auto& [id, p] : m_players.entries())
            if (p)
                p->setTurnDone(false);
        // The screen that took the turn may have replaced the game; the running one hears it.
        if (Game* now = this->game())
            Q_EMIT now->next_turn();
        break;
    }
    case RoomMessage::Lose: {
        const int id = v[0].toInt(), killer = v[1].toInt();
        World* world = game ? game->world() : nullptr;
        Country* c = world ? world->country(id) : nullptr;
        // Only the player's own country falls here, and by the hand of another of the world.
        if (!c || id < 1 || id != m_seen.country || killer < 1 || killer == id ||
            !world->country(killer)) {
            qCWarning(lcRoom, "dropped a lose of country %d by %d", id, killer);
            break;
        }
        c->setKilledBy(killer);
        game->setLoser(id);
        Q_EMIT lost(id, killer);
        Q_EMIT game->game_over();
        break;
    }
    case RoomMessage::Win: {
        const int id = v[0].toInt();
        Country* c = game && game->world() ? game->world()->country(id) : nullptr;
        if (!c || id < 1 || id != m_seen.country) {
            qCWarning(lcRoom, "dropped a win of country %d, not the player's", id);
            break;
        }
        game->setWinner(id);
        c->setIsRuledByAI(false);
        Q_EMIT won(id);
        break;
    }
    case RoomMessage::ChatLine:
        if (const PlayerInfo* p = m_players.find(text(v, 0)))
            Q_EMIT line(p->nick() + QStringLiteral(": ") + OutsideText::line(text(v, 1)));
        break;
    case RoomMessage::Away:
        if (PlayerInfo* p = m_players.find(text(v, 0)))
            p->setAway(true);
        break;
    case RoomMessage::Notice:
        // The service cannot keep the game; a notice this app does not know says nothing.
        if (text(v, 0) == QLatin1String("notsaved"))
            Q_EMIT line(Str::getBase("game_not_saved"));
        else if (text(v, 0) == QLatin1String("tooFast")) // a chat line refused for speed
            Q_EMIT line(Str::getBase("chat_too_fast"));
        break;
    default:
        break;
    }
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
