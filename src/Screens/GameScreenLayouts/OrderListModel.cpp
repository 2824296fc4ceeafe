/*
 * Presents a list of orders to QML as a flat model, replaced as a whole whenever the list differs.
 */
#include "OrderListModel.h"

#include "UIcontrols/renderers/OrderRenderer.h"

void OrderListModel::setOrders(const QList<OrderChoice>& orders)
{
    // An equal list causes no reset, so views keep their delegates and position.
    if (orders == m_orders)
        return;
    beginResetModel();
    m_orders = orders;
    endResetModel();
}

int OrderListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_orders.size());
}

QVariant OrderListModel::data(const QModelIndex& index, int role) const
{
    // Past this check the row is within m_orders, so the lookup below needs no bounds test.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const OrderChoice& o = m_orders[index.row()];
    switch (role) {
    case OrderRole:
        return o.order;
    case TargetRole:
        return o.target;
    case TextRole:
        return OrderRenderer::getText(o.order, o.target);
    default:
        return {};
    }
}

QHash<int, QByteArray> OrderListModel::roleNames() const
{
    return {{OrderRole, "order"}, {TargetRole, "target"}, {TextRole, "text"}};
}
