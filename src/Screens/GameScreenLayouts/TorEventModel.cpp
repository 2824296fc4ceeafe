/*
 * Feeds event entries to QML views, one row each. setEntries swaps in a new list, data reads a
 * row's event together with its optional fight record, and roleNames fixes the names by which
 * delegates ask for them.
 */
#include "TorEventModel.h"

#include "GameLogic/GameEvents/FightInfo.h"
#include "UIcontrols/skins/Colors.h"

#include <algorithm>

void TorEventModel::setEntries(const TorEventList& entries)
{
    // The rows already made are kept and shown their new entries; only the difference in count is
    // made or taken away (a new year's list costs no new rows).
    const int before = int(m_entries.size());
    // Going from 5 entries to 3 removes rows 3 and 4 and refreshes 0 to 2; going from 3 to 5
    // refreshes 0 to 2 and inserts 3 and 4. Each change of size must stay between its begin and
    // end calls, or attached views lose track of the rows.
    const int after = int(entries.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_entries.resize(after);
        endRemoveRows();
    }
    const int kept = std::min(before, after);
    for (int i = 0; i < kept; ++i)
        m_entries[i] = entries[i];
    if (kept > 0)
        Q_EMIT dataChanged(index(0), index(kept - 1));
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_entries.append(entries.mid(before));
        endInsertRows();
    }
}

int TorEventModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant TorEventModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TorEvent* e = m_entries[index.row()].get();
    if (!e)
        return {};
    // Null for an entry without a fight; the fight roles then answer false or 0, so a delegate can
    // read them without testing first.
    const FightInfo* f = e->fightInfo().get();
    switch (role) {
    case InfoRole:
        return e->info();
    case ColorRole:
        // Only the low 24 bits are passed on; whatever the top byte holds is dropped.
        return Colors::rgb(unsigned(e->color()) & 0xFFFFFFu);
    case IconRole:
        return e->icon();
    case FightRole:
        return f != nullptr;
    case SeaRole:
        return f && f->IsSeaFight;
    case AttackerRole:
        return f ? f->Attacker : 0;
    case DefenderRole:
        return f ? f->Defender : 0;
    case AttBeginRole:
        return f ? f->attBeginUnits : 0;
    case DefBeginRole:
        return f ? f->defBeginUnits : 0;
    case AttEndRole:
        return f ? f->attEndUnits : 0;
    case DefEndRole:
        return f ? f->defEndUnits : 0;
    default:
        return {};
    }
}

QHash<int, QByteArray> TorEventModel::roleNames() const
{
    return {{InfoRole, "info"},         {ColorRole, "eventColor"},  {IconRole, "icon"},
            {FightRole, "fight"},       {SeaRole, "sea"},           {AttackerRole, "attacker"},
            {DefenderRole, "defender"}, {AttBeginRole, "attBegin"}, {DefBeginRole, "defBegin"},
            {AttEndRole, "attEnd"},     {DefEndRole, "defEnd"}};
}
