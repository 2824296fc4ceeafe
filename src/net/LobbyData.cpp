/*
 * Keeps the lobby's users and games by turning the hall's messages into changes of two tables,
 * each followed by signals. The constructor registers a callback for each message type heard; the
 * callback decodes the message and hands it to its handler, which updates m_players or m_games.
 * The senders go the other way and leave the tables alone until the hall's messages arrive, except
 * changeNick, which renames the player's own record at once. m_myId, taken from the first "init",
 * finds that record and fills the ids of outgoing messages.
 */
#include "net/LobbyData.h"

#include "GameLogic/RoomMessage.h"
#include "GameLogic/World.h"
#include "platform/RoomConnection.h"
#include "utils/OutsideText.h"
#include "utils/Str.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcLobby, "torvane.lobby")

using RoomMessages::Direction;

// The hall's messages the lobby listens to, in the order it starts listening.
constexpr HallMessage kHeard[] = {
    HallMessage::Join, HallMessage::GameJoined,    HallMessage::GameLeft,
    HallMessage::Exit, HallMessage::Renamed,       HallMessage::ChatLine,
    HallMessage::Init, HallMessage::GameAnnounced, HallMessage::Notice,
};

} // namespace

LobbyData::LobbyData(std::unique_ptr<RoomConnection> connection, QObject* parent)
    : QObject(parent), m_connection(std::move(connection))
{
    // Without a connection the object still works as an empty lobby: isConnected() is false and
    // the senders send nothing.
    if (!m_connection)
        return;
    for (HallMessage type : kHeard)
        listen(type);
    m_connection->setDisconnectHandler([this] { Q_EMIT connectionLost(); });
}

// Defined here because the header only declares RoomConnection, and unique_ptr needs the complete
// type to delete it.
LobbyData::~LobbyData() = default;

// The handler is looked up once, at registration, and travels in the callback with its type. A
// message that does not decode reaches no handler, so the handlers read their values without
// checking the count again.
void LobbyData::listen(HallMessage type)
{
    using Handle = void (LobbyData::*)(const Message&);
    using Row = RoomMessages::Handler<HallMessage, Handle>;
    // The rows follow the order of HallMessage, not that of kHeard; a new message from the hall
    // needs a row here and an entry in kHeard.
    static constexpr Row handlers[] = {
        {HallMessage::Init, &LobbyData::onInit},
        {HallMessage::Join, &LobbyData::onJoin},
        {HallMessage::Exit, &LobbyData::onExit},
        {HallMessage::Renamed, &LobbyData::onNick},
        {HallMessage::ChatLine, &LobbyData::onChat},
        {HallMessage::GameAnnounced, &LobbyData::onNewGame},
        {HallMessage::GameJoined, &LobbyData::onJoinGame},
        {HallMessage::GameLeft, &LobbyData::onLeaveGame},
        {HallMessage::Notice, &LobbyData::onNotice},
    };
    static_assert(RoomMessages::coversInOrder(handlers, Direction::FromRoom),
                  "one handler for each message of the hall, in the order of HallMessage");
    const Handle handle = RoomMessages::handlerOf(handlers, type);
    m_connection->addHandler(RoomMessages::name(type), [this, type, handle](const QVariantList& v) {
        static const RoomMessages::Limits limits;
        if (const auto m = RoomMessages::decode(type, v, limits, lcLobby, QStringLiteral("lobby")))
            (this->*handle)(*m);
    });
}

void LobbyData::close()
{
    if (!m_connection)
        return;
    // The handlers go before the link does, so that leaving on purpose does not raise
    // connectionLost.
    for (HallMessage type : kHeard)
        m_connection->removeHandler(RoomMessages::name(type));
    m_connection->removeDisconnectHandler();
    m_connection->disconnect();
}

bool LobbyData::isConnected() const
{
    return m_connection && m_connection->isConnected();
}

PlayerInfo* LobbyData::myPlayer() const
{
    // Null before the first "init" and whenever the table has no record of the player, so callers
    // check it.
    return m_myId.isEmpty() ? nullptr : m_players.find(m_myId);
}

void LobbyData::send(HallMessage type, const QVariantList& values)
{
    if (m_connection)
        m_connection->send(RoomMessages::name(type), values);
}

void LobbyData::changeNick(const QString& nick)
{
    Q_EMIT nickChosen(nick);
    PlayerInfo* me = myPlayer();
    const QString old = me ? me->nick() : QString();
    // The old nick is read before this overwrites it. Renaming the record now is also what lets
    // onNick recognise the hall's report of the same change and stay quiet.
    if (me)
        me->setNick(nick);
    send(HallMessage::Nick, {nick});
    // The hall tells only the others; the player's own log says it here.
    if (me)
        Q_EMIT line(Str::getBase("rename_msg", {old, nick}));
    Q_EMIT playersChanged();
}

void LobbyData::sendChatMessage(const QString& t)
{
    send(HallMessage::Chat, {t});
}

void LobbyData::sendGameCreated(const QString& roomId, const World& world)
{
    const PlayerInfo* me = myPlayer();
    // Before the player's own record is known, the id falls back to m_myId and the nick to an
    // empty text.
    send(HallMessage::NewGame, {me ? me->userId() : m_myId, me ? me->nick() : QString(), roomId,
                                qint32(world.countriesNum()), qint32(world.size())});
}

void LobbyData::sendJoinGame(const QString& roomId)
{
    send(HallMessage::JoinGame, {m_myId, roomId});
}

void LobbyData::sendLeaveGame(const QString& roomId)
{
    send(HallMessage::LeaveGame, {m_myId, roomId});
}

void LobbyData::countPlayers()
{
    m_usersOnline = m_players.size();
    Q_EMIT playersChanged();
}

bool LobbyData::makeRoomFor(const QString& gameId)
{
    // A game already listed needs no new place, so it is accepted even when the table is full.
    if (m_games.find(gameId) || m_games.size() < MaxGames)
        return true;
    // A game nobody is in any more gives way to a new one; otherwise the new one is refused.
    for (const auto& [id, g] : m_games.entries())
        if (!g || g->players() <= 0) {
            // The first empty game met goes: with player counts 2, 0, 0 it is the second.
            // Returning at once keeps the loop from stepping on from a removed entry.
            m_games.remove(id);
            return true;
        }
    return false;
}

void LobbyData::setListedGames(const QList<OnlineGameInfo*>& games)
{
    m_games.clear();
    for (OnlineGameInfo* g : games) {
        // Soundness is tested first, so an unsound game never pushes another out of a full table.
        // Each game passed in ends up either in the table or deleted, so the caller must not
        // delete it.
        if (!g->isSound() || !makeRoomFor(g->gameId())) {
            qCWarning(lcLobby, "left out a listed game that no app could have made");
            delete g;
            continue;
        }
        m_games.put(g->gameId(), g);
    }
    m_gamesCreated = m_games.size();
    Q_EMIT gamesChanged();
}

void LobbyData::onInit(const Message& m)
{
    // The player's own id is the one the first "init" gave.
    if (m_myId.isEmpty())
        m_myId = m.text(0);
    // An "init" brings the whole list of users, so the old records go first; pointers to them must
    // not be kept across it.
    m_players.clear();
    m_usersOnline = 0;
    // The shape holds whole groups of four after the own id.
    for (qsizetype i = 1; i + 3 < m.values.size(); i += 4) {
        // With 9 values, i takes 1 and 5 and two players are added.
        m_players.put(m.text(i),
                      new PlayerInfo(m.text(i), m.text(i + 1), m.text(i + 2), m.flag(i + 3)));
        ++m_usersOnline;
    }
    Q_EMIT playersChanged();
}

void LobbyData::onJoin(const Message& m)
{
    auto* p = new PlayerInfo(m.text(0), m.text(1), m.text(2));
    m_players.put(m.text(0), p);
    countPlayers();
    Q_EMIT line(Str::getBase("_033_playerJoined", {p->nick()}));
}

void LobbyData::onExit(const Message& m)
{
    const PlayerInfo* p = m_players.find(m.text(0));
    if (!p)
        return;
    // The line is made before the removal, while the record still holds the nick.
    Q_EMIT line(Str::getBase("_034_playerLeave", {p->nick()}));
    m_players.remove(p->userId());
    countPlayers();
}

void LobbyData::onNick(const Message& m)
{
    PlayerInfo* p = m_players.find(m.text(0));
    if (!p)
        return;
    const QString old = p->nick();
    // The player's own rename was told in his log when he made it.
    if (p->userId() == m_myId && old == m.text(1))
        return;
    p->setNick(m.text(1));
    Q_EMIT playersChanged();
    Q_EMIT line(Str::getBase("rename_msg", {old, p->nick()}));
}

void LobbyData::onChat(const Message& m)
{
    // A line from a user not in the table is dropped, as there is no nick to show with it.
    if (const PlayerInfo* p = m_players.find(m.text(0)))
        Q_EMIT line(p->nick() + QStringLiteral(": ") + OutsideText::line(m.text(1)));
}

void LobbyData::onNotice(const Message& m)
{
    // A line or a nick refused for speed; a notice this app does not know says nothing.
    if (m.text(0) == QLatin1String("tooFast"))
        Q_EMIT line(Str::getBase("chat_too_fast"));
}

void LobbyData::onNewGame(const Message& m)
{
    const QString owner = m.text(0);
    // The message gives owner id, nick and room id in that order, while the game takes the room id
    // first.
    auto game =
        std::make_unique<OnlineGameInfo>(m.text(2), owner, m.text(1), m.values[3], m.values[4]);
    if (!game->isSound() || !makeRoomFor(game->gameId())) {
        qCWarning(lcLobby, "dropped a game announcement of %d countries, %d cells a side",
                  int(game->countries()), int(game->size()));
        return;
    }
    // Both texts are taken before release() leaves `game` null.
    const QString nick = game->ownerNick(), id = game->gameId();
    m_games.put(id, game.release());
    m_gamesCreated = m_games.size();
    if (PlayerInfo* p = m_players.find(owner))
        p->setIngame(true);
    Q_EMIT gamesChanged();
    Q_EMIT line(Str::getBase("game_created", {nick}));
}

void LobbyData::onJoinGame(const Message& m)
{
    // The game and the player are looked up separately: an unknown game does not stop the player
    // from being marked as in a game.
    if (OnlineGameInfo* g = m_games.find(m.text(1)))
        g->setPlayers(g->players() + 1);
    if (PlayerInfo* p = m_players.find(m.text(0)))
        p->setIngame(true);
    Q_EMIT gamesChanged();
}

void LobbyData::onLeaveGame(const Message& m)
{
    // A game that everybody has left stays listed; makeRoomFor gives its place away only when the
    // table is full.
    if (OnlineGameInfo* g = m_games.find(m.text(1)))
        g->setPlayers(g->players() - 1);
    if (PlayerInfo* p = m_players.find(m.text(0)))
        p->setIngame(false);
    Q_EMIT gamesChanged();
}
