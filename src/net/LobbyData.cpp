#include "net/LobbyData.h"

#include "GameLogic/RoomMessage.h"
#include "GameLogic/World.h"
#include "platform/RoomConnection.h"
#include "utils/OutsideText.h"
#include "utils/Str.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcLobby, "torvane.lobby")

const char* const kTypes[] = {"join", "joingame", "leavegame", "exit",  "nick",
                              "chat", "init",     "newgame",   "notice"};

QString text(const QVariantList& v, qsizetype i)
{
    return v.value(i).toString();
}

} // namespace

LobbyData::LobbyData(std::unique_ptr<RoomConnection> connection, QObject* parent)
    : QObject(parent), m_connection(std::move(connection))
{
    if (!m_connection)
        return;
    listen("join", &LobbyData::onJoin);
    listen("joingame", &LobbyData::onJoinGame);
    listen("leavegame", &LobbyData::onLeaveGame);
    listen("exit", &LobbyData::onExit);
    listen("nick", &LobbyData::onNick);
    listen("chat", &LobbyData::onChat);
    listen("init", &LobbyData::onInit);
    listen("newgame", &LobbyData::onNewGame);
    listen("notice", &LobbyData::onNotice);
    m_connection->setDisconnectHandler([this] { Q_EMIT connectionLost(); });
}

LobbyData::~LobbyData() = default;

void LobbyData::listen(const char* type, void (LobbyData::*handler)(const QVariantList&))
{
    const QString name = QString::fromLatin1(type);
    const RoomMessages::Shape* shape =
        RoomMessages::find(RoomMessages::Room::Hall, RoomMessages::Direction::FromRoom, name);
    m_connection->addHandler(name, [this, shape, handler](const QVariantList& values) {
        if (shape && RoomMessages::matches(*shape, values))
            (this->*handler)(values);
    });
}

void LobbyData::close()
{
    if (!m_connection)
        return;
    for (const char* type : kTypes)
        m_connection->removeHandler(QString::fromLatin1(type));
    m_connection->removeDisconnectHandler();
    m_connection->disconnect();
}

bool LobbyData::isConnected() const
{
    return m_connection && m_connection->isConnected();
}

PlayerInfo* LobbyData::myPlayer() const
{
    return m_myId.isEmpty() ? nullptr : m_players.find(m_myId);
}

void LobbyData::send(const char* type, const QVariantList& values)
{
    if (m_connection)
        m_connection->send(QString::fromLatin1(type), values);
}

void LobbyData::changeNick(const QString& nick)
{
    Q_EMIT nickChosen(nick);
    PlayerInfo* me = myPlayer();
    const QString old = me ? me->nick() : QString();
    if (me)
        me->setNick(nick);
    send("nick", {nick});
    // The hall tells only the others; the player's own log says it here.
    if (me)
        Q_EMIT line(Str::getBase("rename_msg", {old, nick}));
    Q_EMIT playersChanged();
}

void LobbyData::sendChatMessage(const QString& t)
{
    send("chat", {t});
}

void LobbyData::sendGameCreated(const QString& roomId, const World& world)
{
    const PlayerInfo* me = myPlayer();
    send("newgame", {me ? me->userId() : m_myId, me ? me->nick() : QString(), roomId,
                     qint32(world.countriesNum()), qint32(world.size())});
}

void LobbyData::sendJoinGame(const QString& roomId)
{
    send("joingame", {m_myId, roomId});
}

void LobbyData::sendLeaveGame(const QString& roomId)
{
    send("leavegame", {m_myId, roomId});
}

void LobbyData::countPlayers()
{
    m_usersOnline = m_players.size();
    Q_EMIT playersChanged();
}

bool LobbyData::makeRoomFor(const QString& gameId)
{
    if (m_games.find(gameId) || m_games.size() < MaxGames)
        return true;
    // A game nobody is in any more gives way to a new one; otherwise the new one is refused.
    for (const auto& [id, g] : m_games.entries())
        if (!g || g->players() <= 0) {
            m_games.remove(id);
            return true;
        }
    return false;
}

void LobbyData::setListedGames(const QList<OnlineGameInfo*>& games)
{
    m_games.clear();
    for (OnlineGameInfo* g : games) {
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

void LobbyData::onInit(const QVariantList& v)
{
    // The player's own id is the one the first "init" gave.
    if (m_myId.isEmpty())
        m_myId = text(v, 0);
    m_players.clear();
    m_usersOnline = 0;
    // The shape holds whole groups of four after the own id.
    for (qsizetype i = 1; i + 3 < v.size(); i += 4) {
        m_players.put(text(v, i), new PlayerInfo(text(v, i), text(v, i + 1), text(v, i + 2),
                                                 v[i + 3].toBool()));
        ++m_usersOnline;
    }
    Q_EMIT playersChanged();
}

void LobbyData::onJoin(const QVariantList& v)
{
    auto* p = new PlayerInfo(text(v, 0), text(v, 1), text(v, 2));
    m_players.put(text(v, 0), p);
    countPlayers();
    Q_EMIT line(Str::getBase("_033_playerJoined", {p->nick()}));
}

void LobbyData::onExit(const QVariantList& v)
{
    const PlayerInfo* p = m_players.find(text(v, 0));
    if (!p)
        return;
    Q_EMIT line(Str::getBase("_034_playerLeave", {p->nick()}));
    m_players.remove(p->userId());
    countPlayers();
}

void LobbyData::onNick(const QVariantList& v)
{
    PlayerInfo* p = m_players.find(text(v, 0));
    if (!p)
        return;
    const QString old = p->nick();
    // The player's own rename was told in his log when he made it.
    if (p->userId() == m_myId && old == text(v, 1))
        return;
    p->setNick(text(v, 1));
    Q_EMIT playersChanged();
    Q_EMIT line(Str::getBase("rename_msg", {old, p->nick()}));
}

void LobbyData::onChat(const QVariantList& v)
{
    if (const PlayerInfo* p = m_players.find(text(v, 0)))
        Q_EMIT line(p->nick() + QStringLiteral(": ") + OutsideText::line(text(v, 1)));
}

void LobbyData::onNotice(const QVariantList& v)
{
    // A line or a nick refused for speed; a notice this app does not know says nothing.
    if (text(v, 0) == QLatin1String("tooFast"))
        Q_EMIT line(Str::getBase("chat_too_fast"));
}

void LobbyData::onNewGame(const QVariantList& v)
{
    const QString owner = text(v, 0);
    auto game =
        std::make_unique<OnlineGameInfo>(text(v, 2), owner, text(v, 1), v.value(3), v.value(4));
    if (!game->isSound() || !makeRoomFor(game->gameId())) {
        qCWarning(lcLobby, "dropped a game announcement of %d countries, %d cells a side",
                  int(game->countries()), int(game->size()));
        return;
    }
    const QString nick = game->ownerNick(), id = game->gameId();
    m_games.put(id, game.release());
    m_gamesCreated = m_games.size();
    if (PlayerInfo* p = m_players.find(owner))
        p->setIngame(true);
    Q_EMIT gamesChanged();
    Q_EMIT line(Str::getBase("game_created", {nick}));
}

void LobbyData::onJoinGame(const QVariantList& v)
{
    if (OnlineGameInfo* g = m_games.find(text(v, 1)))
        g->setPlayers(g->players() + 1);
    if (PlayerInfo* p = m_players.find(text(v, 0)))
        p->setIngame(true);
    Q_EMIT gamesChanged();
}

void LobbyData::onLeaveGame(const QVariantList& v)
{
    if (OnlineGameInfo* g = m_games.find(text(v, 1)))
        g->setPlayers(g->players() - 1);
    if (PlayerInfo* p = m_players.find(text(v, 0)))
        p->setIngame(false);
    Q_EMIT gamesChanged();
}
