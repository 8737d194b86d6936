#pragma once

#include <QSqlDatabase>
#include <QString>

#include <array>
#include <atomic>
#include <mutex>
#include <optional>

#include <sqlite3.h>

#include "RkCoreExport.h"
#include "RkSqliteStatement.h"

// One thread's connection to one container: the framework's SQL connection under
// the thread's connection key, its native SQLite handle, and the statements the
// file engine runs again and again, prepared once.
//
// Only the owning thread runs statements, and only while it holds use(). Another
// thread closes the connection only while holding use() as well, so a statement
// that is running is never pulled from under its thread.
class RKCORE_EXPORT RkMonolithConnection
{
public:
    enum Statement {
        Fetch,
        Size,
        Exists,
        Time,
        RowId,
        Update,
        Insert,
        Delete,
        Rename,
        List,
        BeginRead,
        BeginWrite,
        Commit,
        Rollback,
        StatementCount
    };

    // Entries up to this size are read through their statement; larger ones
    // through incremental blob I/O straight into the reader's memory.
    static constexpr qint64 smallEntry = 256 * 1024;

    RkMonolithConnection(const QString& key, const QString& databasePath);
    ~RkMonolithConnection();
    RkMonolithConnection(const RkMonolithConnection&) = delete;
    RkMonolithConnection& operator=(const RkMonolithConnection&) = delete;

    // Opens the database and gives a new container its table and placeholder
    // document; false when the file cannot be opened.
    bool open(bool autoVacuum);
    // Finalises the statements and closes and unregisters the SQL connection.
    void close();
    bool isOpen() const { return myOpen.load(std::memory_order_acquire); }

    const QString& key() const { return myKey; }
    const QString& databasePath() const { return myDatabasePath; }
    QSqlDatabase database() const;
    sqlite3* handle() const { return myHandle; }
    std::recursive_mutex& use() { return myUse; }

    // The prepared statement, prepared on first use; invalid (with the SQLite
    // result in prepareResult()) when it cannot be prepared.
    RkSqliteStatement& statement(Statement which);
    // Runs a set-up statement; its rows and errors do not matter.
    void execute(const char* sql);

private:
    const QString myKey;
    const QString myDatabasePath;
    // Standard mutexes: thread checkers see their ordering.
    std::recursive_mutex myUse;
    std::optional<QSqlDatabase> myDatabase;
    sqlite3* myHandle = nullptr;
    std::array<RkSqliteStatement, StatementCount> myStatements;
    std::atomic<bool> myOpen{false};
};
