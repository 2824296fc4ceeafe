/*
 * Keeps an in-memory copy of the stored saves and a list of selected row numbers, both of which
 * the list model reads straight from the control. The copy is empty until open fills it; saving,
 * loading and deleting then act on the selection. Row numbers double as positions in the stored
 * list, which saving and deleting read afresh and write back whole, while loading takes its record
 * from the copy. Selection changes go through changeSelection, except in open, which empties the
 * list inside a model reset.
 */
#include "UIcontrols/Popups/SaveLoadControl.h"

#include "GameLogic/Country.h"
#include "GameLogic/Game.h"
#include "Kavo.h"
#include "KavoView.h"
#include "platform/gui/SavedGames.h"
#include "utils/Str.h"

#include <algorithm>

SaveLoadControl::SaveLoadControl(QObject* parent) : QObject(parent) {}

int SaveGameRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_control.m_entries.size());
}

QVariant SaveGameRows::data(const QModelIndex& index, int role) const
{
    // Also turns away rows past the end, which the unguarded lookup below relies on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SaveGameData& e = m_control.m_entries.at(index.row());
    switch (role) {
    case NameRole:
        return e.gameName;
    case DetailRole:
        return Str::getBase("SL_Detail",
                            {QString::number(e.CurYear), QString::number(e.CountriesNum),
                             QString::number(e.WorldSize)});
    case SelectedRole:
        return m_control.m_selected.contains(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> SaveGameRows::roleNames() const
{
    return {{NameRole, "gameName"}, {DetailRole, "detail"}, {SelectedRole, "selected"}};
}

void SaveLoadControl::setMode(const QString& m)
{
    // Any value other than "save" counts as "load".
    const QString mode = m == QLatin1String("save") ? m : QStringLiteral("load");
    if (mode == m_mode)
        return;
    m_mode = mode;
    // Saving takes one target, so of several rows the last one selected stays: {4, 1, 2} becomes
    // {2}.
    if (m_mode == QLatin1String("save") && m_selected.size() > 1)
        changeSelection({m_selected.last()});
    Q_EMIT modeChanged();
}

void SaveLoadControl::setInfo(const QString& key)
{
    const QString text = key.isEmpty() ? QString() : Str::getBase(key);
    if (text == m_infoText)
        return;
    m_infoText = text;
    Q_EMIT infoTextChanged();
}

void SaveLoadControl::setGameName(const QString& name)
{
    if (name == m_gameName)
        return;
    m_gameName = name;
    Q_EMIT gameNameChanged();
}

void SaveLoadControl::changeSelection(QList<int> rows)
{
    // Rows of the old and the new selection both need a refresh; going from {1, 2} to {2}
    // announces 1, 2 and 2 again.
    QList<int> touched = m_selected + rows;
    // Replaced before the signals go out, because data reads m_selected when the view asks again.
    m_selected = std::move(rows);
    for (int r : touched) {
        const QModelIndex i = m_rows.index(r);
        Q_EMIT m_rows.dataChanged(i, i, {SaveGameRows::SelectedRole});
    }
    Q_EMIT selectionChanged();
}

void SaveLoadControl::open()
{
    // The reset spans both lists, since rowCount and data read them directly and old row numbers
    // mean nothing afterwards.
    m_rows.beginResetModel();
    m_entries.clear();
    m_selected.clear();
    // A damaged file lists every record that can still be read.
    const SavedGames::Contents stored = SavedGames::read();
    for (const QJsonValue& v : stored.saves)
        m_entries.append(SaveGameData(v.toObject()));
    m_rows.endResetModel();
    Q_EMIT countChanged();
    Q_EMIT selectionChanged();
    if (Game* g = Kavo::game()) {
        const Country* c = g->curCountry();
        if (c && !c->rulerName().isEmpty())
            setGameName(c->rulerName().left(kNameLength));
    }
}

void SaveLoadControl::pressRow(int row)
{
    if (row < 0 || row >= m_entries.size())
        return;
    QList<int> rows = m_selected;
    if (m_mode == QLatin1String("save")) {
        rows = rows.contains(row) ? QList<int>{} : QList<int>{row};
    } else if (rows.contains(row)) {
        rows.removeAll(row);
    } else {
        // Added at the end, so the last element is the latest pick, the one load takes. Pressing
        // 3, 1, 3 leaves {1}.
        rows.append(row);
    }
    changeSelection(rows);
    // Clearing the selection leaves the name field as it was.
    if (m_mode == QLatin1String("save") && !rows.isEmpty())
        setGameName(m_entries.at(row).gameName);
}

void SaveLoadControl::typeName(const QString& text)
{
    setGameName(text.left(kNameLength));
    // With no row selected, save adds an entry instead of replacing one.
    if (!m_selected.isEmpty())
        changeSelection({});
}

bool SaveLoadControl::save()
{
    Game* game = Kavo::game();
    if (!game || !game->world())
        return false;
    // Counts one more save at once, whether or not the write below succeeds.
    SaveGameData record = game->getSaveData();
    // The substitute goes into the record only; the name field stays empty.
    record.gameName = m_gameName.isEmpty() ? QStringLiteral("no name") : m_gameName;

    SavedGames::Contents stored = SavedGames::read();
    const QJsonObject exported = record.exportData();
    // -1 stands for a new entry and fails the range test below, which leads to the prepend.
    const int target = m_selected.isEmpty() ? -1 : m_selected.first();
    // The shown rows are the first entries of the stored list; a row beyond it goes on top.
    if (target >= 0 && target < stored.saves.size())
        stored.saves.replace(target, exported);
    else
        stored.saves.prepend(exported);
    if (!SavedGames::write(stored.saves, stored.damaged)) {
        setInfo(QStringLiteral("Cant_Save"));
        return false;
    }
    setInfo(QString());
    if (KavoView* view = KavoView::app())
        view->HidePopup();
    return true;
}

bool SaveLoadControl::load()
{
    if (m_selected.isEmpty())
        return false;
    const SaveGameData& record = m_entries.at(m_selected.last());
    // Checked before anything is replaced: a refused record leaves everything as it was.
    if (!record.check().isEmpty()) {
        setInfo(QStringLiteral("Cant_Load"));
        return false;
    }
    auto* game = new Game;
    Kavo::setGame(game);
    if (!game->loadGame(record)) {
        // The former game has been replaced by now, so a failure this late ends with no game set
        // rather than the earlier one.
        Kavo::setGame(nullptr);
        setInfo(QStringLiteral("Cant_Load"));
        return false;
    }
    setInfo(QString());
    if (KavoView* view = KavoView::app()) {
        view->openScreen(Screen::Game);
        view->HidePopup();
    }
    return true;
}

bool SaveLoadControl::deleteGame()
{
    if (m_selected.isEmpty())
        return false;
    SavedGames::Contents stored = SavedGames::read();
    if (!stored.hasList)
        return false;
    // A copy, because changeSelection empties m_selected before the loop runs.
    QList<int> rows = m_selected;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // Cleared while the row numbers still match the model, so the refresh signals reach the right
    // rows.
    changeSelection({});
    // Highest first, so each removal leaves the positions still to go where they were.
    for (int r : rows) {
        // The list just read may be shorter than the one shown; a row beyond its end is removed
        // from the display only.
        if (r < stored.saves.size())
            stored.saves.removeAt(r);
        m_rows.beginRemoveRows(QModelIndex(), r, r);
        m_entries.removeAt(r);
        m_rows.endRemoveRows();
    }
    Q_EMIT countChanged();
    if (!SavedGames::write(stored.saves, stored.damaged)) {
        setInfo(QStringLiteral("Cant_Delete"));
        return false;
    }
    setInfo(QString());
    return true;
}
