/*
 * Writes a JSON value as compact text with object keys sorted by the caller's rank, and reads
 * whole numbers back. write() gives an empty buffer to writeTo(), which descends through arrays
 * and objects and appends to it. Keys and leaf values come from scalar().
 */
#include "utils/OrderedJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace OrderedJson {

namespace {

// A scalar written by Qt itself, so that strings and numbers are escaped and formatted alike.
QByteArray scalar(const QJsonValue& v)
{
    // QJsonDocument takes an array or object at its root, so the value is wrapped in an array and
    // the brackets are cut off: 5 gives "[5]", then "5".
    QByteArray text = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

void writeTo(QByteArray& out, const QJsonValue& value, const KeyRank& rank)
{
    if (value.isArray()) {
        out += '[';
        const QJsonArray a = value.toArray();
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (i)
                out += ',';
            writeTo(out, a.at(i), rank);
        }
        out += ']';
        return;
    }
    if (value.isObject()) {
        const QJsonObject o = value.toObject();
        QStringList keys = o.keys();
        std::stable_sort(keys.begin(), keys.end(), [&](const QString& a, const QString& b) {
            const int ra = rank(a), rb = rank(b);
            return ra != rb ? ra < rb : a < b;
        });
        out += '{';
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (i)
                out += ',';
            out += scalar(keys.at(i));
            out += ':';
            writeTo(out, o.value(keys.at(i)), rank);
        }
        out += '}';
        return;
    }
    out += scalar(value);
}

} // namespace

QByteArray write(const QJsonValue& value, const KeyRank& rank)
{
    QByteArray out;
    writeTo(out, value, rank);
    return out;
}

bool toInt(const QJsonValue& v, int& out)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // The range is checked before the cast, because converting a double outside int's range is
    // undefined. 2.5 fails the floor test, 3.0 passes.
    if (!std::isfinite(d) || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
        return false;
    out = int(d);
    return true;
}

} // namespace OrderedJson
