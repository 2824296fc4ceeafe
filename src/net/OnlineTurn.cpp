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

#include <QMetaType>

#include <algorithm>

namespace {

bool is(const QVariant& v, QMetaType::Type type)
{
    return v.metaType().id() == type;
}

void addNeighbour(Country& own, World& world, const QString& line)
{
    const NeighbourInfoLine n = NeighbourInfoLine::read(line);
    if (n.id == own.ID())
        return;
    if (n.id == 0) {
        own.SeaNeighbors.push_back(0);
        return;
    }
    Country* c = world.country(n.id);
    if (!c)
        return; // a country the world does not have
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

bool apply(Game& game, const QVariantList& v)
{
    World* world = game.world();
    if (!world || v.size() < 5 || !is(v[0], QMetaType::Int) || !is(v[1], QMetaType::Int) ||
        !is(v[2], QMetaType::QByteArray) || !is(v[3], QMetaType::QString) ||
        !is(v[4], QMetaType::QString))
        return false;
    for (qsizetype i = 5; i < v.size(); ++i)
        if (!is(v[i], QMetaType::QString))
            return false;
    const int year = v[0].toInt(), id = v[1].toInt();
    Country* own = id >= 1 ? world->country(id) : nullptr;
    const QByteArray map = v[2].toByteArray();
    if (!own || !MapCode::decodeCompressed(map, world->size(), world->countriesNum()))
        return false;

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

    for (qsizetype i = 5; i < v.size(); ++i) {
        const QString line = v[i].toString();
        if (line.startsWith(QLatin1Char('e')))
            game.events().AddInfo(line, own);
        else if (line.startsWith(QLatin1Char('f')))
            game.events().AddFightInfo(line, own);
        else if (line.startsWith(QLatin1Char('w'))) {
            auto* w = new WarlordInfo(own);
            w->setInfo(line);
            own->appendWarlord(w);
            // A commander hired on the device next takes a number the room has not given.
            own->setLastWl_ID(std::max(own->LastWl_ID(), w->ID()));
        } else if (line.startsWith(QLatin1Char('n')))
            addNeighbour(*own, *world, line);
    }

    game.setCurYear(year);
    game.setCurTurn(id);
    world->drawRes = QVariant();
    return true;
}

} // namespace OnlineTurn
