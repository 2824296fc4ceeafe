/*
 * Serves the country rows to a view from a count and a list of drawn ids. Rows have no stored data
 * of their own: name and colour are looked up by id on each request.
 */
#include "Screens/StatsCountryList.h"

#include "GameLogic/torUtils.h"
#include "Screens/ScrStats.h"

int StatsCountryList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant StatsCountryList::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Rows count from 0 and countries from 1, so row 0 is country 1.
    const int id = index.row() + 1;
    switch (role) {
    case IdRole:
        return id;
    case NameRole:
        return torUtils::GetCountryName(id);
    case ColourRole:
        return ScrStats::countryColour(id);
    case DrawnRole:
        return m_drawn.contains(id);
    default:
        return {};
    }
}

QHash<int, QByteArray> StatsCountryList::roleNames() const
{
    return {
        {IdRole, "countryId"}, {NameRole, "name"}, {ColourRole, "colour"}, {DrawnRole, "drawn"}};
}

void StatsCountryList::reset(int n)
{
    beginResetModel();
    m_count = n < 0 ? 0 : n;
    m_drawn.clear();
    for (int id = 1; id <= m_count; ++id)
        m_drawn.append(id);
    endResetModel();
}

void StatsCountryList::setDrawn(const QList<int>& drawn)
{
    m_drawn = drawn;
    // An empty model has no first or last index to report. Otherwise all rows are announced, but
    // only for the drawn role.
    if (m_count > 0)
        Q_EMIT dataChanged(index(0), index(m_count - 1), {DrawnRole});
}
