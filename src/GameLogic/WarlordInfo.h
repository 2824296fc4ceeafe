#pragma once
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include "GameLogic/OrderChoice.h"

class Country;

// One commander: it leads some of its country's soldiers and ships and holds a standing order
// that it carries out once a year.
class WarlordInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ID READ ID NOTIFY changed)
    Q_PROPERTY(QString Name READ Name NOTIFY changed)
    Q_PROPERTY(int Age READ Age NOTIFY changed)
    Q_PROPERTY(int Speed READ Speed NOTIFY changed)
    Q_PROPERTY(int Skill READ Skill NOTIFY changed)
    Q_PROPERTY(int Morale READ Morale NOTIFY changed)
    Q_PROPERTY(int Target READ Target NOTIFY changed)
    Q_PROPERTY(int Action READ Action NOTIFY changed)
    Q_PROPERTY(int Soldiers READ Soldiers NOTIFY changed)
    Q_PROPERTY(int Ships READ Ships NOTIFY changed)
    // The orders offered now, as OrderChoice values; built afresh on every read.
    Q_PROPERTY(QVariantList OrdersList READ ordersVariantList NOTIFY changed)

public:
    static constexpr int DAWDLE = 0;
    static constexpr int DEFEND = 1;
    static constexpr int EXPLORE = 2;
    static constexpr int REST = 3;
    static constexpr int STUDY = 4;
    static constexpr int ATTACK = 5;

    explicit WarlordInfo(Country* country);

    Country* country() const { return m_country; }

    int ID() const { return m_id; }
    const QString& Name() const { return m_name; }
    int Age() const { return m_age; }
    int Speed() const { return m_speed; }
    int Skill() const { return m_skill; }
    int Morale() const { return m_morale; }
    int Target() const { return m_target; }
    int Action() const { return m_action; }
    int Soldiers() const { return m_soldiers; }
    int Ships() const { return m_ships; }

    void setID(int v);
    void setName(const QString& v);
    void setAge(int v);
    void setSpeed(int v);
    void setSkill(int v);
    void setMorale(int v);
    void setTarget(int v);
    void setAction(int v);
    void setSoldiers(int v);
    void setShips(int v);

    // The orders the commander can be given, from its country's current neighbour lists.
    QList<OrderChoice> OrdersList() const;
    QVariantList ordersVariantList() const;
    // The display text of an order; a code outside the known ones gives this commander's own
    // order code in digits.
    Q_INVOKABLE QString Orders(int code, int target) const;

    // Carries out the standing order for the year.
    void DoAction();
    // Rests when tired, studies otherwise.
    void DoSomething();

    // Moves units between the commander and its country's free pools.
    Q_INVOKABLE void FreeUnits();
    Q_INVOKABLE void GetAllSoldiers();
    Q_INVOKABLE void GetAllShips();

    // Cells a won land battle or a sea battle (or an exploration) takes.
    int CaptureLand() const;
    int CaptureSea() const;

    // Dismisses the commander: its units go back to the pools and it leaves its country's list;
    // it is deleted later, so a caller holding it may finish its call.
    Q_INVOKABLE void Fire();

    // Tells the game room of an online game the commander's orders and units ("setwl").
    void reportOrders() const;
    // Those values: id, order, target, soldiers, ships.
    QVariantList ordersValues() const;

    // Reads and writes a WarlordInfoLine: w|Name|ID|Age|Morale|Skill|Speed|Soldiers|Ships|Action|
    // Target.
    void setInfo(const QString& line);
    QString infoLine() const;

    // The stored form of the commander, and its reading from a checked record.
    QJsonObject Export() const;
    void Import(const QJsonObject& record);

Q_SIGNALS:
    void changed();

private:
    Country* m_country;
    int m_id = 0;
    QString m_name = QStringLiteral("TestWarlord");
    int m_age = 0;
    int m_speed = 0;
    int m_skill = 0;
    int m_morale = 100;
    int m_target = 0;
    int m_action = STUDY;
    int m_soldiers = 0;
    int m_ships = 0;
};
