#include "rooms/RoomLog.h"

#include <QDateTime>

#include <gtest/gtest.h>

TEST(RoomLog, ALineHasItsLocalTimeItsLevelAndItsText)
{
    // Around the turn of a year, a leap day, a millisecond 0 and 999: the stamp is what Qt's own
    // local time says, written as the operators' tools read it.
    const qint64 times[] = {0, 1'798'761'599'999, 1'798'761'600'000, 1'709'164'800'123,
                            1'767'225'600'500};
    for (const qint64 t : times) {
        SCOPED_TRACE(t);
        const QByteArray stamp = QDateTime::fromMSecsSinceEpoch(t)
                                     .toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz"))
                                     .toLatin1();
        EXPECT_EQ(RoomLog::line(QtInfoMsg, QStringLiteral("game g: started"), t),
                  stamp + " game g: started\n");
        EXPECT_EQ(RoomLog::line(QtWarningMsg, QStringLiteral("née"), t),
                  stamp + " warning " + QStringLiteral("née").toUtf8() + "\n");
        EXPECT_EQ(RoomLog::line(QtCriticalMsg, QStringLiteral("x"), t), stamp + " critical x\n");
    }
}
