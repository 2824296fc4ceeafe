// The rooms' store: what a commit answered is there after a reopen, what a failed write tried is
// not, and a room set aside is kept where it can be looked at.
#include "rooms/SqliteRoomStore.h"
#include "RoomsTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// The rooms as a fresh opening of the folder's store reads them: "id@year:state".
QStringList keptIn(const QString& folder)
{
    // This is a second store on the same file, sometimes opened while the test's own store is
    // still open, so it sees what was committed and nothing the other store merely tried.
    SqliteRoomStore store(folder);
    std::vector<StoredRoom> rooms;
    // An empty string means success, so a failed open or load gives a marker that no expected list
    // holds and can't pass for a store without rooms.
    if (!store.open().isEmpty() || !store.loadAll(rooms).isEmpty())
        return {QStringLiteral("<unreadable>")};
    QStringList out;
    for (const StoredRoom& r : rooms)
        out << QStringLiteral("%1@%2:%3").arg(r.id).arg(r.year).arg(QString::fromUtf8(r.state));
    return out;
}

// An empty state becomes "{}", so room("tor_1", 1) shows up in keptIn as "tor_1@1:{}".
StoredRoom room(const char* id, int year, const QByteArray& state = {})
{
    return {QString::fromLatin1(id), state.isEmpty() ? QByteArray("{}") : state, year};
}

// A state large enough to need pages the store does not have yet.
QByteArray bigState(char fill)
{
    // 200 * 1024 fill bytes and 10 of JSON around them make 204810 bytes, more than three pages
    // even at SQLite's largest page size of 65536.
    return "{\"pad\":\"" + QByteArray(200 * 1024, fill) + "\"}";
}

} // namespace

TEST(SqliteRoomStore, KeepsWhatItCommittedInTheOrderRoomsWereMade)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        // The inner block destroys this store before the folder is read again, so the check below
        // relies on the file alone.
        SqliteRoomStore store(dir.path());
        ASSERT_EQ(store.open(), QString());
        EXPECT_EQ(store.where(), QDir(dir.path()).filePath(QStringLiteral("rooms.sqlite")));
        EXPECT_EQ(store.save(room("tor_2", 1)), QString());
        EXPECT_EQ(store.write({room("tor_1", 1), room("tor_3", 1)}, {}), QString());
        // A room written again keeps its place; a removal and a save share one commit.
        EXPECT_EQ(store.write({room("tor_2", 5, "{\"a\":1}")}, {QStringLiteral("tor_1")}),
                  QString());
        // Removing an id that has no row counts as success.
        EXPECT_EQ(store.remove(QStringLiteral("nothing")), QString());
    }
    // tor_2 was written last but is still listed first; a rewrite that deleted and appended the
    // row would put tor_3 ahead of it.
    EXPECT_EQ(keptIn(dir.path()), (QStringList{"tor_2@5:{\"a\":1}", "tor_3@1:{}"}));

    // A room made again under a removed id in the same commit is kept.
    SqliteRoomStore store(dir.path());
    ASSERT_EQ(store.open(), QString());
    // The id is in both lists, so the outcome depends on order: removals have to take effect
    // before saves, or tor_3 would be missing instead of standing at year 9.
    EXPECT_EQ(store.write({room("tor_3", 9)}, {QStringLiteral("tor_3")}), QString());
    EXPECT_EQ(keptIn(dir.path()), (QStringList{"tor_2@5:{\"a\":1}", "tor_3@9:{}"}));
}

TEST(SqliteRoomStore, AFailedWriteLeavesTheLastCommitStanding)
{
    struct Case
    {
        const char* what;
        std::function<QString(SqliteRoomStore&, bool)> fault; // sets or lifts it
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a full device",
         [](SqliteRoomStore& s, bool on) { return s.limitPages(on ? 1 : 1 << 30); }, "full"},
        {"a read-only folder", [](SqliteRoomStore& s, bool on) { return s.refuseWrites(on); },
         "readonly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        SqliteRoomStore store(dir.path());
        ASSERT_EQ(store.open(), QString());
        ASSERT_EQ(store.write({room("tor_1", 1), room("tor_2", 1)}, {}), QString());
        // The fault is set only after a good commit, so there is an earlier state for the failed
        // write to leave intact.
        ASSERT_EQ(c.fault(store, true), QString());
        // One write rewrites a room, adds one and removes one; if any part got through, the list
        // would show year 2, a tor_3 or no tor_2.
        const QString error = store.write({room("tor_1", 2, bigState('x')), room("tor_3", 1)},
                                          {QStringLiteral("tor_2")});
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        EXPECT_EQ(keptIn(dir.path()), (QStringList{"tor_1@1:{}", "tor_2@1:{}"}));

        // The device has room again: the same store writes on.
        ASSERT_EQ(c.fault(store, false), QString());
        // The same store object is used without a reopen, so this also shows that the failed write
        // left no transaction hanging.
        EXPECT_EQ(store.write({room("tor_1", 2)}, {QStringLiteral("tor_2")}), QString());
        EXPECT_EQ(keptIn(dir.path()), QStringList{"tor_1@2:{}"});
    }
}

TEST(SqliteRoomStore, ARoomSetAsideIsKeptApart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        SqliteRoomStore store(dir.path());
        ASSERT_EQ(store.open(), QString());
        // The state is kept as plain bytes: text that is not valid JSON is accepted here.
        ASSERT_EQ(store.write({room("tor_1", 3, "{ not a room"), room("tor_2", 4)}, {}), QString());
        EXPECT_EQ(store.setAside(QStringLiteral("tor_1"), QStringLiteral("does not read")),
                  QString());
    }
    EXPECT_EQ(keptIn(dir.path()), QStringList{"tor_2@4:{}"});

    // Plain SQLite reads the table because loadAll leaves out rooms set aside.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(qPrintable(dir.filePath(QStringLiteral("rooms.sqlite"))), &db),
              SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT id, state, year, why FROM damaged", -1, &s, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    // The text pointers hold only until the next step or finalize, so each is compared at once.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "tor_1");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)), "{ not a room");
    EXPECT_EQ(sqlite3_column_int(s, 2), 3);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 3)), "does not read");
    // A second row would mean the room had been set aside twice.
    EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
    // The statement goes first, since sqlite3_close refuses with SQLITE_BUSY while one is still
    // open.
    sqlite3_finalize(s);
    sqlite3_close(db);
}

TEST(SqliteRoomStore, AStoreThatCannotBeOpenedOrWrittenIsReported)
{
    struct Case
    {
        const char* what;
        std::function<void(const QString&)> spoil;
    };
    const std::vector<Case> cases = {
        {"a folder in the store's place",
         [](const QString& d) { QDir(d).mkdir(QStringLiteral("rooms.sqlite")); }},
        {"a file that is no database",
         [](const QString& d) {
             // The file needs content, because SQLite takes an empty file for a new database; it
             // is closed when f goes out of scope, before the store opens it.
             QFile f(QDir(d).filePath(QStringLiteral("rooms.sqlite")));
             if (f.open(QIODevice::WriteOnly))
                 f.write(QByteArray(8192, 'z'));
         }},
        {"a folder that is not there", [](const QString& d) { QDir(d).removeRecursively(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        c.spoil(dir.path());
        SqliteRoomStore store(dir.path());
        EXPECT_FALSE(store.open().isEmpty());
        std::vector<StoredRoom> rooms;
        // After a failed open, the other calls must still answer with an error rather than crash
        // or claim success.
        EXPECT_FALSE(store.save(room("tor_1", 1)).isEmpty());
        EXPECT_FALSE(store.loadAll(rooms).isEmpty());
    }
}
