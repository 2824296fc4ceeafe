#pragma once
// A small running game for the rules of commanders, battles and the computer opponent: a map
// drawn as text, its countries set up as a new game sets them up, and helpers to add commanders.
//
// Map characters: '.' unowned land, '~' open sea, '1'..'9' land of that country, 'a'..'i' sea of
// country 1..9. Row y of the text is y on the map, column x is x.

#include "GameLogic/AI.h"
#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Game.h"
#include "GameLogic/GameEvents/EventManager.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/WarlordInfo.h"
#include "GameLogic/World.h"
#include "Kavo.h"
#include "utils/Random.h"

#include <memory>
#include <string>
#include <vector>

class CommanderTestWorld
{
public:
    CommanderTestWorld(const std::vector<std::string>& rows, int countries)
    {
        game = new Game;
        Kavo::setGame(game);
        game->random().seed(12345);
        auto w = std::make_unique<World>();
        const int size = int(rows.size());
        w->CreateEmptyWorldWithCountries(size, countries);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const char ch = x < int(rows[std::size_t(y)].size())
                                    ? rows[std::size_t(y)][std::size_t(x)]
                                    : '.';
                PointState& cell = w->matr(x, y);
                if (ch == '~') {
                    cell.isSeaPoint = true;
                } else if (ch >= '1' && ch <= '9') {
                    cell.CurOwner = ch - '0';
                } else if (ch >= 'a' && ch <= 'i') {
                    cell.isSeaPoint = true;
                    cell.CurOwner = ch - 'a' + 1;
                }
            }
        }
        world = w.get();
        game->setWorld(std::move(w));
        game->CalcTerrAmount();
        world->CalcBorders();
        for (Country* c : world->Countries)
            c->init();
        rebuildNeighbours();
    }

    ~CommanderTestWorld() { Kavo::reset(); }

    CommanderTestWorld(const CommanderTestWorld&) = delete;
    CommanderTestWorld& operator=(const CommanderTestWorld&) = delete;

    Country& c(int id) { return *world->Countries[std::size_t(id)]; }

    void rebuildNeighbours()
    {
        for (Country* c : world->Countries)
            c->UpdateNeighbors(*world);
    }

    // A commander of the country, listed after its others.
    WarlordInfo* add(int country, int soldiers, int ships, int action = WarlordInfo::STUDY,
                     int target = 0, int speed = 50, int skill = 50, int morale = 100, int age = 30)
    {
        auto* w = new WarlordInfo(&c(country));
        w->setID(c(country).warlordCount() + 1);
        w->setSoldiers(soldiers);
        w->setShips(ships);
        w->setAction(action);
        w->setTarget(target);
        w->setSpeed(speed);
        w->setSkill(skill);
        w->setMorale(morale);
        w->setAge(age);
        c(country).appendWarlord(w);
        return w;
    }

    int landOf(int id) const
    {
        int n = 0;
        for (const PointState& p : world->_matrix)
            n += !p.isSeaPoint && p.CurOwner == id;
        return n;
    }
    int seaOf(int id) const
    {
        int n = 0;
        for (const PointState& p : world->_matrix)
            n += p.isSeaPoint && p.CurOwner == id;
        return n;
    }

    Game* game = nullptr;
    World* world = nullptr;
};
