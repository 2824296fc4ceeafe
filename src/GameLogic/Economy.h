#pragma once
#include <QObject>
#include <QString>

#include "GameLogic/RoomMessage.h"

class Country;

// A country's purse and free pools: money, the citizens who work land and sea, and the scientists,
// soldiers and ships that no research branch or commander holds. Purchases and dismissals are
// refused without side effects when money, citizens or the pool fall short; one that succeeds is
// told to the game room of an online game.
class Economy : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int money READ money NOTIFY changed)
    Q_PROPERTY(int citizens READ citizens NOTIFY changed)
    Q_PROPERTY(int scientists READ scientists NOTIFY changed)
    Q_PROPERTY(int soldiers READ soldiers NOTIFY changed)
    Q_PROPERTY(int ships READ ships NOTIFY changed)

public:
    static constexpr int SoldierPrice = 100;
    static constexpr int ScientistPrice = 100;
    static constexpr int ShipPrice = 1500;
    static constexpr int ShipSalePrice = 500;
    static constexpr int ShipCrew = 10;

    // The purse of the country (its owner), or of none.
    explicit Economy(Country* country = nullptr);

    int money() const { return m_money; }
    int citizens() const { return m_citizens; }
    int scientists() const { return m_scientists; }
    int soldiers() const { return m_soldiers; }
    int ships() const { return m_ships; }

    void setMoney(int v);
    void setCitizens(int v);
    void setScientists(int v);
    void setSoldiers(int v);
    void setShips(int v);

    // Answer the price paid, or 0 when refused.
    int HireSoldiers(int n);
    int HireScientists(int n);
    int BuyShips(int n);
    // Answer false when refused.
    bool FireSoldiers(int n);
    bool FireScientists(int n);
    bool SellShips(int n);

    // Reads an EconomyInfoLine: money|soldiers|scientists|ships|citizens.
    void setInfo(const QString& line);
    QString infoLine() const;

Q_SIGNALS:
    void changed();

private:
    bool hire(int n, int price, int crew, int& pool);
    void decide(RoomMessage type, int n) const;

    Country* m_country;
    int m_money = 0;
    int m_citizens = 0;
    int m_scientists = 0;
    int m_soldiers = 0;
    int m_ships = 0;
};
