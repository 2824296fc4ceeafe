/*
 * Mirrors a country's commander list as model rows. rebuild refills all rows when the country or
 * its list changes, and commanderChanged refreshes a single row when one commander changes. The
 * connections to the commanders are kept in m_conns so that the next rebuild can drop them.
 */
#include "WarlordListModel.h"

#include "UIcontrols/renderers/OrderRenderer.h"
#include "UIcontrols/renderers/WarlordRenderer.h"

void WarlordListModel::setCountry(Country* c)
{
    // Without this, the former country would go on triggering rebuilds, and setting the same
    // country twice would connect it twice.
    if (m_country)
        disconnect(m_country, nullptr, this, nullptr);
    m_country = c;
    if (c)
        connect(c, &Country::warlordsChanged, this, &WarlordListModel::rebuild);
    rebuild();
}

void WarlordListModel::rebuild()
{
    beginResetModel();
    // A commander that stays in the list is connected again below; keeping the old connection
    // would signal its row twice per change.
    for (const auto& conn : std::as_const(m_conns))
        disconnect(conn);
    m_conns.clear();
    m_rows.clear();
    if (m_country) {
        for (WarlordInfo* w : m_country->warlords()) {
            m_rows.append(w);
            m_conns.append(
                connect(w, &WarlordInfo::changed, this, [this, w] { commanderChanged(w); }));
        }
    }
    endResetModel();
}

void WarlordListModel::commanderChanged(WarlordInfo* w)
{
    // Looked up on each change, not stored with the connection, and a commander without a row is
    // ignored.
    const auto row = m_rows.indexOf(w);
    if (row < 0)
        return;
    const QModelIndex i = index(int(row));
    Q_EMIT dataChanged(i, i);
}

WarlordInfo* WarlordListModel::at(int row) const
{
    // Null for a row out of range, so callers may pass -1 for no selection; also null when the
    // commander has been deleted.
    return (row >= 0 && row < m_rows.size()) ? m_rows[row].data() : nullptr;
}

int WarlordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant WarlordListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The row can outlive its commander until the next rebuild; its pointer is then null and the
    // row answers with empty values.
    const WarlordInfo* w = m_rows[index.row()].data();
    if (!w)
        return {};
    switch (role) {
    case WarlordRole:
        // The const is only local to this method; QML needs the plain object pointer to use the
        // commander.
        return QVariant::fromValue(const_cast<WarlordInfo*>(w));
    case NameRole:
        return w->Name();
    case AgeRole:
        return w->Age();
    case SkillRole:
        return w->Skill();
    case SpeedRole:
        return w->Speed();
    case MoraleRole:
        return w->Morale();
    case SoldiersRole:
        return w->Soldiers();
    case ShipsRole:
        return w->Ships();
    case ActionRole:
        return w->Action();
    case ActionIconRole:
        return WarlordRenderer::getActionIcon(w->Action());
    case OrderTextRole:
        return OrderRenderer::getText(w->Action(), w->Target());
    case CountryRole:
        return w->country() ? w->country()->ID() : 0;
    default:
        return {};
    }
}

QHash<int, QByteArray> WarlordListModel::roleNames() const
{
    return {
        {WarlordRole, "warlord"},       {NameRole, "name"},           {AgeRole, "age"},
        {SkillRole, "skill"},           {SpeedRole, "speed"},         {MoraleRole, "morale"},
        {SoldiersRole, "soldiers"},     {ShipsRole, "ships"},         {ActionRole, "action"},
        {ActionIconRole, "actionIcon"}, {OrderTextRole, "orderText"}, {CountryRole, "countryId"}};
}
