#pragma once
#include <QAbstractListModel>
#include <QList>

// The country rows of the statistics chart: one per country of the game, each showing whether its
// line is drawn.
class StatsCountryList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        IdRole = Qt::UserRole + 1,
        NameRole,
        ColourRole,
        DrawnRole
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Countries 1..n, all drawn.
    void reset(int n);
    // The rows show which countries are drawn.
    void setDrawn(const QList<int>& drawn);
    bool contains(int id) const { return id >= 1 && id <= m_count; }

private:
    int m_count = 0;
    QList<int> m_drawn;
};
