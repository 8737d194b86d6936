#pragma once

#include <QString>

#include <sqlite3.h>

#include "RkCoreExport.h"

// One SQLite connection of its own (outside the framework's SQL module), closed
// when it goes out of scope. Opened defensively: a container may come from
// anywhere, so its schema must not run code, and broken pages are detected when
// they are read.
class RKCORE_EXPORT RkSqliteConnection
{
public:
    RkSqliteConnection() = default;
    ~RkSqliteConnection();
    RkSqliteConnection(const RkSqliteConnection&) = delete;
    RkSqliteConnection& operator=(const RkSqliteConnection&) = delete;

    // create: make the file when it is missing.
    bool open(const QString& path, bool create);
    void close();
    sqlite3* handle() const { return myHandle; }

    // Runs the statement until it gives no more rows; true when it ended without error.
    bool execute(const char* sql) const;
    // The first column of the first row as an integer; the fallback when there is none.
    qint64 integer(const char* sql, qint64 fallback) const;

private:
    sqlite3* myHandle = nullptr;
};
