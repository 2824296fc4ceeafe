#include "rooms/RoomLog.h"

namespace {

// Enough of a name or a room id to tell it; the rest is counted.
constexpr qsizetype Shown = 80;

bool plain(char16_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

} // namespace

namespace RoomLog {

QByteArray quoted(const QString& outside)
{
    QString out;
    out.reserve(std::min(outside.size(), Shown) + 8);
    out.append(QLatin1Char('"'));
    const qsizetype n = std::min(outside.size(), Shown);
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = outside.at(i).unicode();
        if (c == u'"' || c == u'\\') {
            out.append(QLatin1Char('\\'));
            out.append(QChar(c));
        } else if (c == u'\n') {
            out.append(QLatin1String("\\n"));
        } else if (plain(c)) {
            out.append(QChar(c));
        } else {
            out.append(QStringLiteral("\\u{%1}").arg(unsigned(c), 4, 16, QLatin1Char('0')));
        }
    }
    out.append(QLatin1Char('"'));
    if (outside.size() > Shown)
        out.append(QStringLiteral("... (%1 characters)").arg(outside.size()));
    return out.toUtf8();
}

} // namespace RoomLog
