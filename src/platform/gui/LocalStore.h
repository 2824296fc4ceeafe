#pragma once
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QtGlobal>

// A named local key-value store: one JSON object per store, kept in its own file under the app's
// data folder and written through at every change. Two windows of the game may share the folder:
// a read follows what the other one wrote, and a write puts its key over what is stored now, so
// the changes of both survive. A file that cannot be parsed is moved aside and its readable
// entries are kept; a write the device refuses keeps the value for this run.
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
    // Sets the key over what the file holds now and writes it at once. Answers false when the
    // write was refused; the value is kept in memory all the same.
    bool setValue(const QString& key, const QJsonValue& value);

    QString filePath() const { return m_path; }
    // The file a corrupt store was moved to, or empty.
    QString keptAsidePath() const { return m_keptAside; }

private:
    explicit LocalStore(QString path);
    // Reads the file again when it has changed since it was last read or written here.
    void refresh() const;
    void load() const;
    bool write() const;
    // The file's size and time of change, to see another window's writes.
    qint64 fileStamp() const;

    QString m_path;
    mutable QString m_keptAside;
    mutable QJsonObject m_data;
    mutable qint64 m_stamp = -1;
};
