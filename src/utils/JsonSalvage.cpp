#include "utils/JsonSalvage.h"
#include "utils/JsonScan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// The end of the entry or value that starts at i: the first ',' or '}' outside every string and
// bracket, or the end of the text. Brackets are only counted, so a damaged value ends where the
// object's next entry would begin.
qsizetype valueEnd(const QByteArray& t, qsizetype i)
{
    int depth = 0;
    return JsonScan::until(t, i, [&depth](char c) {
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0 && c == '}')
                return true;
            if (depth > 0)
                --depth;
        } else if (c == ',' && depth == 0) {
            return true;
        }
        return false;
    });
}

// One JSON value on its own, parsed by the real parser inside an array.
bool parseValue(const QByteArray& text, QJsonValue* out)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson('[' + text + ']', &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return false;
    *out = doc.array().at(0);
    return true;
}

} // namespace

QJsonObject JsonSalvage::readableEntries(const QByteArray& t)
{
    QJsonObject out;
    qsizetype i = t.indexOf('{');
    if (i < 0)
        return out;
    ++i;
    while (i < t.size()) {
        const qsizetype entry = JsonScan::skipSpace(t, i);
        if (entry >= t.size() || t[entry] == '}')
            break;
        const qsizetype end = valueEnd(t, entry);
        // The entry is "key": value; anything else between two commas is passed over.
        const QByteArray text = t.mid(entry, end - entry);
        QJsonValue key;
        const qsizetype keyEnd = text.startsWith('"') ? JsonScan::stringEnd(text, 0) : -1;
        if (keyEnd > 0 && parseValue(text.left(keyEnd), &key) && key.isString()) {
            const qsizetype sep = JsonScan::skipSpace(text, keyEnd);
            QJsonValue value;
            if (sep < text.size() && text[sep] == ':' && parseValue(text.mid(sep + 1), &value))
                out.insert(key.toString(), value);
        }
        if (end >= t.size() || t[end] == '}')
            break;
        i = end + 1;
    }
    return out;
}
