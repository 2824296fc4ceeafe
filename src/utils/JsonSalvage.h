#pragma once
#include <QByteArray>
#include <QJsonObject>

// Reads what can still be read of a damaged JSON object: every top-level entry whose key and
// value are whole. A cut-off file, a torn write or a stray byte loses the entries it touches and
// keeps the rest.
class JsonSalvage
{
public:
    JsonSalvage() = delete;

    // The whole entries of a text that should hold one JSON object; an entry whose value does
    // not parse is left out, a later entry of the same key wins.
    static QJsonObject readableEntries(const QByteArray& text);
};
