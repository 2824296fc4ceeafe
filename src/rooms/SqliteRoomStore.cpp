/*
 * Keeps the rooms' states in one SQLite file. open() must succeed first: it readies the
 * connection, the journal, the tables and the two prepared statements, and until then the methods
 * that read or write answer an error. Those methods answer an empty string for success and a
 * message otherwise. write() and setAside() each work in one transaction, so a batch is stored
 * whole or not at all. close() brings the store back to its unopened state, and open() starts with
 * it, so that it can be called again.
 */
#include "rooms/SqliteRoomStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <sqlite3.h>

namespace {

// Rows keep their first place when a room is written again, so that the rooms are taken up in
// the order they were made.
const char* const kSchema = R"(
CREATE TABLE IF NOT EXISTS rooms(
    id TEXT PRIMARY KEY,
    state TEXT NOT NULL,
    year INTEGER NOT NULL,
    updated INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS damaged(
    id TEXT NOT NULL,
    state TEXT,
    year INTEGER,
    updated INTEGER,
    why TEXT NOT NULL,
    set_aside INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS meta(
    key TEXT PRIMARY KEY,
    value);
)";

// The upsert changes the row in place and so keeps its rowid, which loadAll() sorts by. INSERT OR
// REPLACE would delete the row and add a new one, moving a saved room to the end.
const char* const kPut = "INSERT INTO rooms(id, state, year, updated) VALUES(?1, ?2, ?3, ?4) "
                         "ON CONFLICT(id) DO UPDATE SET state = excluded.state, "
                         "year = excluded.year, updated = excluded.updated";
const char* const kDelete = "DELETE FROM rooms WHERE id = ?1";

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Indexes count from 1. SQLITE_TRANSIENT makes SQLite copy the bytes at once, which is needed
// because callers pass temporaries such as id.toUtf8() that are gone before the statement runs.
void bindText(sqlite3_stmt* s, int index, const QByteArray& text)
{
    sqlite3_bind_text(s, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// Runs a prepared statement once, leaving it ready for the next use.
bool stepOnce(sqlite3_stmt* s)
{
    // The step's own result is kept, since the reset must come before new values can be bound. A
    // DELETE that matches no row also ends in SQLITE_DONE and counts as success.
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
}

} // namespace

SqliteRoomStore::SqliteRoomStore(const QString& folder)
    : m_path(QDir(folder).filePath(QLatin1String(kFileName)))
{}

SqliteRoomStore::~SqliteRoomStore()
{
    close();
}

void SqliteRoomStore::close()
{
    // The statements go before the connection: sqlite3_close() refuses while one is still
    // unfinalized. Finalizing a null statement does nothing, so a half-opened store can be closed
    // too.
    sqlite3_finalize(m_put);
    sqlite3_finalize(m_delete);
    m_put = m_delete = nullptr;
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}

// Reads the connection's latest error, so it must be called before a ROLLBACK or close() replaces
// or removes it. After a failed open, a null handle means that SQLite could not allocate one.
QString SqliteRoomStore::failure(const char* what) const
{
    if (!m_db)
        return QStringLiteral("%1: out of memory").arg(QLatin1String(what));
    return QStringLiteral("%1: %2 (code %3)")
        .arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(m_db)))
        .arg(sqlite3_extended_errcode(m_db));
}

QString SqliteRoomStore::run(const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return {};
    // Never empty, even without a message from SQLite, because callers take an empty answer for
    // success.
    const QString error = QString::fromUtf8(message ? message : "failed");
    sqlite3_free(message);
    return error;
}

QString SqliteRoomStore::open()
{
    close();
    const QByteArray path = QFile::encodeName(m_path);
    if (sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still leaves a handle, which holds the message and has to be
        // closed.
        const QString error = failure("opening");
        close();
        return error;
    }
    sqlite3_extended_result_codes(m_db, 1);
    // A lock held by another connection is waited for up to 5 seconds before a statement fails as
    // busy.
    sqlite3_busy_timeout(m_db, 5000);
    const auto fail = [this](const char* what) {
        const QString error = failure(what);
        close();
        return error;
    };
    // The journal ahead of the database, synced at every commit: a commit that answered is on
    // the device (with NORMAL the last commits could still vanish with the power, and a turn
    // the players saw would be taken back).
    sqlite3_stmt* mode = nullptr;
    if (sqlite3_prepare_v2(m_db, "PRAGMA journal_mode=WAL", -1, &mode, nullptr) != SQLITE_OK)
        return fail("setting the journal");
    const bool wal =
        sqlite3_step(mode) == SQLITE_ROW &&
        QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0))) == "wal";
    sqlite3_finalize(mode);
    if (!wal)
        return fail("setting the journal ahead of the database");
    if (!run("PRAGMA synchronous=FULL").isEmpty())
        return fail("setting the sync");
    // Proof that the store takes a write: the tables, and the time of this opening, in one
    // transaction.
    if (!run("BEGIN IMMEDIATE").isEmpty())
        return fail("writing");
    const QByteArray opened = "INSERT INTO meta(key, value) VALUES('opened', " +
                              QByteArray::number(nowMs()) +
                              ") ON CONFLICT(key) DO UPDATE SET value = excluded.value";
    if (!run(kSchema).isEmpty() || !run(opened.constData()).isEmpty() || !run("COMMIT").isEmpty()) {
        const QString error = failure("writing");
        // Some errors, such as a full disk, can make SQLite roll back by itself. Autocommit is
        // then on again, and a ROLLBACK would fail for want of a transaction.
        if (!sqlite3_get_autocommit(m_db))
            run("ROLLBACK");
        close();
        return error;
    }
    // Prepared only now because preparing looks up the rooms table, which a new file lacks until
    // the commit above.
    if (sqlite3_prepare_v2(m_db, kPut, -1, &m_put, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(m_db, kDelete, -1, &m_delete, nullptr) != SQLITE_OK)
        return fail("preparing");
    return {};
}

QString SqliteRoomStore::write(const std::vector<StoredRoom>& saves, const QStringList& removals)
{
    if (!m_db)
        return QStringLiteral("the store is not open");
    if (!run("BEGIN IMMEDIATE").isEmpty())
        return failure("beginning a write");
    const qint64 now = nowMs();
    // Names the step that failed; while it is null the batch goes on. If the second of three saves
    // fails, the third is not tried, COMMIT is skipped and the first is undone as well, so the
    // caller still has the whole batch to save.
    const char* step = nullptr;
    // Removals first: a room made again under the id of one removed keeps its new state.
    for (const QString& id : removals) {
        bindText(m_delete, 1, id.toUtf8());
        if (!stepOnce(m_delete)) {
            step = "removing a room";
            break;
        }
    }
    for (std::size_t i = 0; !step && i < saves.size(); ++i) {
        const StoredRoom& r = saves[i];
        bindText(m_put, 1, r.id.toUtf8());
        bindText(m_put, 2, r.state);
        sqlite3_bind_int(m_put, 3, r.year);
        sqlite3_bind_int64(m_put, 4, now);
        if (!stepOnce(m_put))
            step = "saving a room";
    }
    if (!step && !run("COMMIT").isEmpty())
        step = "committing";
    if (!step)
        return {};
    const QString error = failure(step);
    // What the failed transaction wrote is undone; the rows stand as the last commit left them.
    if (!sqlite3_get_autocommit(m_db))
        run("ROLLBACK");
    return error;
}

QString SqliteRoomStore::loadAll(std::vector<StoredRoom>& rooms)
{
    rooms.clear();
    if (!m_db)
        return QStringLiteral("the store is not open");
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT id, state, year FROM rooms ORDER BY rowid", -1, &s,
                           nullptr) != SQLITE_OK)
        return failure("reading");
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* id = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // The blob pointer is null for an empty value, hence the fallback. Both pointers hold only
        // until the next step, so the row is copied out here.
        const auto* state = static_cast<const char*>(sqlite3_column_blob(s, 1));
        rooms.push_back({QString::fromUtf8(id ? id : ""),
                         QByteArray(state ? state : "", sqlite3_column_bytes(s, 1)),
                         sqlite3_column_int(s, 2)});
    }
    const QString error = rc == SQLITE_DONE ? QString() : failure("reading");
    sqlite3_finalize(s);
    // Rows read before the failure are dropped, so that part of the rooms is not taken for all of
    // them.
    if (!error.isEmpty())
        rooms.clear();
    return error;
}

// Moves a room's row to the damaged table with the reason. That table has no key on id, so a room
// set aside twice leaves two rows there. An id without a row changes nothing and still succeeds.
QString SqliteRoomStore::setAside(const QString& roomId, const QString& why)
{
    if (!m_db)
        return QStringLiteral("the store is not open");
    sqlite3_stmt* move = nullptr;
    if (sqlite3_prepare_v2(m_db,
                           "INSERT INTO damaged(id, state, year, updated, why, set_aside) "
                           "SELECT id, state, year, updated, ?2, ?3 FROM rooms WHERE id = ?1",
                           -1, &move, nullptr) != SQLITE_OK)
        return failure("setting a room aside");
    QString error;
    if (!run("BEGIN IMMEDIATE").isEmpty()) {
        error = failure("setting a room aside");
    } else {
        bindText(move, 1, roomId.toUtf8());
        bindText(move, 2, why.toUtf8());
        sqlite3_bind_int64(move, 3, nowMs());
        bindText(m_delete, 1, roomId.toUtf8());
        // The order matters: the row is deleted only once its copy has succeeded.
        if (!stepOnce(move) || !stepOnce(m_delete) || !run("COMMIT").isEmpty())
            error = failure("setting a room aside");
        if (!error.isEmpty() && !sqlite3_get_autocommit(m_db))
            run("ROLLBACK");
    }
    sqlite3_finalize(move);
    return error;
}

// Caps the file's size in pages for this connection; a write that needs more fails as if the disk
// were full. SQLite does not set the cap below the file's present size.
QString SqliteRoomStore::limitPages(int pages)
{
    if (!m_db)
        return QStringLiteral("the store is not open");
    return run(QByteArray("PRAGMA max_page_count=" + QByteArray::number(pages)).constData());
}

// Applies to this connection until switched back; loadAll() can still read meanwhile.
QString SqliteRoomStore::refuseWrites(bool refuse)
{
    if (!m_db)
        return QStringLiteral("the store is not open");
    return run(refuse ? "PRAGMA query_only=1" : "PRAGMA query_only=0");
}
