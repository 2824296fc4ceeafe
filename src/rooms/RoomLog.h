#pragma once
#include <QLoggingCategory>

// The service's log: a line at info level for every room event, a warning for every message it
// drops.
Q_DECLARE_LOGGING_CATEGORY(lcRooms)
