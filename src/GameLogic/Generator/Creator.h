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
    virtual ~Creator() = default;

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

    // Draws a start cell this many times before taking the next free cell in index order.
    static constexpr int kMaxStartDraws = 10000;

protected:
    // The walks of growth, capture and carving: each passes over the entries of its list that are
    // known to yield no cell, and goes on from where it last took one. Virtual for the tests'
    // plain reference, which walks every list in full from the steps below.
    virtual bool TryBorderGrow(int c);
    virtual bool TryBorderGrowA(int taker, int victim);
    virtual bool GrowWaterInCountry(int c);

    // The steps of the walks at one entry of a list. Growth: an unowned side neighbour of entry i
    // of c's list is claimed. Capture: a side neighbour of entry i of the taker's list owned by
    // the victim is taken.
    bool claimBeside(int c, std::size_t i);
    bool captureBeside(int taker, int victim, std::size_t i);
    // Carving: the cells of country c a jump and a step away from entry i of the water list (-1
    // where there is none); the cell to carve, drawn from them (-1 for none); and its carving.
    struct WaterReach
    {
        int jump = -1, step = -1;
    };
    WaterReach waterReach(int c, std::size_t i) const;
    int carveTarget(std::size_t i, double borderLength, const WaterReach& reach);
    void carve(int c, std::size_t i, int target);

private:
    friend struct CreatorTestAccess;

    bool prepare(int Size, int CountriesNum);
    bool GenerateMap();
    bool GenerateStartPoints();
    bool GrowCountries();
    bool BalanceTerritory();
    bool GrowCountry(int taker, int victim);
    bool GenerateWater();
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
