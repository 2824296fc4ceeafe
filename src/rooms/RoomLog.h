#pragma once
#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

// The service's log: a line at info level for every room event, a warning for every message it
// drops.
Q_DECLARE_LOGGING_CATEGORY(lcRooms)

namespace RoomLog {

// Text from a client as the log shows it: in double quotes, with every character that could end
// the line, hide the rest of it, steer a terminal or turn the text round written as an escape
// (\n, \u{202e}, ...), quotes and backslashes escaped, and no more than a line's worth of it.
QByteArray quoted(const QString& outside);

// Every line of the process goes to standard error with its local time to the millisecond and,
// for a warning or worse, its level: "2026-12-31T20:15:02.113 warning ...". The time is read
// without asking for the time zone each line, which a busy service logs hundreds of a second.
void install();
// A line as install() writes it, at that time (seconds and milliseconds since the epoch).
QByteArray line(QtMsgType type, const QString& message, qint64 msecsSinceEpoch);

} // namespace RoomLog
