#pragma once
// A small test-world builder: a map drawn as rows of characters, put into a running game.
//   '.'  unowned land        '~'  open sea
//   '1'..'9' land of that country, 'A'..'I' sea of country 1..9
// Row y of the picture holds the cells (0..size-1, y).

#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
#include "GameLogic/GameEvents/EventManager.h"
#include "GameLogic/World.h"
#include "Kavo.h"
#include "platform/ServiceConnection.h"
#include "utils/Random.h"

#include <QString>
#include <QVariantList>

#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// Resets the global slots before and after each test.
struct GlobalReset
{
    GlobalReset() { Kavo::reset(); }
    ~GlobalReset() { Kavo::reset(); }
};

// The seed of every test game.
constexpr std::uint64_t kTestSeed = 12345;

inline void paint(World& w, const std::vector<std::string>& rows)
{
    for (const std::string& row : rows)
        if (row.size() != rows.size())
            throw std::invalid_argument("a test map must be square");
    for (int y = 0; y < int(rows.size()); ++y) {
        for (int x = 0; x < int(rows[std::size_t(y)].size()); ++x) {
            const char ch = rows[std::size_t(y)][std::size_t(x)];
            PointState& cell = w.matr(x, y);
            cell.isSeaPoint = ch == '~' || (ch >= 'A' && ch <= 'I');
            if (ch >= '1' && ch <= '9')
                cell.CurOwner = ch - '0';
            else if (ch >= 'A' && ch <= 'I')
                cell.CurOwner = ch - 'A' + 1;
            else
                cell.CurOwner = 0;
        }
    }
}

// A new game in the global slot with a world painted from the rows; counts and borders made.
inline Game* makeGame(const std::vector<std::string>& rows, int countries,
                      std::uint64_t seed = kTestSeed)
{
    auto* game = new Game;
    Kavo::setGame(game);
    game->random().seed(seed);
    auto world = std::make_unique<World>();
    world->CreateEmptyWorldWithCountries(int(rows.size()), countries);
    paint(*world, rows);
    game->setWorld(std::move(world));
    game->CalcTerrAmount();
    game->world()->CalcBorders();
    return game;
}

inline std::set<int> borderSet(const World& w, int c)
{
    const auto& cells = w.Borders[std::size_t(c)]->cells();
    return {cells.begin(), cells.end()};
}

// Every border cell of every living country is listed, every listed cell belongs to its country
// (sea given back by a destroyed country aside), and no cell is listed twice. Answers "" or what
// is wrong.
inline std::string checkBorders(const World& w)
{
    for (int c = 1; c <= w.countriesNum(); ++c) {
        const Country* country = w.Countries[std::size_t(c)];
        const auto& cells = w.Borders[std::size_t(c)]->cells();
        if (std::set<int>(cells.begin(), cells.end()).size() != cells.size())
            return "country " + std::to_string(c) + " lists a cell twice";
        for (int i : cells) {
            const PointState& p = w._matrix[std::size_t(i)];
            // A fallen country keeps its old sea cells listed; explorers may have taken them since.
            if (p.CurOwner != c && !(country->IsDead() && p.isSeaPoint))
                return "country " + std::to_string(c) + " lists a cell it does not own";
        }
        if (country->IsDead())
            continue;
        for (int y = 0; y < w.size(); ++y)
            for (int x = 0; x < w.size(); ++x)
                if (w.IsBorderPoint(c, x, y) &&
                    !w.Borders[std::size_t(c)]->contains(w.indexOf(x, y)))
                    return "country " + std::to_string(c) + " misses a border cell";
    }
    return {};
}

// Land and sea counts of countries 1..N against a recount of the cells.
inline std::string checkCounts(const World& w)
{
    std::vector<int> land(std::size_t(w.countriesNum()) + 1), sea(land.size());
    for (const PointState& p : w._matrix)
        if (p.CurOwner > 0)
            (p.isSeaPoint ? sea : land)[std::size_t(p.CurOwner)]++;
    for (int c = 1; c <= w.countriesNum(); ++c) {
        const Country* country = w.Countries[std::size_t(c)];
        if (country->TerrQuantity() != land[std::size_t(c)])
            return "land count of " + std::to_string(c);
        if (!country->IsDead() && country->SeaTerrQuantity() != sea[std::size_t(c)])
            return "sea count of " + std::to_string(c);
    }
    return {};
}

// A game-room connection that records what is sent.
class RecordingConnection : public ServiceConnection
{
public:
    bool connected = true;
    std::vector<std::pair<QString, QVariantList>> sent;

    bool isConnected() const override { return connected; }
    void send(const QString& type, const QVariantList& values) override
    {
        sent.emplace_back(type, values);
    }
};

} // namespace testing_support
