#pragma once
#include <QObject>
#include <QString>
#include <QVariantList>
#include <vector>

class Country;
class ScienceBranch;

// A country's six research branches and the working order in which they develop and give up
// scientists.
class Science : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double sciPotential READ sciPotential NOTIFY changed)
    Q_PROPERTY(int levelSum READ levelSum NOTIFY changed)

public:
    // The cost of a level follows the country's world.
    explicit Science(Country* country);

    Country* country() const { return m_country; }

    ScienceBranch* PopulationDense;
    ScienceBranch* Monetary;
    ScienceBranch* PopGrowth;
    ScienceBranch* WarTech;
    ScienceBranch* Agriculture;
    ScienceBranch* Scientific;

    // The working order; starts Scientific, PopulationDense, Monetary, PopGrowth, WarTech,
    // Agriculture.
    std::vector<ScienceBranch*> branches;

    // The six branches in the order of the online forms.
    std::vector<ScienceBranch*> inLineOrder() const;

    double sciPotential() const;
    int levelSum() const;
    int busyTotal() const;

    // Assigns n scientists to the target, taking any shortfall from the other branches.
    void setScientistsToBranch(int n, ScienceBranch* target);
    void removeAllScientists();

    // Tells the game room of an online game how the scientists are assigned ("setsc").
    void reportAllocation() const;
    // Those values: the busy scientists of the branches in the order of the line.
    QVariantList allocationValues() const;

    // Reads a ScienceInfoLine: six BranchInfoTexts joined by "|".
    void setInfo(const QString& line);
    QString infoLine() const;

    // The base cost of a level for a world of this size and country count.
    static int baseCost(int countriesNum, int size);

Q_SIGNALS:
    void changed();

private:
    void moveToEnd(std::size_t pos);

    Country* m_country;
};
