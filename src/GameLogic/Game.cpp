/*
 * Runs the turn cycle and the yearly resolution. A country is named by an id from 1 to the world's
 * count, and turn 0 means that a year is being resolved or the game has ended. NextTurn steps
 * through the ids, lets computer countries move at once and stops at a player's country; past the
 * last id it calls NextYear, which carries out the commanders' actions, updates the countries,
 * logs the events and asks VictoryCheck whether play goes on. A game is started either by init on
 * a world already set or by loadGame, which builds the world from a record.
 */
#include "GameLogic/Game.h"

#include "GameLogic/AI.h"
#include "GameLogic/Country.h"
#include "GameLogic/DecisionPort.h"
#include "GameLogic/GameEvents/StatisticManager.h"
#include "GameLogic/SaveLoad/SaveGameData.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "GameLogic/World.h"
#include "utils/Assign.h"
#include "utils/Num.h"

#include <QPointer>

#include <algorithm>

Game::Game(QObject* parent) : QObject(parent) {}

Game::~Game() = default;

// Destroys the previous world. The new one is given a pointer back to this game; null is accepted
// and leaves the game without a world, so that curCountry answers null and init and NextTurn do
// nothing.
void Game::setWorld(std::unique_ptr<World> w)
{
    m_world = std::move(w);
    if (m_world)
        m_world->setGame(this);
}

void Game::decide(const Country& from, RoomMessage type, const QVariantList& values) const
{
    if (m_port && !from.IsRuledByAI())
        m_port->decided(type, values);
}

void Game::setCurTurn(int v)
{
    if (m_curTurn == v)
        return;
    passTurnTo(v);
    Q_EMIT curCountryChanged();
}

// A press passes the turn through every computer country and the year's resolution; the views of
// the current country follow only where it stops (NextTurn announces that once).
void Game::passTurnTo(int v)
{
    m_curTurn = v;
    Q_EMIT curTurnChanged();
}

void Game::setCurYear(int v)
{
    if (m_curYear == v)
        return;
    m_curYear = v;
    Q_EMIT curYearChanged();
}

// This and the four setters below share the signal changed(), so a handler cannot tell from it
// which of their properties moved.
void Game::setSaveCount(int v)
{
    if (assignChanged(m_saveCount, v))
        Q_EMIT changed();
}

void Game::setPlayersNum(int v)
{
    if (assignChanged(m_playersNum, v))
        Q_EMIT changed();
}

void Game::setWinner(int v)
{
    if (assignChanged(m_winner, v))
        Q_EMIT changed();
}

void Game::setLoser(int v)
{
    if (assignChanged(m_loser, v))
        Q_EMIT changed();
}

void Game::setOnlineID(const QString& v)
{
    if (assignChanged(m_onlineID, v))
        Q_EMIT changed();
}

void Game::setStats(std::unique_ptr<StatisticManager> s)
{
    m_stats = std::move(s);
}

Country* Game::curCountry() const
{
    return m_world && m_curTurn > 0 ? m_world->country(m_curTurn) : nullptr;
}

// Needs setWorld first. Territory is counted and borders are found before the countries' own init.
// With the turn still at 0, NextYear opens the first year and NextTurn then begins its search at
// country 1.
void Game::init()
{
    if (!m_world)
        return;
    CalcTerrAmount();
    m_world->CalcBorders();
    for (Country* c : m_world->Countries)
        c->init();
    m_stats = std::make_unique<StatisticManager>(m_world->countriesNum(), m_curTurn);
    NextYear();
    NextTurn();
}

void Game::NextTurn()
{
    if (!m_world)
        return;
    const int n = m_world->countriesNum();
    // With 3 countries and turn 3, next is 4: the year is resolved at turn 0, then the search
    // resumes at 1. The loop cannot circle for ever, because NextYear lets play go on only while a
    // living player's country remains, and the turn stops there.
    for (;;) {
        int next = m_curTurn + 1;
        if (next > n) {
            passTurnTo(0);
            if (NextYear()) {
                Q_EMIT curCountryChanged();
                return;
            }
            next = 1;
        }
        passTurnTo(next);
        Country* c = m_world->country(m_curTurn);
        if (!c || c->IsDead())
            continue;
        c->WarlordsAging();
        if (c->IsRuledByAI()) {
            if (c->ai)
                c->ai->DoMove();
            continue;
        }
        // Emptied before the signal, so that a handler reading it finds nothing left from the
        // previous turn.
        m_world->drawRes = QVariant();
        Q_EMIT curCountryChanged();
        // Online, the stop is announced by curCountryChanged alone.
        if (!isOnline())
            Q_EMIT next_turn();
        return;
    }
}

bool Game::NextYear()
{
    World& w = *m_world;
    const int n = w.countriesNum();
    w.clearLastOwners();
    // The year moves on before the log is emptied, so directly connected handlers of
    // curYearChanged still find the old entries.
    setCurYear(m_curYear + 1);
    m_events.clear();

    TerDelta.assign(std::size_t(n) + 1, 0);
    std::vector<QPointer<WarlordInfo>> actions;
    for (int id = 1; id <= n; ++id) {
        Country* c = w.Countries[std::size_t(id)];
        // Holds the land before the battles as a negative number; adding the land afterwards gives
        // the change. With 10 before and 7 after, -10 + 7 = -3 is logged as a loss of 3.
        TerDelta[std::size_t(id)] = -c->TerrQuantity();
        for (WarlordInfo* wl : c->warlords())
            actions.emplace_back(wl);
    }
    // The order is fixed before anyone acts, so a speed that changes during the resolution moves
    // nobody. The stable sort keeps equally fast commanders in order of country id, then of their
    // place in the country's list.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const auto& a, const auto& b) { return a->Speed() > b->Speed(); });
    // A commander whose country falls during the resolution stays valid (its country keeps it
    // aside) and does nothing.
    for (const QPointer<WarlordInfo>& wl : actions)
        if (wl)
            wl->DoAction();

    // Waits until every action is done, since captures change who borders whom.
    for (Country* c : w.Countries)
        c->UpdateNeighbors(w);

    for (int id = 1; id <= n; ++id) {
        Country* c = w.Countries[std::size_t(id)];
        if (c->IsDead())
            continue;
        if (c->sci) {
            // Works on a copy, so the loop stays valid even if developing a branch rearranges the
            // country's list.
            const std::vector<ScienceBranch*> order = c->sci->branches;
            for (ScienceBranch* b : order)
                b->Develop();
        }
        int& delta = TerDelta[std::size_t(id)];
        delta = Num::add(delta, c->TerrQuantity());
        // A loss is widened to 64 bits before its sign is turned, because the lowest int has no
        // positive counterpart.
        if (delta > 0)
            m_events.Add(c, EventKind::TerrGain, {QString::number(delta)});
        else if (delta < 0)
            m_events.Add(c, EventKind::TerrLost, {QString::number(-qint64(delta))});
        c->CalculateYear();
    }

    if (m_stats)
        m_stats->Collect(w);
    if (m_keepsHistory)
        w.pushHistory();
    // Comes after the action loop, which may still reach commanders of a country that fell earlier
    // in it.
    for (Country* c : w.Countries)
        c->releaseFallen();
    return VictoryCheck();
}

// Play goes on while at least two countries live and one of them is a player's. Otherwise the
// lowest living id wins, or 0 if none lives: with only computer countries 2 and 5 left, the winner
// is 2. The winner is set before game_over, so handlers can read it.
bool Game::VictoryCheck()
{
    int living = 0, humans = 0, first = 0;
    for (int id = 1; id <= m_world->countriesNum(); ++id) {
        const Country* c = m_world->Countries[std::size_t(id)];
        if (c->IsDead())
            continue;
        if (!first)
            first = id;
        ++living;
        if (!c->IsRuledByAI())
            ++humans;
    }
    if (living >= 2 && humans > 0)
        return false;
    setWinner(first);
    Q_EMIT game_over();
    return true;
}

SaveGameData Game::getSaveData()
{
    // Counted first, so that the record carries the number of this very save.
    setSaveCount(Num::add(m_saveCount, 1));
    SaveGameData r;
    const World& w = *m_world;
    r.CountriesNum = w.countriesNum();
    r.WorldSize = w.size();
    r.CurTurn = m_curTurn;
    r.CurYear = m_curYear;
    r.SaveCount = m_saveCount;
    r.PlayersNum = m_playersNum;
    // A null fills index 0, so that a country's index in the array equals its id, as loadGame
    // expects.
    r.countries.append(QJsonValue());
    for (int id = 1; id <= w.countriesNum(); ++id)
        r.countries.append(w.Countries[std::size_t(id)]->ExportCountry());
    r.matrixFile = World::EncodeMap(w);
    for (const TorEventPtr& e : m_events.events())
        r.events.append(e->Export());
    return r;
}

bool Game::loadGame(const SaveGameData& record, QString* why)
{
    const QString problem = record.check();
    if (why)
        *why = problem;
    if (!problem.isEmpty())
        return false;

    auto world = std::make_unique<World>();
    world->ImportWorld(record.WorldSize, record.matrixFile, record.CountriesNum);
    setWorld(std::move(world));
    setCurTurn(record.CurTurn);
    setCurYear(record.CurYear);
    setSaveCount(record.SaveCount);
    setPlayersNum(record.PlayersNum);
    // Counts and borders come from the imported map, so they follow setWorld; the countries' own
    // records are then laid over them.
    CalcTerrAmount();
    m_world->CalcBorders();
    for (int id = 1; id <= record.CountriesNum; ++id) {
        const QJsonValue v = record.countries.at(id);
        if (v.isObject())
            m_world->Countries[std::size_t(id)]->ImportCountry(v.toObject());
    }
    // Entries are imported against the new world, which must therefore be in place with its
    // countries.
    TorEventList log;
    for (const QJsonValue& v : record.events) {
        auto e = std::make_shared<TorEvent>(nullptr, QString());
        e->Import(v.toObject(), m_world.get());
        log.append(e);
    }
    m_events.replace(log);
    m_stats =
        std::make_unique<StatisticManager>(record.CountriesNum, record.CurYear, m_world.get());
    return true;
}

void Game::CalcTerrAmount()
{
    if (!m_world)
        return;
    World& w = *m_world;
    const int n = w.countriesNum();
    // One slot more than there are countries lets the id serve as index; slot 0 stays unused, as
    // cells without a valid owner are skipped.
    std::vector<int> land(std::size_t(n) + 1, 0), sea(std::size_t(n) + 1, 0);
    for (const PointState& cell : w._matrix) {
        if (cell.CurOwner <= 0 || cell.CurOwner > n)
            continue;
        (cell.isSeaPoint ? sea : land)[std::size_t(cell.CurOwner)]++;
    }
    for (int id = 1; id <= n; ++id) {
        w.Countries[std::size_t(id)]->setTerrQuantity(land[std::size_t(id)]);
        w.Countries[std::size_t(id)]->setSeaTerrQuantity(sea[std::size_t(id)]);
    }
    // A country with sea but no land, say 0 and 12 cells, has its water cleared. The test reads
    // the totals stored just above, so it must follow them.
    for (Country* c : w.Countries)
        if (c->TerrQuantity() <= 0 && c->SeaTerrQuantity() > 0)
            w.clearWater(c->ID());
}
