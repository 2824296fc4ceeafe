/*
 * Tests single values of a JSON record and gathers the first problem found into a text owned by
 * the caller.
 */
#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include "utils/OrderedJson.h"

// Shape checks for stored records: each answers false and names the problem in `why`.
class RecordCheck
{
public:
    // Keeps a reference, so the text must outlive the checker. It should start empty, since an
    // older message would block new ones.
    explicit RecordCheck(QString& why) : m_why(why) {}

    // The first message wins, so nested checks can share one text. The false result lets callers
    // write "return c.fail(...)".
    bool fail(const QString& what)
    {
        if (m_why.isEmpty())
            m_why = what;
        return false;
    }

    // Both bounds are inclusive. `out` is written only on success, so a failed check leaves the
    // caller's value as it was.
    bool integer(const QJsonObject& o, const char* key, int min, int max, int* out = nullptr)
    {
        int v = 0;
        const QJsonValue value = o.value(QLatin1String(key));
        if (value.isUndefined())
            return fail(QStringLiteral("missing \"%1\"").arg(QLatin1String(key)));
        if (!OrderedJson::toInt(value, v))
            return fail(QStringLiteral("\"%1\" is not a whole number").arg(QLatin1String(key)));
        if (v < min || v > max)
            return fail(QStringLiteral("\"%1\" is out of range").arg(QLatin1String(key)));
        if (out)
            *out = v;
        return true;
    }

    bool text(const QJsonObject& o, const char* key)
    {
        const QJsonValue value = o.value(QLatin1String(key));
        if (!value.isString())
            return fail(QStringLiteral("\"%1\" is not a text").arg(QLatin1String(key)));
        return true;
    }

    bool array(const QJsonObject& o, const char* key)
    {
        if (!o.value(QLatin1String(key)).isArray())
            return fail(QStringLiteral("\"%1\" is not a list").arg(QLatin1String(key)));
        return true;
    }

private:
    QString& m_why;
};
