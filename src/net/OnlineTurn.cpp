#include "net/OnlineTurn.h"

#include "GameLogic/AI.h"
#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Game.h"
#include "GameLogic/MapCode.h"
#include "GameLogic/Science.h"
#include "GameLogic/WarlordInfo.h"
#include "GameLogic/World.h"
#include "net/NeighbourInfoLine.h"
#include "utils/OutsideText.h"
#include "utils/TextFields.h"

#include <QLoggingCategory>
#include <QMetaType>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(lcTurn, "torvane.room")

bool refuse(const char* why)
{
    qCWarning(lcTurn, "dropped a turn of the room: %s", why);
    return false;
}

// Money, soldiers, scientists, ships and citizens of the economy line: counts that the yearly
// settlement never leaves below 0 (money is set back to 0 before a year ends), so a line with a
// negative one is no state of a game.
bool economySound(const QString& line)
{
    const QStringList f = line.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < 5; ++i)
        if (TextFields::intAt(f, i) < 0)
            return false;
    return true;
}

void addNeighbour(Country& own, World& world, const NeighbourInfoLine& n)
{
    if (n.id == own.ID())
        return;
    if (n.id == 0) {
        own.SeaNeighbors.push_back(0);
        return;
    }
    Country* c = world.country(n.id);
    own.Neighbors.push_back(n.id);
    own.SeaNeighbors.push_back(n.id);
    // Relations read the neighbour's research and mood.
    if (!c->sci) {
        c->renewScience();
        c->ai = std::make_unique<AI>(c);
    }
    c->setTerrQuantity(n.land);
    c->eco->setCitizens(n.citizens);
}

} // namespace

namespace OnlineTurn {

bool apply(Game& game, const QVariantList& v, const Seen& seen)
{
    World* world = game.world();
    if (!world || !RoomMessages::matches(RoomMessages::shape(RoomMessage::Turn), v))
        return false;
    const int year = v[0].toInt(), id = v[1].toInt();
    Country* own = id >= 1 ? world->country(id) : nullptr;
    const QByteArray map = v[2].toByteArray();
    if (!own || !MapCode::decodeCompressed(map, world->size(), world->countriesNum()))
        return false;
    if (seen.country != 0 && id != seen.country)
        return refuse("of another country than the player's");
    if (year < 0 || year > MaxYear)
        return refuse("of a year no game reaches");
    if (seen.country != 0 && year != seen.year && qint64(year) != qint64(seen.year) + 1)
        return refuse("of a year that neither repeats nor follows the last one");
    if (!economySound(v[3].toString()))
        return refuse("with negative figures of the economy");

    // Everything that can be refused is known before the game changes.
    std::vector<NeighbourInfoLine> neighbours;
    std::vector<std::unique_ptr<WarlordInfo>> commanders;
    std::set<int> commanderIds;
    for (qsizetype i = 5; i < v.size(); ++i) {
        const QString line = v[i].toString();
        if (line.startsWith(QLatin1Char('w'))) {
            auto w = std::make_unique<WarlordInfo>(own);
            w->setInfo(line);
            if (!commanderIds.insert(w->ID()).second) {
                qCWarning(lcTurn, "left out a second commander of id %d", w->ID());
                continue;
            }
            w->setName(OutsideText::nick(w->Name()));
            commanders.push_back(std::move(w));
        } else if (line.startsWith(QLatin1Char('n'))) {
            const NeighbourInfoLine n = NeighbourInfoLine::read(line);
            if (n.land < 0 || n.citizens < 0) {
                qCWarning(lcTurn, "left out neighbour %d with negative land or people", n.id);
                continue;
            }
            if (n.id == 0 || n.id == id || world->country(n.id))
                neighbours.push_back(n); // a country the world does not have is none
        }
    }

    game.setCurTurn(0);
    game.events().clear();
    world->UpdateWorldOnline(map);
    world->pushHistory(year); // the year this turn plays, as offline
    game.CalcTerrAmount();

    own->eco->setInfo(v[3].toString());
    own->renewScience();
    own->sci->setInfo(v[4].toString());
    own->setIsRuledByAI(false);
    own->dropWarlords();
    own->Neighbors.assign(1, id);
    own->SeaNeighbors.assign(1, id);

    // Events and battles keep their order in the log, commanders theirs in the list.
    for (qsizetype i = 5; i < v.size(); ++i) {
        const QString line = v[i].toString();
        if (line.startsWith(QLatin1Char('e')))
            game.events().AddInfo(line, own);
        else if (line.startsWith(QLatin1Char('f')))
            game.events().AddFightInfo(line, own);
    }
    for (std::unique_ptr<WarlordInfo>& w : commanders) {
        // A commander hired on the device next takes a number the room has not given.
        own->setLastWl_ID(std::max(own->LastWl_ID(), w->ID()));
        own->appendWarlord(w.release());
    }
    for (const NeighbourInfoLine& n : neighbours)
        addNeighbour(*own, *world, n);

    game.setCurYear(year);
    game.setCurTurn(id);
    world->drawRes = QVariant();
    return true;
}

} // namespace OnlineTurn
