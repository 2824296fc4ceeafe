// The log of a room's chat as the views take it: a line comes and goes as one row, never as a
// new model, and one line costs at most what a line of its bound costs.
#include "net/ChatLog.h"
#include "utils/OutsideText.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(ChatLog, LinesComeAndGoAsSingleRows)
{
    ChatLog log;
    QAbstractItemModelTester tester(&log, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&log, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&log, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&log, &QAbstractItemModel::modelReset);
    for (int i = 1; i <= ChatLog::MaxLines; ++i)
        log.addMessage(QStringLiteral("line %1").arg(i));
    EXPECT_EQ(inserted.size(), ChatLog::MaxLines);
    EXPECT_EQ(removed.size(), 0);
    inserted.clear();

    for (int i = ChatLog::MaxLines + 1; i <= 130; ++i) {
        log.addMessage(QStringLiteral("line %1").arg(i));
        ASSERT_EQ(removed.size(), 1) << "the oldest line goes first";
        EXPECT_EQ(removed.at(0).at(1).toInt(), 0);
        EXPECT_EQ(removed.at(0).at(2).toInt(), 0);
        ASSERT_EQ(inserted.size(), 1);
        EXPECT_EQ(inserted.at(0).at(1).toInt(), ChatLog::MaxLines - 1);
        removed.clear();
        inserted.clear();
    }
    EXPECT_EQ(reset.size(), 0);
    ASSERT_EQ(log.rowCount(), ChatLog::MaxLines);
    EXPECT_EQ(log.data(log.index(0), ChatLog::TextRole).toString(), QStringLiteral("line 31"));
    EXPECT_EQ(log.data(log.index(99), ChatLog::TextRole).toString(), QStringLiteral("line 130"));
    EXPECT_EQ(log.roleNames().value(ChatLog::TextRole), QByteArray("line"));
}

TEST(ChatLog, ALineShowsWithinItsBound)
{
    ChatLog log;
    log.addMessage(QStringLiteral("eve: ") + QString(1 << 20, QLatin1Char('x')));
    log.addMessage(QStringLiteral("eve: \u202Eevil\nline"));
    EXPECT_EQ(log.lines().at(0).size(), OutsideText::LineChars);
    EXPECT_TRUE(log.lines().at(0).startsWith(QStringLiteral("eve: xxx")));
    EXPECT_EQ(log.lines().at(1), QStringLiteral("eve: evil line"));
}
