/*
 * Declares the commander list model, which QML can use but not create itself; C++ code owns it and
 * picks the country with setCountry.
 */
#pragma once
#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "GameLogic/Country.h"
#include "GameLogic/WarlordInfo.h"

// The commanders of one country, in their list order; follows the country's list and each
// commander's figures.
class WarlordListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Each role needs an entry in roleNames and a case in data, or delegates cannot read it.
    enum Role
    {
        WarlordRole = Qt::UserRole + 1,
        NameRole,
        AgeRole,
        SkillRole,
        SpeedRole,
        MoraleRole,
        SoldiersRole,
        ShipsRole,
        ActionRole,
        ActionIconRole,
        OrderTextRole,
        CountryRole
    };

    using QAbstractListModel::QAbstractListModel;

    void setCountry(Country* c);
    WarlordInfo* at(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void rebuild();
    void commanderChanged(WarlordInfo* w);

    QPointer<Country> m_country;
    // Guarded pointers, in the same order as the model's rows: a deleted commander leaves a null
    // entry, not a dangling one.
    QList<QPointer<WarlordInfo>> m_rows;
    QList<QMetaObject::Connection> m_conns;
};
