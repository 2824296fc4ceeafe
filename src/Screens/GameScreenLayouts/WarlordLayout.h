#pragma once
#include "GameTab.h"
#include "OrderListModel.h"
#include "WarlordListModel.h"

// The commanders tab: the current country's commanders; for the selected one its orders, two
// sliders that move soldiers and ships between it and the free pools, and its dismissal. The
// selection clears whenever the country or its list of commanders changes.
class WarlordLayout : public GameTab
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WarlordLayoutBase)
    Q_MOC_INCLUDE("GameLogic/WarlordInfo.h")

    Q_PROPERTY(WarlordListModel* warlords READ warlords CONSTANT)
    Q_PROPERTY(OrderListModel* orders READ orders CONSTANT)
    Q_PROPERTY(int selected READ selected NOTIFY selectionChanged)
    Q_PROPERTY(QObject* selectedWarlord READ selectedObject NOTIFY selectionChanged)
    Q_PROPERTY(int curOrder READ curOrder NOTIFY unitsChanged)
    Q_PROPERTY(int maxSoldiers READ getMaxSoldiers NOTIFY unitsChanged)
    Q_PROPERTY(int maxShips READ getMaxShips NOTIFY unitsChanged)
    // What the two sliders show; set by the tab, never by the sliders.
    Q_PROPERTY(int soldierValue READ soldierValue NOTIFY slidersChanged)
    Q_PROPERTY(int shipValue READ shipValue NOTIFY slidersChanged)

public:
    explicit WarlordLayout(QQuickItem* parent = nullptr);

    WarlordListModel* warlords() { return &m_warlords; }
    OrderListModel* orders() { return &m_orders; }
    int selected() const { return m_selected; }
    WarlordInfo* selectedWarlord() const;
    QObject* selectedObject() const { return selectedWarlord(); }
    int curOrder() const { return getCurOrder(selectedWarlord()); }
    int getMaxSoldiers() const;
    int getMaxShips() const;
    int soldierValue() const { return m_soldierValue; }
    int shipValue() const { return m_shipValue; }

    // Selects the commander at that row of the list (-1: none).
    Q_INVOKABLE void setUnits(int row);
    Q_INVOKABLE void updateSliders();
    int getCurOrder(WarlordInfo* commander) const;
    // The player moved a slider.
    Q_INVOKABLE void soldierSliderChanged(double value);
    Q_INVOKABLE void shipSliderChanged(double value);
    // The player let go of a slider (online report).
    Q_INVOKABLE void reportSlider();
    // The player chose the row of the order list.
    Q_INVOKABLE void onOrderChanged(int row);
    Q_INVOKABLE void fireWL();

Q_SIGNALS:
    void selectionChanged();
    void unitsChanged();
    void slidersChanged();

protected:
    void countryChanged() override;

private:
    void clearSelection();
    void setSliders(int soldiers, int ships);
    void report(WarlordInfo* w) const;

    WarlordListModel m_warlords;
    OrderListModel m_orders;
    int m_selected = -1;
    QPointer<WarlordInfo> m_warlord;
    int m_soldierValue = 0;
    int m_shipValue = 0;
    QList<QMetaObject::Connection> m_conns;
    QMetaObject::Connection m_listConn;
    QMetaObject::Connection m_ecoConn;
};
