#pragma once
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// A named local key-value store: one JSON object per store, kept in its own file under the app's
// data folder and written through at every change. A file that cannot be read or parsed is moved
// aside and the store starts empty; a write the device refuses keeps the value for this run.
class LocalStore
{
public:
    // The store of that name, loaded on first use and kept for the run. A name is a relative path
    // of plain segments ("Torvane", "Kavo/saves.dat"); any other name answers null.
    static LocalStore* open(const QString& name);

    // Where the stores live; the app's data folder unless set (tests point it at a scratch folder).
    static void setRootDir(const QString& dir);
    static QString rootDir();
    // Forgets every open store, so the next open reads its file again.
    static void closeAll();

    QJsonValue value(const QString& key) const;
    // Sets the key and writes the file at once. Answers false when the write was refused; the
    // value is kept in memory all the same.
    bool setValue(const QString& key, const QJsonValue& value);

    QString filePath() const { return m_path; }
    // The file a corrupt store was moved to, or empty.
    QString keptAsidePath() const { return m_keptAside; }

private:
    explicit LocalStore(QString path);
    void load();

    QString m_path;
    QString m_keptAside;
    QJsonObject m_data;
};
