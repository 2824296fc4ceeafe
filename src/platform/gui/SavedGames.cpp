#include "platform/gui/SavedGames.h"

#include "GameLogic/SaveLoad/SaveGameData.h"
#include "platform/gui/LocalStore.h"
#include "utils/OrderedJson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

namespace {

// Larger than any list of saves a phone will hold; a bigger file is not read at all.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

// The end of the JSON value that starts at `from` (an object or array), or -1 when the text ends
// first. Strings are skipped with their escapes, so brackets inside names do not count.
qsizetype valueEnd(const QByteArray& text, qsizetype from)
{
    int depth = 0;
    bool inString = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char c = text.at(i);
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']') {
            if (--depth == 0)
                return i + 1;
            if (depth < 0)
                return -1;
        }
    }
    return -1;
}

qsizetype skipBlanks(const QByteArray& text, qsizetype i)
{
    while (i < text.size() &&
           (text.at(i) == ' ' || text.at(i) == '\n' || text.at(i) == '\r' || text.at(i) == '\t'))
        ++i;
    return i;
}

// The records that can still be read from a damaged file: the entries of the "saves" list, one
// after another, up to the first that does not parse as a whole object.
QJsonArray salvage(const QByteArray& text, bool& hasList)
{
    QJsonArray out;
    const qsizetype key = text.indexOf("\"saves\"");
    if (key < 0)
        return out;
    qsizetype i = skipBlanks(text, key + 7);
    if (i >= text.size() || text.at(i) != ':')
        return out;
    i = skipBlanks(text, i + 1);
    if (i >= text.size() || text.at(i) != '[')
        return out;
    hasList = true;
    ++i;
    for (;;) {
        i = skipBlanks(text, i);
        if (i >= text.size() || text.at(i) != '{')
            return out;
        const qsizetype end = valueEnd(text, i);
        if (end < 0)
            return out;
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(text.mid(i, end - i), &err);
        if (err.error != QJsonParseError::NoError || !doc.isObject())
            return out;
        out.append(doc.object());
        i = skipBlanks(text, end);
        if (i >= text.size() || text.at(i) != ',')
            return out;
        ++i;
    }
}

bool& writesRefused()
{
    static bool refused = false;
    return refused;
}

void keepAside(const QString& path)
{
    // One copy only: a copy that exists already is not replaced.
    QFile::copy(path, path + QStringLiteral(".damaged"));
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
        // Kept aside before a save writes a new list in its place.
        c.damaged = true;
        keepAside(path);
        return c;
    }
    const QByteArray text = f.readAll();
    f.close();
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (err.error == QJsonParseError::NoError && doc.isObject()) {
        const QJsonValue list = doc.object().value(QLatin1String(kListKey));
        if (!list.isArray())
            return c;
        c.hasList = true;
        for (const QJsonValue& e : list.toArray()) {
            if (!e.isObject()) {
                c.damaged = true;
                break;
            }
            c.saves.append(e);
        }
        return c;
    }
    c.damaged = true;
    c.saves = salvage(text, c.hasList);
    keepAside(path);
    return c;
}

void SavedGames::refuseWrites(bool refuse)
{
    writesRefused() = refuse;
}

bool SavedGames::write(const QJsonArray& saves)
{
    if (writesRefused())
        return false;
    const QString path = filePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QJsonObject store{{QLatin1String(kListKey), saves}};
    const QByteArray bytes = OrderedJson::write(store, &SaveGameData::keyRank);
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}
