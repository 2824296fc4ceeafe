/*
 * Collects the neighbour rows of a country and picks the face name that goes with a relation. Land
 * and sea neighbours pass through one shared filter before the sort. The face depends on nothing
 * but its two arguments, so the caller supplies the randomness.
 */
#include "UIcontrols/Infos/NeibInfo.h"

#include "GameLogic/Country.h"
#include "GameLogic/Diplomacy.h"
#include "GameLogic/World.h"

#include <algorithm>
#include <array>
#include <cmath>

NeibInfo::NeibInfo(int id, int relation, int territory, int population, QObject* parent)
    : QObject(parent), m_id(id), m_relation(relation), m_territory(territory),
      m_population(population)
{}

NeibInfo::List NeibInfo::getNeibs(const Country* c, const World& world)
{
    List rows;
    if (!c || c->IsRuledByAI() || c->IsDead())
        return rows;
    std::vector<int> listed;
    const auto add = [&](int id) {
        // Nobody (unowned land, open sea) is no neighbour.
        if (id < 1 || std::find(listed.begin(), listed.end(), id) != listed.end())
            return;
        const Country* n = world.country(id);
        if (!n || n->IsDead())
            return;
        listed.push_back(id);
        rows.push_back(std::make_unique<NeibInfo>(id, Diplomacy::getRelation(n, c),
                                                  n->TerrQuantity(), n->totalPeople()));
    };
    for (int id : c->Neighbors)
        add(id);
    for (int id : c->SeaNeighbors)
        add(id);
    const int own = c->ID();
    // The country's own row, when its id is among the neighbours, beats any territory. Equal
    // territories keep the order of gathering, land before sea.
    std::stable_sort(rows.begin(), rows.end(), [own](const auto& a, const auto& b) {
        if ((a->Id() == own) != (b->Id() == own))
            return a->Id() == own;
        return a->territory() > b->territory();
    });
    return rows;
}

QString NeibInfo::faceFor(int relation, double random999)
{
    static const std::array<const char*, 15> faces = {
        "Angry1",  "Angry2", "Angry3", "Bad1",  "Bad2",   "Bad3",   "Normal1", "Normal2",
        "Normal3", "Good1",  "Good2",  "Good3", "Happy1", "Happy2", "Happy3"};
    const double r = std::isfinite(random999) ? std::fmod(random999, 3.0) : 0;
    // Relation 5 with random 500: 500 mod 3 is 2, so k = 17 and index 14 gives Happy3. Relation 1
    // with 0 gives k = 3, index 0, Angry1.
    const double k = std::trunc(3.0 * relation + r);
    if (!(k >= 3 && k <= 17))
        return QStringLiteral("Bad2");
    return QString::fromLatin1(faces[std::size_t(k) - 3]);
}
