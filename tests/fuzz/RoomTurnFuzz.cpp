// Feeds arbitrary lines to the player's device as the game room's turns: year, country, economy
// and research lines, and the turn's lines, one a line of the input. Whatever comes, the device
// never crashes, and a turn it takes leaves its game sound: the player's country and year as the
// first turn and the last one allow, no negative figure shown, one commander an id.
#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Game.h"
#include "GameLogic/Generator/GameWorld.h"
#include "GameLogic/WarlordInfo.h"
#include "GameLogic/World.h"
#include "net/OnlineTurn.h"
#include "utils/TextFields.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::unique_ptr<World> map = Generator::makeGameWorld(5, 12, 3, 20);
    static const QByteArray mapBytes = World::EncodeMapForOnline(*map);
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(u'\n');
    if (lines.size() < 4)
        return 0;

    Game game;
    game.setWorld(World::DecodeWorldOnline(mapBytes, map->countriesNum(), map->size()));
    const QStringList head = lines.at(0).split(u' ');
    OnlineTurn::Seen seen{TextFields::intAt(head, 2) % 4, TextFields::intAt(head, 3)};
    QVariantList turn{qint32(TextFields::intAt(head, 0)), qint32(TextFields::intAt(head, 1)),
                      mapBytes, lines.at(1), lines.at(2)};
    for (qsizetype i = 3; i < lines.size(); ++i)
        turn.append(lines.at(i));
    if (!OnlineTurn::apply(game, turn, seen))
        return 0;

    const int id = turn[1].toInt(), year = turn[0].toInt();
    if ((seen.country && id != seen.country) || year < 0 || year > OnlineTurn::MaxYear ||
        (seen.country && year != seen.year && qint64(year) != qint64(seen.year) + 1))
        std::abort();
    const Country& own = *game.world()->country(id);
    const Economy& e = *own.eco;
    if (e.money() < 0 || e.soldiers() < 0 || e.scientists() < 0 || e.ships() < 0 ||
        e.citizens() < 0)
        std::abort();
    std::set<int> ids;
    for (const WarlordInfo* w : own.warlords())
        if (!ids.insert(w->ID()).second || w->Soldiers() < 0 || w->Ships() < 0)
            std::abort();
    for (const Country* c : game.world()->Countries)
        if (c && c->ID() != 0 && c->ID() != id && (c->TerrQuantity() < 0 || c->eco->citizens() < 0))
            std::abort();
    // Commanders dropped by the turn go on the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
