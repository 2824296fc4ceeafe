#pragma once
// A room service on the in-process dispatcher, and users who speak to it through the real
// client: what the room tests build on.
#include "GameLogic/MapCode.h"
#include "GameLogic/RoomMessage.h"
#include "platform/InProcessDispatcher.h"
#include "platform/RoomConnection.h"
#include "platform/ServiceClient.h"
#include "rooms/ModelResolver.h"
#include "rooms/RoomService.h"
#include "rooms/StandInResolver.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QVariant& v, std::ostream* os)
{
    *os << v.typeName() << "(" << v.toString().toStdString() << ")";
}

namespace rooms_test {

inline int& warnings()
{
    static int n = 0;
    return n;
}

// The text of the service's last warning.
inline QString& lastWarning()
{
    static QString text;
    return text;
}

struct Received
{
    QString type;
    QVariantList values;
};

// A compressed map of size x size land cells, owners 1..countries in turn.
inline QByteArray mapBytes(int size, int countries)
{
    std::vector<MapCode::Cell> cells(std::size_t(size) * size);
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = {int(i % std::size_t(countries)) + 1, false};
    return MapCode::deflateRaw(MapCode::encodeBytes(cells));
}

inline RoomsSettings smallSettings()
{
    RoomsSettings s;
    s.minMapSize = 4; // small maps keep the tests short
    s.gracePeriodMs = 60'000;
    // The in-process links answer no pings: the silence rule is for the tests that set it.
    s.silenceMs = 24LL * 3600 * 1000;
    // Nor do they sign in late: the tests that move the clock far are not about sign-in.
    s.signInMs = 24LL * 3600 * 1000;
    // What the hall tells everyone is read at once; the pacing of it has tests of its own.
    s.hallPaceMs = 0;
    s.donePaceMs = 0;
    return s;
}

class Net;

// One user: a client with its transport on the dispatcher, signed in under a name (and a
// device, when given), and what each of his room connections has received.
class User
{
public:
    User(Net& net, const QString& name, const QString& deviceId = {});

    QString id;
    QString error;
    std::unique_ptr<ServiceClient> client;
    std::map<QString, std::unique_ptr<RoomConnection>> rooms;
    std::map<QString, std::vector<Received>> got;
    std::map<QString, int> lost; // disconnect handler runs, per room

    // Creates or joins; answers the connection or null (error holds why).
    RoomConnection* enter(const QString& roomId, const QString& type, const QVariantMap& joinData,
                          const QVariantMap& roomData = {});
    RoomConnection* joinOnly(const QString& roomId, const QVariantMap& joinData);
    void send(const QString& roomId, const QString& type, const QVariantList& values = {});
    // The messages of a room since the last take.
    std::vector<Received> take(const QString& roomId);
    QStringList types(const QString& roomId);
    void leave(const QString& roomId);

private:
    RoomConnection* adopt(std::unique_ptr<RoomConnection> c, const QString& roomId);
    Net& m_net;
};

// The service with a hand-driven clock, its dispatcher, and the resolvers its game rooms got
// (stand-ins, or with `gameRules` the game's own, or those `makeResolver` makes); its rooms are
// kept in the store given, opened already, or in the settings' data folder.
class Net
{
public:
    explicit Net(RoomsSettings s = smallSettings(), bool gameRules = false,
                 std::unique_ptr<RoomStore> store = {},
                 RoomService::ResolverFactory makeResolver = {})
        : settings(s), service(
                           settings, [this] { return now; },
                           [this, gameRules, makeResolver]() -> std::unique_ptr<TurnResolver> {
                               if (makeResolver)
                                   return makeResolver();
                               if (gameRules)
                                   return std::make_unique<ModelResolver>();
                               auto r = std::make_unique<StandInResolver>();
                               resolvers.push_back(r.get());
                               return r;
                           },
                           {}, std::move(store)),
          dispatcher(&service)
    {}

    // Delivers everything in flight, then what the clients answered locally.
    void settle()
    {
        for (int round = 0; round < 20; ++round) {
            QCoreApplication::processEvents();
            service.settle();
            if (dispatcher.run(100000) == 0)
                return;
        }
    }

    std::unique_ptr<User> user(const QString& name, const QString& deviceId = {})
    {
        return std::make_unique<User>(*this, name, deviceId);
    }

    RoomsSettings settings;
    qint64 now = 0;
    std::vector<StandInResolver*> resolvers;
    RoomService service;
    InProcessDispatcher dispatcher;
};

inline User::User(Net& net, const QString& name, const QString& deviceId) : m_net(net)
{
    client = std::make_unique<ServiceClient>(net.dispatcher.newTransport());
    QVariantMap args{{QStringLiteral("userId"), name}};
    if (!deviceId.isEmpty())
        args.insert(QStringLiteral("deviceID"), deviceId);
    client->signIn(QString::fromLatin1(ServiceDefaults::GameId),
                   QString::fromLatin1(ServiceDefaults::ConnectionName), args,
                   [this](const QString& userId, const QString& e) {
                       id = userId;
                       error = e;
                   });
    net.settle();
}

inline RoomConnection* User::adopt(std::unique_ptr<RoomConnection> c, const QString& roomId)
{
    if (!c)
        return nullptr;
    RoomConnection* raw = c.get();
    const auto kind = roomId == QLatin1String(ServiceDefaults::HallId) ? RoomMessages::Room::Hall
                                                                       : RoomMessages::Room::Game;
    for (const QString& type : RoomMessages::types(kind, RoomMessages::Direction::FromRoom))
        raw->addHandler(type, [this, roomId, type](const QVariantList& values) {
            got[roomId].push_back({type, values});
        });
    raw->setDisconnectHandler([this, roomId] { ++lost[roomId]; });
    rooms[roomId] = std::move(c);
    return raw;
}

inline RoomConnection* User::enter(const QString& roomId, const QString& type,
                                   const QVariantMap& joinData, const QVariantMap& roomData)
{
    RoomConnection* out = nullptr;
    client->createOrJoinRoom(roomId, type, true, roomData, joinData,
                             [&](std::unique_ptr<RoomConnection> c, const QString& e) {
                                 error = e;
                                 out = adopt(std::move(c), roomId);
                             });
    m_net.settle();
    return out;
}

inline RoomConnection* User::joinOnly(const QString& roomId, const QVariantMap& joinData)
{
    RoomConnection* out = nullptr;
    client->joinRoom(roomId, joinData, [&](std::unique_ptr<RoomConnection> c, const QString& e) {
        error = e;
        out = adopt(std::move(c), roomId);
    });
    m_net.settle();
    return out;
}

inline void User::send(const QString& roomId, const QString& type, const QVariantList& values)
{
    if (auto it = rooms.find(roomId); it != rooms.end())
        it->second->send(type, values);
    m_net.settle();
}

inline std::vector<Received> User::take(const QString& roomId)
{
    return std::exchange(got[roomId], {});
}

inline QStringList User::types(const QString& roomId)
{
    QStringList out;
    for (const Received& r : take(roomId))
        out.append(r.type);
    return out;
}

inline void User::leave(const QString& roomId)
{
    if (auto it = rooms.find(roomId); it != rooms.end()) {
        it->second->disconnect();
        rooms.erase(it);
    }
    m_net.settle();
}

inline const QString& hall()
{
    static const QString id = QString::fromLatin1(ServiceDefaults::HallId);
    return id;
}

inline QVariantMap lang(const QString& code)
{
    return {{QStringLiteral("lang"), code}};
}

} // namespace rooms_test
