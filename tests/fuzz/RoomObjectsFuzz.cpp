// Feeds arbitrary service frames to the player's lobby and game-room objects through the real
// client, as a broken or hostile service could send them: the lobby's and the room's messages
// with arbitrary values, and raw frames for the client's own decoder. Whatever comes, the device
// never crashes, and its state stays one a game can have: the lobby's tables within their caps,
// the player's country the one the first turn gave, years only forward, and a win or a loss only
// the player's own.
#include "GameLogic/Game.h"
#include "GameLogic/Generator/GameWorld.h"
#include "GameLogic/RoomMessage.h"
#include "GameLogic/World.h"
#include "net/LobbyData.h"
#include "net/OnlineGameData.h"
#include "platform/InProcessDispatcher.h"
#include "platform/RoomConnection.h"
#include "platform/ServiceClient.h"
#include "platform/ServiceDefaults.h"
#include "platform/ServiceFrame.h"
#include "rooms/RoomService.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Reads the input a byte at a time; past its end every read is 0.
struct Input
{
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    bool done() const { return at >= size; }
    std::uint8_t byte() { return at < size ? data[at++] : 0; }
    QByteArray take(std::size_t n)
    {
        n = std::min(n, size - std::min(at, size));
        QByteArray out(reinterpret_cast<const char*>(data + at), qsizetype(n));
        at += n;
        return out;
    }
};

// The values of one message: each a tag byte and its value. Bytes of length 0 stand for the
// game's own map, so that turns reach as far as a sound room's do.
QVariantList valuesOf(Input& in, const QByteArray& map)
{
    QVariantList out;
    const int n = in.byte() % 12;
    for (int i = 0; i < n; ++i) {
        switch (in.byte() % 5) {
        case 0:
            out.append(QString::fromUtf8(in.take(in.byte())));
            break;
        case 1: {
            std::uint32_t v = 0;
            for (int b = 0; b < 4; ++b)
                v = (v << 8) | in.byte();
            out.append(qint32(v));
            break;
        }
        case 2:
            out.append(qint32(in.byte() % 8) - 1); // small ids and years, where the rules are
            break;
        case 3:
            out.append(bool(in.byte() & 1));
            break;
        default: {
            const QByteArray b = in.take(in.byte());
            out.append(b.isEmpty() ? map : b);
            break;
        }
        }
    }
    return out;
}

void settle(InProcessDispatcher& d)
{
    for (int round = 0; round < 20; ++round) {
        QCoreApplication::processEvents();
        if (d.run(100000) == 0)
            return;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    QLoggingCategory::setFilterRules(QStringLiteral("torvane.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::unique_ptr<World> map = Generator::makeGameWorld(5, 12, 3, 20);
    static const QByteArray mapBytes = World::EncodeMapForOnline(*map);
    static const QStringList hallTypes =
        RoomMessages::types(RoomMessages::Room::Hall, RoomMessages::Direction::FromRoom);
    static const QStringList gameTypes =
        RoomMessages::types(RoomMessages::Room::Game, RoomMessages::Direction::FromRoom);

    RoomsSettings settings;
    // The years at once, on this thread: what an input does comes back before the next frame, and
    // no threads are started for each input.
    settings.workers = 0;
    RoomService service(settings, [] { return qint64(0); });
    InProcessDispatcher net(&service);
    ServiceClient client(net.newTransport());
    client.signIn(QString::fromLatin1(ServiceDefaults::GameId),
                  QString::fromLatin1(ServiceDefaults::ConnectionName),
                  {{QStringLiteral("userId"), QStringLiteral("ann")}},
                  [](const QString&, const QString&) {});
    settle(net);

    Game game;
    game.setWorld(World::DecodeWorldOnline(mapBytes, map->countriesNum(), map->size()));
    std::unique_ptr<LobbyData> lobby;
    std::unique_ptr<OnlineGameData> room;
    // The service numbers connections from 1: the hall's comes first, then the game room's.
    client.createOrJoinRoom(QString::fromLatin1(ServiceDefaults::HallId),
                            QString::fromLatin1(ServiceDefaults::HallType), true, {}, {},
                            [&](std::unique_ptr<RoomConnection> c, const QString&) {
                                lobby = std::make_unique<LobbyData>(std::move(c));
                            });
    settle(net);
    client.createOrJoinRoom(QStringLiteral("tor_1"), QString::fromLatin1(ServiceDefaults::GameType),
                            true, {}, {}, [&](std::unique_ptr<RoomConnection> c, const QString&) {
                                room = std::make_unique<OnlineGameData>(std::move(c));
                                room->setGame(&game);
                                room->setGameId(QStringLiteral("tor_1"));
                            });
    settle(net);
    if (!lobby || !room)
        std::abort();

    Input in{data, size};
    int country = 0, year = -1;
    while (!in.done()) {
        const std::uint8_t head = in.byte();
        if (head >= 0xF0) {
            // A frame as it came off the wire, for the client's decoder.
            net.inject(1, InProcessDispatcher::Toward::Client, in.take(in.byte() * 4));
        } else {
            const bool toGame = head & 1;
            const QStringList& types = toGame ? gameTypes : hallTypes;
            const QString type = types.at((head >> 1) % types.size());
            net.inject(1, InProcessDispatcher::Toward::Client,
                       ServiceFrame::encode(ServiceFrame::ToClient{
                           ServiceFrame::Deliver{toGame ? 2 : 1, type, valuesOf(in, mapBytes)}}));
        }
        settle(net);

        if (int(lobby->games().size()) > LobbyData::MaxGames ||
            lobby->gamesCreated() != int(lobby->games().size()))
            std::abort();
        if (room->playing()) {
            if ((country && game.curTurn() != country) || game.curYear() < year ||
                game.curYear() > RoomMessages::MaxYear)
                std::abort();
            country = game.curTurn();
            year = game.curYear();
        }
        if ((game.winner() && game.winner() != country) ||
            (game.loser() && game.loser() != country))
            std::abort();
    }
    room->close();
    lobby->close();
    settle(net);
    // The game's timers (the year's map snapshot) end with their world; what they leave to be
    // deleted goes now, as an event loop would do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
