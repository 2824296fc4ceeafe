/*
 * Gives QML views a list of OrderChoice values; the owner hands over a whole list through
 * setOrders and reads the held rows through orders().
 */
#pragma once
#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include "GameLogic/OrderChoice.h"

// The orders offered to one commander, each with its text.
class OrderListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    // The roles start above Qt::UserRole, which keeps them clear of Qt's own.
    enum Role
    {
        OrderRole = Qt::UserRole + 1,
        TargetRole,
        TextRole
    };

    using QAbstractListModel::QAbstractListModel;

    void setOrders(const QList<OrderChoice>& orders);
    const QList<OrderChoice>& orders() const { return m_orders; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<OrderChoice> m_orders;
};
