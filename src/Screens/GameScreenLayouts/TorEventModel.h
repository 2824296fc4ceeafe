#pragma once
#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include "GameLogic/GameEvents/EventManager.h"

// The event rows of the info tab: entries of the year's log, with the battle record of a battle
// entry spelled out for its row. The list holds its entries, so it stays valid when the log is
// cleared.
class TorEventModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role
    {
        InfoRole = Qt::UserRole + 1,
        ColorRole,
        IconRole,
        FightRole,
        SeaRole,
        AttackerRole,
        DefenderRole,
        AttBeginRole,
        DefBeginRole,
        AttEndRole,
        DefEndRole
    };

    using QAbstractListModel::QAbstractListModel;

    void setEntries(const TorEventList& entries);
    const TorEventList& entries() const { return m_entries; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    TorEventList m_entries;
};
