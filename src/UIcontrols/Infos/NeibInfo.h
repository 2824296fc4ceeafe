#pragma once
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class Country;
class World;

// One row of the map tab's neighbour list: a neighbour of the player's country, how it regards
// the player, its land and its people. A snapshot, rebuilt at every change of turn.
class NeibInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Id READ Id CONSTANT)
    Q_PROPERTY(int relation READ relation CONSTANT)
    Q_PROPERTY(int territory READ territory CONSTANT)
    Q_PROPERTY(int population READ population CONSTANT)

public:
    explicit NeibInfo(int id = 1, int relation = 5, int territory = 500, int population = 450,
                      QObject* parent = nullptr);

    int Id() const { return m_id; }
    int relation() const { return m_relation; }
    int territory() const { return m_territory; }
    int population() const { return m_population; }

    using List = std::vector<std::unique_ptr<NeibInfo>>;
    // The rows of a human-ruled living country: itself first, then its living land and sea
    // neighbours (each once; nobody, id 0, never) by territory, largest first. None for a
    // computer-ruled or dead country.
    static List getNeibs(const Country* c, const World& world);

    // The relation face of a row: 3 x relation + (random in [0, 999) mod 3), truncated, picks one
    // of Angry1..Happy3; a relation outside 1..5 shows Bad2.
    static QString faceFor(int relation, double random999);

private:
    int m_id;
    int m_relation;
    int m_territory;
    int m_population;
};
