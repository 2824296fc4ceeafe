#pragma once
#include <QAbstractListModel>
#include <QStringList>

// The lines of a room's chat as the lobby, the waiting room and the game screen show them: at
// most 100, the oldest dropped first. A line the player sends shows only when the room sends it
// back, like everybody else's. A line shows at most OutsideText::LineChars characters, so that
// laying one out costs what a line of that length costs, whatever the room sends. Views take it
// as their model ("line" is the role of a row's text): a line comes and goes as one row.
class ChatLog : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    static constexpr int MaxLines = 100;
    enum Roles
    {
        TextRole = Qt::UserRole + 1
    };

    explicit ChatLog(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_lines.size()); }
    const QStringList& lines() const { return m_lines; }
    void addMessage(const QString& text);

Q_SIGNALS:
    void countChanged();
    // A line was added (the views scroll to it).
    void added();

private:
    QStringList m_lines;
};
