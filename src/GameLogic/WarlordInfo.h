#pragma once
#include <QJsonObject>
#include <QObject>
#include <QString>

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

    // Carries out the standing order for the year.
    void DoAction();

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
