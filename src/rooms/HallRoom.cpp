#include "rooms/HallRoom.h"

#include "rooms/RoomDirectory.h"
#include "rooms/RoomLog.h"
#include "rooms/RoomsSettings.h"
#include "utils/OutsideText.h"

namespace {

constexpr int LangLength = RoomMessages::MaxLangLength;

QString textOf(const QVariantMap& table, QLatin1String key)
{
    const QVariant v = table.value(key);
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

// A nick as every screen of the hall shows it: nothing that steers the text, no tower of marks.
QString nickOf(const QString& outside, int length)
{
    return OutsideText::clean(outside, length).trimmed();
}

} // namespace

void HallRoom::entered(const Member& member, const QVariantMap& joinData)
{
    QString lang = OutsideText::clean(textOf(joinData, RoomKeys::Lang), LangLength);
    if (lang.isEmpty())
        lang = QStringLiteral("not_selected");
    // The nick he goes by, which may have changed since he signed in with his name.
    QString nick = nickOf(textOf(joinData, RoomKeys::Nick), m_host.settings().nickLength);
    if (nick.isEmpty())
        nick = member.userId;
    RoomDirectory& dir = m_host.directory();
    dir.putHallUser({member.userId, nick, lang, m_host.isInGameRoom(member.userId)});
    m_members.append(member);
    m_emptySince = -1;

    const QList<HallUser> users = dir.hallUsers();
    // What is kept of users gone another way than through left() is dropped now and then.
    if (m_initItems.size() > 2 * users.size() + 64)
        m_initItems.clear();
    QByteArray items = ServiceFrame::encodeItems({member.userId});
    for (const HallUser& u : users)
        items += initItems(u);
    m_host.deliverEncoded(member,
                          EncodedMessage(QStringLiteral("init"), 1 + 4 * users.size(), items));
    toAll(QStringLiteral("join"), {member.userId, nick, lang}, &member);
    qCInfo(lcRooms, "hall: %s entered (%lld users)", RoomLog::quoted(member.userId).constData(),
           qlonglong(m_members.size()));
}

const QByteArray& HallRoom::initItems(const HallUser& user)
{
    auto it = m_initItems.find(user.id);
    if (it == m_initItems.end() || !(it->user == user))
        it = m_initItems.insert(user.id, {user, ServiceFrame::encodeItems(
                                                    {user.id, user.nick, user.lang, user.ingame})});
    return it->items;
}

void HallRoom::left(const Member& member, Leaving)
{
    if (!m_members.removeOne(member))
        return;
    m_host.directory().removeHallUser(member.userId);
    m_initItems.remove(member.userId);
    toAll(QStringLiteral("exit"), {member.userId});
    if (m_members.isEmpty())
        m_emptySince = m_host.now();
    qCInfo(lcRooms, "hall: %s left (%lld users)", RoomLog::quoted(member.userId).constData(),
           qlonglong(m_members.size()));
}

void HallRoom::message(const Member& from, const QString& type, const QVariantList& values)
{
    using Handle = void (HallRoom::*)(const Member&, const Message&);
    using Row = RoomMessages::Handler<HallMessage, Handle>;
    static constexpr Row handlers[] = {
        {HallMessage::Nick, &HallRoom::onNick},      {HallMessage::Chat, &HallRoom::onChat},
        {HallMessage::NewGame, &HallRoom::onGame},   {HallMessage::JoinGame, &HallRoom::onGame},
        {HallMessage::LeaveGame, &HallRoom::onGame},
    };
    static_assert(RoomMessages::coversInOrder(handlers, RoomMessages::Direction::ToRoom),
                  "one handler for each message to the hall, in the order of HallMessage");
    const auto t = RoomMessages::toHall(type);
    if (!t)
        return;
    if (const auto m = RoomMessages::decode(*t, values, *this, lcRooms, QStringLiteral("hall")))
        (this->*RoomMessages::handlerOf(handlers, *t))(from, *m);
}

void HallRoom::onChat(const Member& from, const Message& m)
{
    toAll(RoomMessages::name(HallMessage::ChatLine), {from.userId, m.values[0]});
}

void HallRoom::onNick(const Member& from, const Message& m)
{
    RoomDirectory& dir = m_host.directory();
    auto user = dir.hallUser(from.userId);
    if (!user)
        return;
    const QString nick = nickOf(m.text(0), m_host.settings().nickLength);
    if (nick.isEmpty())
        return;
    user->nick = nick;
    dir.putHallUser(*user);
    toAll(RoomMessages::name(HallMessage::Renamed), {from.userId, user->nick}, &from);
    qCInfo(lcRooms, "hall: %s is now called %s", RoomLog::quoted(from.userId).constData(),
           RoomLog::quoted(user->nick).constData());
}

void HallRoom::onGame(const Member& from, const Message& m)
{
    if (const char* why = relayGame(from, m.type, m.values))
        qCWarning(lcRooms, "hall: dropped %s from %s: %s",
                  RoomLog::quoted(RoomMessages::name(m.type)).constData(),
                  RoomLog::quoted(from.userId).constData(), why);
}

const char* HallRoom::relayGame(const Member& from, HallMessage type, QVariantList values)
{
    const RoomsSettings& s = m_host.settings();
    RoomDirectory& dir = m_host.directory();
    const bool announce = type == HallMessage::NewGame;
    const QString roomId = values[announce ? 2 : 1].toString();
    // The map's counts are within the service's range (the row's) by now.
    if (announce)
        values[1] = nickOf(values[1].toString(), s.nickLength);
    const QString current = dir.gameOf(from.userId);
    if (type == HallMessage::LeaveGame) {
        // Leaving may name a room that is gone already, but only the game he is in.
        if (roomId.isEmpty() || current != roomId)
            return "it names a game it is not in";
        dir.setGameOf(from.userId, {});
    } else {
        // A game is announced or joined only by a user who is in it.
        const auto room = dir.room(roomId);
        if (!room || room->type != QLatin1String("game") || !m_host.isInRoom(from.userId, roomId))
            return "it names a game it is not in";
        if (!announce && current == roomId)
            return "he is in that game already";
        // One game at a time: whoever counted him in the other one counts him out first.
        if (!current.isEmpty() && current != roomId)
            toAll(RoomMessages::name(HallMessage::GameLeft), {from.userId, current});
        dir.setGameOf(from.userId, roomId);
    }
    values[0] = from.userId; // whatever the sender wrote there
    // Relayed as it came: each of these has the same name and values both ways.
    toAll(RoomMessages::name(type), values);
    qCInfo(lcRooms, "hall: %s %s %s", RoomLog::quoted(from.userId).constData(),
           qPrintable(RoomMessages::name(type)), RoomLog::quoted(roomId).constData());
    return nullptr;
}

void HallRoom::leftGame(const QString& userId, const QString& roomId)
{
    RoomDirectory& dir = m_host.directory();
    if (roomId.isEmpty() || dir.gameOf(userId) != roomId)
        return;
    dir.setGameOf(userId, {});
    toAll(QStringLiteral("leavegame"), {userId, roomId});
    qCInfo(lcRooms, "hall: %s leavegame %s, his link to it ended",
           RoomLog::quoted(userId).constData(), RoomLog::quoted(roomId).constData());
}

void HallRoom::setInGame(const QString& userId, bool ingame)
{
    RoomDirectory& dir = m_host.directory();
    if (auto user = dir.hallUser(userId); user && user->ingame != ingame) {
        user->ingame = ingame;
        dir.putHallUser(*user);
    }
}

void HallRoom::toAll(const QString& type, const QVariantList& values, const Member* except)
{
    // A copy: a delivery may end a slow reader's connection, which changes the members later.
    std::vector<Member> to;
    to.reserve(std::size_t(m_members.size()));
    for (const Member& m : m_members)
        if (!except || m.id != except->id)
            to.push_back(m);
    m_host.deliverToAll(to, type, values, RoomHost::Pace::Soon);
}
