/*
 * Scores how one country regards another, and orders a country's land neighbours by that score or
 * by territory. The public choosers share one routine that keys each neighbour, sorts, writes the
 * order back into the country's list and answers the front entry. A choice therefore changes the
 * country passed in, and scoring can use up a random number.
 */
#include "GameLogic/Diplomacy.h"

#include "GameLogic/AI.h"
#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
#include "GameLogic/Science.h"
#include "GameLogic/ScienceBranch.h"
#include "GameLogic/World.h"
#include "utils/Num.h"
#include "utils/Random.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

int levelOf(const Country* c, ScienceBranch* Science::*branch)
{
    // A country without a research set counts as level 1.
    return c->sci ? (c->sci->*branch)->CurLevel() : 1;
}

} // namespace

int Diplomacy::getRelation(const Country* a, const Country* b)
{
    // Tested before anything is dereferenced, so a null country, a country against itself and id 0
    // all answer Happy.
    if (!a || !b || a == b || a->ID() == 0 || b->ID() == 0)
        return Happy;
    // Example: b has more land and more people, no more scientists, and is not ruled by the
    // computer: 6 - 1 - 1 - 1 = 3 before kills and mood.
    int r = 6;
    if (b->TerrQuantity() > a->TerrQuantity())
        --r;
    if (b->totalPeople() > a->totalPeople())
        --r;
    if (b->totalScientists() > a->totalScientists())
        --r;
    if (!b->IsRuledByAI())
        --r;
    r = Num::sub(r, b->CountriesKilled);
    // A country without an opponent of its own (never set up) has no mood to add.
    if (a->ai) {
        const double agr = a->ai->agression();
        if (agr > 0.6) {
            if (levelOf(b, &Science::WarTech) > levelOf(a, &Science::WarTech))
                r = Num::sub(r, 1);
        } else if (agr < 0.4) {
            if (levelOf(b, &Science::Scientific) > levelOf(a, &Science::Scientific))
                r = Num::sub(r, 1);
        } else if (a->random().next() > 0.5) {
            // From 0.4 to 0.6 inclusive a draw decides, so two calls on unchanged countries can
            // differ by one.
            r = Num::sub(r, 1);
        }
    }
    return r;
}

int Diplomacy::GetProperEnemy(Country* c, Choice choice)
{
    if (!c || c->Neighbors.size() <= 1)
        return 0;
    const World* world = c->world();
    const int own = c->ID();

    // Every candidate's key is computed once: a relation may draw a random number, and a sort
    // whose comparisons disagree with one another is undefined.
    std::vector<std::pair<std::int64_t, int>> keyed; // (key, id), ascending keys first
    keyed.reserve(c->Neighbors.size());
    bool ownListed = false;
    for (int id : c->Neighbors) {
        if (id == own) {
            ownListed = true;
            continue;
        }
        const Country* n = world ? world->country(id) : nullptr;
        std::int64_t key = 0;
        switch (choice) {
        case Choice::Weakest:
            key = n ? n->TerrQuantity() : 0;
            break;
        case Choice::Strongest:
            // Negated so that ascending order puts the largest first: territories 4 and 9 give -4
            // and -9, and 9 leads.
            key = n ? -std::int64_t(n->TerrQuantity()) : 0;
            break;
        case Choice::Worst:
            key = -std::int64_t(getRelation(n, c));
            break;
        }
        keyed.emplace_back(key, id);
    }
    // Equal keys keep their listed order, which is the order an earlier call may have left, so
    // past choices can settle a tie.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    c->Neighbors.clear();
    for (const auto& [key, id] : keyed)
        c->Neighbors.push_back(id);
    if (ownListed)
        c->Neighbors.push_back(own);
    return keyed.empty() ? 0 : keyed.front().second;
}

int Diplomacy::GetWeakestEnemyID(Country* c)
{
    return GetProperEnemy(c, Choice::Weakest);
}

int Diplomacy::GetStrongestEnemyID(Country* c)
{
    return GetProperEnemy(c, Choice::Strongest);
}

int Diplomacy::GetWorstEnemyID(Country* c)
{
    return GetProperEnemy(c, Choice::Worst);
}
