#include "rooms/HallRoom.h"

#include "rooms/RoomDirectory.h"
#include "rooms/RoomLog.h"
#include "rooms/RoomsSettings.h"

namespace {

constexpr int LangLength = 16;

QString textOf(const QVariantMap& table, const char* key)
{
    const QVariant v = table.value(QLatin1String(key));
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

} // namespace

void HallRoom::entered(const Member& member, const QVariantMap& joinData)
{
    QString lang = textOf(joinData, "lang").left(LangLength);
    if (lang.isEmpty())
        lang = QStringLiteral("not_selected");
    // The nick he goes by, which may have changed since he signed in with his name.
    QString nick = textOf(joinData, "nick").left(m_host.settings().nickLength);
    if (nick.isEmpty())
        nick = member.userId;
    RoomDirectory& dir = m_host.directory();
    dir.putHallUser({member.userId, nick, lang, m_host.isInGameRoom(member.userId)});
    m_members.append(member);
    m_emptySince = -1;

    QVariantList init{member.userId};
    for (const HallUser& u : dir.hallUsers())
        init << u.id << u.nick << u.lang << u.ingame;
    m_host.deliver(member, QStringLiteral("init"), init);
    toAll(QStringLiteral("join"), {member.userId, nick, lang}, &member);
    qCInfo(lcRooms, "hall: %s entered (%lld users)", qPrintable(member.userId),
           qlonglong(m_members.size()));
}

void HallRoom::left(const Member& member, Leaving)
{
    if (!m_members.removeOne(member))
        return;
    m_host.directory().removeHallUser(member.userId);
    toAll(QStringLiteral("exit"), {member.userId});
    if (m_members.isEmpty())
        m_emptySince = m_host.now();
    qCInfo(lcRooms, "hall: %s left (%lld users)", qPrintable(member.userId),
           qlonglong(m_members.size()));
}

void HallRoom::message(const Member& from, const QString& type, const QVariantList& values)
{
    RoomDirectory& dir = m_host.directory();
    if (type == QLatin1String("chat")) {
        toAll(type, {from.userId, values[0]});
        return;
    }
    if (type == QLatin1String("nick")) {
        auto user = dir.hallUser(from.userId);
        if (!user)
            return;
        user->nick = values[0].toString().left(m_host.settings().nickLength);
        dir.putHallUser(*user);
        toAll(type, {from.userId, user->nick}, &from);
        qCInfo(lcRooms, "hall: %s is now called %s", qPrintable(from.userId),
               qPrintable(user->nick));
        return;
    }
    if (const char* why = relayGame(from, type, values))
        qCWarning(lcRooms, "hall: dropped %s from %s: %s", qPrintable(type),
                  qPrintable(from.userId), why);
}

const char* HallRoom::relayGame(const Member& from, const QString& type, QVariantList values)
{
    const RoomsSettings& s = m_host.settings();
    RoomDirectory& dir = m_host.directory();
    const bool announce = type == QLatin1String("newgame");
    const QString roomId = values[announce ? 2 : 1].toString();
    if (announce) {
        const int countries = values[3].toInt();
        const int size = values[4].toInt();
        if (countries < s.minCountries || countries > s.maxCountries || size < s.minMapSize ||
            size > s.maxMapSize)
            return "a map out of range";
        values[1] = values[1].toString().left(s.nickLength);
    }
    const QString current = dir.gameOf(from.userId);
    if (type == QLatin1String("leavegame")) {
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
            toAll(QStringLiteral("leavegame"), {from.userId, current});
        dir.setGameOf(from.userId, roomId);
    }
    values[0] = from.userId; // whatever the sender wrote there
    toAll(type, values);
    qCInfo(lcRooms, "hall: %s %s %s", qPrintable(from.userId), qPrintable(type),
           qPrintable(roomId));
    return nullptr;
}

void HallRoom::leftGame(const QString& userId, const QString& roomId)
{
    RoomDirectory& dir = m_host.directory();
    if (roomId.isEmpty() || dir.gameOf(userId) != roomId)
        return;
    dir.setGameOf(userId, {});
    toAll(QStringLiteral("leavegame"), {userId, roomId});
    qCInfo(lcRooms, "hall: %s leavegame %s, his link to it ended", qPrintable(userId),
           qPrintable(roomId));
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
    m_host.deliverToAll(to, type, values);
}
