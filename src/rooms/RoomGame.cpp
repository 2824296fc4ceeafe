/*
 * Runs one game for a room: players' decisions are checked and queued as they come, then carried
 * out when the year is resolved and the walk reaches their country. Events logged meanwhile are
 * gathered per player and handed out in his next turn message. Between uses the game's objects
 * belong to no thread, so that whichever thread works next can take them; a Hold does this for the
 * length of a scope. A game begins either with a world and start(), or from a saved record through
 * restore(), which leaves it already started.
 */
#include "rooms/RoomGame.h"

#include "GameLogic/AI.h"
#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "GameLogic/GameEvents/EventInfoLine.h"
#include "GameLogic/GameEvents/FightInfo.h"
#include "GameLogic/SaveLoad/SaveGameData.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "GameLogic/World.h"
#include "net/NeighbourInfoLine.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QThread>

#include <algorithm>

namespace {

// A commander's name as the room keeps it: no field separator, and of a sane length.
constexpr int kNameLength = 40;

// Null when the country has no commander of that id; callers use this both to find one and to see
// that an id is free.
WarlordInfo* commanderOf(const Country& c, int id)
{
    for (WarlordInfo* w : c.warlords())
        if (w->ID() == id)
            return w;
    return nullptr;
}

} // namespace

RoomGame::RoomGame(std::unique_ptr<World> world, std::uint64_t seed)
    : m_game(std::make_unique<Game>())
{
    m_game->random().seed(seed);
    m_game->setKeepsHistory(false);
    m_game->setWorld(std::move(world));
    watchLog();
    // Qt lets a thread pull an object to itself only if the object belongs to no thread, so the
    // game is let go here for the next user to take.
    moveTo(nullptr);
}

RoomGame::~RoomGame()
{
    // Deleted by the thread that lets go of the room last.
    if (m_game)
        moveTo(QThread::currentThread());
}

Game& RoomGame::game()
{
    // Unlike a Hold, this leaves the game with the calling thread; a later Hold there finds it
    // taken and does not let it go.
    moveTo(QThread::currentThread());
    return *m_game;
}

RoomGame::Hold::Hold(RoomGame& room) : m_room(room)
{
    // The outermost hold takes the game and lets it go; one within it finds it taken already.
    m_taken = room.m_game->thread() != QThread::currentThread();
    if (m_taken)
        room.moveTo(QThread::currentThread());
}

RoomGame::Hold::~Hold()
{
    if (m_taken)
        m_room.moveTo(nullptr);
}

void RoomGame::moveTo(QThread* thread)
{
    m_game->moveToThread(thread);
    for (const TorEventPtr& e : m_game->events().events())
        e->moveToThread(thread);
    // News may hold events the game no longer lists. An event in both places is moved once, as the
    // second move changes nothing.
    for (const auto& [id, news] : m_news)
        for (const TorEventPtr& e : news)
            e->moveToThread(thread);
    World* w = m_game->world();
    if (!w)
        return;
    w->moveToThread(thread);
    // The countries are not the world's children; each takes what it holds along.
    for (Country* c : w->Countries)
        c->moveToThread(thread);
}

std::unique_ptr<RoomGame> RoomGame::restore(const SaveGameData& record, std::uint64_t seed)
{
    std::unique_ptr<RoomGame> room(new RoomGame);
    room->m_game = std::make_unique<Game>();
    room->m_game->random().seed(seed);
    room->m_game->setKeepsHistory(false);
    if (!room->m_game->loadGame(record))
        return nullptr;
    const World& w = *room->m_game->world();
    for (int id = 1; id <= w.countriesNum(); ++id) {
        const Country* c = w.country(id);
        if (!c->IsRuledByAI()) {
            room->m_players.insert(id);
            // A player already dead in the record counts as reported, so takeFallen() does not
            // announce him again.
            if (c->IsDead())
                room->m_reportedFallen.insert(id);
        }
    }
    room->m_started = true;
    // Listening starts after the load, so nothing logged while loading becomes news.
    room->watchLog();
    room->moveTo(nullptr);
    return room;
}

void RoomGame::watchLog()
{
    // The set of players is read at each event, so those start() adds later are covered. The
    // listener keeps a pointer to this room, which must therefore stay at its address.
    m_game->events().setListener([this](const TorEventPtr& e) {
        for (int id : m_players)
            if (e->forEverybody() || (e->country() && e->country()->ID() == id))
                m_news[id].append(e);
    });
}

int RoomGame::start(const QStringList& rulers)
{
    World* w = m_game->world();
    if (m_started || !w)
        return 0;
    const Hold held(*this);
    m_started = true;
    // Country ids count from 1 and rulers from 0. Five rulers on a map of three countries give
    // three players; the rest are ignored.
    const int n = std::clamp(int(rulers.size()), 0, w->countriesNum());
    for (int id = 1; id <= n; ++id) {
        Country* c = w->country(id);
        c->setIsRuledByAI(false);
        c->setRulerName(rulers.at(id - 1));
        m_players.insert(id);
    }
    m_game->setPlayersNum(n);
    // The players are marked before init(), so what it logs already reaches their news.
    m_game->init();
    // Turn 0 stands for a game that is over, here and in resolve().
    m_ended = m_game->curTurn() == 0;
    return n;
}

bool RoomGame::decide(int country, RoomMessage type, const QVariantList& values)
{
    if (!m_started || m_ended || !RoomMessages::isDecision(type) ||
        !RoomMessages::matches(RoomMessages::shape(type), values) || !m_players.count(country))
        return false;
    const Country* c = m_game->world()->country(country);
    if (!c || c->IsDead())
        return false;
    for (const QVariant& v : values)
        if (v.typeId() == QMetaType::Int && v.toInt() < 0)
            return false; // counts, ids and order codes are never below 0
    // True means queued, not carried out: whether the country can afford the decision or has the
    // units is seen only when its turn comes.
    m_pending[country].emplace_back(type, values);
    return true;
}

void RoomGame::resolve(const std::set<int>& away)
{
    if (!m_started || m_ended)
        return;
    const Hold held(*this);
    // NextTurn() moves the year on, so the year being resolved is remembered for the loop to stop
    // at.
    const int year = m_game->curYear();
    // The walk stands at a player's turn; it goes on until the year is resolved and the next
    // year's first player turn begins, or the game ends.
    while (m_game->curTurn() != 0 && m_game->curYear() == year) {
        Country* c = m_game->curCountry();
        const int id = c->ID();
        // For an away country the AI moves instead, and whatever the player had queued is dropped
        // below unused.
        if (away.count(id)) {
            if (c->ai)
                c->ai->DoMove();
        } else {
            for (const auto& [type, values] : m_pending[id])
                apply(*c, type, values);
        }
        m_pending.erase(id);
        m_game->NextTurn();
    }
    // Dismissed commanders go now, by this thread, not at some later turn of an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Drops decisions of countries whose turn never came, such as when the game ended within the
    // year.
    m_pending.clear();
    m_ended = m_game->curTurn() == 0;
}

void RoomGame::apply(Country& c, RoomMessage type, const QVariantList& values)
{
    Economy& eco = *c.eco;
    // A missing first value reads as 0.
    const int n = values.value(0).toInt();
    switch (type) {
    case RoomMessage::BuyScientists:
        eco.HireScientists(n);
        break;
    case RoomMessage::BuySoldiers:
        eco.HireSoldiers(n);
        break;
    case RoomMessage::BuyShips:
        eco.BuyShips(n);
        break;
    case RoomMessage::FireScientists:
        eco.FireScientists(n);
        break;
    case RoomMessage::FireSoldiers:
        eco.FireSoldiers(n);
        break;
    case RoomMessage::SellShips:
        eco.SellShips(n);
        break;
    case RoomMessage::BuyWarlord: {
        // The player's own numbering is kept while it names no commander of the country yet.
        QString name = values.value(4).toString();
        name.remove(QLatin1Char('|'));
        name.truncate(kNameLength);
        // Checked after the cleaning above, so a name of "||" counts as empty and buys nobody.
        if (n >= 1 && !commanderOf(c, n) && !name.trimmed().isEmpty())
            c.BuyWarLord(n, values.value(1).toInt(), values.value(2).toInt(),
                         values.value(3).toInt(), name);
        break;
    }
    case RoomMessage::FireWarlord:
        // The commander may have gone since the decision was queued; then nothing happens.
        if (WarlordInfo* w = commanderOf(c, n))
            w->Fire();
        break;
    case RoomMessage::SetScience:
        applySetScience(c, values);
        break;
    case RoomMessage::SetWarlord:
        applySetWarlord(c, values);
        break;
    default:
        break;
    }
}

void RoomGame::applySetScience(Country& c, const QVariantList& values)
{
    if (!c.sci)
        return;
    const std::vector<ScienceBranch*> order = c.sci->inLineOrder();
    // Summed in 64 bits, as several large counts could overflow an int.
    std::int64_t wanted = 0;
    for (const QVariant& v : values)
        wanted += v.toInt();
    // Scientists already at work count as available, since they are all taken off first. With 5
    // idle and 20 busy, a total of 25 passes, while 26 leaves the old allotment untouched.
    if (wanted > std::int64_t(c.eco->scientists()) + c.sci->busyTotal())
        return; // more scientists than the country has
    c.sci->removeAllScientists();
    // Values go to branches in inLineOrder(), and a branch without a value gets 0.
    for (std::size_t i = 0; i < order.size(); ++i)
        c.sci->setScientistsToBranch(values.value(qsizetype(i)).toInt(), order[i]);
}

void RoomGame::applySetWarlord(Country& c, const QVariantList& values)
{
    // Everything is checked before the first change, so a refused order leaves the commander and
    // the country as they were.
    WarlordInfo* w = commanderOf(c, values.value(0).toInt());
    if (!w)
        return; // not a commander of this country
    const int action = values.value(1).toInt(), target = values.value(2).toInt();
    const int soldiers = values.value(3).toInt(), ships = values.value(4).toInt();
    const QList<OrderChoice> offered = w->OrdersList();
    const bool known = std::any_of(offered.begin(), offered.end(), [&](const OrderChoice& o) {
        return o.order == action && o.target == target;
    });
    // The order he already has may be repeated even when it is not on offer, so that only his
    // units change.
    if (!known && !(action == w->Action() && target == w->Target()))
        return; // an order the commander is not offered
    // His own units count as available: with 30 soldiers in the country and 20 under him, 50
    // passes and 51 is refused.
    if (std::int64_t(soldiers) > std::int64_t(c.eco->soldiers()) + w->Soldiers() ||
        std::int64_t(ships) > std::int64_t(c.eco->ships()) + w->Ships())
        return; // more units than the country has free
    w->setAction(action);
    w->setTarget(target);
    // Must come before the subtraction, because the check above counted the units he holds as free
    // to use again.
    w->FreeUnits();
    c.eco->setSoldiers(c.eco->soldiers() - soldiers);
    c.eco->setShips(c.eco->ships() - ships);
    w->setSoldiers(soldiers);
    w->setShips(ships);
}

QByteArray RoomGame::onlineMap() const
{
    return World::EncodeMapForOnline(*m_game->world());
}

QVariantList RoomGame::turnFor(int id)
{
    return turnFor(id, onlineMap());
}

// Builds the message in a fixed order: year, id, map, economy, science, then news, commanders and
// neighbours. The news is used up, so a second call in the same year comes without it. The map is
// passed in so that one encoding serves several players.
QVariantList RoomGame::turnFor(int id, const QByteArray& map)
{
    World& w = *m_game->world();
    const Country* c = w.country(id);
    if (!c)
        return {};
    QVariantList out{qint32(m_game->curYear()), qint32(id), map, c->eco->infoLine(),
                     c->sci ? c->sci->infoLine() : QString()};
    std::set<const FightInfo*> battles;
    for (const TorEventPtr& e : m_news[id]) {
        if (const auto& f = e->fightInfo()) {
            // Several events can share one battle, which is told once, at the first of them.
            if (battles.insert(f.get()).second)
                out.append(f->infoLine());
        } else if (const QString line = EventInfoLine::write(*e); !line.isEmpty()) {
            out.append(line);
        }
    }
    m_news.erase(id);
    for (const WarlordInfo* wl : c->warlords())
        out.append(wl->infoLine());
    // Neighbours {2, 3} and sea neighbours {0, 3, 5} give the line for 0 first, then 2, 3 and 5,
    // each once.
    std::set<int> listed;
    for (int n : c->SeaNeighbors)
        if (n == 0 && listed.insert(0).second)
            out.append(NeighbourInfoLine::write(nullptr));
    for (const std::vector<int>* list : {&c->Neighbors, &c->SeaNeighbors})
        for (int n : *list)
            if (n != id && n != 0 && listed.insert(n).second)
                out.append(NeighbourInfoLine::write(w.country(n)));
    return out;
}

std::vector<std::pair<int, int>> RoomGame::takeFallen()
{
    std::vector<std::pair<int, int>> out;
    for (int id : m_players) {
        const Country* c = m_game->world()->country(id);
        // The insert runs only for a dead country and succeeds only the first time, so each fall
        // is reported once, with who caused it.
        if (c && c->IsDead() && m_reportedFallen.insert(id).second)
            out.emplace_back(id, c->KilledBy());
    }
    return out;
}

SaveGameData RoomGame::save()
{
    // The save count is put back afterwards, so taking a record leaves it unchanged.
    const int saves = m_game->saveCount();
    SaveGameData record = m_game->getSaveData();
    m_game->setSaveCount(saves);
    return record;
}
