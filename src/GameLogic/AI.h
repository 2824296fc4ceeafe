#pragma once

class Country;
class ScienceBranch;
class WarlordInfo;

// The computer opponent of one country: it plans a computer-ruled country's whole turn and gives
// every country the aggression that relations read.
class AI
{
public:
    explicit AI(Country* country);

    Country* country() const { return m_country; }
    double baseAgression() const { return m_base; }
    // For tests and tools that set up a known opponent.
    void setBaseAgression(double v) { m_base = v; }

    // The base aggression adjusted by the country's state.
    double agression() const;
    // The yearly balance the opponent keeps at least.
    int MinBalanceAmount() const;
    // Commanders wanted for the land and for the sea.
    int torvanesNeeded() const;
    int admiralsNeeded() const;
    static int CalcWarlordValue(const WarlordInfo& w);

    // Plans the turn of a computer-ruled country.
    void DoMove();

    // The steps of a turn, in the order DoMove takes them.
    void DoFiring();
    void BuyTorvane();
    void BuyUnits();
    void SetupScience();
    void GiveOrders();

    // The fractions of the money for scientists and for the army, by the country's rank.
    struct Shares
    {
        double scientists;
        double army;
    };
    Shares unitShares() const;
    void BuyScientists(int money);
    void BuyArmy(int money);
    // The target of the best commander.
    int findTarget(const WarlordInfo& best);
    // One year's need of scientists for the branch, from the free pool.
    void OneYearScientistToBranch(ScienceBranch* branch);

private:
    // s × s / N: the map's cells shared out evenly among its countries.
    double fairShare() const;

    Country* m_country;
    double m_base;
};
