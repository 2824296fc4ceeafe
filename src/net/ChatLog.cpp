/*
 * Holds the chat as a list model with one text per row. addMessage is the one place that changes
 * the rows, and each change sits between the model's begin and end calls, which attached views
 * need to stay in step.
 */
#include "net/ChatLog.h"

#include "utils/OutsideText.h"

ChatLog::ChatLog(QObject* parent) : QAbstractListModel(parent) {}

int ChatLog::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant ChatLog::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_lines.size())
        return {};
    if (role == TextRole || role == Qt::DisplayRole)
        return m_lines.at(index.row());
    return {};
}

QHash<int, QByteArray> ChatLog::roleNames() const
{
    return {{TextRole, "line"}};
}

void ChatLog::addMessage(const QString& text)
{
    if (m_lines.size() >= MaxLines) {
        // With 100 lines kept, this names rows 0 to 0 and the erase takes 100 - 100 + 1 = 1 line.
        beginRemoveRows(QModelIndex(), 0, int(m_lines.size()) - MaxLines);
        m_lines.erase(m_lines.begin(), m_lines.begin() + (m_lines.size() - MaxLines + 1));
        endRemoveRows();
    }
    beginInsertRows(QModelIndex(), int(m_lines.size()), int(m_lines.size()));
    m_lines.append(OutsideText::line(text));
    endInsertRows();
    Q_EMIT countChanged();
    Q_EMIT added();
}
