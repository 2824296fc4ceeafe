#include "rooms/ModelResolver.h"

#include "GameLogic/Country.h"
#include "GameLogic/SaveLoad/SaveGameData.h"
#include "GameLogic/World.h"
#include "rooms/RoomGame.h"

#include <QJsonArray>

#include <cmath>
#include <limits>
#include <random>
#include <utility>

ModelResolver::ModelResolver(std::optional<std::uint64_t> seed) : m_seed(seed) {}
ModelResolver::~ModelResolver() = default;

TurnResolver::Year ModelResolver::begin(const QByteArray& map, int countries, int size,
                                        const std::vector<int>& playerCountries)
{
    std::unique_ptr<World> world = World::DecodeWorldOnline(map, countries, size);
    if (!world)
        return Year{0, {}, {}, 0, true}; // the room checked the map; nothing to play otherwise
    m_game =
        std::make_unique<RoomGame>(std::move(world), m_seed ? *m_seed : std::random_device{}());
    const RoomGame::Hold held(*m_game);
    m_done.clear();
    // The room gives the first players the first countries, in order.
    QStringList rulers;
    for (std::size_t i = 0; i < playerCountries.size(); ++i)
        rulers << QStringLiteral("player %1").arg(i + 1);
    m_game->start(rulers);
    return year();
}

bool ModelResolver::apply(int country, const QString& type, const QVariantList& values)
{
    const auto t = RoomMessages::toRoom(type);
    return m_game && t && m_game->decide(country, *t, values);
}

void ModelResolver::setPlayerPresent(int country, bool present)
{
    if (present)
        m_away.erase(country);
    else
        m_away.insert(country);
}

void ModelResolver::setDone(int country)
{
    m_done.insert(country);
}

TurnResolver::Year ModelResolver::resolveYear()
{
    if (!m_game)
        return Year{0, {}, {}, 0, true};
    std::set<int> played;
    for (int c : m_away)
        if (!m_done.count(c))
            played.insert(c);
    m_done.clear();
    const RoomGame::Hold held(*m_game);
    m_game->resolve(played);
    return year();
}

void ModelResolver::dropDecisions(int country)
{
    if (m_game)
        m_game->dropDecisions(country);
}

QVariantList ModelResolver::currentTurn(int country) const
{
    const auto it = m_turns.find(country);
    return it == m_turns.end() ? QVariantList() : it->second;
}

TurnResolver::Year ModelResolver::year()
{
    Year y;
    y.year = m_game->year();
    y.lost = m_game->takeFallen();
    takeTurns();
    y.turns = m_turns;
    y.over = m_game->ended();
    y.winner = y.over ? m_game->winner() : 0;
    return y;
}

QJsonObject ModelResolver::state()
{
    if (!m_game)
        return {};
    // Taking the record makes and deletes no objects: it needs no hold on the game.
    // The decisions that wait for their country's turn in this year, in the order they came.
    QJsonArray pending;
    for (const auto& [country, decisions] : m_game->pending())
        for (const auto& [type, values] : decisions)
            pending.append(QJsonObject{{"country", country},
                                       {"type", RoomMessages::name(type)},
                                       {"values", QJsonArray::fromVariantList(values)}});
    return QJsonObject{{"record", m_game->save().exportData()}, {"pending", pending}};
}

bool ModelResolver::restore(const QJsonObject& state)
{
    const SaveGameData record(state.value(QLatin1String("record")).toObject());
    m_game = RoomGame::restore(record, std::random_device{}());
    if (!m_game)
        return false;
    const RoomGame::Hold held(*m_game);
    // Each decision is checked again as it was when it came; one that no longer passes is
    // dropped, as it would have been then.
    for (const QJsonValue& v : state.value(QLatin1String("pending")).toArray()) {
        const QJsonObject d = v.toObject();
        const auto type = RoomMessages::toRoom(d.value(QLatin1String("type")).toString());
        QVariantList values;
        for (const QJsonValue& x : d.value(QLatin1String("values")).toArray()) {
            const double n = x.toDouble(0.5);
            if (x.isString())
                values.append(x.toString());
            else if (n >= std::numeric_limits<qint32>::min() &&
                     n <= std::numeric_limits<qint32>::max() && n == std::trunc(n))
                values.append(qint32(n));
            else
                values.append(QVariant()); // refused by the check below
        }
        if (type)
            m_game->decide(d.value(QLatin1String("country")).toInt(), *type, values);
    }
    m_away = m_game->playerCountries();
    // What each returning player is shown: his country as it stands.
    takeTurns();
    return true;
}

void ModelResolver::takeTurns()
{
    m_turns.clear();
    const World& w = *std::as_const(*m_game).game().world();
    const QByteArray map = m_game->onlineMap();
    for (int c : m_game->playerCountries())
        if (!w.country(c)->IsDead())
            m_turns[c] = m_game->turnFor(c, map);
}
