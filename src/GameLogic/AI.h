#pragma once

class Country;

// The computer opponent of one country: it plans a computer-ruled country's whole turn and gives
// every country the aggression that relations read.
class AI
{
public:
    explicit AI(Country* country);

    Country* country() const { return m_country; }
    double baseAgression() const { return m_base; }

    // Plans the turn of a computer-ruled country.
    void DoMove();

private:
    Country* m_country;
    double m_base;
};
