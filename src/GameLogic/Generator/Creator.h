#pragma once
#include <QByteArray>

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "GameLogic/Generator/World.h"

namespace Generator {

class Rng;

// Builds the world of a new game: random (the map divided among the countries, then seas carved
// out of the larger ones) or traced from a land and sea mask (the countries fitted onto the land).
// Runs in the generator's background worker; one Creator serves one run.
class Creator
{
public:
    enum class Outcome
    {
        None,       // nothing generated yet
        Done,       // the world is made
        TooMuchSea, // a traced mask more than half sea: no world
        Refused,    // arguments outside what a map can be made of: no world
        Cancelled,  // asked to stop before the end: no world
        Failed,     // a stage could not go on (growth stuck): no world
    };

    static constexpr int kMaxSize = 1024;
    static constexpr int kMaxCountries = 20;

    // The generator draws from rng; a set cancel flag stops it between steps.
    Creator(std::unique_ptr<World> world, Rng& rng, const std::atomic<bool>* cancel = nullptr);

    void GenerateRandomWorld(int Size, int CountriesNum, double WaterPerc);
    // RealData: Size x Size pixels of four bytes (alpha, red, green, blue), rows from the top;
    // a blue byte below 250 is land.
    void GenerateRealWorld(int Size, int CountriesNum, const QByteArray& RealData);

    // The finished world, or null when there is none (see outcome()).
    World* wrld() const { return m_world.get(); }
    Outcome outcome() const { return m_outcome; }

    // Records of the run, for tests and tools.
    int TerNorm() const { return m_terNorm; }
    const std::vector<int>& startCells() const { return m_startCells; }
    const std::vector<int>& balancedAmounts() const { return m_balancedAmounts; }

    // Growth and carving walk their lists in full at every step, with no record of the entries
    // that can no longer yield a cell: the plain reference the faster walks are checked against.
    void setPlainWalks(bool plain) { m_plainWalks = plain; }

    // Draws a start cell this many times before taking the next free cell in index order.
    static constexpr int kMaxStartDraws = 10000;

private:
    friend struct CreatorTestAccess;

    bool prepare(int Size, int CountriesNum);
    bool GenerateMap();
    bool GenerateStartPoints();
    bool GrowCountries();
    bool TryBorderGrow(int c);
    bool BalanceTerritory();
    bool GrowCountry(int taker, int victim);
    bool TryBorderGrowA(int taker, int victim);
    bool GenerateWater();
    bool GrowWaterInCountry(int c);
    bool TryWaterGrow(int c, std::size_t i, double borderLength, int& target);
    void CatchPoint(int taker, int victim, int cell);
    void CheckBorderPoint(int id, std::size_t pos);
    void CheckForBorder(int victim, int cell);
    bool cancelled() const;
    Outcome stopped() const;
    void finish(Outcome outcome);

    std::unique_ptr<World> m_world;
    World* wrldRef() { return m_world.get(); }
    Rng& m_rng;
    const std::atomic<bool>* m_cancel;
    Outcome m_outcome = Outcome::None;
    bool m_plainWalks = false;
    // Growth: cells that have no unowned side neighbour left (they never get one again).
    std::vector<char> m_enclosed;
    // Growth: where the walk of each country's list goes on.
    std::vector<std::size_t> m_growFrom;
    // Balance: the pair of the last capture and where it was made in the taker's list.
    std::pair<int, int> m_growAPair{-1, -1};
    std::size_t m_growAFrom = 0;
    // Carving: water entries with no cell of country c left within a step or a jump, marked c.
    std::vector<int> m_dryFor;
    // Carving: from a dry entry, how many entries of the water list are known to be dry (itself
    // among them). Dry entries never leave the list and the others are removed or added at the
    // end, so such a run stays dry; it holds for the water list it was found in (m_dryRunList).
    std::vector<int> m_dryRun;
    std::vector<unsigned> m_dryRunList;
    unsigned m_waterList = 0;
    int dryRun(int cell) const;

    double _WaterPercent = 0;
    int _waterAmount = 0;
    int _landAmount = 0;
    int m_terNorm = 0;
    std::vector<int> m_startCells;
    std::vector<int> m_balancedAmounts;
};

} // namespace Generator
