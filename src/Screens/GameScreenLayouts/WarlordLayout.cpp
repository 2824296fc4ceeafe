/*
 * Runs the commanders tab: it keeps one selected commander, the orders open to it, and the split
 * of soldiers and ships between it and the country's Economy. setUnits makes a selection and
 * clearSelection drops it; the other actions go through selectedWarlord(), which checks the
 * commander against the country's list each time. Slider moves change the units at once, but they
 * are reported only through reportSlider, whereas choosing an order reports by itself.
 */
#include "WarlordLayout.h"

#include "GameLogic/Economy.h"
#include "Kavo.h"
#include "utils/Num.h"

#include <algorithm>

WarlordLayout::WarlordLayout(QQuickItem* parent) : GameTab(parent)
{
    countryChanged();
}

void WarlordLayout::countryChanged()
{
    disconnect(m_listConn);
    disconnect(m_ecoConn);
    Country* c = cntr();
    m_warlords.setCountry(c);
    if (c) {
        // Connected after setCountry has connected the model's rebuild to the same signal. Qt
        // calls slots in connection order, so the rows are already new when the selection clears.
        m_listConn = connect(c, &Country::warlordsChanged, this, &WarlordLayout::clearSelection);
        m_ecoConn = connect(c->eco, &Economy::changed, this, &WarlordLayout::unitsChanged);
    }
    clearSelection();
}

WarlordInfo* WarlordLayout::selectedWarlord() const
{
    // Only a commander still in the shown country's list counts as selected.
    Country* c = cntr();
    if (!m_warlord || !c || !c->warlords().contains(m_warlord.data()))
        return nullptr;
    return m_warlord;
}

int WarlordLayout::getMaxSoldiers() const
{
    WarlordInfo* w = selectedWarlord();
    return w ? Num::add(w->Soldiers(), cntr()->eco->soldiers()) : 0;
}

int WarlordLayout::getMaxShips() const
{
    WarlordInfo* w = selectedWarlord();
    return w ? Num::add(w->Ships(), cntr()->eco->ships()) : 0;
}

void WarlordLayout::clearSelection()
{
    for (const auto& conn : std::as_const(m_conns))
        disconnect(conn);
    m_conns.clear();
    // m_warlord turns null by itself when the commander is deleted, so the row number is tested
    // too; otherwise QML would not hear that the selection is gone.
    const bool had = m_selected != -1 || m_warlord;
    m_selected = -1;
    m_warlord = nullptr;
    m_orders.setOrders({});
    if (had)
        Q_EMIT selectionChanged();
    // Sent even when nothing was selected, because countryChanged also relies on it to refresh the
    // figures.
    Q_EMIT unitsChanged();
}

// A row outside the list, such as -1, clears the selection. Choosing the selected commander again
// at the same row changes nothing, so its sliders stay as they are.
void WarlordLayout::setUnits(int row)
{
    WarlordInfo* w = m_warlords.at(row);
    if (!w || !cntr() || !cntr()->warlords().contains(w)) {
        clearSelection();
        return;
    }
    if (w == m_warlord && row == m_selected)
        return;
    for (const auto& conn : std::as_const(m_conns))
        disconnect(conn);
    m_conns.clear();
    m_selected = row;
    m_warlord = w;
    m_conns.append(connect(w, &WarlordInfo::changed, this, &WarlordLayout::unitsChanged));
    // The orders on offer follow the country's neighbours.
    m_conns.append(connect(cntr(), &Country::changed, this, [this] {
        // Looks the commander up again instead of capturing w, which may have left the list by
        // then.
        if (WarlordInfo* s = selectedWarlord())
            m_orders.setOrders(s->OrdersList());
    }));
    m_orders.setOrders(w->OrdersList());
    // The sliders' ranges first, then their values, so that no value is cut to an old range.
    Q_EMIT selectionChanged();
    Q_EMIT unitsChanged();
    // Set directly, not through setSliders, so that slidersChanged goes out even when the new
    // commander has the same numbers as the last one.
    m_soldierValue = w->Soldiers();
    m_shipValue = w->Ships();
    Q_EMIT slidersChanged();
}

void WarlordLayout::setSliders(int soldiers, int ships)
{
    if (soldiers == m_soldierValue && ships == m_shipValue)
        return;
    m_soldierValue = soldiers;
    m_shipValue = ships;
    Q_EMIT slidersChanged();
}

void WarlordLayout::updateSliders()
{
    if (WarlordInfo* w = selectedWarlord())
        setSliders(w->Soldiers(), w->Ships());
}

// Finds the row of the commander's present order, or -1. Only ATTACK compares targets: with attack
// rows for targets 3 and 5, a commander attacking 5 gets the second, while other orders match on
// the order alone. m_orders belongs to the selected commander, so others get -1.
int WarlordLayout::getCurOrder(WarlordInfo* commander) const
{
    if (!commander || commander != selectedWarlord())
        return -1;
    const QList<OrderChoice>& rows = m_orders.orders();
    for (int i = 0; i < rows.size(); ++i) {
        const OrderChoice& o = rows[i];
        if (o.order == commander->Action() &&
            (o.order != WarlordInfo::ATTACK || o.target == commander->Target()))
            return i;
    }
    return -1;
}

void WarlordLayout::soldierSliderChanged(double value)
{
    WarlordInfo* w = selectedWarlord();
    if (!w)
        return;
    Economy* eco = cntr()->eco;
    // The limit must be taken before the units go back to the pool, or the commander's own would
    // count twice. With 100 free and 30 held the limit is 130; a value of 50 makes the pool 130,
    // then leaves 50 held and 80 free.
    const int v = std::clamp(Num::toInt(value), 0, getMaxSoldiers());
    eco->setSoldiers(Num::add(eco->soldiers(), w->Soldiers()));
    w->setSoldiers(v);
    eco->setSoldiers(eco->soldiers() - v);
    setSliders(v, m_shipValue);
}

void WarlordLayout::shipSliderChanged(double value)
{
    WarlordInfo* w = selectedWarlord();
    if (!w)
        return;
    Economy* eco = cntr()->eco;
    // Clamped before the pool changes, for the same reason as the soldiers.
    const int v = std::clamp(Num::toInt(value), 0, getMaxShips());
    eco->setShips(Num::add(eco->ships(), w->Ships()));
    w->setShips(v);
    eco->setShips(eco->ships() - v);
    setSliders(m_soldierValue, v);
}

void WarlordLayout::report(WarlordInfo* w) const
{
    if (w)
        w->reportOrders();
}

void WarlordLayout::reportSlider()
{
    report(selectedWarlord());
}

void WarlordLayout::onOrderChanged(int row)
{
    WarlordInfo* w = selectedWarlord();
    if (!w || row < 0 || row >= m_orders.orders().size())
        return;
    // Copied, because a Country::changed during the calls below replaces the list in m_orders.
    const OrderChoice r = m_orders.orders()[row];
    w->setAction(r.order);
    w->setTarget(r.target);
    // REST and STUDY give the units up, ATTACK and DEFEND call in what is available, and other
    // orders leave units and sliders alone. The report comes last so that it follows these moves.
    if (r.order == WarlordInfo::REST || r.order == WarlordInfo::STUDY) {
        w->FreeUnits();
        setSliders(0, 0);
    } else if (r.order == WarlordInfo::ATTACK || r.order == WarlordInfo::DEFEND) {
        w->GetAllSoldiers();
        w->GetAllShips();
        setSliders(w->Soldiers(), w->Ships());
    }
    report(w);
}

void WarlordLayout::fireWL()
{
    WarlordInfo* w = selectedWarlord();
    if (!w)
        return;
    w->Fire();
    // Fire changes the country's list, which clears the selection; clear it anyway.
    clearSelection();
}
