/*
 * Formats and writes the process's log: install() puts a handler in Qt's place, which stamps each
 * message through line() and hands it to standard error in one write. Text from clients does not
 * pass through quoted() on the way; line() copies a message as it is, so the caller quotes outside
 * text before logging it.
 */
#include "rooms/RoomLog.h"

#include <QDateTime>

#include <algorithm>
#include <cstdio>
#include <ctime>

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

QByteArray line(QtMsgType type, const QString& message, qint64 msecsSinceEpoch)
{
    // A time before the epoch counts as the epoch, which also keeps the remainder below from going
    // negative in the stamp.
    const qint64 ms = std::max<qint64>(msecsSinceEpoch, 0);
    const std::time_t seconds = std::time_t(ms / 1000);
    std::tm local{};
    // Unlike Qt's own stamp, localtime_r reads the zone once per process, not once per line.
    localtime_r(&seconds, &local);
    char stamp[64];
    const int n = std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02d.%03d ",
                                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                local.tm_hour, local.tm_min, local.tm_sec, int(ms % 1000));
    // snprintf answers the length it wanted, which can pass the buffer, or a negative number on
    // failure; the clamp keeps the copy inside what was written.
    QByteArray out(stamp, std::clamp(n, 0, int(sizeof stamp) - 1));
    if (type == QtWarningMsg)
        out += "warning ";
    else if (type == QtCriticalMsg)
        out += "critical ";
    out += message.toUtf8();
    out += '\n';
    return out;
}

void install()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        const QByteArray text = line(type, message, QDateTime::currentMSecsSinceEpoch());
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
    });
}

} // namespace RoomLog
