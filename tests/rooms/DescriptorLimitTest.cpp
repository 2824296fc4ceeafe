// The real service run with few descriptors, against more sockets than it can hold: it pauses
// accepting, says so once, and the players it has go on with their game at their usual pace.
#include "WsSupport.h"

#include "platform/ws/WebSocketTransport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#include <vector>

using namespace rooms_test;

namespace {

// Answers whether both players got their next year; each has ended the one before.
bool nextYear(WsUser& ann, WsUser& bob)
{
    ann.room->send(QStringLiteral("done"), {});
    bob.room->send(QStringLiteral("done"), {});
    bool annTurn = false, bobTurn = false;
    return QTest::qWaitFor(
        [&] {
            annTurn = annTurn || ann.types().contains(QStringLiteral("turn"));
            bobTurn = bobTurn || bob.types().contains(QStringLiteral("turn"));
            return annTurn && bobTurn;
        },
        WaitMs);
}

} // namespace

TEST(RoomsProcess, OutOfDescriptorsItPausesAcceptingAndServesThePlayersItHas)
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' runtime in the service opens files of its own (the process's memory map,
    // to check a call's dynamic type) and, out of descriptors, reports the call as a fault and
    // stops the service. The normal build runs this test.
    GTEST_SKIP() << "a sanitized service cannot run out of descriptors";
#endif
    QProcess rooms;
    rooms.setProgram(QStringLiteral("prlimit"));
    rooms.setArguments({QStringLiteral("--nofile=64:64"), QStringLiteral(TORVANE_ROOMS_EXE),
                        QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                        QStringLiteral("--min-map-size"), QStringLiteral("4")});
    rooms.start();
    ASSERT_TRUE(rooms.waitForStarted(WaitMs));
    QByteArray line;
    const quint16 port = listeningPort(rooms, line);
    ASSERT_NE(port, 0) << line.toStdString();

    WsUser ann(port, QStringLiteral("ann"));
    WsUser bob(port, QStringLiteral("bob"));
    ASSERT_TRUE(ann.enter(Room1));
    ann.room->send(QStringLiteral("setw"), {mapBytes(5, 2), 2, 5});
    ASSERT_TRUE(bob.enter(Room1));
    ann.room->send(QStringLiteral("start"), {});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return bob.types().contains(QStringLiteral("turn")); }, WaitMs));
    ann.types();

    // Twice as many sockets as it has descriptors, none of which ever speaks.
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 128; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, port);
    }
    QByteArray log;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            log += rooms.readAllStandardError();
            return log.contains("accepting paused");
        },
        WaitMs))
        << log.toStdString();
    QElapsedTimer years;
    years.start();
    for (int year = 0; year < 3; ++year)
        ASSERT_TRUE(nextYear(ann, bob)) << "year " << year;
    EXPECT_LT(years.elapsed(), 1500) << "three years while it cannot accept";
    QTest::qWait(600); // a few tries to accept again, while the sockets are still there
    log += rooms.readAllStandardError();
    EXPECT_EQ(log.count("accepting paused"), 1) << log.toStdString();

    // Once the sockets are gone, a player signs in again.
    idle.clear();
    WsUser cat(port, QStringLiteral("cat"));
    EXPECT_EQ(cat.id, QStringLiteral("cat"));
    QTest::qWait(100);
    log += rooms.readAllStandardError();
    EXPECT_TRUE(log.contains("accepting connections again")) << log.toStdString();
    rooms.terminate();
    if (!rooms.waitForFinished(WaitMs))
        rooms.kill();
    rooms.waitForFinished(WaitMs);
}
