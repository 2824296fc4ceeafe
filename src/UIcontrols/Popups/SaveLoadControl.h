#pragma once
#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include "GameLogic/SaveLoad/SaveGameData.h"

class SaveLoadControl;

// The rows of the saved-games list: each entry's name, a line of detail and whether it is chosen.
class SaveGameRows : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        NameRole = Qt::UserRole + 1,
        DetailRole,
        SelectedRole
    };

    explicit SaveGameRows(SaveLoadControl& control) : m_control(control) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    friend class SaveLoadControl;
    SaveLoadControl& m_control;
};

// What the saved-games popup lists and does: the rows of the store "Kavo/saves.dat" (newest
// first), the name field, the selection, and save, load and delete. In "load" several rows may be
// selected at once (the last one selected is the one a load takes); in "save" one at a time.
class SaveLoadControl : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QString gameName READ gameName NOTIFY gameNameChanged)
    Q_PROPERTY(QString infoText READ infoText NOTIFY infoTextChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The list's rows: gameName, detail, selected.
    Q_PROPERTY(QObject* rows READ rows CONSTANT)

public:
    static constexpr int kNameLength = 64;

    explicit SaveLoadControl(QObject* parent = nullptr);

    int count() const { return int(m_entries.size()); }
    QObject* rows() { return &m_rows; }
    SaveGameRows& rowModel() { return m_rows; }

    QString mode() const { return m_mode; }
    void setMode(const QString& m);
    QString gameName() const { return m_gameName; }
    QString infoText() const { return m_infoText; }
    int selectedCount() const { return int(m_selected.size()); }
    // The selected rows in the order they were selected.
    QList<int> selection() const { return m_selected; }
    const SaveGameData& entry(int row) const { return m_entries.at(row); }

    // Fills the list from the store and the name field from the running game's ruler.
    Q_INVOKABLE void open();
    // A press on a row: in "load" it toggles the row, in "save" it selects only that row (the
    // name field takes its name) or, pressed again, clears the selection.
    Q_INVOKABLE void pressRow(int row);
    // The player typed in the name field: a typed name makes a new entry.
    Q_INVOKABLE void typeName(const QString& text);

    // Each answers whether it did what was asked; a failure shows in infoText.
    Q_INVOKABLE bool save();
    Q_INVOKABLE bool load();
    Q_INVOKABLE bool deleteGame();

Q_SIGNALS:
    void modeChanged();
    void gameNameChanged();
    void infoTextChanged();
    void selectionChanged();
    void countChanged();

private:
    friend class SaveGameRows;
    void setInfo(const QString& key);
    void setGameName(const QString& name);
    void changeSelection(QList<int> rows);

    QString m_mode = QStringLiteral("load");
    QString m_gameName;
    QString m_infoText;
    QList<SaveGameData> m_entries;
    QList<int> m_selected;
    SaveGameRows m_rows{*this};
};
