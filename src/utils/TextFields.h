#pragma once
#include <QString>
#include <QStringList>

// Reading of the "|"- and ","-separated record lines that come from saves and from the game room.
// A missing or unreadable field reads as 0; no read goes past the fields that exist.
namespace TextFields {

inline int intAt(const QStringList& fields, qsizetype i)
{
    if (i < 0 || i >= fields.size())
        return 0;
    bool ok = false;
    const qlonglong v = fields.at(i).trimmed().toLongLong(&ok);
    if (!ok)
        return 0;
    if (v > 2147483647LL)
        return 2147483647;
    if (v < -2147483647LL - 1)
        return -2147483647 - 1;
    return int(v);
}

inline QString textAt(const QStringList& fields, qsizetype i)
{
    return (i >= 0 && i < fields.size()) ? fields.at(i) : QString();
}

} // namespace TextFields
