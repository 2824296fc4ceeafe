#pragma once
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class AI;
class BorderList;
class Economy;
class EventManager;
class Game;
class Random;
class Science;
class WarlordInfo;
class World;

// One country: territory, purse, research, commanders, neighbours, ruler and computer opponent,
// with the figures the rules and the screens read.
class Country : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("GameLogic/Economy.h")
    Q_MOC_INCLUDE("GameLogic/Science.h")
    Q_PROPERTY(int ID READ ID CONSTANT)
    Q_PROPERTY(QString Name READ Name NOTIFY changed)
    Q_PROPERTY(int TerrQuantity READ TerrQuantity NOTIFY changed)
    Q_PROPERTY(int SeaTerrQuantity READ SeaTerrQuantity NOTIFY changed)
    Q_PROPERTY(bool IsRuledByAI READ IsRuledByAI NOTIFY changed)
    Q_PROPERTY(QString rulerName READ rulerName NOTIFY changed)
    Q_PROPERTY(bool IsDead READ IsDead NOTIFY changed)
    Q_PROPERTY(int KilledBy READ KilledBy NOTIFY changed)
    Q_PROPERTY(Economy* eco READ economy CONSTANT)
    Q_PROPERTY(Science* sci READ science NOTIFY changed)
    Q_PROPERTY(int warlordCount READ warlordCount NOTIFY warlordsChanged)

public:
    // A country of the world (which owns it), or of none.
    explicit Country(int id, World* world = nullptr);
    ~Country() override;

    World* world() const { return m_world; }
    // The game of its world, or null.
    Game* game() const;
    // The event log of its game, or null without a game.
    EventManager* events() const;
    // The random source of its game; a country of no game draws from the app's source.
    Random& random() const;

    int ID() const { return m_id; }
    QString Name() const;

    int TerrQuantity() const { return m_terr; }
    int SeaTerrQuantity() const { return m_seaTerr; }
    void setTerrQuantity(int v);
    void setSeaTerrQuantity(int v);
    void addTerr(int d);
    void addSeaTerr(int d);

    bool IsRuledByAI() const { return m_ruledByAI; }
    void setIsRuledByAI(bool v);
    const QString& rulerName() const { return m_rulerName; }
    void setRulerName(const QString& v);

    int KilledBy() const { return m_killedBy; }
    void setKilledBy(int v);
    bool IsDead() const { return m_killedBy != 0; }

    int CountriesKilled = 0;
    int startNeibs = -1;
    std::vector<int> Neighbors;
    std::vector<int> SeaNeighbors;

    // The world's border list of this id.
    BorderList* Border = nullptr;

    Economy* eco = nullptr;
    Economy* economy() const { return eco; }
    Science* sci = nullptr;
    Science* science() const { return sci; }
    std::unique_ptr<AI> ai;

    // Commanders in hiring order; the country owns them.
    const QList<WarlordInfo*>& warlords() const { return m_warlords; }
    int warlordCount() const { return int(m_warlords.size()); }
    void appendWarlord(WarlordInfo* w);
    // Removes the commander from the list and keeps it as a child until it is deleted (a
    // dismissal, which the interface may ask for from inside the commander's own call).
    bool takeWarlord(WarlordInfo* w);
    // Empties the list; the commanders are deleted later (a view may still show one).
    void dropWarlords();
    // Gives the country a new research set; the old one is deleted later.
    void renewScience();
    int LastWl_ID() const { return m_lastWlId; }
    void setLastWl_ID(int v) { m_lastWlId = v; }

    // Figures.
    int GrainInc() const;
    int FishInc() const;
    int MoneyInc() const;
    int ScienceExp() const;
    int ArmyExp() const;
    int FleetExp() const;
    int Balance() const;
    // The same figures for other pools than the country's own: the money earned with that many
    // citizens, the yearly cost of that many units, and the balance of such a country.
    int MoneyIncWith(int citizens) const;
    static int ScienceExpOf(int scientists);
    static int ArmyExpOf(int soldiers);
    static int FleetExpOf(int ships);
    int BalanceWith(int citizens, int scientists, int soldiers, int ships) const;
    int MaxPopulation() const;
    int PeopleInc() const;
    int totalSoldiers() const;
    int totalShips() const;
    int totalScientists() const;
    int totalPeople() const;

    void init();
    void WarlordsAging();
    void CalculateYear();
    // The deficit step of the yearly settlement: while the money does not cover a negative
    // balance, units go, one a pass (free ships are sold, then free soldiers desert, free
    // scientists are lost, and last the commanders give up units, each such pass also taking a
    // busy scientist while the money is still short). Answers what went.
    struct DeficitLosses
    {
        int deserted = 0;
        int lostScientists = 0;
        int soldShips = 0;
    };
    DeficitLosses PayDeficit();
    void UpdateNeighbors(const World& world);
    WarlordInfo* BuyWarLord(int id, int age, int skill, int speed,
                            const QString& name = QStringLiteral("AIgen"));
    void Die(Country* killer);

    // The stored form of the country, and its rebuilding from a checked record.
    QJsonObject ExportCountry() const;
    void ImportCountry(const QJsonObject& record);

    // Commanders of a destroyed country stay alive, out of its list, until the year's resolution
    // that may still hold them in its action list has ended.
    void releaseFallen();

Q_SIGNALS:
    void changed();
    void warlordsChanged();

private:
    int m_id;
    World* m_world;
    int m_terr = 0;
    int m_seaTerr = 0;
    bool m_ruledByAI = true;
    QString m_rulerName;
    int m_killedBy = 0;
    QList<WarlordInfo*> m_warlords;
    std::vector<std::unique_ptr<WarlordInfo>> m_fallen;
    int m_lastWlId = 0;
};
