#pragma once
#include "GameTab.h"

// The hiring tab: scientists and soldiers hired a chosen number at a time, ships bought; all
// free scientists or soldiers dismissed and all free ships sold at once; a commander hired with
// a chosen age, skill and speed under a name drawn from the commander names. Refusals are the
// economy's and change nothing; the choices reset either way.
class HireLayout : public GameTab
{
    Q_OBJECT
    QML_NAMED_ELEMENT(HireLayoutBase)

    // What the sliders show; the player's moves set them.
    Q_PROPERTY(int scValue READ scValue WRITE setScValue NOTIFY choicesChanged)
    Q_PROPERTY(int slValue READ slValue WRITE setSlValue NOTIFY choicesChanged)
    Q_PROPERTY(int shValue READ shValue WRITE setShValue NOTIFY choicesChanged)
    Q_PROPERTY(int wlAge READ wlAge WRITE setWlAge NOTIFY choicesChanged)
    Q_PROPERTY(int wlSkill READ wlSkill WRITE setWlSkill NOTIFY choicesChanged)
    Q_PROPERTY(int wlSpeed READ wlSpeed WRITE setWlSpeed NOTIFY choicesChanged)
    Q_PROPERTY(QString wlName READ wlName NOTIFY choicesChanged)
    Q_PROPERTY(int wlPrice READ wlPrice NOTIFY choicesChanged)

public:
    static constexpr int MinAge = 15;
    static constexpr int MaxAge = 60;
    static constexpr int MinStat = 1;
    static constexpr int MaxStat = 100;

    explicit HireLayout(QQuickItem* parent = nullptr);

    int scValue() const { return m_sc; }
    int slValue() const { return m_sl; }
    int shValue() const { return m_sh; }
    int wlAge() const { return m_age; }
    int wlSkill() const { return m_skill; }
    int wlSpeed() const { return m_speed; }
    const QString& wlName() const { return m_name; }
    int wlPrice() const;
    void setScValue(int v);
    void setSlValue(int v);
    void setShValue(int v);
    void setWlAge(int v);
    void setWlSkill(int v);
    void setWlSpeed(int v);

    // The most scientists or soldiers, and ships, the purse and the citizens allow now.
    Q_INVOKABLE int maxHire() const;
    Q_INVOKABLE int maxShips() const;

    Q_INVOKABLE void hireScientists();
    Q_INVOKABLE void hireSoldiers();
    Q_INVOKABLE void hireShips();
    Q_INVOKABLE void fireScientists();
    Q_INVOKABLE void fireSoldiers();
    Q_INVOKABLE void fireShips();
    Q_INVOKABLE void hireWarlord();
    // Age 15, skill 1, speed 1 and a newly drawn name.
    Q_INVOKABLE void resetStats();

Q_SIGNALS:
    void choicesChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    // A count left on a slider without buying is not offered again in another turn.
    void countryChanged() override { clearCounts(); }
    void nextTurn() override { clearCounts(); }

private:
    void set(int& field, int v);
    void clearCounts();

    int m_sc = 0;
    int m_sl = 0;
    int m_sh = 0;
    int m_age = MinAge;
    int m_skill = MinStat;
    int m_speed = MinStat;
    QString m_name;
};
