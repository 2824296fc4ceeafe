// The one checked atomic write: whichever step the device refuses, the old file is still there,
// byte for byte, nothing is left beside it, and the caller is told why.
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// What is left in the folder: the file itself, and nothing beside it.
QStringList folderOf(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Bytes of several pieces, so that a failure can come in the middle.
QByteArray newBytes()
{
    QByteArray b;
    for (int i = 0; i < 300 * 1024; ++i)
        b.append(char('a' + i % 26));
    return b;
}

const QByteArray kOld("{\"PlayerName\":\"ann\",\"kept\":true}");

} // namespace

TEST(AtomicFile, WritesAndReplacesLeavingNothingBeside)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("store.json"));
    EXPECT_EQ(AtomicFile::write(path, kOld), QString());
    EXPECT_EQ(readAll(path), kOld);
    EXPECT_EQ(AtomicFile::write(path, newBytes()), QString());
    EXPECT_EQ(readAll(path), newBytes());
    EXPECT_EQ(AtomicFile::write(path, QByteArray()), QString()) << "an empty file is a file";
    EXPECT_EQ(readAll(path), QByteArray());
    EXPECT_EQ(folderOf(dir), QStringList{"store.json"});
}

TEST(AtomicFile, AFailingStepLeavesTheOldFileAsItWas)
{
    struct Case
    {
        AtomicFile::Step step;
        int nth; // fails the nth time the step is reached (the writes come piece by piece)
        const char* reported;
    };
    using S = AtomicFile::Step;
    const std::vector<Case> cases = {
        {S::Open, 1, "opening"},    {S::Write, 1, "writing"}, {S::Write, 3, "writing"},
        {S::Flush, 1, "flushing"},  {S::Sync, 1, "syncing"},  {S::Close, 1, "closing"},
        {S::Rename, 1, "renaming"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported + std::to_string(c.nth));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("saves.dat.json"));
        ASSERT_EQ(AtomicFile::write(path, kOld), QString());
        int reached = 0;
        const QString error = AtomicFile::write(
            path, newBytes(), [&](S step) { return step != c.step || ++reached != c.nth; });
        EXPECT_TRUE(error.contains(QLatin1String(c.reported))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("saves.dat.json"))) << error.toStdString();
        EXPECT_EQ(readAll(path), kOld);
        EXPECT_EQ(folderOf(dir), QStringList{"saves.dat.json"});
    }
}

TEST(AtomicFile, AFolderThatIsNotThereIsReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString error = AtomicFile::write(dir.filePath(QStringLiteral("gone/store.json")), kOld);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(folderOf(dir).isEmpty());
}

#ifdef Q_OS_UNIX
// A real refusal of the system: the process may write no file larger than a few pages, as a
// device that fills up in the middle of the write.
TEST(AtomicFile, ADeviceThatFillsUpMidWriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("store.json"));
    ASSERT_EQ(AtomicFile::write(path, kOld), QString());

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 100 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString error = AtomicFile::write(path, newBytes());
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);

    EXPECT_TRUE(error.contains(QStringLiteral("writing"))) << error.toStdString();
    EXPECT_EQ(readAll(path), kOld);
    EXPECT_EQ(folderOf(dir), QStringList{"store.json"});
}
#endif
