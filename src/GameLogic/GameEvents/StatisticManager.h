#pragma once

// The yearly statistics of one running game.
class StatisticManager
{
public:
    StatisticManager(int countriesNum, int startYear);

    int StartYear() const { return m_startYear; }
    int countriesNum() const { return m_countriesNum; }

    // Records this year's value of every series.
    void Collect();

private:
    int m_countriesNum;
    int m_startYear;
};
