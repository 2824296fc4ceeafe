#pragma once
#include <QByteArray>
#include <QJsonValue>

#include <functional>

// JSON text whose object keys come in a fixed order, so that a record written, read back and
// written again gives the same text. Keys are ordered by rank (lower first), equal ranks by name.
namespace OrderedJson {

using KeyRank = std::function<int(const QString& key)>;

QByteArray write(const QJsonValue& value, const KeyRank& rank);

// Reads an integer that JSON holds as a number: answers false for anything that is not a whole
// number inside the 32-bit range.
bool toInt(const QJsonValue& v, int& out);

} // namespace OrderedJson
