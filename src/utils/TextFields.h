#pragma once
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>

// Reading of the "|"- and ","-separated record lines that come from saves and from the game room.
// A number is read from the field's leading digits (after an optional sign): "12x" reads 12, and
// a field with no leading digits, or a missing one, reads 0; values beyond 32 bits saturate. No
// read goes past the fields that exist.
namespace TextFields {

inline int intAt(const QStringList& fields, qsizetype i)
{
    if (i < 0 || i >= fields.size())
        return 0;
    const QString f = fields.at(i).trimmed();
    qsizetype pos = 0;
    const bool negative = pos < f.size() && f.at(pos) == QLatin1Char('-');
    if (pos < f.size() && (f.at(pos) == QLatin1Char('-') || f.at(pos) == QLatin1Char('+')))
        ++pos;
    constexpr std::int64_t limit = std::int64_t(1) << 31;
    std::int64_t v = 0;
    for (; pos < f.size() && f.at(pos) >= QLatin1Char('0') && f.at(pos) <= QLatin1Char('9'); ++pos)
        v = std::min(v * 10 + (f.at(pos).unicode() - '0'), limit);
    if (negative)
        return int(-v);
    return int(std::min(v, limit - 1));
}

inline QString textAt(const QStringList& fields, qsizetype i)
{
    return (i >= 0 && i < fields.size()) ? fields.at(i) : QString();
}

} // namespace TextFields
