#include "UiFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>

namespace {

using LocalStoreTest = UiFixture;

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST_F(LocalStoreTest, ValuesSurviveReopening)
{
    LocalStore* s = LocalStore::open("Torvane");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->setValue("music", "off"));
    EXPECT_TRUE(s->setValue("Ratings", QJsonObject{{"r", QJsonArray{1, 2}}}));
    LocalStore::closeAll();
    LocalStore* again = LocalStore::open("Torvane");
    EXPECT_EQ(again->value("music").toString(), "off");
    EXPECT_EQ(again->value("Ratings").toObject().value("r").toArray().size(), 2);
    EXPECT_TRUE(again->value("missing").isUndefined());
}

TEST_F(LocalStoreTest, NestedNamesGetTheirOwnFile)
{
    LocalStore* saves = LocalStore::open("Kavo/saves.dat");
    ASSERT_NE(saves, nullptr);
    EXPECT_TRUE(saves->setValue("saves", QJsonArray{}));
    EXPECT_TRUE(QFile::exists(dir.path() + "/Kavo/saves.dat.json"));
    EXPECT_NE(saves, LocalStore::open("Torvane"));
}

TEST_F(LocalStoreTest, NamesThatLeaveTheFolderAreRefused)
{
    for (const char* bad : {"", "../x", "a/../b", "/abs", "a//b", "a/.hidden", "x y"})
        EXPECT_EQ(LocalStore::open(bad), nullptr) << bad;
}

TEST_F(LocalStoreTest, CorruptFileReadsEmptyAndIsKeptAside)
{
    const QByteArray cases[] = {"{\"music\": \"off\"", "[1, 2, 3]", "\x00\xff garbage", ""};
    for (const QByteArray& bytes : cases) {
        LocalStore::closeAll();
        const QString path = dir.path() + "/Torvane.json";
        QFile::remove(path);
        writeFile(path, bytes);
        LocalStore* s = LocalStore::open("Torvane");
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->value("music").isUndefined());
        ASSERT_FALSE(s->keptAsidePath().isEmpty());
        QFile kept(s->keptAsidePath());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), bytes);
        // The store works afresh.
        EXPECT_TRUE(s->setValue("music", "on"));
        QFile::remove(s->keptAsidePath());
    }
}

TEST_F(LocalStoreTest, RefusedWriteKeepsTheValueForTheRun)
{
    // The store's folder cannot be made: a plain file stands where it should be.
    const QString blocked = dir.path() + "/blocked";
    writeFile(blocked, "x");
    LocalStore::setRootDir(blocked + "/inner");
    LocalStore* s = LocalStore::open("Torvane");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->setValue("lang", "de_DE"));
    EXPECT_EQ(s->value("lang").toString(), "de_DE");
}

} // namespace
