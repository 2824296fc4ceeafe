#include "platform/gui/SavedGames.h"

#include "GameLogic/SaveLoad/SaveGameData.h"
#include "platform/AtomicFile.h"
#include "platform/gui/LocalStore.h"
#include "utils/JsonScan.h"
#include "utils/OrderedJson.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

// Larger than any list of saves a phone will hold; a bigger file is not read at all.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

// The end of the JSON value that starts at `from` (an object or array), or -1 when the text ends
// first. Strings are skipped with their escapes, so brackets inside names do not count.
qsizetype valueEnd(const QByteArray& text, qsizetype from)
{
    int depth = 0;
    const qsizetype at = JsonScan::until(text, from, [&depth](char c) {
        if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']')
            return --depth <= 0;
        return false;
    });
    return at < text.size() && depth == 0 ? at + 1 : -1;
}

// Where the array element that starts at `from` ends: the index of the ',' or ']' after it, or
// -1 when the text ends first. Strings are skipped with their escapes.
qsizetype elementEnd(const QByteArray& text, qsizetype from)
{
    int depth = 0;
    const qsizetype at = JsonScan::until(text, from, [&depth](char c) {
        if (c == '{' || c == '[')
            ++depth;
        else if ((c == ',' || c == ']') && depth == 0)
            return true;
        else if (c == '}' || c == ']')
            --depth;
        return false;
    });
    return at < text.size() ? at : -1;
}

// The records that can still be read from a file that does not parse: every entry of the "saves"
// list that parses as a whole object, on past the entries that do not, up to where the text ends.
QJsonArray salvage(const QByteArray& text, bool& hasList)
{
    QJsonArray out;
    const qsizetype key = text.indexOf("\"saves\"");
    if (key < 0)
        return out;
    qsizetype i = JsonScan::skipSpace(text, key + 7);
    if (i >= text.size() || text.at(i) != ':')
        return out;
    i = JsonScan::skipSpace(text, i + 1);
    if (i >= text.size() || text.at(i) != '[')
        return out;
    hasList = true;
    ++i;
    while (i < text.size()) {
        i = JsonScan::skipSpace(text, i);
        if (i < text.size() && text.at(i) == '{') {
            const qsizetype end = valueEnd(text, i);
            if (end < 0)
                return out; // cut inside this record
            QJsonParseError err{};
            const QJsonDocument doc = QJsonDocument::fromJson(text.mid(i, end - i), &err);
            if (err.error == QJsonParseError::NoError && doc.isObject())
                out.append(doc.object());
            i = end;
        }
        // Whatever stands between this entry and the next is passed over.
        const qsizetype next = elementEnd(text, i);
        if (next < 0 || text.at(next) == ']')
            return out;
        i = next + 1;
    }
    return out;
}

bool& writesRefused()
{
    static bool refused = false;
    return refused;
}

// Copies the file aside under a name of its own, so that no earlier copy is replaced.
bool keepAside(const QString& path)
{
    const QString base =
        path + QStringLiteral(".damaged-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    QString target = base;
    for (int n = 1; QFile::exists(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    return QFile::copy(path, target);
}

} // namespace

QString SavedGames::filePath()
{
    // Named like every other local store, in the same folder.
    return LocalStore::rootDir() + QLatin1Char('/') + QLatin1String(kStoreName) +
           QStringLiteral(".json");
}

SavedGames::Contents SavedGames::read()
{
    Contents c;
    const QString path = filePath();
    QFile f(path);
    if (!f.exists())
        return c;
    if (f.size() > kMaxFileSize || !f.open(QIODevice::ReadOnly)) {
        c.damaged = true;
        return c;
    }
    const QByteArray text = f.readAll();
    f.close();
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (err.error != QJsonParseError::NoError) {
        c.damaged = true;
        c.saves = salvage(text, c.hasList);
        return c;
    }
    const QJsonObject top = doc.object();
    const QJsonValue list = top.value(QLatin1String(kListKey));
    // Anything but the one list of records would be lost by the next write.
    c.damaged = !doc.isObject() || top.size() > 1 || (!top.isEmpty() && !list.isArray());
    if (!list.isArray())
        return c;
    c.hasList = true;
    for (const QJsonValue& e : list.toArray()) {
        if (e.isObject())
            c.saves.append(e);
        else
            c.damaged = true;
    }
    return c;
}

void SavedGames::refuseWrites(bool refuse)
{
    writesRefused() = refuse;
}

bool SavedGames::write(const QJsonArray& saves, bool keepOldAside)
{
    if (writesRefused())
        return false;
    const QString path = filePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // What the new list leaves out is kept in a copy of the old file; no copy, no write.
    if (keepOldAside && QFile::exists(path) && !keepAside(path))
        return false;
    const QJsonObject store{{QLatin1String(kListKey), saves}};
    const QString error =
        AtomicFile::write(path, OrderedJson::write(store, &SaveGameData::keyRank));
    if (!error.isEmpty())
        qWarning("the saved games were not written: %s", qPrintable(error));
    return error.isEmpty();
}
