#pragma once
#include "rooms/RoomStore.h"

struct sqlite3;
struct sqlite3_stmt;

// The rooms' state in one SQLite database, "rooms.sqlite" in the service's data folder: a row a
// room, written in transactions, the journal ahead of the database (WAL) and synced at every
// commit, so that a commit that answered is on the device and one that failed left the rows as
// they were. Rows that do not take up at a start go to a table of their own, never deleted.
class SqliteRoomStore : public RoomStore
{
public:
    static constexpr const char* kFileName = "rooms.sqlite";

    explicit SqliteRoomStore(const QString& folder);
    ~SqliteRoomStore() override;
    SqliteRoomStore(const SqliteRoomStore&) = delete;
    SqliteRoomStore& operator=(const SqliteRoomStore&) = delete;

    QString open() override;
    QString write(const std::vector<StoredRoom>& saves, const QStringList& removals) override;
    QString loadAll(std::vector<StoredRoom>& rooms) override;
    QString setAside(const QString& roomId, const QString& why) override;
    QString where() const override { return m_path; }

    // Tests: the database may grow by no more than this many pages, as a device that fills up;
    // and writes are refused as in a folder turned read-only.
    QString limitPages(int pages);
    QString refuseWrites(bool refuse);

private:
    QString run(const char* sql);
    QString failure(const char* what) const;
    void close();

    QString m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_put = nullptr;
    sqlite3_stmt* m_delete = nullptr;
};
