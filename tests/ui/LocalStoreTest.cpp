#include "UiFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <memory>
#include <vector>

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

TEST_F(LocalStoreTest, DamagedFileIsKeptAsideAndItsReadableEntriesStay)
{
    struct Case
    {
        QByteArray bytes;
        QJsonObject kept;
    };
    const Case cases[] = {
        // cut off in the middle of the last entry
        {R"({"music": "off", "lang": "de_DE", "Ratings": {"r": [{"country": 4, )",
         {{"music", "off"}, {"lang", "de_DE"}}},
        // cut off after a whole entry
        {R"({"music": "off")", {{"music", "off"}}},
        // a stray byte in one value spoils that entry only
        {"{\"MapSize\": 5\x01, \"lang\": \"fr_FR\"}", {{"lang", "fr_FR"}}},
        {"[1, 2, 3]", {}},
        {QByteArray("\x00\xff garbage", 10), {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        LocalStore::closeAll();
        const QString path = dir.path() + "/Torvane.json";
        QFile::remove(path);
        writeFile(path, c.bytes);
        LocalStore* s = LocalStore::open("Torvane");
        ASSERT_NE(s, nullptr);
        for (const char* key : {"music", "lang", "MapSize", "Ratings"})
            EXPECT_EQ(s->value(key), c.kept.value(key)) << c.bytes.constData() << " " << key;
        const QString keptAside = s->keptAsidePath();
        ASSERT_FALSE(keptAside.isEmpty());
        QFile kept(keptAside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), c.bytes);
        // What was recovered is in the store's file again, for the next run.
        LocalStore::closeAll();
        for (const QString& key : c.kept.keys())
            EXPECT_EQ(LocalStore::open("Torvane")->value(key), c.kept.value(key));
        EXPECT_TRUE(LocalStore::open("Torvane")->keptAsidePath().isEmpty());
        // The store works on.
        EXPECT_TRUE(LocalStore::open("Torvane")->setValue("music", "on"));
        QFile::remove(keptAside);
    }
}

// Another window of the game writes the same file while this one runs.
TEST_F(LocalStoreTest, WritesOfAnotherWindowAreReadAndKept)
{
    LocalStore* mine = LocalStore::open("Torvane");
    ASSERT_TRUE(mine->setValue("lang", "en_US"));
    ASSERT_TRUE(mine->setValue("music", "on"));
    // The other window, which read the same file, chooses German.
    const QString path = dir.path() + "/Torvane.json";
    writeFile(path, R"({"lang": "de_DE", "music": "on", "PlayerName": "Otto"})");
    EXPECT_EQ(mine->value("lang").toString(), "de_DE");
    // This one switches the music off: the other's choice stays.
    ASSERT_TRUE(mine->setValue("music", "off"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject onDisk = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(onDisk.value("lang").toString(), "de_DE");
    EXPECT_EQ(onDisk.value("music").toString(), "off");
    EXPECT_EQ(onDisk.value("PlayerName").toString(), "Otto");
    EXPECT_FALSE(QFile::exists(path + ".lock"));
}

// Windows of the game started at once, each writing its own keys into the same store as fast as
// it can: every key of every window is there at the end.
TEST_F(LocalStoreTest, WindowsWritingAtOnceLoseNothing)
{
    constexpr int kWindows = 3;
    constexpr int kKeys = 40;
    std::vector<std::unique_ptr<QProcess>> windows;
    for (int w = 0; w < kWindows; ++w) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TORVANE_WRITER_DIR", dir.path());
        env.insert("TORVANE_WRITER_NAME", QString("w%1_").arg(w));
        env.insert("TORVANE_WRITER_KEYS", QString::number(kKeys));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {"--store-writer"});
        windows.push_back(std::move(p));
    }
    for (auto& p : windows) {
        ASSERT_TRUE(p->waitForFinished(60000));
        ASSERT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
    }
    LocalStore::closeAll();
    LocalStore* s = LocalStore::open("Torvane");
    for (int w = 0; w < kWindows; ++w)
        for (int k = 0; k < kKeys; ++k)
            EXPECT_EQ(s->value(QString("w%1_%2").arg(w).arg(k)).toInt(-1), k) << w << " " << k;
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
